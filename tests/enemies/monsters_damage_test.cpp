// Damage intake: the shields of the giants, heals, the hit table by attacker
// and skill, card hits, the heal a hit earns the knight.
#include <vector>

#include "data/CommonSet.h"
#include "heroes/base/HeroBase.h"
#include "monsters_fixture.h"

TEST_F(MonsterWorld, HandleDamageTable) {
  struct Case {
    const char* what;
    GT gt;
    double life;
    float damage;
    bool magic;
    float fromDx;  // hit point relative to the monster's x
    double after;
  };
  // Monsters face -x at first, so a hit point at -1 is in front. The shield stops a physical blow
  // from there entirely and halves one from behind; the plain giant takes a fifth of physical
  // damage, 6 of 30. Magic lands in full on both.
  const Case cases[] = {
      {"plain hit", GT::SlameHg, 100, 30, false, 0, 70},
      {"shield giant, blow from the front", GT::FengJuRen_dun, 100, 30, false, -1, 100},
      {"shield giant, blow from behind", GT::FengJuRen_dun, 100, 30, false, 1, 85},
      {"shield giant, magic from the front", GT::FengJuRen_dun, 100, 30, true, -1, 70},
      {"giant, physical", GT::FengJuRen, 100, 30, false, -1, 94},
      {"giant, magic", GT::FengJuRen, 100, 30, true, -1, 70},
      {"heal", GT::SlameHg, 50, -30, true, 0, 80},
      {"heal past full", GT::SlameHg, 50, -80, true, 0, 130},  // the bar shows more than full
  };
  for (const auto& c : cases) {
    auto g = spawn(c.gt, {5, 0, 0}, 100);
    g->_life_now = c.life;
    g->handle_damage(c.damage, c.magic, g->obj().localPosition + Vector3{c.fromDx, 0, 0});
    EXPECT_NEAR(g->_life_now, c.after, 1e-4) << c.what;
    // The fill's scale is life over the full 100 and is not capped, so 130 draws at 1.3.
    EXPECT_NEAR(g->hong->localScale.x, c.after / 100, 1e-4) << c.what;
    EXPECT_FALSE(g->dead) << c.what;
    g->obj().destroy();
    step();
  }
}

TEST_F(MonsterWorld, AKillingHitStartsTheDeathOnce) {
  auto g = spawn(GT::SlameHg, {5, 0, 0}, 40);
  g->handle_damage(40, false, {});
  EXPECT_TRUE(g->dead);
  EXPECT_EQ(g->deadStep, 1);
  EXPECT_FLOAT_EQ(g->hong->localScale.x, 0);
  g->handle_damage(40, false, {});
  EXPECT_EQ(g->deadStep, 1);
}

