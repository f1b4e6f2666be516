/*
 * Turns queued raw events into this step's flags and into calls on pointer handlers. beginStep
 * resets the one-step state, then dispatches the events in the order they came. A press picks the
 * object that the later drag, release and click go to, wherever the pointer has moved since; text
 * and keys go to the focused object. Both are held as Refs and looked up again for each event.
 */
#include "engine/input.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/ui.h"

namespace eng {
namespace {
// First handler on the object or its parents that takes pointer events.
PointerHandler* handlerFor(SceneObject* o, SceneObject** where = nullptr) {
  for (; o; o = o->parent()) {
    for (Component* c : o->components()) {
      auto* h = dynamic_cast<PointerHandler*>(c);
      if (h && c->isActiveAndEnabled() && h->wantsPointer()) {
        if (where) *where = o;
        return h;
      }
    }
  }
  return nullptr;
}
PointerHandler* handlerOf(const Ref<SceneObject>& w) {
  SceneObject* o = w.get();
  return o ? handlerFor(o) : nullptr;
}
constexpr float kDragThreshold = 10;  // pixels
}  // namespace

void Input::queuePointerDown(Vec2 p) { queue_.push_back({Raw::Down, p, {}, Key::None}); }
void Input::queuePointerMove(Vec2 p) { queue_.push_back({Raw::Move, p, {}, Key::None}); }
void Input::queuePointerUp(Vec2 p) { queue_.push_back({Raw::Up, p, {}, Key::None}); }
void Input::queueText(const std::string& t) { queue_.push_back({Raw::Text, {}, t, Key::None}); }
void Input::queueKey(Key k) { queue_.push_back({Raw::KeyPress, {}, {}, k}); }

bool Input::getKeyDown(Key k) const { return std::find(keys_.begin(), keys_.end(), k) != keys_.end(); }

SceneObject* Input::focused() const {
  SceneObject* f = focus_.get();
  return f && f->activeInHierarchy() ? f : nullptr;
}
void Input::setFocus(SceneObject* o) { focus_ = Ref<SceneObject>(o); }

bool Input::isPointerOverUI() const { return uiPick(pos_) != nullptr; }

void Input::clear() {
  queue_.clear();
  keys_.clear();
  down_ = up_ = held_ = dragging_ = takenByUI_ = false;
  pressTarget_.reset();
  dragTarget_.reset();
  focus_.reset();
}

void Input::beginStep() {
  // held_ and dragging_ carry over, since a press can last many steps. A tap queued whole leaves
  // down_ and up_ both true and held_ false.
  down_ = up_ = takenByUI_ = false;
  keys_.clear();
  // Events that a handler queues while these run land in the emptied queue and wait for the next
  // step.
  auto events = std::move(queue_);
  queue_.clear();
  for (auto& e : events) dispatch(e);
}

void Input::dispatch(const Raw& e) {
  PointerEventData ev;
  ev.position = e.kind == Raw::Text || e.kind == Raw::KeyPress ? pos_ : e.pos;
  ev.delta = ev.position - pos_;
  ev.pressPosition = pressPos_;
  switch (e.kind) {
    case Raw::Down: {
      pos_ = e.pos;
      pressPos_ = e.pos;
      ev.pressPosition = e.pos;
      down_ = held_ = true;
      dragging_ = false;
      SceneObject* hit = uiPick(e.pos);
      ev.target = hit;
      SceneObject* where = nullptr;
      PointerHandler* h = handlerFor(hit, &where);
      pressTarget_ = Ref<SceneObject>(where);
      // Pressing anywhere but on the focused object drops the focus. This comes before
      // onPointerDown, so the pressed handler can take the focus without losing it again here.
      if (SceneObject* f = focus_.get(); f && f != where) {
        if (auto* fh = handlerFor(f)) fh->onKey(Key::None);  // focus lost
        focus_.reset();
      }
      if (h) {
        takenByUI_ = true;
        h->onPointerDown(ev);
      }
      break;
    }
    case Raw::Move: {
      pos_ = e.pos;
      if (!held_) break;
      // Measured from the press, not from the last move, so slow drags count too: from (100, 100)
      // to (106, 108) is exactly 10 and starts one. The same event then also gives the first
      // onDrag.
      if (!dragging_ && distance(e.pos, pressPos_) >= kDragThreshold) {
        dragging_ = true;
        dragTarget_ = pressTarget_;
        if (auto* h = handlerOf(dragTarget_)) h->onBeginDrag(ev);
      }
      if (dragging_)
        if (auto* h = handlerOf(dragTarget_)) h->onDrag(ev);
      break;
    }
    case Raw::Up: {
      pos_ = e.pos;
      up_ = true;
      held_ = false;
      SceneObject* hit = uiPick(e.pos);
      ev.target = hit;
      PointerHandler* pressed = handlerOf(pressTarget_);
      if (pressed || handlerFor(hit)) takenByUI_ = true;
      if (pressed) pressed->onPointerUp(ev);
      // A press that became a drag never ends as a click, even when released over the object it
      // began on.
      if (dragging_) {
        if (auto* h = handlerOf(dragTarget_)) h->onEndDrag(ev);
      } else if (pressed && handlerFor(hit) == pressed) {
        pressed->onPointerClick(ev);
      }
      dragging_ = false;
      pressTarget_.reset();
      dragTarget_.reset();
      break;
    }
    case Raw::Text:
      if (SceneObject* f = focus_.get())
        if (auto* h = handlerFor(f)) h->onTextInput(e.text);
      break;
    case Raw::KeyPress:
      keys_.push_back(e.key);
      if (SceneObject* f = focus_.get())
        if (auto* h = handlerFor(f)) h->onKey(e.key);
      break;
  }
}

}  // namespace eng
