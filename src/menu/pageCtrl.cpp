/*
 * Turns free horizontal scrolling into page steps. start() works out a normalised x for each page,
 * the end of a drag picks the page nearest to where the movement points, and update() then eases
 * the view there frame by frame. isInit, isDrag and stopMove gate that easing, so it runs only
 * after start() and between drags.
 */
#include "menu/pageCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/world.h"
#include "menu/DotUI.h"
#include "platform/log.h"

std::vector<float> pageCtrl::pagePositions(float contentW, float viewW, int children) {
  if (contentW <= viewW) return {0};  // nothing to scroll: one page
  std::vector<float> pos{0};
  // The divisor is the scrollable range, not the content width: 3 children, a view of 1000 and
  // content of 3000 give {0, 0.5, 1}.
  for (int i = 1; i <= children - 2; ++i) pos.push_back(viewW * i / (contentW - viewW));
  pos.push_back(1);
  return pos;
}

int pageCtrl::nearestPage(const std::vector<float>& pos, float x) {
  int best = 0;
  for (int i = 1; i < int(pos.size()); ++i)
    if (std::fabs(pos[i] - x) < std::fabs(pos[best] - x)) best = i;
  return best;
}

void pageCtrl::start() {
  rect = this;
  auto* c = content.get();
  posList = pagePositions(c ? c->size.x : 0, obj().size.x, c ? c->childCount() : 0);
  isInit = true;
}

void pageCtrl::update() {
  if (!isInit || isDrag || stopMove) return;
  startTime += eng::world().deltaTime();
  float t = std::min(1.0f, startTime * smooting);
  float cur = horizontalPos();
  // cur is read afresh each frame while t grows, so the step at t = 1 lands exactly on the target;
  // with smooting at 4 that takes 0.25 s.
  setHorizontalPos(cur + (targethorizontal - cur) * t);
  if (t >= 1) stopMove = true;
}

void pageCtrl::onBeginDrag(const eng::PointerEventData& e) {
  eng::ScrollView::onBeginDrag(e);
  if (!isInit) return;
  isDrag = true;
  startDragHorizontal = horizontalPos();
}

void pageCtrl::onEndDrag(const eng::PointerEventData& e) {
  eng::ScrollView::onEndDrag(e);
  if (!isInit) return;
  float p = horizontalPos();
  // A drag from 0.2 to 0.4 with sensitivity 0.5 is judged at 0.5; with sensitivity 0 the release
  // point itself decides.
  float ahead = std::clamp(p + (p - startDragHorizontal) * sensitivity, 0.0f, 1.0f);
  int page = nearestPage(posList, ahead);
  startSnap(page);
  plat::logDebug("page ", page, " of ", posList.size());
  showQuan(page);
}

void pageCtrl::startSnap(int page) {
  SetPageIndex(page);
  targethorizontal = posList[page];
  isDrag = false;
  startTime = 0;
  stopMove = false;
}

void pageCtrl::pageTo(int index) {
  if (!isInit) return;
  if (index < 0 || index >= pageCount()) {
    plat::logWarn("page ", index, " does not exist");
    return;
  }
  setHorizontalPos(posList[index]);
  SetPageIndex(index);
}

void pageCtrl::SetIndexMove(int index) {
  if (!isInit || posList.empty()) return;
  if (index < 0) index = pageCount() - 1;
  else if (index >= pageCount()) index = 0;
  startSnap(index);
}

void pageCtrl::SetPageIndex(int index) {
  // currentPageIndex starts at -1, so the first page chosen is reported too, even page 0.
  if (!isInit || index == currentPageIndex) return;
  currentPageIndex = index;
  if (OnPageChanged) OnPageChanged(index);
}

void pageCtrl::showQuan(int page) {
  for (int i = 0; i < int(m_dotUIList.size()); ++i)
    if (auto* d = m_dotUIList[i].get()) d->SetDisp(i == page);
}
