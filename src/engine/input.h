#pragma once
// Pointer and keyboard input. Back ends (the window, or the headless script)
// queue raw events; each step turns them into this step's state and into
// pointer events for the UI widget under the pointer.
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace eng {

class SceneObject;

enum class Key { None, Escape, Enter, Backspace, Left, Right, Home, End, Delete, F11, Space };

struct PointerEventData {
  Vec2 position;       // screen pixels, origin bottom-left
  Vec2 pressPosition;  // where the pointer went down
  Vec2 delta;          // movement since the last event
  SceneObject* target = nullptr;
};

// Implemented by components that take pointer events (buttons, drags, ...).
// Events go to the topmost UI object under the pointer and bubble up to the
// first parent with a handler.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool wantsPointer() const { return true; }
  virtual void onPointerDown(const PointerEventData&) {}
  virtual void onPointerUp(const PointerEventData&) {}
  virtual void onPointerClick(const PointerEventData&) {}
  virtual void onBeginDrag(const PointerEventData&) {}
  virtual void onDrag(const PointerEventData&) {}
  virtual void onEndDrag(const PointerEventData&) {}
  virtual void onTextInput(const std::string&) {}
  virtual void onKey(Key) {}
};

class Input {
 public:
  // ---- back end side (main thread)
  void queuePointerDown(Vec2 screen);
  void queuePointerMove(Vec2 screen);
  void queuePointerUp(Vec2 screen);
  void queueText(const std::string& utf8);
  void queueKey(Key k);
  // A press and release at one point, as a finger tap.
  void queueTap(Vec2 screen) { queuePointerDown(screen); queuePointerUp(screen); }

  // ---- game side (this step)
  bool getMouseButtonDown(int = 0) const { return down_; }
  bool getMouseButtonUp(int = 0) const { return up_; }
  bool getMouseButton(int = 0) const { return held_; }
  Vec2 mousePosition() const { return pos_; }
  bool getKeyDown(Key k) const;
  // The UI object that has keyboard focus (an input field), if any.
  SceneObject* focused() const;
  void setFocus(SceneObject* o);
  // Is the pointer over an interface element (a raycast target of the UI)?
  bool isPointerOverUI() const;
  // Did a UI control take this step's press or release? A control that
  // closed or hid itself on the tap is no longer under the pointer when the
  // field reads the step, so the pick alone cannot tell.
  bool pointerTakenByUI() const { return takenByUI_; }

  // Called by the world at the start of each step.
  void beginStep();
  void clear();

 private:
  struct Raw {
    enum Kind { Down, Move, Up, Text, KeyPress } kind;
    Vec2 pos;
    std::string text;
    Key key = Key::None;
  };
  void dispatch(const Raw& e);
  std::vector<Raw> queue_;
  std::vector<Key> keys_;
  bool down_ = false, up_ = false, held_ = false;
  Vec2 pos_, pressPos_;
  bool dragging_ = false;
  bool takenByUI_ = false;
  Ref<SceneObject> pressTarget_, dragTarget_, focus_;
};

}  // namespace eng
