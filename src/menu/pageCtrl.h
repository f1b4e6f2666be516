#pragma once
// pageCtrl: a horizontal scroll view that snaps to pages after a drag, with
// one dot per page. It is the scroll view itself, so it hears the drags.
#include <functional>
#include <vector>

#include "engine/ref.h"
#include "engine/ui.h"

class DotUI;

class pageCtrl : public eng::ScrollView {
 public:
  pageCtrl() { horizontal = true; vertical = false; }

  eng::ScrollView* rect = nullptr;  // this view
  std::vector<eng::Ref<DotUI>> m_dotUIList;
  std::vector<float> posList;       // normalised x of each page
  float targethorizontal = 0;
  int currentPageIndex = -1;
  bool isDrag = false;
  bool stopMove = true;
  float smooting = 4;               // snap speed factor
  float sensitivity = 0;            // how far a drag's momentum carries
  float startTime = 0;
  float startDragHorizontal = 0;
  bool isInit = false;
  std::function<void(int)> OnPageChanged;

  void start() override;
  void update() override;
  void onBeginDrag(const eng::PointerEventData& e) override;
  void onEndDrag(const eng::PointerEventData& e) override;

  // Page positions for a content `contentW` wide in a view `viewW` wide with
  // `children` pages. A content no wider than the view is one page.
  static std::vector<float> pagePositions(float contentW, float viewW, int children);
  // Nearest page to x; the lower index on a tie.
  static int nearestPage(const std::vector<float>& pos, float x);

  void pageTo(int index);
  void SetIndexMove(int index);
  void SetPageIndex(int index);
  void showQuan(int page);  // the page's dot large, the others small
  int pageCount() const { return int(posList.size()); }

 private:
  void startSnap(int page);
  float horizontalPos() const { return normalizedPosition().x; }
  void setHorizontalPos(float x) { setNormalizedPosition({x, normalizedPosition().y}); }
};