TEST_F(MonsterWorld, HitTableCases) {
  struct Case {
    const char* what;
    HT ht;
    int skill;
    int damage;
    int sjLv;
    bool broken;  // armour break before the hit
    GT gt;
    double after;
  };
  // For the knight and the crystal bolt, broken armour adds a fifth: 10 becomes 12, and 7 becomes
  // 8.4, of which 8 counts. The crystal wave depends on its level: 10 at level 0, 15 at level 3,
  // nothing at level 6. The counter-kill shot takes 99999, and life may go far below zero.
  const Case cases[] = {
      {"knight, normal", HT::Qishi, 1, 7, 0, false, GT::SlameHg, 993},
      {"knight on broken armour: 7 -> 8", HT::Qishi, 1, 7, 0, true, GT::SlameHg, 992},
      {"little dragon: ten times, no armour bonus", HT::Xiaolong, 1, 5, 0, true, GT::SlameHg, 950},
      {"turret: always 116", HT::FuShui, 1, 3, 0, false, GT::SlameHg, 884},
      {"ghost dancer: always 66", HT::Guiwu, 1, 500, 0, false, GT::SlameHg, 934},
      {"crystal bolt", HT::ZhuShui, 1, 10, 0, false, GT::SlameHg, 990},
      {"crystal bolt on broken armour", HT::ZhuShui, 1, 10, 0, true, GT::SlameHg, 988},
      {"crystal wave level 0", HT::ZhuShui, 3, 10, 0, false, GT::SlameHg, 990},
      {"crystal wave level 3", HT::ZhuShui, 3, 10, 3, false, GT::SlameHg, 985},
      {"crystal wave level 6: nothing", HT::ZhuShui, 3, 10, 6, false, GT::SlameHg, 1000},
      {"crystal fire ball level 5", HT::ZhuShui, 5, 10, 5, false, GT::SlameHg, 985},
      {"crystal counter-kill shot", HT::ZhuShui, 11, 1, 0, false, GT::SlameHg, -98999},
      {"crystal magic on the shield giant", HT::ZhuShui, 1, 10, 0, false, GT::FengJuRen_dun, 990},
      {"soldier on the shield giant", HT::Bing_jian, 1, 10, 0, false, GT::FengJuRen_dun, 1000},
      {"tower magic shot on the shield giant", HT::Card_tower, 3, 10, 0, false, GT::FengJuRen_dun, 990},
      {"tower arrow on the shield giant", HT::Card_tower, 1, 10, 0, false, GT::FengJuRen_dun, 1000},
      {"unknown skill", HT::Fashi, 9, 10, 0, false, GT::SlameHg, 1000},
  };
  for (const auto& c : cases) {
    auto g = spawn(c.gt, {5, 0, 0}, 1000);
    if (c.broken) g->armourBreak();
    const Vector3 front = g->obj().localPosition - Vector3{1, 0, 0};
    // Enters through EneBeDam, unlike the tests that call beDamaged directly, so the hand-over to
    // GuaiCtrl is covered too.
    g->obj().get<EneBeDam>()->eneBeDam(nullptr, hit(c.ht, c.skill, c.damage, front, false, c.sjLv));
    EXPECT_NEAR(g->_life_now, c.after, 1e-3) << c.what;
    g->obj().destroy();
    step();
  }
}

TEST_F(MonsterWorld, HitsKnockBackBySkill) {
  auto g = spawn(GT::SlameHg, {5, 0, 0}, 1000);
  g->beDamaged(nullptr, hit(HT::ZhuShui, 3, 10, {}, true, 2));  // steep hop to +x
  EXPECT_TRUE(g->isbeFei);
  EXPECT_FLOAT_EQ(g->angl, 80);
  EXPECT_FLOAT_EQ(g->xSpeed, 56);
  // The hit itself must record the take-off point; tests that call a flight preset directly set
  // lastPos by hand.
  EXPECT_EQ(g->lastPos, g->obj().localPosition);
  // Cleared by hand so that the next check shows what the next hit does, not the hop still
  // running.
  g->isbeFei = false;
  g->beDamaged(nullptr, hit(HT::ZhuShui, 3, 10, {}, true, 6));
  EXPECT_FALSE(g->isbeFei);
  g->beDamaged(nullptr, hit(HT::Qishi, 6, 10, {}, false));  // knock-up goes to +x whatever the side
  EXPECT_TRUE(g->isbeFei);
  EXPECT_FLOAT_EQ(g->xSpeed, 46);
  EXPECT_FLOAT_EQ(g->jitui_per, 0.4f);
  EXPECT_FLOAT_EQ(g->_life_now, 985);  // only the level-2 wave dealt damage (1.5 x 10)
}

TEST_F(MonsterWorld, SkillHitsUseTheSavedLevelsCoefficient) {
  auto& msg = data().s_dataObj(HT::Qishi);
  // Skill numbers run one ahead of the saved fields: skill 2 reads skill_1_lv, and the knight's
  // skill 4 further down reads skill_3_lv.
  msg.skill_1_lv = 2;  // small hop, no stun chance
  const float c1 = CommonSet::strToFlo(data().getSkillData(HT::Qishi, 2, 0, GameData::sk_zd_xishu));
  // With a coefficient of 0 the damage check below would pass for a hit that does nothing.
  ASSERT_GT(c1, 0);
  auto g = spawn(GT::SlameHg, {5, 0, 0}, 1000);
  g->beDamaged(nullptr, hit(HT::Qishi, 2, 100, {}, true));
  EXPECT_NEAR(g->_life_now, 1000 - c1 * 100, 1e-3);
  EXPECT_FLOAT_EQ(g->gong_per, c1);
  EXPECT_EQ(g->whoKill, HT::Qishi);
  EXPECT_TRUE(g->isbeFei);
  EXPECT_FLOAT_EQ(g->xSpeed, 36);
  // The same monster is hit again after the change, so the level must be read at the hit, not at
  // the spawn. The sign of xSpeed comes from the side, here to the left.
  msg.skill_1_lv = 3;  // big hop from level 3
  g->isbeFei = false;
  g->beDamaged(nullptr, hit(HT::Qishi, 2, 100, {}, false));
  EXPECT_FLOAT_EQ(g->xSpeed, -66);
}

