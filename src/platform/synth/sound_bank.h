#pragma once
// Every sound of the game by clip name: effects from assets/audio/sfx.csv,
// rendered on first use and kept; music from assets/audio/*.score, rendered
// on worker threads (started only when a device plays sound, so headless runs
// never pay for it). Problems in the files are logged with file and line and
// the clip gets a fallback; nothing here throws.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/synth/mixer.h"
#include "platform/synth/score.h"
#include "platform/synth/sfx_table.h"

namespace synth {

class SoundBank {
 public:
  // `audioDir` holds sfx.csv and the .score files; `rate` is the device's.
  SoundBank(const std::string& audioDir, int rate);
  ~SoundBank();
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  bool isMusic(const std::string& clip) const { return musicOf_.count(clip) > 0; }
  // The samples of a clip; music may not be ready yet (see Pcm::ready).
  // Sounds heard many times a second (hits, shots, small deaths, blasts)
  // have a few takes a little apart in pitch, handed out in turn.
  std::shared_ptr<const Pcm> get(const std::string& clip);
  // Starts rendering every effect and every piece in the background (one
  // thread for the effects, one a piece).
  void renderInBackground();

  // Renders everything now and writes DIR/<clip>.wav for each effect and
  // DIR/music_<piece>.wav for each piece. Returns the files written; `err`
  // names the first file that could not be written.
  int dump(const std::string& dir, std::string& err);

  const SfxTable& effects() const { return table_; }
  const std::map<std::string, Score>& pieces() const { return pieces_; }
  // Every problem found in the files, "FILE:LINE: message".
  std::vector<std::string> problems() const;
  int rate() const { return rate_; }

 private:
  struct Piece {
    std::shared_ptr<Pcm> pcm = std::make_shared<Pcm>();
    std::once_flag once;
  };
  void renderPiece(const std::string& name);

  int rate_;
  SfxTable table_;
  std::map<std::string, Score> pieces_;           // by file stem: menu, battle, boss
  std::map<std::string, std::string> musicOf_;    // clip -> piece
  std::map<std::string, std::unique_ptr<Piece>> rendered_;
  struct Takes {
    std::vector<std::shared_ptr<Pcm>> pcm;
    size_t next = 0;
  };
  std::map<std::string, Takes> effects_;
  std::mutex effectsLock_;
  std::vector<std::thread> workers_;
  std::atomic<bool> cancel_{false};
};

}  // namespace synth
