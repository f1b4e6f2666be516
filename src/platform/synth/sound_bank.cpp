/*
 * Loads the effects table and the scores at construction and hands out rendered samples by clip
 * name. Effects are rendered on demand and cached under effectsLock_; pieces are rendered by
 * renderPiece() into buffers that exist from the start and are marked ready later. After the
 * constructor the table, the scores and the name maps no longer change, so the worker threads read
 * them without a lock. The destructor raises cancel_ and joins the workers before those members go
 * away.
 */
#include "platform/synth/sound_bank.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "platform/files.h"
#include "platform/log.h"
#include "platform/synth/wav.h"

namespace synth {
namespace fs = std::filesystem;
namespace {
double msSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}
}  // namespace

SoundBank::SoundBank(const std::string& audioDir, int rate) : rate_(rate) {
  const auto t0 = std::chrono::steady_clock::now();
  std::string text;
  const std::string sfx = audioDir + "/sfx.csv";
  if (plat::readTextFile(sfx, text)) table_ = parseSfxTable(text, sfx);
  else table_.errors.push_back(sfx + ":0: cannot be read; every effect is the fallback blip");

  std::error_code ec;
  std::vector<fs::path> scores;
  // With ec a folder that cannot be opened gives an empty loop instead of an exception.
  for (auto& e : fs::directory_iterator(audioDir, ec))
    if (e.path().extension() == ".score") scores.push_back(e.path());
  // Directory order is unspecified; sorting fixes which piece wins when two scores claim one clip:
  // the later name.
  std::sort(scores.begin(), scores.end());
  for (auto& path : scores) {
    std::string name = path.stem().string();
    Score s;
    if (!plat::readTextFile(path.string(), text)) {
      s.errors.push_back(path.string() + ":0: cannot be read");
    } else {
      s = parseScore(text, path.string());
    }
    if (!s.errors.empty()) {
      // Keep the clip names so the fallback plays where the piece would.
      Score fb = fallbackScore();
      fb.clips = s.clips;
      fb.errors = s.errors;
      s = fb;
    }
    for (auto& clip : s.clips) musicOf_[clip] = name;
    // The buffer is created here, before any rendering, so get() can hand it out at once and the
    // player can hold it until it fills.
    rendered_[name] = std::make_unique<Piece>();
    pieces_[name] = std::move(s);
  }
  for (auto& p : problems()) plat::logWarn("audio: ", p);
  plat::logInfo("audio: ", table_.sounds.size(), " effects and ", pieces_.size(), " pieces read in ", msSince(t0), " ms");
}

SoundBank::~SoundBank() {
  // Must come before the joins, or closing would wait for every piece and effect to finish.
  cancel_ = true;
  for (auto& t : workers_) t.join();
}

std::vector<std::string> SoundBank::problems() const {
  std::vector<std::string> out = table_.errors;
  for (auto& [name, s] : pieces_) out.insert(out.end(), s.errors.begin(), s.errors.end());
  return out;
}

// Runs at most once per piece. A cancelled run counts as that one time, so its buffer never
// becomes ready.
void SoundBank::renderPiece(const std::string& name) {
  Piece& p = *rendered_.at(name);
  std::call_once(p.once, [&] {
    const auto t0 = std::chrono::steady_clock::now();
    auto mono = renderScore(pieces_.at(name), rate_, &cancel_);
    if (cancel_) return;  // closing: nobody will play it
    p.pcm->samples = toPcm16(mono);
    // The release store comes after the samples are written: a thread that sees ready through an
    // acquire load also sees all of them.
    p.pcm->ready.store(true, std::memory_order_release);
    plat::logInfo("audio: piece ", name, " (", mono.size() / rate_, " s) rendered in ", msSince(t0), " ms");
  });
}

namespace {
// Background rendering yields to the game's own thread when cores are scarce.
void lowerThisThreadsPriority() {
#ifdef __linux__
  // On Linux, setpriority with a thread id changes that thread alone, and a nice value of 10 gives
  // it a smaller share of the processor. Elsewhere this function does nothing.
  setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), 10);
