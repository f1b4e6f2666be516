// The defence-line deployment chain at the first hero summon of a
// defence-line battle: three panels typed on the real clock while paused,
// the touch catcher that waits for the second one, the flag saved at the end.
#include "cards/buidDrag.h"
#include "data/SingtonData.h"
#include "teach_fixture.h"
#include "tutorial/PanelNe62.h"
#include "tutorial/PanelNe63.h"
#include "tutorial/PanelTchNe6.h"

namespace {

class DefenceLine : public TeachWorld {
 protected:
  buidDrag& card1() { return *find("Canvas/panalCard5/buidBtn1")->get<buidDrag>(); }
  int swordsOnField() {
    int n = 0;
    for (auto& h : spm().heroListOnline)
      if (h.obj && h.heroType == GameData::HeroType::Bing_jian) ++n;
    return n;
  }
};

TEST_F(DefenceLine, TheDeploymentChainRunsToItsEndAndClearsTheFlag) {
  ASSERT_TRUE(data().mysaveData.ifTchNe6);
  data().sCardObj(1).yesBuid = 9;  // the card screen tutorial's sword soldiers
  enter("1-4:fangxian");
  ASSERT_TRUE(waitFor("Canvas/showTchNe61", 200));
  EXPECT_EQ(timeScale(), 0);
  auto* p6 = find("Canvas/showTchNe61")->get<PanelTchNe6>();
  ASSERT_TRUE(stepUntil([&] { return p6->step == 2; }, 400));  // typed while paused
  ASSERT_FALSE(card1().ifSel);
  press("Canvas/showTchNe61/quan");
  EXPECT_TRUE(card1().ifSel) << "the ring's tap raises the building card";
  EXPECT_FALSE(active("Canvas/showTchNe61"));
  ASSERT_TRUE(active("Canvas/tchNe6_2"));
  auto* p62 = find("Canvas/tchNe6_2")->get<PanelNe62>();
  // The catcher ignores taps until the line is typed.
  press("Canvas/tchNe6_2/noSee");
  EXPECT_FALSE(p62->canClickNext);
  EXPECT_TRUE(find("Canvas/tchNe6_2")->position().y < 3000);
  ASSERT_TRUE(stepUntil([&] { return p62->canClickNext; }, 400));
  EXPECT_EQ(timeScale(), 1);  // typed: the game runs again
  // "点击地面的任意位置进行投放": the tap on the ground places one unit.
  const int before = swordsOnField();
  const eng::Vec3 ground = eng::world().mainCamera()->worldToScreenPoint({-2, 1.5f, 0});
  eng::world().input().queueTap({ground.x, ground.y});
  step();
  EXPECT_GE(find("Canvas/tchNe6_2")->position().y, 2999.0f);  // out of view
  EXPECT_EQ(data().sCardObj(1).yesBuid, 8);
  run(0.3f);
  EXPECT_EQ(swordsOnField(), before + 1);
  ASSERT_TRUE(waitFor("Canvas/tchNe63", 40));
  EXPECT_EQ(timeScale(), 0);
  auto* p63 = find("Canvas/tchNe63")->get<PanelNe63>();
  ASSERT_TRUE(stepUntil([&] { return p63->step == 2; }, 400));
  EXPECT_TRUE(card1().ifSel);
  press("Canvas/tchNe63/quan");
  EXPECT_FALSE(card1().ifSel) << "the last ring's tap puts the card down";
  EXPECT_FALSE(active("Canvas/tchNe63"));
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(data().mysaveData.ifTchNe6);

  enter("1-4:fangxian");
  run(3);
  EXPECT_FALSE(active("Canvas/showTchNe61"));
  EXPECT_EQ(timeScale(), 1);
}

}  // namespace
