// Daily challenges: the day rule with an injected clock, the reset, the taps
// by state and a challenge opening the pre-battle panel in scene 9.
#include <gtest/gtest.h>

#include "data/CommonSet.h"
#include "data/SaveData.h"
#include "menu/challenge_rules.h"
#include "menu_fixture.h"

using plat::DateTime;

TEST(Challenges, DayRuleAndReset) {
  const DateTime at0559 = DateTime::fromCivil(2026, 3, 10, 5, 59, 0);
  const DateTime at0600 = DateTime::fromCivil(2026, 3, 10, 6, 0, 0);
  SaveData s;
  s.stateTz1 = 4, s.stateTz2 = 2, s.stateTz3 = 0, s.stateTz4 = 3;
  EXPECT_TRUE(menu::challengeDayDue("", at0559));
  EXPECT_TRUE(menu::challengeDayDue("garbage", at0559));  // a corrupt stamp reads as due
  menu::resetChallenges(s, at0559);
  // The day turns at 06:00, so 05:59 on the 10th still belongs to the day begun on the 9th. The
  // stamp holds that day's start, not the moment of the reset.
  EXPECT_EQ(CommonSet::GetTime(s.timeDayTz), DateTime::fromCivil(2026, 3, 9, 6, 0, 0));
  EXPECT_EQ(s.stateTz1, 1);
  EXPECT_EQ(s.stateTz2, 1);
  EXPECT_EQ(s.stateTz3, 0);  // locked stays locked
  EXPECT_EQ(s.stateTz4, 1);
  EXPECT_FALSE(menu::challengeDayDue(s.timeDayTz, at0559));
  // One minute later a full 24 hours have passed since the stamp.
  EXPECT_TRUE(menu::challengeDayDue(s.timeDayTz, at0600));
  // A clock set back by a day resets too.
  EXPECT_TRUE(menu::challengeDayDue(s.timeDayTz, DateTime::fromCivil(2026, 3, 8, 6, 0, 0)));
  // Only 23 hours before the stamp, so a smaller step back does not reset, even across the 06:00
  // line. The case above is exactly 24 hours back and does.
  EXPECT_FALSE(menu::challengeDayDue(s.timeDayTz, DateTime::fromCivil(2026, 3, 8, 7, 0, 0)));
}

TEST(Challenges, TapsByState) {
  using T = menu::ChallengeTap;
  // Indexed by the saved state, 0 to 4; states 1 and 3 both open the panel.
  const T want[] = {T::Nothing, T::OpenPanel, T::ClaimSweep, T::OpenPanel, T::Nothing};
  for (int st = 0; st <= 4; ++st) EXPECT_EQ(menu::challengeTap(st), want[st]) << st;
}

using ChallengeScreen = MenuWorld;

TEST_F(ChallengeScreen, ChallengeOpensThePanelAndItsBattleInSceneNine) {
  sd().mysaveData.stateTz1 = 1;
  sd().mysaveData.unlock_sc1_lv1 = 12;
  openMenu();
  press("Canvas/btnTz");
  EXPECT_EQ(text("Canvas/tiaozhan/box/btnRd2"), "通关上一关解锁");
  EXPECT_EQ(text("Canvas/tiaozhan/box/btnRd1"), "开 始");
  press("Canvas/tiaozhan/box/btnRd1");
  ASSERT_TRUE(onScreen("Canvas/warCfg"));
  EXPECT_EQ(text("Canvas/warCfg/box/dayRd"), "挑战：史莱姆入侵");
  EXPECT_EQ(sd().sceneNum, 9);
  // Read before the start button is pressed, because starting the battle is what raises the count.
  const int task11 = sd().mysaveData.lsJobs[10].fishNum;
  press("Canvas/warCfg/box/btnStart");
  steps(2);
  EXPECT_EQ(sd().mysaveData.lsJobs[10].fishNum, task11 + 1) << "参与任意挑战2次 counts a challenge taken on";
  EXPECT_EQ(eng::world().activeScene(), scenes::kBattleScene);
  // The scene number set when the panel opened must survive the change to the battle scene.
  EXPECT_EQ(sd().sceneNum, 9);
  EXPECT_EQ(sd().roundNum, 1);
}
