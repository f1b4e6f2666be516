// The crystal: set-up by mode, the menu and upgrade, hits, defeat, rebirth,
// the level-4 bolt's target choice and the death mark.
#include <algorithm>

#include "crystal_fixture.h"
#include "data/SingtonData.h"
#include "enemies/GuaiBase.h"
#include "heroes/base/HeroBase.h"
#include "engine/ui.h"

namespace {
// The unnamed namespace keeps this helper local to its source file, so another test source can
// define a textOf of its own and still link into the same program.
std::string textOf(eng::SceneObject* o) {
  auto* t = o ? o->getInChildren<eng::Text>(true) : nullptr;
  return t ? t->text : "?";
}
}  // namespace

// The two special modes start with a finished crystal (level 4, 10 lives) and no hero circles; the
// others start at level 1 with 5 lives. enter() reloads the scene for each case, so nothing is
// carried over from the previous crystal.
TEST_F(CrystalWorld, SetUpByMode) {
  struct Case { const char* battle; int level, lives; bool heroCircles; const char* upLabel; };
  const Case cases[] = {
      {"1-2", 1, 5, true, "80"},
      {"1-2:fangxian", 4, 10, false, "50"},
      {"1-2:kapai", 4, 10, false, "50"},
      {"1-2:singHero", 1, 5, true, "80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.battle);
    enter(c.battle);
    step();
    EXPECT_EQ(sj().cry_lv, c.level);
    EXPECT_EQ(sj().sj_life_now, c.lives);
    EXPECT_EQ(sj().sj_life_begin, c.lives);
    // The list of life icons must hold one entry per life, so it is compared with the same number
    // as the counter.
    EXPECT_EQ(int(sj().hpList.size()), c.lives);
    EXPECT_EQ(active("shuijing/fazhen1"), c.heroCircles);
    EXPECT_EQ(textOf(sj().cry_up.get()), c.upLabel);
    EXPECT_EQ(active(std::string("shuijing/cry_mod_lv") + std::to_string(c.level)), true);
    EXPECT_FALSE(active("shuijing/cry_sc2_lv1"));
  }
}

// Compares with the gold of 1-7 instead of a fixed sum, so the test keeps its meaning if the
// common starting gold changes.
TEST_F(CrystalWorld, RoundEightGivesFiftyGold) {
  enter("1-7");
  const int gold7 = data().zhaoGold;
  enter("1-8");
  EXPECT_EQ(data().zhaoGold, gold7 + 50);
}

TEST_F(CrystalWorld, UpgradeTable) {
  // An upgrade adds 2 lives without capping them and sets the maximum of the new level: 1 life
  // becomes 3 of 6, and 8 becomes 10 of 10. The price depends on the level, 80 from level 1 and
  // 150 from level 3, and having exactly that much is enough.
  struct Case { int level, lives, gold; int wantLevel, wantLives, wantMax, wantGold; bool popup; };
  const Case cases[] = {
      {1, 5, 200, 2, 7, 6, 120, false},  // a full crystal goes over its new maximum
      {1, 1, 80, 2, 3, 6, 0, false},
      {1, 5, 79, 1, 5, 5, 79, true},     // not enough: popup, nothing changes
      {3, 8, 150, 4, 10, 10, 0, false},
  };
  for (const Case& c : cases) {
    // Packs the case into one number for the failure message: level 1, 5 lives and 200 gold print
    // as 1700.
    SCOPED_TRACE(c.level * 1000 + c.lives * 100 + c.gold);
    enter("1-2");
    step();
    sj().cry_lv = c.level;
    sj().sj_life_now = c.lives;
    data().zhaoGold = c.gold;
    tapWorld("shuijing");
    EXPECT_TRUE(active("shuijing/cry_quan"));
    ui().buzu->localPosition = {0, 2200, 2};
    tapWorld("shuijing/cry_quan/cry_up");
    EXPECT_EQ(sj().cry_lv, c.wantLevel);
    EXPECT_EQ(sj().sj_life_now, c.wantLives);
    EXPECT_EQ(sj().sj_life_begin, c.wantMax);
    // The lives were set by hand above without touching hpList, so this also shows that the
    // upgrade brings the list back in line with the counter.
    EXPECT_EQ(int(sj().hpList.size()), c.wantLives);
    EXPECT_EQ(data().zhaoGold, c.wantGold);
    EXPECT_EQ(ui().buzu->localPosition.y < 1000, c.popup);
  }
}

TEST_F(CrystalWorld, LevelFourLocksTheUpgrade) {
  enter("1-2");
  step();
  // Starting at level 3 makes one upgrade reach the top level, and 1000 gold leaves plenty, so a
  // second charge could not be hidden by a shortage.
  sj().cry_lv = 3;
  data().zhaoGold = 1000;
  tapWorld("shuijing");
  tapWorld("shuijing/cry_quan/cry_up");
  ASSERT_EQ(sj().cry_lv, 4);
  EXPECT_TRUE(data().lockUpCry);
  EXPECT_EQ(textOf(sj().cry_up.get()), "150");
  run(0.3f);
  EXPECT_FALSE(active("shuijing/cry_quan"));  // closed 0.1 s after the upgrade
  tapWorld("shuijing");
  EXPECT_TRUE(sj().lockup->activeInHierarchy()) << sj().cry_quan->activeSelf();
  tapWorld("shuijing/cry_quan/cry_up");
  EXPECT_EQ(data().zhaoGold, 1000 - 150);  // the locked button charges nothing
}

// The closing time counts from the opening tap. The second tap at 1.5 s does not restart it: the
// menu is gone by about 2.1 s, where a restarted timer would have kept it until 3.5 s.
TEST_F(CrystalWorld, MenuClosesTwoSecondsAfterOpening) {
  enter("1-2");
  step();
  tapWorld("shuijing");
  run(1.5f);
  tapWorld("shuijing");  // refreshes the label only
  EXPECT_TRUE(active("shuijing/cry_quan"));
  run(0.6f);
  EXPECT_FALSE(active("shuijing/cry_quan"));
}

TEST_F(CrystalWorld, CardRoundTapNeverOpensTheMenu) {
  enter("1-2:kapai");
  step();
  // Set after enter(), which clears this flag when withTutorial is false. The tap must clear it
  // again and change the label from 50 to 150, even though the menu stays shut.
  data().mysaveData.ifTeach6 = true;
  tapWorld("shuijing");
  EXPECT_FALSE(active("shuijing/cry_quan"));
  EXPECT_EQ(textOf(sj().cry_up.get()), "150");
  EXPECT_FALSE(data().mysaveData.ifTeach6);
}

// A heal gives 3 lives up to the maximum, so 2 of 6 becomes 5 and 4 of 5 stops at 5. Lives already
// above the maximum, such as 7 of 6 after an upgrade, are left alone instead of being cut down to
// it.
TEST_F(CrystalWorld, HealNeverLowersLives) {
  enter("1-2");
  step();
  struct Case { int now, max, want; };
  // The bonus heal (301) and the direct heal share the rule.
  for (bool bonus : {false, true})
    for (Case c : {Case{7, 6, 7}, Case{4, 5, 5}, Case{2, 6, 5}, Case{1, 6, 4}, Case{6, 6, 6}}) {
      sj().sj_life_now = c.now;
      sj().sj_life_begin = c.max;
      if (bonus) sj().doBySanone(301);
      else sj().addHp30();
      EXPECT_EQ(sj().sj_life_now, c.want) << (bonus ? "bonus " : "heal ") << c.now << "/" << c.max;
    }
}

TEST_F(CrystalWorld, ShieldChargesGoBeforeInvulnerability) {
  enter("1-2");
  step();
  sj().soDunNum = 2;
  sj().dunShuj->setActive(true);
  sj().zhaoShuj->setActive(true);
  // Both protections are on at once, which fixes their order: the first two hits use up the
  // charges, the third meets invulnerability, and the last three take lives from 5 to 2.
  sj().isgod = true;
  hit();
  EXPECT_EQ(sj().soDunNum, 1);
  EXPECT_TRUE(sj().dunShuj->activeSelf());
  hit();
  EXPECT_EQ(sj().soDunNum, 0);
  EXPECT_FALSE(sj().dunShuj->activeSelf());
  EXPECT_FALSE(sj().zhaoShuj->activeSelf());
  hit();
  EXPECT_EQ(sj().sj_life_now, 5);  // invulnerable
  EXPECT_TRUE(sj().livesTakenBy.empty());  // nothing was lost yet
  sj().isgod = false;
  hit(GameData::GuaiType::FengMo);
  hit(GameData::GuaiType::FengMo);
  hit(GameData::GuaiType::Huoqiu);
  EXPECT_EQ(sj().sj_life_now, 2);
  EXPECT_EQ(int(sj().hpList.size()) , 2);
  // livesTakenBy counts lost lives per attacker, not hits, so the three blocked hits by SlameHg
  // must not appear.
  const std::map<GameData::GuaiType, int> want{{GameData::GuaiType::FengMo, 2}, {GameData::GuaiType::Huoqiu, 1}};
  EXPECT_EQ(sj().livesTakenBy, want);
}

// Defeat comes in stages: the result is set with the fatal hit, isdead follows within about 0.6 s,
// and the panel that stops time appears by about 4 s. Continuing undoes all three and grants
// roughly 3 s of invulnerability.
TEST_F(CrystalWorld, DefeatThenContinue) {
  enter("1-2");
  step();
  sj().sj_life_now = 1;
  hit();
  EXPECT_EQ(sj().sj_life_now, 0);
  EXPECT_FALSE(active("shuijing/cry_mod_lv1"));
  EXPECT_FALSE(sj().isdead);
  EXPECT_EQ(spm().result(), BattleResult::defeat);
  // A hit on a fallen crystal, before isdead is set, must not push the lives below 0.
  hit();
  EXPECT_EQ(sj().sj_life_now, 0);
  run(0.62f);
  EXPECT_TRUE(sj().isdead);
  EXPECT_FALSE(active("Canvas/uiSuccess"));
  run(3.4f);
  ASSERT_TRUE(active("Canvas/uiSuccess/btnsFail"));
  EXPECT_FALSE(active("Canvas/uiSuccess/btnsSuc"));
  EXPECT_TRUE(active("Canvas/uiSuccess/fail_show"));
  EXPECT_FLOAT_EQ(eng::world().time().timeScale, 0);
  step(20);  // nothing moves at time scale 0
  // The button works at time scale 0 because step() still handles queued input while game time
  // stands still.
  press("Canvas/uiSuccess/btnsFail/btnCotu");
  EXPECT_FLOAT_EQ(eng::world().time().timeScale, 1);
  EXPECT_EQ(sj().sj_life_now, 5);
  EXPECT_FALSE(sj().isdead);
  EXPECT_TRUE(sj().isgod);
  EXPECT_TRUE(active("shuijing/cry_mod_lv1"));
  EXPECT_EQ(spm().result(), BattleResult::none);
  hit();
  EXPECT_EQ(sj().sj_life_now, 5);
  run(3.1f);
  EXPECT_FALSE(sj().isgod);
  hit();
  EXPECT_EQ(sj().sj_life_now, 4);
}

TEST_F(CrystalWorld, ContinueBringsBackEveryParkedUnitOnce) {
  enter("1-2");
  step();
  // The knight on the field, as its summon leaves it.
  eng::SceneObject* knight = eng::world().findWithTag(GameData::heroTagQishi);
  ASSERT_NE(knight, nullptr);
  // The knight is listed by hand only if the list is empty, since a second entry would spoil the
  // counts below.
  if (spm().heroListOnline.empty()) spm().heroListOnline.push_back({knight->ref(), GameData::HeroType::Qishi});
  knight->get<HeroBase>()->isOnline = true;
  eng::SceneObject* soldier = spm().createBing(GameData::HeroType::Bing_gong);
  ASSERT_NE(soldier, nullptr);
  soldier->setPosition({2, 1, 0});
  step();
  sj().sj_life_now = 1;
  hit();
  run(4.1f);
  ASSERT_TRUE(active("Canvas/uiSuccess/btnsFail"));
  EXPECT_TRUE(spm().heroListOnline.empty());
  // On defeat the units leave the online list and are parked off the field at x = -25; their old
  // places must be remembered for the return.
  EXPECT_FLOAT_EQ(soldier->position().x, -25);
  press("Canvas/uiSuccess/btnsFail/btnCotu");
  auto listed = [&](eng::SceneObject* o) {
    // Counts by object and not by hero type, so a unit put back twice shows up as 2.
    return std::count_if(spm().heroListOnline.begin(), spm().heroListOnline.end(),
                         [&](const SpawnManager::HeroStruct& h) { return h.obj.get() == o; });
  };
  EXPECT_EQ(listed(knight), 1);
  EXPECT_EQ(listed(soldier), 1);
  EXPECT_EQ(spm().heroListOnline.size(), 2u);
  EXPECT_NEAR(soldier->position().x, 2, 0.1f);  // where it stood (it had walked a little)
  EXPECT_NEAR(soldier->position().y, 1, 0.1f);
  EXPECT_TRUE(soldier->get<HeroBase>()->isOnline);
  spm().onLineCfgHero();  // a second call adds nobody twice
  EXPECT_EQ(spm().heroListOnline.size(), 2u);
}

TEST_F(CrystalWorld, AVictoryIsFinal) {
  enter("1-2");
  step();
  ui().showSuccess(true, true);
  ASSERT_EQ(spm().result(), BattleResult::victory);
  // Read after the first victory, so it includes that reward; a repeated victory must add nothing
  // to it.
  const int stars = data().mysaveData.xingNum;
  ui().showSuccess(true, true);  // a second victory
  EXPECT_EQ(data().mysaveData.xingNum, stars);
  sj().sj_life_now = 1;
  hit();
  // 4.2 s is longer than the whole way from a fatal hit to the defeat panel, so a late defeat
  // would have shown itself by now.
  run(4.2f);
  EXPECT_EQ(spm().result(), BattleResult::victory);
  EXPECT_FALSE(active("Canvas/uiSuccess/btnsFail"));
  EXPECT_FLOAT_EQ(eng::world().time().timeScale, 1);
}

TEST_F(CrystalWorld, BoltTargetsTheFirstReachableMonster) {
  enter("1-2:fangxian");
  step();
  // Builds a monster with just the state the target choice looks at and appends it to the list, so
  // the order of the calls below is the order of the search.
  auto monster = [&](const char* name, eng::Vec3 at, double life, bool down) {
    eng::SceneObject* o = eng::world().create(name);
    o->localPosition = at;
    auto* g = o->add<GuaiBase>();
    g->_life_now = life;
    g->ifDown = down;
    SpawnManager::GuaiStruct s;
    s.setValue(o->ref(), GameData::GuaiType::SlameHg);
    spm().guaiStructList.push_back(s);
    return o;
  };
  monster("dead", {0, 0, 0}, 0, false);
  monster("burrowed", {0, 0, 0}, 50, true);
  monster("outside", {40, 0, 0}, 50, false);
  eng::SceneObject* good = monster("good", {2, 0, 0}, 50, false);
  monster("later", {1, 0, 0}, 50, false);
  // The first three are passed over for having no life, being down and standing at x = 40. Both
  // "good" and "later" could be hit, and the one listed earlier wins.
  sj().castAttack();
  EXPECT_EQ(sj().targetObj.get(), good);
  // The cooldown may fall anywhere from 2.2 to 2.5 s, so a range is checked, with a little slack
  // for float rounding.
  EXPECT_GE(sj().gong_cd, 2.2f - 1e-4f);
  EXPECT_LE(sj().gong_cd, 2.5f + 1e-4f);
  spm().guaiStructList.clear();
  // With no monster left, the attack must also drop the old target instead of keeping a ref to it.
  sj().castAttack();
  EXPECT_FALSE(sj().targetObj);
}

// Of the two buffs tried, the crystal takes id 5 and ignores id 3. A second mark replaces the
// first instead of stacking, and with goTime 1 it is gone within 1.1 s.
TEST_F(CrystalWorld, DeathMarkReplacesAndExpires) {
  enter("1-2");
  step();
  BuffBean other;
  other.id = 3;
  sj().handBuffs(other);
  EXPECT_TRUE(sj().lsBuff.empty());
  BuffBean mark;
  mark.id = 5;
  mark.goTime = 1;
  sj().handBuffs(mark);
  sj().handBuffs(mark);
  EXPECT_EQ(sj().lsBuff.size(), 1u);
  run(1.1f);
  EXPECT_TRUE(sj().lsBuff.empty());
}
