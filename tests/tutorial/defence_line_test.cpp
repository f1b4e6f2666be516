// The defence-line deployment chain at the first hero summon of a
// defence-line battle: three panels typed on the real clock while paused,
// the touch catcher that waits for the second one, the flag saved at the end.
#include "data/SingtonData.h"
#include "teach_fixture.h"
#include "tutorial/PanelNe62.h"
#include "tutorial/PanelNe63.h"
#include "tutorial/PanelTchNe6.h"

namespace {

class DefenceLine : public TeachWorld {};

TEST_F(DefenceLine, TheDeploymentChainRunsToItsEndAndClearsTheFlag) {
  ASSERT_TRUE(data().mysaveData.ifTchNe6);
  enter("1-4:fangxian");
  ASSERT_TRUE(waitFor("Canvas/showTchNe61", 200));
  EXPECT_EQ(timeScale(), 0);
  auto* p6 = find("Canvas/showTchNe61")->get<PanelTchNe6>();
  ASSERT_TRUE(stepUntil([&] { return p6->step == 2; }, 400));  // typed while paused
  press("Canvas/showTchNe61/quan");
  EXPECT_FALSE(active("Canvas/showTchNe61"));
  ASSERT_TRUE(active("Canvas/tchNe6_2"));
  auto* p62 = find("Canvas/tchNe6_2")->get<PanelNe62>();
  // The catcher ignores taps until the line is typed.
  press("Canvas/tchNe6_2/noSee");
  EXPECT_FALSE(p62->canClickNext);
  EXPECT_TRUE(find("Canvas/tchNe6_2")->position().y < 3000);
  ASSERT_TRUE(stepUntil([&] { return p62->canClickNext; }, 400));
  EXPECT_EQ(timeScale(), 1);  // typed: the game runs again
  press("Canvas/tchNe6_2/noSee");
  EXPECT_GE(find("Canvas/tchNe6_2")->position().y, 2999.0f);  // out of view
  ASSERT_TRUE(waitFor("Canvas/tchNe63", 40));
  EXPECT_EQ(timeScale(), 0);
  auto* p63 = find("Canvas/tchNe63")->get<PanelNe63>();
  ASSERT_TRUE(stepUntil([&] { return p63->step == 2; }, 400));
  press("Canvas/tchNe63/quan");
  EXPECT_FALSE(active("Canvas/tchNe63"));
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(data().mysaveData.ifTchNe6);

  enter("1-4:fangxian");
  run(3);
  EXPECT_FALSE(active("Canvas/showTchNe61"));
  EXPECT_EQ(timeScale(), 1);
}

}  // namespace
