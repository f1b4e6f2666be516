// crystal-guard: the game's entry point.
#include <csignal>
#include <cstdio>

#include "battle/director/battle_start.h"
#include "engine/app.h"
#include "engine/clip.h"
#include "platform/files.h"
#include "data/SingtonData.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "platform/synth/sound_bank.h"
#include "engine/world.h"
#include "scenes/scenes.h"

// Exit codes: 2 for a command line that cannot be used, 1 for a failure while setting up, running
// or saving, 0 otherwise. Help and the audio dump return before the data folder is touched, so
// they also work while a game holds the lock.
int main(int argc, char** argv) {
  eng::AppOptions opts;
  std::string err;
  if (!eng::parseOptions(argc, argv, opts, err)) {
    fprintf(stderr, "crystal-guard: %s\n%s", err.c_str(), eng::helpText().c_str());
    return 2;
  }
  if (opts.help) {
    fputs(eng::helpText().c_str(), stdout);
    return 0;
  }
  // Past a file-size limit a write should fail (and be reported), not kill the game.
  signal(SIGXFSZ, SIG_IGN);
  if (!opts.audioDump.empty()) {
    // Listening copies of every sound; the game itself does not start.
    if (!opts.assetsDir.empty()) plat::setAssetsDir(opts.assetsDir);
    // The assets folder must be set before this, since the bank's path is built from it.
    synth::SoundBank bank(plat::assetsDir() + "/audio", 44100);
    std::string why;
    int files = bank.dump(opts.audioDump, why);
    printf("wrote %d WAV files to %s\n", files, opts.audioDump.c_str());
    // Single problems are only printed; the exit code depends on why alone.
    for (auto& p : bank.problems()) fprintf(stderr, "crystal-guard: %s\n", p.c_str());
    if (!why.empty()) fprintf(stderr, "crystal-guard: %s\n", why.c_str());
    return why.empty() ? 0 : 1;
  }
  plat::setDataDir(opts.dataDir.empty() ? plat::defaultDataDir() : opts.dataDir);
  // Two instances on one folder would overwrite each other's saves.
  if (!plat::lockDataDir(err)) {
    fprintf(stderr, "crystal-guard: %s\n", err.c_str());
    return 1;
  }
  // Read after the lock is held, and from the folder just set.
  plat::setSettings(plat::loadSettings(plat::dataDir()));
  if (!opts.assetsDir.empty()) plat::setAssetsDir(opts.assetsDir);
  // The seed is logged so a run can be played again with --seed.
  const uint32_t seed = opts.hasSeed ? opts.seed : plat::entropySeed();
  // Seeding comes before scenes are registered or a battle is prepared, so random draws made there
  // already follow the logged seed.
  plat::seedRandom(seed);
  plat::logInfo("random seed ", seed);
  if (auto clips = plat::loadTextResource("clips")) eng::ClipLibrary::instance().load(*clips);

  std::unique_ptr<eng::Backend> backend;
  if (!opts.headless) {
    backend = eng::makeWindowBackend(opts);
    if (!backend) plat::logWarn("no window could be opened: running headless");
  }
  // Reached with --headless as well as after a failed window, so the loop has a backend in both
  // cases.
  if (!backend) backend = std::make_unique<eng::HeadlessBackend>();

  eng::World& w = eng::world();
  if (w.screenWidth() != opts.width || w.screenHeight() != opts.height) w.setScreenSize(opts.width, opts.height);
  // Scenes have to be registered before any of the loadScene calls below.
  scenes::registerAll(w);
  if (opts.winAt > 0) scenes::winBattleAt(w, opts.winAt);
  try {
    if (!opts.battle.empty()) {
      // Straight into a battle: no start scene, no network clock.
      battle::BattleChoice choice;
      if (!battle::parseBattleChoice(opts.battle, choice, err)) {
        fprintf(stderr, "crystal-guard: %s\n", err.c_str());
        return 2;
      }
      // Set after parsing, so the wave option overrides whatever wave the parser left in choice.
      choice.wave = int(opts.wave);
      if (!battle::prepareBattle(choice, err)) {
        fprintf(stderr, "crystal-guard: %s\n", err.c_str());
        return 1;
      }
      w.loadScene(scenes::kBattleScene);
    } else if (!opts.scene.empty()) {
      if (!scenes::startInScene(w, opts.scene)) {
        fprintf(stderr, "crystal-guard: --scene: no scene named %s (Start, 0508, Battle2)\n", opts.scene.c_str());
        return 2;
      }
    } else {
      w.loadScene(scenes::kStartScene);
    }
    int rc = eng::runLoop(opts, *backend);
    // hasInstance avoids creating the save data merely to flush it. A failed save turns 0 into 1
    // but leaves an earlier error code as it was.
    if (SingtonData::hasInstance() && !SingtonData::getInstance().flushSave()) rc = rc ? rc : 1;
    return rc;
  } catch (const std::exception& e) {
    plat::logError("fatal: ", e.what());
    fprintf(stderr, "crystal-guard: %s\n", e.what());
    return 1;
  }
}
