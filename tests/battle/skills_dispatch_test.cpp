// The skill channel: area tables by caster and skill, caps, saved levels and
// the projectiles and summons it creates.
#include <algorithm>

#include "battle/skills/SpawnManager_skills.h"
#include "battle/effects/cam_shake.h"
#include "data/SingtonData.h"
#include "heroes/knight/Jianqi.h"
#include "heroes/dragons/Xiaolong.h"
#include "heroes/shots/huixuandao.h"
#include "skills_fixture.h"

namespace {

// Sends skill messages from a bare caster object into a quiet battle and checks what the channel
// does with them. Each cast goes through receiveSkillMessage; strikes come back in the fixture's
// `hits`, while waves, blades and dragons are looked up in the world. Hits pile up from cast to
// cast, so a test clears them before it counts again. The table functions in skilltable are also
// called directly, without a cast.
class Dispatch : public SkillWorld {
 protected:
  // skill_lv is filled in before the message goes out. With the default of 0, the tests on saved
  // levels show that the level comes from the hero's save record and not from the message.
  AttackArgsPtr cast(HT ht, int id, Vector3 pos, bool right = true, int lv = 0) {
    auto a = std::make_shared<AttackEventArgs>(id, ht, nullptr, 1.f, 50, pos, right, "test", nullptr);
    a->skill_lv = lv;
    spm().receiveSkillMessage(caster, a);
    return a;
  }
  void SetUp() override {
    SkillWorld::SetUp();
    enterQuiet();
    caster = eng::world().create("caster");
  }
  eng::SceneObject* caster = nullptr;
};

// Each x is one edge of the range. The monster at 4.4 is missed facing right but struck facing
// left, because the range turns with the caster. The second cast stands 1.09 higher and must still
// reach monsters at y = 0.
TEST_F(Dispatch, KnightSkill3ReachesBehindAndAhead) {
  // Facing right at x = 5: from 4.5 up to but not including 8.
  const float xs[] = {4.4f, 4.5f, 6, 7.99f, 8.0f, 8.5f};
  const int expect[] = {0, 1, 1, 1, 0, 0};
  std::vector<eng::SceneObject*> ms;
  for (float x : xs) ms.push_back(monster({x, 0, 0}));
  cast(HT::Qishi, 3, {5, 0, 0});
  for (size_t i = 0; i < ms.size(); ++i) EXPECT_EQ(hitsOn(ms[i]), expect[i]) << xs[i];
  hits.clear();
  cast(HT::Qishi, 3, {5, 1.09f, 0}, false);  // facing left: the point is 5.5
  for (size_t i = 0; i < ms.size(); ++i) EXPECT_EQ(hitsOn(ms[i]), xs[i] <= 5.5f ? 1 : 0) << xs[i];
}

// The level is read from skill_3_lv although the skill id is 4. At level 2 the radius is 2 with
// the rim left out: 1.9 is struck, 2.0 is not. At level 3 the monster at 2.99 is within the radius
// of 3, yet the cap of three leaves it unhurt.
TEST_F(Dispatch, KnightSkill4CircleBySavedLevelAtMostThree) {
  auto& saved = data().s_dataObj(HT::Qishi);
  const float ds[] = {1.9f, 2.0f, 2.5f, 2.99f};
  std::vector<eng::SceneObject*> ms;
  for (float d : ds) ms.push_back(monster({d, 0, 0}));
  saved.skill_3_lv = 2;
  cast(HT::Qishi, 4, {0, 0, 0});
  EXPECT_EQ(hits.size(), 1u);
  EXPECT_EQ(hitsOn(ms[0]), 1);
  EXPECT_EQ(battle::shake()->ii, 1);
  hits.clear();
  saved.skill_3_lv = 3;
  monster({0.5f, 0, 0});
  cast(HT::Qishi, 4, {0, 0, 0});
  EXPECT_EQ(hits.size(), 3u);  // four inside 3, the walk stops at three
  EXPECT_EQ(hitsOn(ms[3]), 0);
}

// At 12 and 11 nobody is below 10, so the first in the list is struck although the other is
// nearer. Later, two monsters share the distance of about 3.16 and the one listed earlier wins, so
// the nearest is replaced only by a strictly smaller distance.
TEST_F(Dispatch, KnightSkill6TakesTheNearestBelow10ElseTheFirst) {
  auto* a = monster({12, 0, 0});
  auto* b = monster({11, 0, 0});
  cast(HT::Qishi, 6, {0, 0, 0});
  EXPECT_EQ(hitsOn(a), 1);
  EXPECT_EQ(hitsOn(b), 0);
  hits.clear();
  auto* c = monster({9, 0, 0});
  auto* d = monster({3, 1, 0});
  auto* e = monster({3, -1, 0});
  cast(HT::Qishi, 6, {0, 0, 0});
  EXPECT_EQ(hits.size(), 1u);
  EXPECT_EQ(hitsOn(d), 1);
  EXPECT_EQ(hitsOn(c) + hitsOn(e), 0);
}

TEST_F(Dispatch, TianlongSkill2CapsAndCountsOnlyLivingMonstersInTheScene) {
  for (auto [lv, cap] : {std::pair{1, 4}, std::pair{2, 6}, std::pair{4, 6}, std::pair{5, 8}}) {
    EXPECT_EQ(skilltable::tianlongCap(lv), cap);
  }
  // These two stand first in the list. If either used up a place of the cap without being struck,
  // the level 1 cast would deliver fewer than four hits.
  monster({1, 0, 0}, 0);        // dead: not counted
  monster({14, 0, 0});          // outside the scene
  // Nine targets are one more than the largest cap of 8, so at each level the number of hits is
  // the cap itself.
  for (int i = 0; i < 9; ++i) monster({2.f + 0.5f * i, 0, 0});
  cast(HT::Tianlong, 2, {0, 0, 0}, true, 1);
  EXPECT_EQ(hits.size(), 4u);
  hits.clear();
  cast(HT::Tianlong, 2, {0, 0, 0}, true, 2);
  EXPECT_EQ(hits.size(), 6u);
  hits.clear();
  cast(HT::Tianlong, 2, {0, 0, 0}, true, 5);
  EXPECT_EQ(hits.size(), 8u);
}

TEST_F(Dispatch, BuffTablesByLevel) {
  // One row serves two tables: fang and secs belong to dilongFang, gong to zhongjianGong. Levels 0
  // and 8 lie outside the levels that give a defence amount, and there zhongjianGong returns 0.3,
  // the same as at levels 6 and 7.
  struct Row { int lv; float fang, secs; float gong; };
  const Row rows[] = {{0, 0, 10, 0.3f}, {1, 0.2f, 10, 0.1f}, {2, 0.3f, 10, 0.1f}, {4, 0.3f, 10, 0.2f},
                      {5, 0.4f, 10, 0.2f}, {6, 0.4f, 13, 0.3f}, {7, 0.4f, 13, 0.3f}, {8, 0, 10, 0.3f}};
  for (auto& r : rows) {
    auto b = skilltable::dilongFang(r.lv);
    EXPECT_FLOAT_EQ(b.amount, r.fang) << r.lv;
    // A buff of amount 0 has no meaningful duration, so the seconds in the rows for levels 0 and 8
    // are not compared.
    if (b.amount > 0) {
      EXPECT_FLOAT_EQ(b.seconds, r.secs) << r.lv;
    }
    EXPECT_EQ(b.heal, r.lv == 7);
    EXPECT_FLOAT_EQ(skilltable::zhongjianGong(r.lv), r.gong) << r.lv;
  }
}

TEST_F(Dispatch, MageHealPicksTheMostWoundedHeroElseTheFirstUnit) {
  auto* soldier = unit({0, 0, 0}, GameData::NpcTp::bing, HT::Bing_jian, 10);
  auto* full = unit({1, 0, 0});
  // The soldier has only 10 life, but he is picked for being first in the list, not for his
  // wounds: the one hero is at full life, so there is no wounded hero to prefer.
  EXPECT_EQ(skilltable::fashiHealPick(), soldier);
  auto* hurt = unit({2, 0, 0}, GameData::NpcTp::hero, HT::Fashi, 40);
  // Has the same 40 life as the hero before it, so the tie must stay with the earlier one.
  unit({3, 0, 0}, GameData::NpcTp::hero, HT::Yuangu, 40);
  auto* offField = unit({4, 0, 0}, GameData::NpcTp::hero, HT::Tiejuren, 10);
  // With 10 life this hero would win the comparison if units off the field were counted.
  offField->get<HeroBase>()->isOnline = false;
  EXPECT_EQ(skilltable::fashiHealPick(), hurt);
  (void)full;
}

TEST_F(Dispatch, AreaRowsAndSoldiers) {
  auto* near = monster({1, 0, 0});
  auto* far = monster({2.5f, 0, 0});
  cast(HT::Bing_gong, 1, {0, 0, 0});
  EXPECT_EQ(hitsOn(near), 1);
  EXPECT_EQ(hitsOn(far), 0);
  hits.clear();
  cast(HT::Guiwu, 1, {0, 0, 0});
  cast(HT::Cike, 1, {0, 0, 0});
  cast(HT::ZhuShui, 1, {0, 0, 0});
  // For these three casters skill 1 delivers no hit through this channel, even with a monster one
  // unit away.
  EXPECT_TRUE(hits.empty());
  cast(HT::Tianlong, 4, {0, 0, 0});
  EXPECT_EQ(hits.size(), 2u);
  hits.clear();
  for (int i = 0; i < 4; ++i) monster({0.5f + 0.1f * i, 0.2f, 0});
  cast(HT::Tiejuren, 1, {0, 0, 0});
  // Six monsters are on the field by now, but this skill strikes only three of them.
  EXPECT_EQ(hits.size(), 3u);
  for (auto& d : hits) EXPECT_EQ(d.sender, caster);
}

TEST_F(Dispatch, SwordWaveAndSpinningBladeAreMadeFacingTheCaster) {
  cast(HT::Qishi, 2, {1, 0, 0}, false);
  auto waves = all<Jianqi>();
  ASSERT_EQ(waves.size(), 1u);
  EXPECT_EQ(waves[0]->obj().name, "jianqi");
  EXPECT_FLOAT_EQ(waves[0]->speed, 10);
  EXPECT_FLOAT_EQ(waves[0]->obj().localScale.x, -2.5f);
  // The wave starts 0.2 from the cast point towards the facing side: 1 - 0.2 = 0.8. The blade
  // below starts 0.5 away on its side: 1 + 0.5 = 1.5.
  EXPECT_NEAR(waves[0]->obj().position().x, 0.8f, 1e-5);
  cast(HT::Tiejuren, 4, {1, 0, 0}, true);
  auto blades = all<huixuandao>();
  ASSERT_EQ(blades.size(), 1u);
  EXPECT_FLOAT_EQ(blades[0]->speed, -13);
  EXPECT_GT(blades[0]->obj().localScale.x, 0);  // seen, not scaled to nothing
  EXPECT_NEAR(blades[0]->startPos.x, 1.5f, 1e-5);
}

// The waves test only monsters that stood near them this step: one that
// walked in since, or joined the list, is still struck, once.
TEST_F(Dispatch, SwordWaveStrikesWhatComesIntoReachLater) {
  eng::SceneObject* a = monster({0, 0, 0});
  eng::SceneObject* far = monster({6, 0, 0});
  auto* made = eng::world().instantiate("jianqi", {0, 0, 0})->get<Jianqi>();
  // The wave stays where it is, so a new strike can only come from a monster that moved or was
  // added.
  made->speed = 0;
  made->args = std::make_shared<AttackEventArgs>(1, HT::Qishi, nullptr, 1.f, 50, Vector3{}, true, "test", nullptr);
  // A weak reference: the asserts on it fail if the wave is destroyed before the last check,
  // instead of reading a dead object.
  const eng::Ref<Jianqi> wave = made->ref<Jianqi>();
  // Counts how often the monster's id is in the wave's list, so a second strike on the same
  // monster would show as 2.
  auto struck = [&](eng::SceneObject* m) {
    const auto& ids = wave->guaiIDList;
    return std::count(ids.begin(), ids.end(), m->instanceId());
  };
  step();
  step();
  ASSERT_TRUE(wave);
  EXPECT_EQ(struck(a), 1);
  EXPECT_EQ(struck(far), 0);
  far->localPosition = {0.2f, 0.1f, 0};
  eng::SceneObject* late = monster({-0.3f, 0, 0});
  step();
  step();
  ASSERT_TRUE(wave);
  EXPECT_EQ(struck(a), 1);
  EXPECT_EQ(struck(far), 1);
  EXPECT_EQ(struck(late), 1);
}

// The cast faces left, yet the dragons carry the same speed of -10 as they would for a cast to the
// right. They come one after another, not at once: one by 0.32 s and all four by 1.42 s at level
// 3. Level 4 brings eight.
TEST_F(Dispatch, MiniDragonsBySavedLevelFlyRight) {
  data().s_dataObj(HT::Dilong).skill_2_lv = 3;
  cast(HT::Dilong, 31, {0, 0, 0}, false);
  EXPECT_TRUE(all<Jianqi>().empty());
  run(0.32f);
  EXPECT_EQ(all<Jianqi>().size(), 1u);
  run(1.1f);
  auto four = all<Jianqi>();
  ASSERT_EQ(four.size(), 4u);
  for (auto* j : four) {
    EXPECT_EQ(j->obj().name, "mini_dl");
    EXPECT_FLOAT_EQ(j->speed, -10);
    Vector3 p = j->obj().position();  // they fly along x only
    // The cast was at y = 0 and the dragons spread around a line one unit higher, 1.5 to either
    // side.
    EXPECT_GE(p.y, 1 - 1.51f);
    EXPECT_LT(p.y, 1 + 1.5f);
  }
  // Clears the first flight, so the count of eight below holds only dragons of the second cast.
  for (auto* j : four) j->obj().destroy();
  step();
  data().s_dataObj(HT::Dilong).skill_2_lv = 4;
  cast(HT::Dilong, 31, {0, 0, 0});
  run(1.4f);
  EXPECT_EQ(all<Jianqi>().size(), 8u);
}

// Level 4 brings two dragons and level 3 one. They are listed in heroListOffline although isOnline
// is true on them. Destroying one must take its entry out by the next step: before + 2, then + 1,
// then + 2 again after the level 3 cast.
TEST_F(Dispatch, LittleDragonsAreHeldWeaklyAndLeaveTheOffFieldList) {
  caster->setPosition({2, 0, 0});
  size_t before = spm().heroListOffline.size();
  cast(HT::Tianlong, 3, {0, 0, 0}, true, 4);
  ASSERT_EQ(spm().heroListOffline.size(), before + 2);
  auto dragons = all<Xiaolong>();
  ASSERT_EQ(dragons.size(), 2u);
  EXPECT_TRUE(dragons[0]->isOnline);
  EXPECT_FALSE(dragons[0]->OnDamagedHandler.empty());
  // A dragon's skill reaches the channel: its bolt is made.
  auto bolt = std::make_shared<AttackEventArgs>(1, HT::Xiaolong, nullptr, 1.f, 10, Vector3{3, 0, 0}, true, "", nullptr);
  dragons[0]->OnDamagedHandler.invoke(&dragons[0]->obj(), bolt);
  EXPECT_TRUE(eng::world().find("dan_xl"));
  dragons[0]->obj().destroy();
  step();
  EXPECT_EQ(spm().heroListOffline.size(), before + 1);
  cast(HT::Tianlong, 3, {0, 0, 0}, true, 3);
  EXPECT_EQ(spm().heroListOffline.size(), before + 2);
}

TEST_F(Dispatch, GetPosRdStaysInItsBox) {
  for (int i = 0; i < 200; ++i) {
    Vector3 p = spm().getPosRd({1, 2, 3});
    EXPECT_GT(p.x, 1 - 2.01f);
    EXPECT_LE(p.x, 1 + 2.0f);
    // y and z are moved by one shared offset: if y comes out as 2.7, z must be 3.7.
    EXPECT_NEAR(p.y - 2, p.z - 3, 1e-5);
    EXPECT_GE(p.y, 2 - 1.5f - 1e-5);
    EXPECT_LT(p.y, 2 + 1.5f);
  }
}

}  // namespace