TEST_F(MonsterWorld, EarthDragonSwallowAtLevelSeven) {
  data().s_dataObj(HT::Dilong).skill_3_lv = 7;
  // At 11 in 100, 80 rounds bring about 9 swallows; a run without one has a chance of about 1 in
  // 11000. The life of 100000 keeps the hit itself from killing, so dead can only mean swallowed.
  int swallowed = 0, stunned = 0;
  for (int i = 0; i < 80; ++i) {
    // The handle empties once the swallow asks for destruction; the object
    // itself lives to the end of the step.
    GuaiCtrl* g = spawn(GT::SlameHg, {5, 0, 0}, 100000).get();
    const int energy = data().douNum;
    g->beDamaged(nullptr, hit(HT::Dilong, 41, 1, {4, 0.5f, 0}));
    if (g->dead) {
      ++swallowed;
      EXPECT_EQ(data().douNum, energy + 3);
      // A swallow goes straight to step 2 and pays at once; an ordinary kill stays at step 1 until
      // the world steps.
      EXPECT_EQ(g->deadStep, 2);
      EXPECT_TRUE(g->obj().destroyRequested());
    } else {
      ++stunned;
      EXPECT_TRUE(g->isbeCtrl);
      EXPECT_FLOAT_EQ(g->obj().localPosition.x, 4);  // pulled onto the hit point
    }
    // Removes the stunned ones too. After the step g points to a destroyed object and must not be
    // used.
    g->obj().destroy();
    step();
  }
  // Eleven draws in a hundred.
  EXPECT_GT(swallowed, 0);
  EXPECT_GT(stunned, swallowed);
}

TEST_F(MonsterWorld, BurrowedMonstersTakeNoHits) {
  auto g = spawn(GT::Zuandi, {5, 0, 0}, 100, 9);
  g->ifDown = true;
  // This shot takes 99999 from a monster above ground, so an unchanged 100 shows that the hit was
  // dropped.
  g->beDamaged(nullptr, hit(HT::ZhuShui, 11, 1, {}));
  g->beDamByCard(nullptr, std::make_shared<CardEventArgs>(12, 1, 200, 1.0f, Vector3{}));
  EXPECT_EQ(g->_life_now, 100);
}

TEST_F(MonsterWorld, CardHits) {
  data().sCardObj(13).lv = 3;  // level factor 1.2
  data().sCardObj(14).lv = 1;
  data().sCardObj(19).lv = 1;
  struct Case {
    const char* what;
    int card;
    int damag;
    float per;
    GT gt;
    double after;
  };
  // Thunder gets its 1.2 from the event, 200 * 1.2 = 240, while freeze passes 1.0 and gets the
  // same 240 from its saved level 3. The trap takes 10 and 100 within the one hit, 110 in all, and
  // leaves a buff behind.
  const Case cases[] = {
      {"thunder", 12, 200, 1.2f, GT::SlameHg, 760},
      {"thunder on the shield giant (magic)", 12, 200, 1.2f, GT::FengJuRen_dun, 760},
      {"freeze", 13, 200, 1.0f, GT::SlameHg, 760},
      {"log", 14, 200, 1.0f, GT::SlameHg, 800},
      {"log passes over bats", 14, 200, 1.0f, GT::BianfuBig, 1000},
      {"poison trap: once 10, then 100", 19, 100, 1.0f, GT::SlameHg, 890},
      {"unknown card", 11, 200, 1.0f, GT::SlameHg, 1000},
  };
  for (const auto& c : cases) {
    auto g = spawn(c.gt, {5, 0, 0}, 1000);
    g->obj().get<EneBeDam>()->eneBeDamCard(nullptr, std::make_shared<CardEventArgs>(c.card, 1, c.damag, c.per,
                                                                                      Vector3{4, 0, -1}));
    EXPECT_NEAR(g->_life_now, c.after, 1e-3) << c.what;
    EXPECT_EQ(g->whoKill, HT::Nobody) << c.what;
    if (c.card == 13) { EXPECT_TRUE(g->isbeCtrl) << c.what; }
    if (c.card == 14 && c.after < 1000) { EXPECT_FLOAT_EQ(g->angl, 15) << c.what; }
    if (c.card == 19) { EXPECT_EQ(g->lsBuff.size(), 1u) << c.what; }
    g->obj().destroy();
    step();
  }
}

