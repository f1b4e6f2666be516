/*
 * Turns the command line into AppOptions, drives the world step by step, and writes its state out
 * as JSON or pictures. parseOptions reads the arguments and ends in checkOptions, which refuses
 * combinations that cannot work. runLoop then asks StepClock how many fixed steps are due, or
 * takes one per pass when headless without real time. Before each step injectScripted queues the
 * scripted input, and after it the dumps and screenshots for that step are written. Step numbers
 * follow the world's frameCount, so an input and a dump given the same number belong to the same
 * step.
 */
#include "engine/app.h"

#include <atomic>
#include <chrono>
#include <cerrno>
#include <climits>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "platform/app_control.h"
#include "platform/files.h"
#include "platform/json_io.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "engine/camera.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace eng {
namespace {

// Whole numbers in [lo, hi], digits only; anything else (overflow included) is refused.
bool parseLong(const std::string& s, long& out, long lo = 0, long hi = LONG_MAX) {
  // out is written only on success, so a caller's default survives a refused text. The bounds lie
  // within long, which keeps the cast from losing anything.
  long long v = 0;
  if (!plat::parseWhole(s, lo, hi, v)) return false;
  out = long(v);
  return true;
}
bool parseFloat(const std::string& s, float& out) {
  // strtof would take leading blanks; the rest of the command line does not.
  if (s.empty() || isspace(static_cast<unsigned char>(s[0]))) return false;
  // errno is cleared first because strtof sets it only on failure and an old ERANGE would refuse a
  // good number. Reading must end at the end of the text, so "12px" fails, and isfinite refuses
  // "inf" and "nan", which strtof accepts.
  char* end = nullptr;
  errno = 0;
  float v = strtof(s.c_str(), &end);
  if (*end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
  out = v;
  return true;
}

constexpr long kMaxSide = 16384;  // pixels; larger sizes are typing mistakes

// Combinations and values that parse but cannot work.
bool checkOptions(const AppOptions& o, std::string& err) {
  // Runs after the whole command line is read, so the order of the options does not matter. The
  // first conflict found fills err and ends the check.
  if (o.headless && (!o.screenshotFile.empty() || !o.stepShots.empty())) {
    err = "--screenshot needs drawing, which --headless leaves out; drop --headless (with SDL_VIDEODRIVER=dummy "
          "the window back end draws without a display)";
    return false;
  }
  if (!o.scene.empty() && !o.battle.empty()) {
    err = "--scene and --battle both choose where the game starts; give one of them";
    return false;
  }
  // The comma form sets err and returns false in one statement. A wave of 0 means the option was
  // not given, since parseOptions accepts only 1 to 99.
  if (o.wave > 0 && o.battle.empty()) return err = "--wave needs --battle S-R: it picks the wave of that round", false;
  if (o.realtime && !o.headless)
    return err = "--realtime paces --headless runs; the window always runs in real time", false;
  // A scripted step that never comes would be a silent no-op.
  auto checkStep = [&](const char* opt, long step) {
    // A negative frames value means no limit. With --frames 100, step 100 passes and step 101 is
    // refused; with --frames 0 no step can pass.
    if (step < 1) return err = std::string(opt) + ": steps are numbered from 1", false;
    if (o.frames >= 0 && step > o.frames)
      return err = std::string(opt) + " at step " + std::to_string(step) + " comes after the last step (--frames " +
                   std::to_string(o.frames) + ")",
             false;
    return true;
  };
  for (const auto& p : o.presses)
    if (!checkStep("--press", p.step)) return false;
  for (const auto& t : o.types)
    if (!checkStep("--type", t.step)) return false;
  for (const auto& t : o.taps)
    if (!checkStep("--tap", t.step)) return false;
  for (const auto& d : o.stepDumps)
    if (!checkStep("--dump", d.step)) return false;
  for (const auto& d : o.stepShots)
    if (!checkStep("--screenshot", d.step)) return false;
  if (o.winAt != 0 && !checkStep("--win-at", o.winAt)) return false;
  return true;
}
}  // namespace


std::string helpText() {
  // Written by hand and separate from parseOptions: a new option or a changed limit has to be
  // entered in both places.
  return "Usage: crystal-guard [options]\n"
         "  --headless           no window: fixed steps as fast as possible\n"
         "  --realtime           with --headless, pace steps at 50 a second of real time\n"
         "  --frames N           stop after N steps\n"
         "  --seed N             seed of the shared random generator\n"
         "  --data-dir DIR       persistent data folder (default: the XDG data folder of the game)\n"
         "  --assets DIR         assets folder (default: the source assets/)\n"
         "  --size WxH           window or screen size in pixels (default 1280x720)\n"
         "  --dump FILE          on exit, write the active scene and every live object as JSON\n"
         "                       (FILE@STEP: right after step STEP instead; repeatable)\n"
         "  --screenshot FILE    draw the last step into a PNG and exit (works without a display;\n"
         "                       not with --headless, which draws nothing; FILE@STEP: right after\n"
         "                       step STEP instead; repeatable)\n"
         "  --press PATH@STEP    at step STEP, tap the UI button or world object at PATH (repeatable)\n"
         "  --type PATH=TEXT@STEP at step STEP, set the text of the input field at object path PATH\n"
         "                       as if typed (its value-changed event fires; repeatable)\n"
         "  --tap X,Y@STEP       at step STEP, a pointer tap at screen point X,Y (pixels, origin\n"
         "                       bottom-left; repeatable)\n"
         "  --drag X1,Y1:X2,Y2@STEP\n"
         "                       a pointer drag: down at X1,Y1 at step STEP, moving, up at X2,Y2\n"
         "                       10 steps later (screen pixels; repeatable)\n"
         "  --battle S-R[:MODE[:DEGREE]]\n"
         "                       start in the battle of scene S, round R (MODE: basic, fangxian,\n"
         "                       kapai, cryWar, rouge, singHero; DEGREE 1-3), skipping the start scene\n"
         "  --wave N             with --battle: start at wave N of the round (to reach late waves)\n"
         "  --labels             draw object names, clip states and colliders over the field\n"
         "                       (F3 toggles them in the window)\n"
         "  --scene NAME         start in the scene NAME (Start, 0508 the menu, Battle2), with the\n"
         "                       network clock running as usual\n"
         "  --win-at STEP        testing tool: at step STEP the battle on screen is won, as the\n"
         "                       cheat panel's victory button does (nothing outside a battle)\n"
         "  --audio-dump DIR     render every sound effect and piece of music into DIR as WAV\n"
         "                       files and exit (no sound device needed)\n"
         "  --help               this text\n";
}

// Reads from left to right. A repeated single option keeps its last value, while presses, types,
// taps, drags and FILE@STEP entries add up. --help only sets a flag, so a mistake after it is
// still reported. err should come in empty, because some messages below are set only when it is.
bool parseOptions(int argc, char** argv, AppOptions& o, std::string& err) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument whatever it looks like and moves i past it, so "--dump --headless"
    // names a file called --headless.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        err = a + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--headless") o.headless = true;
    else if (a == "--realtime") o.realtime = true;
    else if (a == "--frames") {
      // If value() failed, err already says that the value is missing, and that message is kept;
      // the range message is only for text that did not parse.
      if (!value(v) || !parseLong(v, o.frames)) return err = err.empty() ? "--frames takes a whole number from 0 to " + std::to_string(LONG_MAX) : err, false;
    } else if (a == "--seed") {
      long s = 0;
      if (!value(v) || !parseLong(v, s, 0, UINT32_MAX)) return err = err.empty() ? "--seed takes a whole number from 0 to 4294967295" : err, false;
      // Kept apart from the number so that seed 0 differs from no seed at all.
      o.hasSeed = true;
      o.seed = uint32_t(s);
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return false;
      if (o.dataDir.empty()) return err = "--data-dir needs a folder, not an empty text", false;
    } else if (a == "--assets") {
      if (!value(o.assetsDir)) return false;
      if (o.assetsDir.empty()) return err = "--assets needs a folder, not an empty text", false;
    } else if (a == "--battle") {
      if (!value(o.battle)) return false;
    } else if (a == "--labels") {
      o.labels = true;
    } else if (a == "--scene") {
      if (!value(o.scene)) return false;
      if (o.scene.empty()) return err = "--scene needs a scene name, for example 0508", false;
    } else if (a == "--wave") {
      if (!value(v) || !parseLong(v, o.wave, 1, 99)) return err = err.empty() ? "--wave takes a wave number from 1 to 99" : err, false;
    } else if (a == "--audio-dump") {
      if (!value(o.audioDump)) return false;
      if (o.audioDump.empty()) return err = "--audio-dump needs a folder, not an empty text", false;
    } else if (a == "--dump" || a == "--screenshot") {
      if (!value(v)) return false;
      // FILE@STEP when the text after the last '@' is a step number; else on exit.
      const auto at = v.rfind('@');
      long step = 0;
      const bool atStep = at != std::string::npos && at > 0 && parseLong(v.substr(at + 1), step);
      if (atStep) (a == "--dump" ? o.stepDumps : o.stepShots).push_back({v.substr(0, at), step});
      else (a == "--dump" ? o.dumpFile : o.screenshotFile) = v;
    } else if (a == "--win-at") {
      if (!value(v) || !parseLong(v, o.winAt, 1)) return err = err.empty() ? "--win-at takes a step number from 1" : err, false;
    } else if (a == "--size") {
      if (!value(v)) return false;
      // Splits at the first 'x', so in "800x600x2" the second half is "600x2" and is refused.
      auto x = v.find('x');
      long w = 0, h = 0;
      if (x == std::string::npos || !parseLong(v.substr(0, x), w, 64, kMaxSide) ||
          !parseLong(v.substr(x + 1), h, 64, kMaxSide))
        return err = "--size takes WxH, each from 64 to " + std::to_string(kMaxSide) + ", for example 1280x720", false;
      o.width = int(w);
      o.height = int(h);
    } else if (a == "--press") {
      if (!value(v)) return false;
      // The last '@' counts, so the path itself may contain one.
      auto at = v.rfind('@');
      long step = 0;
      if (at == std::string::npos || at == 0 || !parseLong(v.substr(at + 1), step))
        return err = "--press takes PATH@STEP", false;
      o.presses.push_back({v.substr(0, at), step});
    } else if (a == "--type") {
      // The step follows the last '@' and the path ends at the first '=', so
      // the text itself may hold either.
      if (!value(v)) return false;
      // "Login/Name=a=b@c@7" gives the path Login/Name, the text "a=b@c" and step 7. An empty text
      // is allowed, as in "Login/Name=@7", but an empty path is not.
      auto at = v.rfind('@'), eq = v.find('=');
      long step = 0;
      if (at == std::string::npos || eq == std::string::npos || eq == 0 || eq > at ||
          !parseLong(v.substr(at + 1), step))
        return err = "--type takes PATH=TEXT@STEP", false;
      o.types.push_back({v.substr(0, eq), v.substr(eq + 1, at - eq - 1), step});
    } else if (a == "--tap") {
      if (!value(v)) return false;
      // The positions are tested before the substr calls that use them; with the comma ahead of
      // the '@', the length at - comma - 1 cannot wrap below zero.
      auto at = v.rfind('@'), comma = v.find(',');
      long step = 0;
      float x = 0, y = 0;
      if (at == std::string::npos || comma == std::string::npos || comma > at || !parseLong(v.substr(at + 1), step) ||
          !parseFloat(v.substr(0, comma), x) || !parseFloat(v.substr(comma + 1, at - comma - 1), y))
        return err = "--tap takes X,Y@STEP", false;
      o.taps.push_back({{x, y}, step});
    } else if (a == "--drag") {
      if (!value(v)) return false;
      auto at = v.rfind('@'), colon = v.find(':');
      long step = 0;
      Vec2 p[2];
      bool ok = at != std::string::npos && colon != std::string::npos && colon < at &&
                parseLong(v.substr(at + 1), step);
      // On a failed split both halves stay empty and the loop below is skipped, so no position is
      // used that was not found.
      const std::string halves[2] = {v.substr(0, ok ? colon : 0), ok ? v.substr(colon + 1, at - colon - 1) : ""};
      // This i hides the argument index of the outer loop, which must not move here.
      for (int i = 0; ok && i < 2; ++i) {
        auto comma = halves[i].find(',');
        ok = comma != std::string::npos && parseFloat(halves[i].substr(0, comma), p[i].x) &&
             parseFloat(halves[i].substr(comma + 1), p[i].y);
      }
      if (!ok) return err = "--drag takes X1,Y1:X2,Y2@STEP", false;
      o.drags.push_back({p[0], p[1], step});
    } else {
      err = "unknown option " + a;
      return false;
    }
  }
  return checkOptions(o, err);
}