#endif
}
}  // namespace

void SoundBank::renderInBackground() {
  // Workers stay in the list until the destructor, so a second call starts nothing.
  if (!workers_.empty()) return;
  // The effects first, on a thread of their own: a few tenths of a second,
  // after which no effect is ever rendered during a frame.
  workers_.emplace_back([this] {
    lowerThisThreadsPriority();
    const auto t0 = std::chrono::steady_clock::now();
    // The returned samples are dropped; the call is made for the cache it fills. Cancelling takes
    // effect between two clips.
    for (auto& [clip, layers] : table_.sounds) {
      if (cancel_) return;
      get(clip);
    }
    plat::logInfo("audio: ", table_.sounds.size(), " effects rendered in ", msSince(t0), " ms");
  });
  for (auto& [name, piece] : rendered_)
    workers_.emplace_back([this, n = name] {
      lowerThisThreadsPriority();
      renderPiece(n);
    });
}

std::shared_ptr<const Pcm> SoundBank::get(const std::string& clip) {
  // Music is looked up first, so a piece wins over an effect of the same name. This path takes no
  // lock and renders nothing.
  if (auto m = musicOf_.find(clip); m != musicOf_.end()) return rendered_.at(m->second)->pcm;
  {
    std::lock_guard<std::mutex> lock(effectsLock_);
    if (auto it = effects_.find(clip); it != effects_.end()) {
      Takes& t = it->second;
      // A clip with three takes gives 0, 1, 2, 0 and so on; with one take the remainder is always
      // 0. The list is never empty.
      return t.pcm[t.next++ % t.pcm.size()];
    }
  }
  // Rendered outside the lock, so the game never waits on the warm-up thread
  // for more than a look-up; two threads rendering one clip keep the first.
  auto it = table_.sounds.find(clip);
  if (it == table_.sounds.end()) plat::logWarn("audio: no sound for the clip \"", clip, "\"; it plays the fallback blip");
  // The two branches yield a temporary vector, which the const reference keeps alive to the end of
  // the function.
  const auto& layers = it == table_.sounds.end() ? fallbackSound() : it->second;
  static const std::set<std::string> kBusy = {"melee", "arrow", "explosion", "death-small", "death-medium"};
  auto fam = table_.family.find(clip);
  const bool busy = fam != table_.family.end() && kBusy.count(fam->second);
  static const float kPitch[] = {1.0f, 0.94f, 1.06f};
  Takes takes;
  // Take 0 has the plain pitch and seed; busy families add one take 6 percent lower and one 6
  // percent higher.
  for (uint32_t k = 0; k < (busy ? 3u : 1u); ++k) {
    auto pcm = std::make_shared<Pcm>();
    pcm->samples = toPcm16(renderSound(layers, rate_, true, kPitch[k], k));
    pcm->ready = true;
    takes.pcm.push_back(std::move(pcm));
  }
  std::lock_guard<std::mutex> lock(effectsLock_);
  // If another thread stored the clip meanwhile, emplace keeps that entry and the takes made here
  // are discarded.
  Takes& t = effects_.emplace(clip, std::move(takes)).first->second;
  return t.pcm[t.next++ % t.pcm.size()];
}

// Renders afresh without touching the caches, and effects only in their plain take. A failed file
// does not stop the rest. The caller passes an empty err, since a text already in it keeps the
// first failed file from being named.
int SoundBank::dump(const std::string& dir, std::string& err) {
  if (!plat::ensureDir(dir)) {
    err = "cannot create the folder " + dir;
    return 0;
  }
  int n = 0;
  auto write = [&](const std::string& file, const std::vector<float>& mono) {
    if (writeWav(dir + "/" + file, mono, rate_)) ++n;
    else if (err.empty()) err = "cannot write " + dir + "/" + file;
  };
  for (auto& [clip, layers] : table_.sounds) write(clip + ".wav", renderSound(layers, rate_));
  for (auto& [name, s] : pieces_) write("music_" + name + ".wav", renderScore(s, rate_));
  return n;
}

}  // namespace synth
