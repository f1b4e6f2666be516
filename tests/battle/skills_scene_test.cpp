// Every crystal skill family at every level and every bonus, applied through
// doBySanone in a real battle scene: the skill objects appear and strike.
#include "battle/skills/DiboCtrl.h"
#include "battle/skills/ZhuiZong.h"
#include "battle/skills/dianBean.h"
#include "battle/skills/hDianBean.h"
#include "battle/skills/sjHuodan.h"
#include "skills_fixture.h"

namespace {

struct Family {
  int base;       // 110 fire balls ... 160 wind
  int skillId;    // in the hit records
  float seconds;  // long enough for a cast and its flight
};

TEST_F(SkillWorld, EveryFamilyAndLevelStrikesMonsters) {
  const Family families[] = {{110, 5, 3.5f}, {120, 3, 3.5f}, {130, 4, 3}, {140, 2, 3.5f}, {150, 6, 3}, {160, 7, 3}};
  for (auto& f : families) {
    for (int lv = 1; lv <= 5; ++lv) {
      enterQuiet();
      Vector3 c = crystalPos();
      std::vector<eng::SceneObject*> ms;
      for (int i = 0; i < 6; ++i) ms.push_back(monster(c + Vector3(2.5f + 0.5f * i, -0.2f + 0.1f * i, 0), 5000));
      int objects = 0;
      auto count = [&] {
        objects = std::max<int>(objects, int(all<DiboCtrl>().size() + all<ZhuiZong>().size() + all<dianBean>().size() +
                                             all<sjHuodan>().size()));
      };
      sj->doBySanone(f.base + lv);
      for (int k = 0; k < int(f.seconds / 0.02f); ++k) {
        step();
        count();
      }
      SCOPED_TRACE(f.base + lv);
      int struck = 0;
      for (auto* m : ms) struck += hitsOn(m) > 0;
      EXPECT_GT(struck, 0);
      for (auto& r : records()) {
        EXPECT_EQ(r->skill_ID, f.skillId);
        EXPECT_EQ(r->hType, GameData::HeroType::ZhuShui);
        EXPECT_GT(r->skill_damage, 0);
        if (f.skillId != 2) {
          EXPECT_EQ(r->sjskLv, lv);
        }
      }
      if (f.base != 160) {
        EXPECT_GT(objects, 0);  // the wind strikes without an object of its own
      }
    }
  }
}

TEST_F(SkillWorld, EveryBonusAppliesInTheScene) {
  const int bonuses[] = {101, 102, 103, 104, 105, 201, 202, 203, 204, 205, 206, 301, 302, 303, 304, 305};
  enterQuiet();
  unit({0, 0, 0});
  unit({1, 0, 0}, GameData::NpcTp::bing, HT::Bing_jian);
  auto* m = monster(crystalPos() + Vector3(2, 0, 0));
  sj->sj_life_now = 2;
  for (int id : bonuses) sj->doBySanone(id);
  auto& sd = data();
  EXPECT_TRUE(sd.soGDieG20 && sd.soFKilGod102 && sd.soFDunSj && sd.soFJiansu && sd.soAddhp50 && sd.sohpPer105 &&
              sd.soDamHp105 && sd.soSjKill);
  EXPECT_FALSE(sd.soUpFang22);  // 203 gives every hero the defence now, which spends a pending 201
  EXPECT_EQ(sj->sj_life_now, 5);
  EXPECT_EQ(sj->soDunNum, 3);
  EXPECT_TRUE(sj->dunShuj->activeSelf() && sj->zhaoShuj->activeSelf() && sj->effJiasu->activeSelf());
  run(3);
  EXPECT_TRUE(hits.empty());  // bonuses alone cast nothing
  (void)m;
}

}  // namespace