// Has to run before w.step() with the number that step will get, so the queued input is there when
// the step runs. Entries for other steps are skipped, and the same options are scanned again each
// time.
void injectScripted(const AppOptions& o, long step, World& w) {
  for (auto& p : o.presses) {
    if (p.step != step) continue;
    SceneObject* target = w.find(p.path);
    if (!target) {
      // A missing target is only logged; the run goes on and its exit code does not change.
      plat::logWarn("--press: no active object at ", p.path, " at step ", step);
      continue;
    }
    // A world object (a collider) is tapped where the main camera shows it.
    Camera* cam = target->isUI() ? nullptr : w.mainCamera();
    // UI objects are tapped at the centre of their screen rectangle. A world object falls back to
    // the same when there is no main camera.
    Vec3 at = cam ? cam->worldToScreenPoint(target->position()) : Vec3(target->screenRect().center());
    w.input().queueTap({at.x, at.y});
  }
  for (auto& t : o.types) {
    if (t.step != step) continue;
    SceneObject* target = w.find(t.path);
    InputField* field = target ? target->get<InputField>() : nullptr;
    if (!field || !field->enabled()) {
      // The text is left out: it may be a code or a password.
      plat::logWarn("--type: no active input field at ", t.path, " at step ", step);
      continue;
    }
    field->typeText(t.text);
  }
  for (auto& t : o.taps)
    if (t.step == step) w.input().queueTap(t.point);
  for (auto& d : o.drags) {
    // k counts from 0 to kDragSteps inclusive. With 10 drag steps, a drag from x 0 to x 100 at
    // step 5 goes down at 0, is at 30 in step 8 and is released at 100 in step 15.
    const long k = step - d.step;
    if (k < 0 || k > AppOptions::kDragSteps) continue;
    const Vec2 at = d.from + (d.to - d.from) * (float(k) / float(AppOptions::kDragSteps));
    if (k == 0) w.input().queuePointerDown(at);
    else w.input().queuePointerMove(at);
    // The last move is queued before the release, so the pointer is already at its end point when
    // it goes up.
    if (k == AppOptions::kDragSteps) w.input().queuePointerUp(at);
  }
}

