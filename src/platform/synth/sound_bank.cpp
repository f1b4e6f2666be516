#include "platform/synth/sound_bank.h"

#include <algorithm>
#include <filesystem>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/synth/wav.h"

namespace synth {
namespace fs = std::filesystem;

SoundBank::SoundBank(const std::string& audioDir, int rate) : rate_(rate) {
  std::string text;
  const std::string sfx = audioDir + "/sfx.csv";
  if (plat::readTextFile(sfx, text)) table_ = parseSfxTable(text, sfx);
  else table_.errors.push_back(sfx + ":0: cannot be read; every effect is the fallback blip");

  std::error_code ec;
  std::vector<fs::path> scores;
  for (auto& e : fs::directory_iterator(audioDir, ec))
    if (e.path().extension() == ".score") scores.push_back(e.path());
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
    rendered_[name] = std::make_unique<Piece>();
    pieces_[name] = std::move(s);
  }
  for (auto& p : problems()) plat::logWarn("audio: ", p);
}

SoundBank::~SoundBank() {
  cancel_ = true;
  for (auto& t : workers_) t.join();
}

std::vector<std::string> SoundBank::problems() const {
  std::vector<std::string> out = table_.errors;
  for (auto& [name, s] : pieces_) out.insert(out.end(), s.errors.begin(), s.errors.end());
  return out;
}

void SoundBank::renderPiece(const std::string& name) {
  Piece& p = *rendered_.at(name);
  std::call_once(p.once, [&] {
    auto mono = renderScore(pieces_.at(name), rate_, &cancel_);
    p.pcm->samples = toPcm16(mono);
    p.pcm->ready.store(true, std::memory_order_release);
  });
}

void SoundBank::renderMusicInBackground() {
  if (!workers_.empty()) return;
  for (auto& [name, piece] : rendered_) workers_.emplace_back([this, n = name] { renderPiece(n); });
}

std::shared_ptr<const Pcm> SoundBank::get(const std::string& clip) {
  if (auto m = musicOf_.find(clip); m != musicOf_.end()) return rendered_.at(m->second)->pcm;
  std::lock_guard<std::mutex> lock(effectsLock_);
  auto& slot = effects_[clip];
  if (!slot) {
    auto it = table_.sounds.find(clip);
    if (it == table_.sounds.end()) plat::logWarn("audio: no sound for the clip \"", clip, "\"; it plays the fallback blip");
    slot = std::make_shared<Pcm>();
    slot->samples = toPcm16(renderSound(it == table_.sounds.end() ? fallbackSound() : it->second, rate_));
    slot->ready = true;
  }
  return slot;
}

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
