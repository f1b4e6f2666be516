// The pick-one-of-three offer: the draw by skills taken, and the pick.
#include "card_fixture.h"
#include "cards/sanOneMgr.h"
#include "cards/soBean.h"
#include "engine/ui.h"

namespace {
using Sk = sanOneMgr::skIns;

// Draws that always take the first entry, so each offer reads as a table row;
// a second pass takes the last entry to see where the other draws come from.
std::vector<int> first(const std::vector<Sk>& taken, const std::vector<int>& sk, const std::vector<int>& cm) {
  return sanOneMgr::drawOffer(taken, sk, cm, [](int) { return 0; });
}
std::vector<int> last(const std::vector<Sk>& taken, const std::vector<int>& sk, const std::vector<int>& cm) {
  return sanOneMgr::drawOffer(taken, sk, cm, [](int n) { return n - 1; });
}
}  // namespace

TEST(OfferDraw, ByTheSkillsTaken) {
  const std::vector<int> cm = sanOneMgr::commonPool();
  struct Case {
    const char* name;
    std::vector<Sk> taken;
    std::vector<int> skPool;
    std::vector<int> wantFirst, wantLast;
  };
  const Case cases[] = {
      {"none", {}, {120, 130, 140}, {120, 101, 101}, {140, 305, 305}},
      {"one at 2", {{130, 2}}, {120, 140}, {133, 120, 120}, {133, 305, 305}},
      {"one at 5", {{130, 5}}, {120, 140}, {120, 101, 101}, {140, 305, 305}},
      {"two open", {{130, 1}, {120, 3}}, {140}, {132, 124, 124}, {124, 305, 305}},
      {"two, one at 5", {{130, 5}, {120, 3}}, {140}, {124, 101, 101}, {124, 305, 305}},
      {"two at 5", {{130, 5}, {120, 5}}, {140}, {101, 101, 101}, {305, 305, 305}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(first(c.taken, c.skPool, cm), c.wantFirst);
    EXPECT_EQ(last(c.taken, c.skPool, cm), c.wantLast);
  }
  // Scene 2 offers other families.
  EXPECT_EQ(sanOneMgr::skillFamilies(2), (std::vector<int>{110, 150, 160}));
  EXPECT_EQ(sanOneMgr::skillFamilies(1), (std::vector<int>{120, 130, 140}));
  // Exhausted pools show fewer cards, never read past the end.
  EXPECT_EQ(first({{130, 5}, {120, 5}}, {140}, {}), std::vector<int>{});
  EXPECT_EQ(first({}, {120}, {}), std::vector<int>{120});
}

class OfferWorld : public CardWorld {
 protected:
  sanOneMgr& mgr() { return *ui().sanOneUI->get<sanOneMgr>(); }
  void open() {
    ui().showSanOne();
    step();
  }
  void pick(int i) { mgr().lsBeans[size_t(i)]->get<soBean>()->clThis(); }
  float scale() { return eng::world().time().timeScale; }
};

TEST_F(OfferWorld, OpensAfterTheSecondWaveStartsAndWaitsPaused) {
  enter("1-3");
  step();
  spm().OnClickNX();  // the second wave
  run(1.2f + 0.5f + 0.1f);
  EXPECT_EQ(mgr().state(), sanOneMgr::State::shown);
  EXPECT_EQ(mgr().lsThisSan.size(), 3u);
  // One crystal skill of the scene's families, two common bonuses.
  EXPECT_TRUE(mgr().lsThisSan[0] == 120 || mgr().lsThisSan[0] == 130 || mgr().lsThisSan[0] == 140);
  EXPECT_LT(mgr().lsThisSan[1] % 100, 10);
  run(0.2f);
  EXPECT_EQ(scale(), 0);
  step(200);  // stays paused until a pick
  EXPECT_EQ(scale(), 0);
  // The card shows the bonus's name and the attack group's pictures.
  auto* bean = mgr().lsBeans[0]->get<soBean>();
  EXPECT_EQ(bean->titil->get<eng::Image>()->sprite, "三选一/攻击_获得");
  EXPECT_FALSE(eng::world().find("Canvas/sanOneUI/soBean1/titil/gong")->get<eng::Text>()->text.empty());
  EXPECT_FALSE(bean->herShow->get<eng::Text>()->text.empty());
  const int id = mgr().lsThisSan[0];
  press("Canvas/sanOneUI/soBean1");
  EXPECT_EQ(scale(), 1);
  EXPECT_EQ(mgr().lsTaken, std::vector<int>{id});
  run(0.25f);
  EXPECT_EQ(mgr().state(), sanOneMgr::State::hidden);
  EXPECT_TRUE(id == 120 ? sj().canBo : id == 130 ? sj().canLaser : sj().canDan);
}

TEST_F(OfferWorld, APickCountsOnceAndNeverFreezes) {
  struct Case { const char* name; int earlyTaps; int taps; };
  const Case cases[] = {{"double tap", 0, 2}, {"early tap, then a pick", 1, 1}, {"tap then tap in the close delay", 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enter("1-3");
    step();
    open();
    ASSERT_EQ(mgr().state(), sanOneMgr::State::shown);
    for (int i = 0; i < c.earlyTaps; ++i) pick(i);  // as the panel appears: nothing
    step(20);
    for (int i = 0; i < c.taps; ++i) pick(i);
    step(5);
    pick(2);  // within the 0.2 s close delay
    run(1);
    EXPECT_EQ(mgr().lsTaken.size(), 1u);
    EXPECT_EQ(scale(), 1);
    EXPECT_EQ(mgr().state(), sanOneMgr::State::hidden);
  }
}

// A tap as the offer appears (meant for the field) picks nothing: a card is
// taken only once the game has paused and the panel has popped in.
TEST_F(OfferWorld, APickWaitsForThePanelToSettle) {
  struct Case { int stepsAfterShow; bool taken; };
  // The tap lands in the step after: 14 steps on, 0.3 s have passed.
  const Case cases[] = {{0, false}, {5, false}, {11, false}, {13, false}, {14, true}, {60, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stepsAfterShow);
    enter("1-3");
    eng::world().setTimeScale(1);  // the last case's pause outlives the reload
    step();
    ui().showSanOne();
    step(c.stepsAfterShow);
    const eng::Vec2 at = eng::world().find("Canvas/sanOneUI/soBean1")->screenRect().center();
    eng::world().input().queueTap(at);
    step();
    EXPECT_EQ(mgr().lsTaken.size(), c.taken ? 1u : 0u);
    if (!c.taken) {
      EXPECT_NE(mgr().state(), sanOneMgr::State::closing);
    }
  }
}

TEST_F(OfferWorld, AnEmptyPoolOffersFewerCardsOrNone) {
  enter("1-3");
  step();
  mgr().lsSelSkill = {{120, 5}, {130, 5}};
  mgr().lsCmPool = {};
  open();
  run(0.5f);
  EXPECT_EQ(mgr().state(), sanOneMgr::State::hidden);
  EXPECT_EQ(scale(), 1);
  mgr().lsCmPool = {301};
  mgr().lsSelSkill = {{120, 5}, {130, 4}};
  open();
  EXPECT_EQ(mgr().lsThisSan, (std::vector<int>{135, 301, 301}));
  step(15);  // settled
  pick(1);
  run(0.3f);
  EXPECT_TRUE(mgr().lsCmPool.empty());  // a common bonus leaves the pool
  open();
  EXPECT_EQ(mgr().lsThisSan, std::vector<int>{135});
  EXPECT_TRUE(mgr().lsBeans[0]->activeInHierarchy());
  EXPECT_FALSE(mgr().lsBeans[1]->activeInHierarchy());
  step(15);
  pick(0);
  run(0.3f);
  EXPECT_EQ(mgr().lsSelSkill[1].lv, 5);
  EXPECT_EQ(scale(), 1);
}

TEST_F(OfferWorld, AnOfferDueWhileOneIsOpenFollowsIt) {
  enter("1-3");
  step();
  open();
  open();  // a second wave start's offer, due while the first is up
  EXPECT_EQ(mgr().queued(), 1);
  run(0.3f);
  pick(0);
  run(0.3f);
  EXPECT_EQ(mgr().state(), sanOneMgr::State::hidden);
  run(0.6f);
  EXPECT_NE(mgr().state(), sanOneMgr::State::hidden);
  EXPECT_EQ(mgr().queued(), 0);
  run(0.3f);
  EXPECT_EQ(scale(), 0);
  pick(1);
  run(0.3f);
  EXPECT_EQ(mgr().lsTaken.size(), 2u);
  EXPECT_EQ(scale(), 1);
}