namespace {
std::vector<DumpWriter>& dumpWriters() {
  // A local static is built on first use, so writers may be added during static initialisation,
  // whatever order the source files are initialised in.
  static std::vector<DumpWriter> writers;
  return writers;
}
}  // namespace

// Writers run in the order they were added.
void addDumpWriter(DumpWriter writer) { dumpWriters().push_back(std::move(writer)); }

std::string dumpWorld(World& w) {
  plat::Json root = plat::Json::object();
  root["scene"] = w.activeScene();
  root["step"] = w.time().frameCount;
  root["timeScale"] = w.time().timeScale;
  root["screen"] = {w.screenWidth(), w.screenHeight()};
  plat::Json objs = plat::Json::array();
  w.forEach([&](SceneObject& o) {
    // Objects already asked to be destroyed are still visited by forEach but do not belong in the
    // dump.
    if (o.destroyRequested()) return;
    plat::Json j = plat::Json::object();
    j["path"] = o.path();
    j["tag"] = o.tag;
    j["active"] = o.activeInHierarchy();
    Vec3 p = o.position();
    j["position"] = {p.x, p.y, p.z};
    if (o.isUI()) {  // its rectangle on the screen, pixels from the bottom-left: x, y, width, height
      const Rect r = o.screenRect();
      j["rect"] = {r.x, r.y, r.w, r.h};
    }
    // Text and input are written whatever the object's "ui" kind is, so a button that also carries
    // text shows both.
    if (auto* t = o.get<Text>()) j["text"] = t->text;
    if (auto* f = o.get<InputField>()) j["input"] = f->text();
    // What a player can do with the object, so scripts find it without names.
    if (auto* b = o.get<Button>()) {
      // The first match in this chain wins: an object with both a Button and an Image is reported
      // as a button.
      j["ui"] = "button";
      j["interactable"] = b->interactable;
    } else if (o.get<InputField>()) {
      j["ui"] = "input";
    } else if (o.get<Slider>()) {
      j["ui"] = "slider";
    } else if (o.get<ScrollView>()) {
      j["ui"] = "scroll";
    } else if (o.get<Text>()) {
      j["ui"] = "text";
    } else if (o.get<Image>()) {
      j["ui"] = "image";
    }
    objs.push_back(std::move(j));
  });
  root["objects"] = std::move(objs);
  // Writers come after the scene's own keys and objects, so they can read or extend what is
  // already in root.
  for (auto& writer : dumpWriters()) writer(w, root);
  // Typed or table text may hold bytes that are not UTF-8: they are written
  // as U+FFFD rather than ending the run without a dump.
  return root.dump(1, ' ', false, plat::Json::error_handler_t::replace);
}