TEST_F(MonsterWorld, EnemyHealerHealsAThirdOfWhatIsLeftUpToFull) {
  auto g = spawn(GT::SlameHg, {5, 0, 0}, 100);
  g->_life_now = 50;
  g->beAddHp();
  EXPECT_DOUBLE_EQ(g->_life_now, 65);
  // Near full the heal must stop at 100, whereas handle_damage with a negative amount goes past
  // it, as in 50 to 130 above.
  g->_life_now = 90;
  g->beAddHp();
  EXPECT_DOUBLE_EQ(g->_life_now, 100);
}

// A real shield-breaking hit (Yuangu's skill 2 from level 4) swaps the
// shielded giant for exactly one unshielded one with its life values.
TEST_F(MonsterWorld, ShieldBreakByAHeroHitSwapsTheGiant) {
  data().s_dataObj(HT::Yuangu).skill_1_lv = 4;
  auto g = spawn(GT::FengJuRen_dun, {5, 0, 0}, 100);
  // The hit can ask for the giant's destruction, which empties the handle, so the life is read
  // through the raw pointer. That is good only until the next step.
  GuaiCtrl* giant = g.get();
  // From x 6 the blow comes from behind, where the shield does not stop it. Life must drop, or the
  // check at the end could not tell the carried-over value from a fresh 100.
  giant->beDamaged(nullptr, hit(HT::Yuangu, 2, 10, {6, 0, 0}));
  const double lifeNow = giant->_life_now;
  EXPECT_LT(lifeNow, 100);
  step();
  int shielded = 0, plain = 0;
  GuaiCtrl* swapped = nullptr;
  for (auto& e : spm().guaiStructList) {
    if (!e.obj) continue;
    if (e.guiaType == GT::FengJuRen_dun) ++shielded;
    if (e.guiaType == GT::FengJuRen) {
      ++plain;
      swapped = e.obj->get<GuaiCtrl>();
    }
  }
  EXPECT_EQ(shielded, 0);
  ASSERT_EQ(plain, 1);
  EXPECT_EQ(swapped->_gt, GT::FengJuRen);
  EXPECT_DOUBLE_EQ(swapped->_life_begin, 100);
  EXPECT_DOUBLE_EQ(swapped->_life_now, lifeNow);
}

namespace {
// Stands in for the knight: the monster reaches it only through the hero base.
struct HealProbe : HeroBase {
  std::vector<int> heals;
  void addHpByMain(int amount) override { heals.push_back(amount); }
};
}  // namespace

TEST_F(MonsterWorld, TheKnightsLeapHealsItThroughTheHeroBaseFromLevelFour) {
  eng::SceneObject* k = eng::world().create("knight");
  k->tag = GameData::heroTagQishi;
  auto* probe = k->add<HealProbe>();
  auto& msg = data().s_dataObj(HT::Qishi);
  for (int lv : {3, 4}) {
    SCOPED_TRACE(lv);
    msg.skill_3_lv = lv;
    probe->heals.clear();
    auto g = spawn(GT::SlameHg, {5, 0, 0}, 100000);
    g->beDamaged(nullptr, hit(HT::Qishi, 4, 100, {4, 0, 0}));
    if (lv < 4) {
      EXPECT_TRUE(probe->heals.empty());
    } else {
      ASSERT_EQ(probe->heals.size(), 1u);
      EXPECT_EQ(probe->heals[0], g->gong);  // the hit's damage base
    }
  }
  k->destroy();
  step();
  // With the knight gone the hit still lands and nothing is called.
  auto g = spawn(GT::SlameHg, {5, 0, 0}, 100000);
  // The level is still 4 here, so the hit qualifies for the heal and must cope with finding no
  // knight.
  g->beDamaged(nullptr, hit(HT::Qishi, 4, 100, {4, 0, 0}));
  EXPECT_LT(g->_life_now, 100000);
}
