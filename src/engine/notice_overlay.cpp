/*
 * Builds a canvas with a box and a label, then asks the source for the text at each late update
 * and hides the box while it is empty.
 */
#include "engine/notice_overlay.h"

#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace eng {

void NoticeOverlayView::awake() {
  // Near the top, below the battle's top bar, narrow enough to hide nothing important.
  box_ = makeUI("Box", &obj(), {0, -96}, {520, 44}, {0.5f, 1});
  auto* img = box_->add<Image>();
  img->color = {0.35f, 0.02f, 0.02f, 0.85f};
  img->raycastTarget = false;
  auto* label = makeUI("Text", box_, {0, 0}, {500, 44});
  text_ = label->add<Text>();
  text_->fontSize = 24;
  text_->color = {1, 0.92f, 0.85f, 1};
  // Sets text and visibility at once, so the box never waits empty for the first update.
  lateUpdate();
}

void NoticeOverlayView::lateUpdate() {
  const std::string t = source_ ? source_() : std::string();
  box_->setActive(!t.empty());
  text_->text = t;
}

SceneObject* ensureNoticeOverlay(const std::string& name, std::function<std::string()> source, int sortingOrder) {
  // The new source and sorting order are ignored here; the first caller's stay.
  if (SceneObject* existing = world().find(name)) return existing;
  auto* root = world().create(name);
  root->add<Canvas>()->sortingOrder = sortingOrder;
  root->keepAcrossLoads();
  root->add<NoticeOverlayView>(std::move(source));
  return root;
}

}  // namespace eng
