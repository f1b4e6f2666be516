/*
 * Lays out canvas units on the screen, finds the UI object under a point, and gives buttons,
 * sliders, input fields and scroll views their reactions to pointer and key events. The event
 * handlers mostly convert the screen point or typed text and hand it to a setter or shared method,
 * which stores the state and then calls the game's callback. Screen pixels and canvas units are
 * related by canvasScaleFor(), which dragging also relies on.
 */
#include "engine/ui.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/world.h"

namespace eng {

float canvasScaleFor(int screenWidth, int screenHeight) {
  // The smaller ratio keeps the whole reference area visible. A screen twice the reference width
  // at the same height gives scale 1 and a canvas twice as wide.
  return std::min(float(screenWidth) / Canvas::kReferenceWidth, float(screenHeight) / Canvas::kReferenceHeight);
}
float canvasScaleFor(const World& w) { return canvasScaleFor(w.screenWidth(), w.screenHeight()); }
Vec2 canvasSize(const World& w) {
  const float k = canvasScaleFor(w);
  return {float(w.screenWidth()) / k, float(w.screenHeight()) / k};
}

float Canvas::scale() const { return canvasScaleFor(world()); }

// ---- picking
namespace {
void pickIn(SceneObject& o, Vec2 p, SceneObject*& best) {
  // An inactive or dying object hides its whole subtree from picking.
  if (!o.activeSelf() || o.destroyRequested()) return;
  for (Component* c : o.components()) {
    auto* g = dynamic_cast<Graphic*>(c);
    if (g && g->raycastTarget && c->enabled() && o.screenRect().contains(p)) {
      best = &o;
      break;
    }
  }
  // Children come after their parent and overwrite best, so the deepest and last sibling hit wins.
  for (auto& ch : o.children()) pickIn(*ch, p, best);
}
}  // namespace

SceneObject* uiPick(Vec2 p) {
  std::vector<std::pair<int, SceneObject*>> canvases;
  int order = 0;
  for (SceneObject* r : world().roots()) {
    // The running index breaks ties, putting later roots on top: the third canvas found, with
    // sorting order 1, gets key 100002.
    if (auto* c = r->get<Canvas>(); c && r->activeSelf()) canvases.push_back({c->sortingOrder * 100000 + order++, r});
  }
  std::stable_sort(canvases.begin(), canvases.end(), [](auto& a, auto& b) { return a.first < b.first; });
  SceneObject* best = nullptr;
  for (auto& [k, root] : canvases) {
    SceneObject* inThis = nullptr;
    pickIn(*root, p, inThis);
    if (inThis) best = inThis;
  }
  return best;
}

SceneObject* makeUI(const std::string& name, SceneObject* parent, Vec2 localPos, Vec2 size, Vec2 anchor) {
  SceneObject* o = world().create(name, parent);
  o->localPosition = {localPos.x, localPos.y, 0};
  o->size = size;
  o->anchor = anchor;
  return o;
}

// ---- button
void Button::click() {
  if (!interactable || !isActiveAndEnabled()) return;
  auto copy = listeners_;  // a handler may rebind the button
  for (auto& fn : copy) fn();
}
void Button::onPointerDown(const PointerEventData&) { pressed_ = interactable; }
void Button::onPointerUp(const PointerEventData&) { pressed_ = false; }
void Button::onPointerClick(const PointerEventData&) { click(); }

// ---- slider
void Slider::setValue(float v) {
  // The bounds are ordered first, as std::clamp needs low <= high and a slider may run from a high
  // minValue to a low maxValue.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (v == value_) return;
  value_ = v;
  if (onValueChanged) onValueChanged(v);
}
void Slider::setFromScreen(Vec2 p) {
  Rect r = obj().screenRect();
  if (r.w <= 0) return;
  // With the rectangle at x = 100 and 200 wide, a press at 150 gives t = 0.25, which is 2.5 on a 0
  // to 10 slider.
  float t = std::clamp((p.x - r.x) / r.w, 0.0f, 1.0f);
  setValue(minValue + t * (maxValue - minValue));
}
void Slider::onPointerDown(const PointerEventData& e) { setFromScreen(e.position); }
void Slider::onDrag(const PointerEventData& e) { setFromScreen(e.position); }

// ---- input field
namespace {
// Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx).
size_t utf8Count(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
// Removes bytes up to and including a lead byte, so a multi-byte character goes as a whole.
void utf8PopBack(std::string& s) {
  while (!s.empty()) {
    unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}
}  // namespace

void InputField::setText(const std::string& t) {
  if (t == text_) return;
  text_ = t;
  if (onValueChanged) onValueChanged(text_);
}
bool InputField::focused() const { return world().input().focused() == owner(); }
void InputField::onPointerClick(const PointerEventData&) { world().input().setFocus(owner()); }
void InputField::typeText(const std::string& t) {
  std::string next = t;
  if (characterLimit > 0)
    while (int(utf8Count(next)) > characterLimit) utf8PopBack(next);
  setText(next);
}
void InputField::onTextInput(const std::string& t) {
  std::string next = text_;
  for (size_t i = 0; i < t.size();) {
    size_t len = 1;
    unsigned char c = static_cast<unsigned char>(t[i]);
    // The lead byte gives the character's length, so the limit cuts between characters: with limit
    // 3 and "ab" present, typing "éx" adds only "é".
    if (c >= 0xF0) len = 4; else if (c >= 0xE0) len = 3; else if (c >= 0xC0) len = 2;
    if (characterLimit > 0 && int(utf8Count(next)) >= characterLimit) break;
    next += t.substr(i, len);
    i += len;
  }
  setText(next);
}
void InputField::onKey(Key k) {
  if (k == Key::Backspace) {
    std::string next = text_;
    utf8PopBack(next);
    setText(next);
  } else if (k == Key::Enter || k == Key::None || k == Key::Escape) {
    // Focus is cleared before the handler runs, so a handler that sets focus again keeps it.
    // Key::None ends the edit without touching focus.
    if (k != Key::None) world().input().setFocus(nullptr);
    if (onEndEdit) onEndEdit(text_);
  }
}

// ---- scroll view
Vec2 ScrollView::range() const {
  auto* c = content.get();
  if (!c) return {0, 0};
  // How far the content overhangs the view on each axis, in canvas units; 0 when it fits.
  return {std::max(0.0f, c->size.x - obj().size.x), std::max(0.0f, c->size.y - obj().size.y)};
}
Vec2 ScrollView::normalizedPosition() const {
  auto* c = content.get();
  Vec2 r = range();
  if (!c) return {0, 0};
  // Scrolling moves content towards negative x but positive y, hence the one minus sign. With a y
  // range of 400, content at y = 100 reads 0.25.
  return {r.x > 0 ? std::clamp(-c->localPosition.x / r.x, 0.0f, 1.0f) : 0,
          r.y > 0 ? std::clamp(c->localPosition.y / r.y, 0.0f, 1.0f) : 0};
}
void ScrollView::setNormalizedPosition(Vec2 p) {
  auto* c = content.get();
  if (!c) return;
  Vec2 r = range();
  if (horizontal) c->localPosition.x = -std::clamp(p.x, 0.0f, 1.0f) * r.x;
  if (vertical) c->localPosition.y = std::clamp(p.y, 0.0f, 1.0f) * r.y;
  if (onValueChanged) onValueChanged(normalizedPosition());
}
void ScrollView::onDrag(const PointerEventData& e) {
  auto* c = content.get();
  if (!c) return;
  float k = canvasScaleFor(world());
  Vec2 r = range();
  // The drag arrives in pixels: at scale 2, 30 pixels move the content 15 units.
  if (horizontal) c->localPosition.x = std::clamp(c->localPosition.x + e.delta.x / k, -r.x, 0.0f);
  if (vertical) c->localPosition.y = std::clamp(c->localPosition.y + e.delta.y / k, 0.0f, r.y);
  if (onValueChanged) onValueChanged(normalizedPosition());
}

}  // namespace eng
