#pragma once
// UI widgets as components. A Canvas root lays its children out in canvas
// units: the 1280x720 reference, scaled to fit the screen whole, so a wider or
// taller screen has more canvas units across or up. A child's localPosition
// is relative to its anchor in the parent's rectangle.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/input.h"
#include "engine/math.h"

namespace eng {

class Canvas : public Component {
 public:
  Canvas() { kind_ = kCanvas; }
  static constexpr float kReferenceWidth = 1280;
  static constexpr float kReferenceHeight = 720;
  int sortingOrder = 0;
  // Pixels per canvas unit.
  float scale() const;
};

// Something drawn on the UI: text or image. Raycast targets take pointer events.
class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;
};

class Text : public Graphic {
 public:
  enum class Align { Left, Center, Right };
  Text() { raycastTarget = false; }
  std::string text;
  int fontSize = 24;
  Align align = Align::Center;
};

class Image : public Graphic {
 public:
  enum class Fill { Horizontal, Vertical, Radial };
  std::string sprite;      // sprite path; empty draws a plain rectangle
  bool filled = false;     // draw only fillAmount of the image
  Fill fillMethod = Fill::Horizontal;
  float fillAmount = 1;
};

class Button : public Component, public PointerHandler {
 public:
  bool interactable = true;
  bool pressed() const { return pressed_; }
  // Handlers without argument; a handler with one int is bound with a lambda.
  void addListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
  void removeAllListeners() { listeners_.clear(); }
  // What a tap on the button does.
  void click();

  void onPointerDown(const PointerEventData&) override;
  void onPointerUp(const PointerEventData&) override;
  void onPointerClick(const PointerEventData&) override;

 private:
  std::vector<std::function<void()>> listeners_;
  bool pressed_ = false;
};

class Slider : public Component, public PointerHandler {
 public:
  float minValue = 0, maxValue = 1;
  float value() const { return value_; }
  void setValue(float v);
  std::function<void(float)> onValueChanged;

  void onPointerDown(const PointerEventData& e) override;
  void onDrag(const PointerEventData& e) override;

 private:
  void setFromScreen(Vec2 p);
  float value_ = 0;
};

class InputField : public Component, public PointerHandler {
 public:
  int characterLimit = 0;  // 0: no limit (counted in characters, not bytes)
  const std::string& text() const { return text_; }
  void setText(const std::string& t);
  // The whole text replaced as typed by the player: cut to characterLimit,
  // then the value-changed event fires (scripted typing, --type).
  void typeText(const std::string& t);
  std::function<void(const std::string&)> onValueChanged;
  std::function<void(const std::string&)> onEndEdit;
  bool focused() const;

  void onPointerClick(const PointerEventData& e) override;
  void onTextInput(const std::string& t) override;
  void onKey(Key k) override;

 private:
  std::string text_;
};

// A scroll view: dragging moves its content object inside the view's rectangle.
class ScrollView : public Component, public PointerHandler {
 public:
  bool horizontal = false, vertical = true;
  Ref<SceneObject> content;
  // 0..1 along each axis (0 = start).
  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 p);
  std::function<void(Vec2)> onValueChanged;
  bool dragging() const { return dragging_; }
  void onBeginDrag(const PointerEventData&) override { dragging_ = true; }
  void onDrag(const PointerEventData& e) override;
  void onEndDrag(const PointerEventData&) override { dragging_ = false; }

 private:
  Vec2 range() const;
  bool dragging_ = false;
};

// Pixels per canvas unit on a screen of that many pixels: the largest scale
// at which the whole 1280x720 reference fits.
float canvasScaleFor(int screenWidth, int screenHeight);
float canvasScaleFor(const World& w);
// The whole screen in canvas units (at least 1280x720): the size of a
// backdrop, shade or bar that must reach every edge.
Vec2 canvasSize(const World& w);

// Topmost UI raycast target under a screen point, or null.
SceneObject* uiPick(Vec2 screen);
// Makes a UI object with a rectangle under `parent` (a Canvas or a UI object).
SceneObject* makeUI(const std::string& name, SceneObject* parent, Vec2 localPos, Vec2 size, Vec2 anchor = {0.5f, 0.5f});

}  // namespace eng
