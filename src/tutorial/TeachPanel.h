#pragma once
// What the typing tutorial panels share: the word list of the line being
// typed, the text shown so far, the tick timer on the panel's clock and the
// end-of-line hook. Set-up runs the first time the panel is shown; hiding it
// stops the typing and showing it again resumes where it was.
//
// Two shapes most panels follow. One line: it types at step 1, then its ring
// waits at step 2 (the defaults of typing() and endOfLine()). Two lines
// (steps 0-3): the first types, a tap on the panel (nextLine) shows the ring
// and the hand and types lsLag2, then the ring waits.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "tutorial/teach_typing.h"

class SingtonData;
class UIManager;

class TeachPanel : public eng::Component {
 public:
  using ObjRef = eng::Ref<eng::SceneObject>;

  int step = 0;
  std::vector<std::string> lsLag1;  // the words still being typed
  std::vector<std::string> lsLag2;  // a two-line panel's second line
  std::string nowTxt;
  float timer = 0;
  int biao = 0;  // words shown
  bool canClickNext = false;
  ObjRef quan, shou;  // the ring to tap and the pointing hand
  teach::Clock clock = teach::Clock::game;
  float threshold = 0.1f;

  void start() override;
  void update() override;

 protected:
  virtual void setUp() {}
  // Whether the panel types in its current step.
  virtual bool typing() const { return step == 1; }
  virtual void endOfLine() { lineTyped(); }
  // The text object the current line goes into.
  virtual ObjRef target() const = 0;
  // One typing tick: one more word, or the end of the line.
  void tick();
  // Starts typing `line` from its first word at step `at`, one word each
  // `every` seconds of clock c.
  void beginLine(const std::string& line, teach::Clock c, float every, int at = 1);
  // The line is typed: the ring may be tapped from step `next`.
  void lineTyped(int next = 2);
  // The two-line shape: its typing steps, its end of a line, and the tap that
  // starts the second line (false, and nothing done, before the first is typed).
  bool twoLineTyping() const { return step == 0 || step == 2; }
  void twoLineEnd();
  bool nextLine();
  void hideSelf();
  static void show(const ObjRef& o, bool on = true);
  static void setText(const ObjRef& o, const std::string& s);
  // Whether taps stop at o (a ring over a real button lets them through
  // while it has nothing to do, so the button still works under it).
  static void setTappable(const ObjRef& o, bool on);
  static SingtonData& data();
  static UIManager* hud();
  static void pause();
  static void resume();

 private:
  teach::RealClock real_;
};
