// The paged view snapping after a drag, and the dots following the page.
#include <gtest/gtest.h>

#include "engine/ui.h"
#include "engine/world.h"
#include "data/GameData.h"
#include "engine/sprite.h"
#include "menu/DotUI.h"
#include "menu/HerModShow.h"
#include "menu/pageCtrl.h"

namespace {
// A 100-wide view over five 100-wide pages, with one dot for each page. It resets the global world
// when built and when destroyed, so only one may exist at a time.
struct Paged {
  pageCtrl* view = nullptr;
  std::vector<DotUI*> dots;
  int changedTo = -1;
  Paged() {
    eng::resetWorld();
    eng::World& w = eng::world();
    auto* canvas = w.create("Canvas");
    canvas->add<eng::Canvas>();
    auto* v = eng::makeUI("pages", canvas, {0, 0}, {100, 100});
    view = v->add<pageCtrl>();
    auto* content = eng::makeUI("content", v, {0, 0}, {500, 100});
    // The content can scroll 500 - 100 = 400, so page i rests at 100 * i / 400: 0, 0.25, 0.5, 0.75
    // and 1.
    for (int i = 0; i < 5; ++i) eng::makeUI("p" + std::to_string(i), content, {100.0f * i, 0}, {100, 100});
    view->content = content->ref();
    for (int i = 0; i < 5; ++i) {
      auto* d = eng::makeUI("dot" + std::to_string(i), canvas, {0, 0}, {10, 10})->add<DotUI>();
      d->m_smallUI = eng::makeUI("small", &d->obj(), {0, 0}, {5, 5})->ref();
      d->m_largeUI = eng::makeUI("large", &d->obj(), {0, 0}, {9, 9})->ref();
      view->m_dotUIList.push_back(d->ref<DotUI>());
      dots.push_back(d);
    }
    // The callback captures this, so a Paged must not be copied or moved while its view can still
    // call back.
    view->OnPageChanged = [this](int p) { changedTo = p; };
    // The step comes last so that the view and dots first run with their content, parts and
    // callback already set.
    w.step();
  }
  ~Paged() { eng::resetWorld(); }
  // Both values are normalized positions from 0 to 1. No step runs between begin and end, so only
  // the distance matters.
  void drag(float from, float to) {
    view->setNormalizedPosition({from, 0});
    view->onBeginDrag({});
    view->setNormalizedPosition({to, 0});
    view->onEndDrag({});
  }
};
}  // namespace

TEST(PagedViewSnap, SlowDragSnapsToTheNearestPageInAQuarterSecond) {
  Paged p;
  ASSERT_EQ(p.view->pageCount(), 5);
  p.drag(0.4f, 0.45f);  // no momentum: nearest to 0.45 is page 2
  EXPECT_EQ(p.changedTo, 2);
  EXPECT_TRUE(p.dots[2]->m_largeUI->activeSelf());
  EXPECT_FALSE(p.dots[0]->m_largeUI->activeSelf());
  // 12 steps are 0.24 s, just short of the quarter second, so the view must still be moving.
  for (int i = 0; i < 12; ++i) eng::world().step();
  EXPECT_FALSE(p.view->stopMove);
  eng::world().step();  // 13 steps of 0.02 s: the blend factor reaches 1
  EXPECT_TRUE(p.view->stopMove);
  EXPECT_NEAR(p.view->normalizedPosition().x, 0.5f, 1e-4);
}

TEST(PagedViewSnap, MomentumAndIndexMovesWrap) {
  Paged p;
  p.view->sensitivity = 3;
  // The drag's length times the sensitivity is added to its end: 0.3 + 0.1 * 3 = 0.6, which is
  // nearer to 0.5 than to 0.75. Without that, 0.3 would snap to page 1.
  p.drag(0.2f, 0.3f);  // carried on to 0.6: page 2
  EXPECT_EQ(p.view->currentPageIndex, 2);
  p.view->SetIndexMove(-1);
  EXPECT_EQ(p.view->currentPageIndex, 4);
  p.view->SetIndexMove(5);
  EXPECT_EQ(p.view->currentPageIndex, 0);
  // pageTo jumps at once: the position is 3 * 0.25 = 0.75 with no step in between.
  p.view->pageTo(3);
  EXPECT_NEAR(p.view->normalizedPosition().x, 0.75f, 1e-4);
  p.view->pageTo(9);  // no such page: nothing moves
  EXPECT_EQ(p.view->currentPageIndex, 3);
}

TEST(HeroStars, ShowHowLightsTheFirstStars) {
  eng::resetWorld();
  auto* base = eng::world().create("starBase");
  for (int i = 0; i < 6; ++i) eng::world().create("star" + std::to_string(i), base)->add<eng::SpriteRenderer>();
  auto* show = eng::world().create("model")->add<HerModShow>();
  show->starBase = base->ref();
  eng::world().step();
  ASSERT_EQ(show->lsStar.size(), 7u);
  show->showHow(7);  // out of range: nothing
  EXPECT_TRUE(base->child(0)->get<eng::SpriteRenderer>()->sprite.empty());
  // A count of 3 lights children 0 to 2; the others may hold any sprite but the lit one.
  show->showHow(3);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(base->child(i)->get<eng::SpriteRenderer>()->sprite == GameData::cry_xing_on, i < 3) << i;
  eng::resetWorld();
}
