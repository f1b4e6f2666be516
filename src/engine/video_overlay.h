#pragma once
// The stand-in video's full-screen overlay: a backdrop that swallows taps, a
// countdown, a skip and a close button, and the service's short notices. It
// only mirrors LocalRewardVideo::screen() and forwards the two buttons.
#include <memory>

#include "engine/component.h"
#include "platform/video_ads.h"

namespace eng {
class SceneObject;
class Text;
}

namespace plat {

class VideoOverlayView : public eng::Component {
 public:
  explicit VideoOverlayView(std::shared_ptr<LocalRewardVideo> service) : service_(std::move(service)) {}
  void awake() override;
  void lateUpdate() override;

 private:
  std::shared_ptr<LocalRewardVideo> service_;
  eng::SceneObject* panel_ = nullptr;
  eng::SceneObject* skip_ = nullptr;
  eng::SceneObject* noticeBox_ = nullptr;
  eng::Text* title_ = nullptr;
  eng::Text* countdown_ = nullptr;
  eng::Text* notice_ = nullptr;
};

// A root object with its own canvas above the game's, kept across scene loads.
eng::SceneObject* createVideoOverlay(std::shared_ptr<LocalRewardVideo> service, int sortingOrder = 1000);

}  // namespace plat
