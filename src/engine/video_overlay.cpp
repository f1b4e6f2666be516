/*
 * Builds a full-screen panel and a notice strip once, in awake, then copies the service's screen
 * state into them at each late update. Taps travel the other way: the two buttons call skip and
 * close on the service, and the outcome shows at the next late update. The view sits on the root,
 * so hiding the panel does not stop its own updates.
 */
#include "engine/video_overlay.h"

#include <cmath>

#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace plat {
namespace {
eng::Text* addText(eng::SceneObject* parent, const char* name, eng::Vec2 pos, eng::Vec2 size, int fontSize) {
  auto* o = eng::makeUI(name, parent, pos, size);
  auto* t = o->add<eng::Text>();
  t->fontSize = fontSize;
  return t;
}

eng::SceneObject* addButton(eng::SceneObject* parent, const char* name, const char* label, eng::Vec2 pos,
                            eng::Vec2 anchor, std::function<void()> onClick) {
  auto* o = eng::makeUI(name, parent, pos, {140, 56}, anchor);
  auto* img = o->add<eng::Image>();
  img->color = {0.2f, 0.2f, 0.2f, 0.85f};
  o->add<eng::Button>()->addListener(std::move(onClick));
  addText(o, "Label", {0, 0}, {140, 56}, 26)->text = label;
  return o;
}
}  // namespace

void VideoOverlayView::awake() {
  auto* root = &obj();
  panel_ = eng::makeUI("Panel", root, {0, 0}, {1280, eng::Canvas::kReferenceHeight});
  panel_->add<eng::Image>()->color = {0, 0, 0, 0.92f};  // takes every tap meant for the game
  title_ = addText(panel_, "Title", {0, 60}, {800, 60}, 40);
  countdown_ = addText(panel_, "Countdown", {-90, -40}, {140, 48}, 28);
  countdown_->align = eng::Text::Align::Right;
  // The listeners hold their own share of the service and do not reach through the view.
  auto svc = service_;
  skip_ = addButton(panel_, "Skip", "跳过", {-260, -40}, {1, 1}, [svc] { svc->skip(); });
  addButton(panel_, "Close", "关闭", {-90, -110}, {1, 1}, [svc] { svc->close(); });
  noticeBox_ = eng::makeUI("Notice", root, {0, 120}, {760, 64}, {0.5f, 0});
  noticeBox_->add<eng::Image>()->color = {0, 0, 0, 0.7f};
  notice_ = addText(noticeBox_, "Text", {0, 0}, {740, 64}, 26);
  // Sets visibility at once, because the world calls lateUpdate only after the view has started.
  lateUpdate();
}

void VideoOverlayView::lateUpdate() {
  const VideoScreen& s = service_->screen();
  const bool shown = s.phase != VideoScreen::Phase::Hidden;
  panel_->setActive(shown);
  if (shown) {
    // Cover the whole screen whatever its shape.
    panel_->size = eng::canvasSize(eng::world());
    const bool playing = s.phase == VideoScreen::Phase::Playing;
    title_->text = playing ? "视频播放中" : "视频播放完毕";
    // Rounded up: 4.2 seconds left reads 5, and 0 appears only when no time is left.
    countdown_->text = playing ? std::to_string(int(std::ceil(s.secondsLeft))) + " 秒" : "";
    skip_->setActive(playing);
  }
  // Independent of the phase, so a notice can show while the panel is hidden.
  noticeBox_->setActive(!s.notice.empty());
  notice_->text = s.notice;
}

eng::SceneObject* createVideoOverlay(std::shared_ptr<LocalRewardVideo> service, int sortingOrder) {
  auto* root = eng::world().create("VideoOverlay");
  root->add<eng::Canvas>()->sortingOrder = sortingOrder;
  root->keepAcrossLoads();
  // Added after the canvas, since adding it can run awake at once, which builds UI under this
  // root.
  root->add<VideoOverlayView>(std::move(service));
  return root;
}

}  // namespace plat
