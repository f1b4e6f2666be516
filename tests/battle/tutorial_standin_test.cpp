// The first battle's prompts: each closes on a tap and does its step, so a
// new player's first battle starts, plays and ends.
#include <algorithm>

#include "crystal_fixture.h"
#include "data/SingtonData.h"

TEST_F(CrystalWorld, FirstBattlePromptsStartTheBattleAndClearTheirFlags) {
  ASSERT_TRUE(data().mysaveData.ifTchNe1);  // a new save
  enter("1-1");
  run(3);
  EXPECT_TRUE(spm().guaiStructList.empty());  // held for the dialogue
  ASSERT_TRUE(active("Canvas/showTchNe1"));
  press("Canvas/showTchNe1");
  EXPECT_FALSE(active("Canvas/showTchNe1"));
  ASSERT_TRUE(active("Canvas/teach2"));
  run(2);
  EXPECT_TRUE(spm().guaiStructList.empty());  // the walk to the ring comes first
  press("Canvas/teach2");
  run(1);
  EXPECT_FALSE(active("Canvas/teach2"));
  EXPECT_FALSE(spm().guaiStructList.empty());
  EXPECT_FALSE(data().mysaveData.ifTeach2);

  // The first wave's last kill pauses on the mage prompt; its tap summons the
  // mage and clears the flag that hides the next-wave button.
  while (!spm().guaiStructList.empty()) {
    auto* o = spm().guaiStructList.front().obj.get();
    spm().removeDeathGuai(o);
    o->destroy();
  }
  step();
  ASSERT_TRUE(active("Canvas/teach1"));
  EXPECT_FLOAT_EQ(eng::world().time().timeScale, 0);
  press("Canvas/teach1");
  EXPECT_FALSE(active("Canvas/teach1"));
  EXPECT_FLOAT_EQ(eng::world().time().timeScale, 1);
  EXPECT_FALSE(data().mysaveData.ifTeach1);
  const auto& unlocked = data().mysaveData.lsUnlockHero;
  EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), GameData::HeroType::Fashi), unlocked.end());
}

TEST_F(CrystalWorld, AfterTheFirstVictoryThePromptLeadsBackToTheMenu) {
  enter("1-1");
  step();
  ui().showSuccess(true, true);
  EXPECT_FALSE(data().mysaveData.ifTchNe1);
  run(2.1f);
  ASSERT_TRUE(active("Canvas/showTchNe2"));
  press("Canvas/showTchNe2");  // above the result dialog, which it replaces
  EXPECT_FALSE(data().mysaveData.ifTchNe2);
  step(3);
  EXPECT_EQ(eng::world().activeScene(), "0508");
}
