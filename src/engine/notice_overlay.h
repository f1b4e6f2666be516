#pragma once
// A one-line notice above every scene (its own canvas, kept across scene
// loads), shown while its source gives a text; taps go through to the game.
#include <functional>
#include <string>

#include "engine/component.h"

namespace eng {
class SceneObject;
class Text;

class NoticeOverlayView : public Component {
 public:
  explicit NoticeOverlayView(std::function<std::string()> source) : source_(std::move(source)) {}
  void awake() override;
  void lateUpdate() override;

 private:
  std::function<std::string()> source_;
  SceneObject* box_ = nullptr;
  Text* text_ = nullptr;
};

// The root object named `name`; an existing one of that name is returned as it is.
SceneObject* ensureNoticeOverlay(const std::string& name, std::function<std::string()> source,
                                 int sortingOrder = 1100);

}  // namespace eng
