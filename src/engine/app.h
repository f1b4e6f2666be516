#pragma once
// The main loop, command-line options and the scripting tools of the game
// (--frames, --press, --type, --tap, --dump), shared by the headless and window back ends.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "platform/json_io.h"

namespace eng {

class World;

struct AppOptions {
  bool help = false;
  bool headless = false;
  bool realtime = false;        // pace headless steps at 50 a second of real time
  long frames = -1;             // stop after N steps (-1: run until quit)
  bool hasSeed = false;
  uint32_t seed = 0;
  std::string dataDir, assetsDir, dumpFile, screenshotFile;
  int width = 1280, height = 720;
  struct Press { std::string path; long step; };
  struct Tap { Vec2 point; long step; };
  struct Type { std::string path, text; long step; };
  struct Drag { Vec2 from, to; long step; };  // down at `step`, moves, up kDragSteps later
  static constexpr long kDragSteps = 10;
  std::vector<Press> presses;
  std::vector<Type> types;
  std::vector<Tap> taps;
  std::vector<Drag> drags;
  std::string battle;  // --battle S-R[:MODE[:DEGREE]], checked by the game
  long wave = 0;       // --wave N: the battle starts at wave N (0: the first)
  bool labels = false; // --labels: the window shows names, clip states and colliders (F3 toggles)
  std::string scene;   // --scene NAME: start in that scene, checked by the game
  std::string audioDump;  // --audio-dump DIR: write every sound as WAV and exit
  // --dump FILE@STEP and --screenshot FILE@STEP: written right after that step.
  struct StepFile { std::string file; long step; };
  std::vector<StepFile> stepDumps, stepShots;
  long winAt = 0;  // --win-at STEP: a testing tool, the battle on screen is won at that step (0: never)
};

// Returns false with a message on bad arguments.
bool parseOptions(int argc, char** argv, AppOptions& out, std::string& error);
std::string helpText();

class Backend {
 public:
  virtual ~Backend() = default;
  // Feeds input into the world; false when the user closed the window.
  virtual bool pollEvents(World& w) = 0;
  virtual void present(World&) {}
  // True when the back end paces steps itself (vsync or a frame limiter).
  virtual bool paced() const { return false; }
  virtual bool screenshot(World&, const std::string&) { return false; }
};

class HeadlessBackend : public Backend {
 public:
  bool pollEvents(World&) override { return true; }
};

// The window back end, or null when it cannot start (no display).
std::unique_ptr<Backend> makeWindowBackend(const AppOptions& opts);

// Keeps game time with real time: real seconds go into an accumulator that pays
// out fixed 0.02 s steps. When far behind, at most `maxSteps` run in one frame
// and the rest of the backlog is dropped, so a slow machine slows the game
// down instead of freezing it in catch-up.
class StepClock {
 public:
  static constexpr int kMaxStepsPerFrame = 5;
  explicit StepClock(int maxSteps = kMaxStepsPerFrame) : max_(maxSteps < 1 ? 1 : maxSteps) {}
  // Adds the real time since the last frame; returns how many steps to run now.
  int advance(double realSeconds);
  // Real seconds until the next step is due.
  double untilNextStep() const;
  // Real time dropped so far because the machine could not keep up.
  double dropped() const { return dropped_; }

 private:
  double acc_ = 0, dropped_ = 0;
  int max_;
};

// Runs steps until --frames is reached or quit is requested; then writes --dump
// and --screenshot. Returns the process exit code.
int runLoop(const AppOptions& opts, Backend& backend);

// The active scene and every live object as JSON.
std::string dumpWorld(World& w);
// Game code adds sections to the dump (the battle section, for one).
using DumpWriter = std::function<void(World& w, plat::Json& root)>;
void addDumpWriter(DumpWriter writer);

// Scripted input for one step: --press, --type and --tap entries due at `step`.
void injectScripted(const AppOptions& opts, long step, World& w);

}  // namespace eng