int StepClock::advance(double realSeconds) {
  constexpr double kStep = Time::kStep;
  if (realSeconds > 0) acc_ += realSeconds;
  // The small addition stops rounding from holding back a step that is due, when the sum falls a
  // hair short of a whole multiple.
  int n = int((acc_ + 1e-9) / kStep);
  if (n > max_) {
    double keep = acc_ - n * kStep;  // the part of a step already under way
    dropped_ += (n - max_) * kStep;
    n = max_;
    acc_ = keep;
  } else {
    acc_ -= n * kStep;
  }
  // That same addition can leave the remainder slightly below zero.
  if (acc_ < 0) acc_ = 0;
  return n;
}

double StepClock::untilNextStep() const {
  // With 0.005 of a 0.02 step gathered this gives 0.015. It is zero when a step is already due, so
  // the caller does not sleep.
  double left = Time::kStep - acc_;
  return left > 0 ? left : 0;
}

// Returns 0, or 1 if a requested dump or screenshot could not be written. A failed file for one
// step does not stop the run.
int runLoop(const AppOptions& o, Backend& backend) {
  World& w = world();
  using clock = std::chrono::steady_clock;
  // Headless runs as fast as it can, one step a frame; otherwise game time follows real time.
  const bool realtime = !o.headless || o.realtime;
  StepClock stepClock;
  auto last = clock::now();
  long step = 0;
  bool quit = false, stepFileFailed = false;
  // With frames at 0 no step runs, yet the files for the end of the run are still written.
  while (!quit && (o.frames < 0 || step < o.frames)) {
    if (!backend.pollEvents(w)) break;
    int due = 1;
    if (realtime) {
      auto now = clock::now();
      // The result can be 0 when the loop comes round early; then nothing is stepped or drawn, but
      // events are still polled.
      due = stepClock.advance(std::chrono::duration<double>(now - last).count());
      last = now;
    }
    // The limit is tested again here because several due steps could otherwise run past --frames.
    for (int i = 0; i < due && (o.frames < 0 || step < o.frames); ++i) {
      // The step about to run will carry the next frameCount. After w.step() the tests below
      // compare with frameCount itself, so both sides mean the same step.
      injectScripted(o, w.time().frameCount + 1, w);
      w.step();
      ++step;
      for (const auto& d : o.stepDumps)
        if (d.step == w.time().frameCount && !plat::atomicWriteFile(d.file, dumpWorld(w))) stepFileFailed = true;
      for (const auto& d : o.stepShots)
        if (d.step == w.time().frameCount && !backend.screenshot(w, d.file)) {
          plat::logError("could not write the screenshot ", d.file);
          stepFileFailed = true;
        }
      // Tested after the files of this step are written, so a step that asks to quit still leaves
      // its dump.
      if (plat::quitRequested()) {
        quit = true;
        break;
      }
    }
    if (due > 0 || !realtime) backend.present(w);  // one picture a frame
    // A backend that does not pace itself would make this loop spin, so the thread sleeps until
    // the next step is due.
    if (realtime && !backend.paced())
      std::this_thread::sleep_for(std::chrono::duration<double>(stepClock.untilNextStep()));
  }
  int rc = stepFileFailed ? 1 : 0;
  // Reached however the loop ended, by step limit, closed window or quit request, so the dump
  // shows the world as it was last stepped.
  if (!o.dumpFile.empty() && !plat::atomicWriteFile(o.dumpFile, dumpWorld(w))) rc = 1;
  if (!o.screenshotFile.empty() && !backend.screenshot(w, o.screenshotFile)) {
    plat::logError("could not write the screenshot ", o.screenshotFile);
    rc = 1;
  }
  return rc;
}

}  // namespace eng
