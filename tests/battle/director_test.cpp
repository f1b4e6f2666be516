// The director's wave flow, the spawner, monster set-up and summons.
#include <algorithm>
#include <cmath>

#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/director/round_check.h"
#include "battle/effects/cam_shake.h"
#include "battle_fixture.h"
#include "data/CommonSet.h"
#include "enemies/GuaiCtrl.h"
#include "engine/camera.h"
#include "../support/log_capture.h"

using GT = GameData::GuaiType;

namespace {
// Shapes waves by editing rows of the round table and then kills monsters through the spawner's
// own list. A row for the opening wave must be written before enter(), which checks the round and
// starts it; a row for a later wave can still be changed afterwards, since it is read when that
// wave starts.
class Director : public BattleWorld {
 protected:
  SpawnManager& spm() { return *battle::spawnMgr(); }
  // Row ids join scene, round and wave: 100205 is wave 5 of round 1-2. A backslash separates the
  // groups inside a cell, so "3\\4" in the source means 3 of the first monster and 4 of the
  // second, and the cells of a row must have matching lengths. The other two cells are filled so
  // that a row is complete.
  void setRow(int id, const std::string& monster, const std::string& amount, const std::string& delay) {
    auto& t = data().roundCfgDic.columns;
    const std::string r = std::to_string(id);
    t["monster"][r] = monster;
    t["amount"][r] = amount;
    t["delay"][r] = delay;
    t["zhenType"][r] = "1";
    t["waveTotle"][r] = "5";
  }
  // Entries whose object is already gone are not counted.
  int count(GT gt) {
    return int(std::count_if(spm().guaiStructList.begin(), spm().guaiStructList.end(),
                             [&](auto& g) { return g.guiaType == gt && g.obj; }));
  }
  // Needs a non-empty list, since front() of an empty one is undefined. The pointer is fetched
  // first because removeDeathGuai takes the entry out of the list, and the object is destroyed
  // last so that the spawner still sees it alive while it does its counting.
  void killFirst() {
    auto* o = spm().guaiStructList.front().obj.get();
    spm().removeDeathGuai(o);
    o->destroy();
  }
  bool buttonShown() { return eng::world().find("Canvas/PanelTop/ButtonNX") != nullptr; }
};
}  // namespace

TEST_F(Director, ButtonShowsWhenHalfTheWaveIsDead) {
  // Half is rounded up: 6 monsters need 3 kills and 7 need 4, because 3 of 7 is still less than
  // half.
  struct Case { int n, showsAtKill; };
  for (Case c : {Case{1, 1}, Case{6, 3}, Case{7, 4}}) {
    SCOPED_TRACE(c.n);
    // Tearing down and setting up by hand gives each case its own data and world, as gtest does
    // this just once per test.
    TearDown();
    SetUp();
    data().mysaveData.ifTeach1 = false;
    setRow(100201, "1", std::to_string(c.n), "0");
    enter("1-2");
    ASSERT_EQ(data().guaiNumWave, c.n);
    for (int k = 1; k < c.showsAtKill; ++k) {
      killFirst();
      EXPECT_FALSE(buttonShown()) << "kill " << k;
    }
    killFirst();
    // With one monster, the kill that reaches half also empties the field, so the next wave starts
    // and there is no button left to wait for.
    if (c.n == 1) {
      EXPECT_EQ(data().nowWave, 2) << "empty field calls the next wave at once";
    } else {
      EXPECT_TRUE(buttonShown());
      for (int k = c.showsAtKill; k < c.n; ++k) killFirst();
      EXPECT_EQ(data().nowWave, 2) << "the field emptied";
    }
  }
}

// The price of calling early is paid to the player: 7 live monsters at 5 gold make 35.
TEST_F(Director, EarlyCallPaysFivePerLiveMonster) {
  enter("1-2");
  ASSERT_EQ(spm().guaiStructList.size(), 7u);
  const int before = data().zhaoGold;
  spm().OnClickNX();
  EXPECT_EQ(data().nowWave, 2);
  EXPECT_EQ(data().zhaoGold, before + 35);
  // Wave 2 has 8; the 7 still alive count towards it.
  EXPECT_EQ(data().guaiNumWave, 15);
}

TEST_F(Director, LastKillShakesThenWinsOnce) {
  enter("1-2");
  // Jumps to the last wave, so that emptying the field ends the battle instead of calling another
  // wave.
  data().nowWave = data().allWave;
  while (!spm().guaiStructList.empty()) killFirst();
  ASSERT_EQ(spm().result(), BattleResult::victory);
  spm().OnClickNX();  // re-entered: no second victory
  auto* cs = battle::shake();
  // 0.38 s and then 0.04 s more bracket the start of the shake at about 0.4 s.
  run(0.38f);
  EXPECT_EQ(cs->ii, 0);
  run(0.04f);
  EXPECT_EQ(cs->ii, 1);
  EXPECT_TRUE(spm().victoryPending());
  run(3.0f);
  EXPECT_FALSE(spm().victoryPending());
  // Still 1, so the extra click above did not set off a second shake.
  EXPECT_EQ(cs->ii, 1);
  // The result is latched by the first outcome: a defeat arriving after the victory is refused.
  EXPECT_FALSE(spm().latchResult(BattleResult::defeat));
}

TEST_F(Director, PendingGroupHoldsTheVictory) {
  data();
  // The last wave gets two groups: one monster at once and two more after 4 s. That leaves a
  // stretch where the field is empty but the wave is not over.
  setRow(100205, "1\\1", "1\\2", "0\\4");
  enter("1-2");
  data().nowWave = 4;
  data().soneDeTime = 100;  // the bonus offer would pause the battle while the group waits
  while (!spm().guaiStructList.empty()) spm().removeDeathGuai(spm().guaiStructList.front().obj.get());
  spm().OnClickNX();
  ASSERT_EQ(data().nowWave, 5);
  while (!spm().guaiStructList.empty()) killFirst();
  EXPECT_EQ(spm().result(), BattleResult::none) << "two monsters are still to come";
  run(4.1f);
  ASSERT_EQ(spm().guaiStructList.size(), 2u);
  killFirst();
  killFirst();
  EXPECT_EQ(spm().result(), BattleResult::victory);
}

TEST_F(Director, GroupsAtCumulativeDelays) {
  enter("1-2");
  while (spm().guaiStructList.size() > 2) spm().guaiStructList.erase(spm().guaiStructList.begin());
  setRow(100205, "8\\1", "3\\4", "0\\5");
  spm().testAddGuai(1, 2, 5);
  // Both groups count from the start, although the second is still waiting: 2 left over + 3 + 4 =
  // 9.
  EXPECT_EQ(data().guaiNumWave, 9);
  EXPECT_EQ(data().guaiDieNumWave, 0);
  EXPECT_EQ(count(GT::SlameHg), 3);
  // Taken as a baseline, because the two monsters left over from the first wave may be of this
  // kind too.
  const int xiao = count(GT::SlameHg_xiao);
  run(4.9f);
  EXPECT_EQ(count(GT::SlameHg_xiao), xiao);
  run(0.2f);
  EXPECT_EQ(count(GT::SlameHg_xiao), xiao + 4);
}

TEST_F(Director, BadRowStartsNoWave) {
  enter("1-2");
  // A row spoilt after the battle was set up still starts nothing.
  setRow(100201, "1\\x", "3\\4", "0\\5");
  EXPECT_FALSE(spm().initGuaiList(1, 2, 1));
  // The group list must stay empty after a refusal, so the first, readable monster of the row is
  // not kept as half a wave.
  EXPECT_TRUE(spm().guaiCfgLs.empty());
  // Two monsters and two delays but one amount: cells of different length are refused as well.
  setRow(100201, "1\\1", "3", "0\\5");
  EXPECT_FALSE(spm().initGuaiList(1, 2, 1));
  setRow(100201, "1", "1000000", "0");
  EXPECT_FALSE(spm().initGuaiList(1, 2, 1));
}

// Every wave row of the round is checked when the battle is set up: a round
// that cannot be played is refused, naming table, row and column.
TEST_F(Director, RoundsWithUnplayableRowsAreRefused) {
  // Each case spoils one cell, and the message must name that cell. The last case differs: a
  // waveTotle of 6 is readable, but it asks for row 100206, which is not there, so the missing
  // row's ID is reported.
  struct Case { const char* what; int row; const char* column; const char* value; const char* want; };
  const Case cases[] = {
      {"later wave with amount 0", 100203, "amount", "0\\5", "roundCfg row 100203, column amount"},
      {"negative amount", 100202, "amount", "-2", "roundCfg row 100202, column amount"},
      {"amount of a million", 100205, "amount", "1000000\\6", "roundCfg row 100205, column amount"},
      {"unknown monster 999", 100204, "monster", "999\\8", "roundCfg row 100204, column monster"},
      {"unknown monster -3", 100202, "monster", "-3", "roundCfg row 100202, column monster"},
      {"unknown monster 11", 100201, "monster", "11", "roundCfg row 100201, column monster"},
      {"fewer delays than monsters", 100203, "delay", "0", "roundCfg row 100203, column delay"},
      {"waveTotle 0", 100201, "waveTotle", "0", "roundCfg row 100201, column waveTotle"},
      {"waveTotle -1", 100201, "waveTotle", "-1", "roundCfg row 100201, column waveTotle"},
      {"waveTotle beyond the rows", 100201, "waveTotle", "6", "roundCfg row 100206, column ID"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    // Written after the fresh SetUp and before prepareBattle, which is where the rows are checked;
    // the battle scene is not needed.
    data().roundCfgDic.columns[c.column][std::to_string(c.row)] = c.value;
    battle::BattleChoice choice;
    std::string err;
    ASSERT_TRUE(battle::parseBattleChoice("1-2", choice, err));
    EXPECT_FALSE(battle::prepareBattle(choice, err));
    EXPECT_NE(err.find(c.want), std::string::npos) << err;
  }
}

TEST_F(Director, UnknownMonsterIdsAreNamedAtLoad) {
  ConfigTable t;
  // Good and bad ids share a cell here, so the check has to look at each part: of the five ids in
  // the table, 1 and 51 pass and the other three are reported once each.
  t.columns["monster"]["100101"] = "1\\999";
  t.columns["monster"]["100102"] = "-3";
  t.columns["monster"]["100103"] = "11\\51";
  cgtest::LogCapture log;
  SingtonData::reportUnknownMonsters(t);
  EXPECT_EQ(log.count({"roundCfg row 100101, column monster", "999"}), 1) << log.all();
  EXPECT_EQ(log.count({"roundCfg row 100102, column monster", "-3"}), 1);
  EXPECT_EQ(log.count({"roundCfg row 100103, column monster", "11"}), 1);
  EXPECT_EQ(log.count({"unknown monster id"}), 3);
  cgtest::LogCapture shipped;
  SingtonData::reportUnknownMonsters(data().roundCfgDic);
  EXPECT_EQ(shipped.count({"unknown monster id"}), 0) << shipped.all();
}

TEST_F(Director, OutOfRangeRoundNumbersAreRefusedWithoutOverflow) {
  // Row ids are built like 100201, so scene 99999 would need about ten billion, more than a 32-bit
  // int can hold. A wrapped id could hit some existing row by accident.
  for (const char* text : {"99999-1", "1-100", "0-1", "100000-99"}) {
    battle::BattleChoice choice;
    std::string err;
    // Refusing the text while parsing is as good as refusing it while preparing, so either stage
    // may do it.
    if (!battle::parseBattleChoice(text, choice, err)) continue;  // refused already
    EXPECT_FALSE(battle::prepareBattle(choice, err)) << text;
    EXPECT_NE(err.find("no round"), std::string::npos) << text << ": " << err;
  }
}

TEST_F(Director, ShippedRoundsPassTheRowCheck) {
  const auto& t = data().roundCfgDic;
  int rounds = 0;
  for (const auto& [id, wave] : t.columns.at("wave")) {
    // Every round has one row for wave 1, so this visits a round once; the row with id 0 is
    // skipped.
    if (wave != "1" || id == "0") continue;
    const int scene = CommonSet::strToInt(t.cell("scNum", id)), round = CommonSet::strToInt(t.cell("roundNum", id));
    std::string err;
    EXPECT_TRUE(battle::checkRoundRows(data(), scene, round, err)) << err;
    ++rounds;
  }
  // Guards against an empty pass: if the filter above matched nothing, the loop would succeed
  // without checking a round.
  EXPECT_GT(rounds, 60);
}

TEST_F(Director, GroupWithoutTemplateCountsNothing) {
  data();
  setRow(100201, "4\\1", "3\\2", "0\\0");  // id 4 has no template
  enter("1-2");
  // The three monsters of id 4 must not be counted, as they can neither appear nor die; the wave
  // is 2, not 5.
  EXPECT_EQ(data().guaiNumWave, 2);
  EXPECT_EQ(spm().guaiStructList.size(), 2u);
}

TEST_F(Director, LineOfOneAndOfSeven) {
  enter("1-2");
  const FatRect br = data().bornRect;
  // The spacing is derived from a tenth of the spawn band's height: 0.62 for a band 6.2 high.
  const float b = (br.y2 - br.y1) * 0.1f;
  ASSERT_NEAR(b, 0.62f, 1e-5);
  // A single monster may land on different slots from one call to the next, so several tries are
  // made and any of the nine slots is accepted.
  for (int trial = 0; trial < 10; ++trial) {
    spm().guaiStructList.clear();
    spm().createEnyms(1, 1, 1, 0);
    auto* o = spm().guaiStructList.back().obj.get();
    const float y = o->position().y, x = o->position().x;
    EXPECT_FLOAT_EQ(x, br.x1);
    bool onSlot = false;
    // The outer offsets are two line gaps from the middle: 2 x 0.62 x 1.1 = 1.364. With the middle
    // height 0.086 that gives -1.278, 0.086 and 1.45.
    for (float py : {-0.1f, 0.086f, 0.272f})
      for (float off : {0.f, -1.364f, 1.364f}) onSlot |= std::fabs(y - (py + off)) < 1e-4f;
    EXPECT_TRUE(onSlot) << y;
  }
  spm().guaiStructList.clear();
  spm().createEnyms(1, 7, 1, 0);
  std::vector<float> ys;
  for (auto& g : spm().guaiStructList) ys.push_back(g.obj->position().y);
  // Sorted first, so the test asks for even gaps of 0.682 without fixing the order in which the
  // line is filled.
  std::sort(ys.begin(), ys.end());
  ASSERT_EQ(ys.size(), 7u);
  for (size_t i = 1; i < ys.size(); ++i) EXPECT_NEAR(ys[i] - ys[i - 1], b * 1.1f, 1e-4f);
}

TEST_F(Director, BossSpidersAtTheirSlots) {
  enter("1-2");
  spm().guaiStructList.clear();
  const int before = data().guaiNumWave;
  spm().BosszhaoSpider({5, 0, 0});
  // Spiders walk once started: read each one's place in the step it appears.
  std::vector<Vector3> placed;
  // The spiders come out over several steps; the limit of 40 lets a missing one fail the assertion
  // below instead of looping on.
  for (int i = 0; i < 40 && placed.size() < 6; ++i) {
    // Starts at the number already noted, so it reads just the entries added since the last step.
    // This relies on new monsters being appended and none being removed meanwhile.
    for (size_t k = placed.size(); k < spm().guaiStructList.size(); ++k)
      placed.push_back(spm().guaiStructList[k].obj->position());
    step();
  }
  ASSERT_EQ(placed.size(), 6u);
  // The boss stands at (5, 0, 0), so these are offsets of up to one unit around it, listed in the
  // order of appearance.
  const Vector3 want[] = {{5, -1, -1}, {4, -1, -1}, {4, 0, -1}, {6, 0, -1}, {4, 1, -1}, {6, -1, -1}};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_NEAR(placed[i].x, want[i].x, 1e-5) << i;
    EXPECT_NEAR(placed[i].y, want[i].y, 1e-5) << i;
  }
  EXPECT_EQ(data().guaiNumWave, before + 6);
}

TEST_F(Director, SlimeSplitOnTheLastWaveDelaysVictory) {
  enter("1-2");
  data().nowWave = data().allWave;
  while (spm().guaiStructList.size() > 1) killFirst();
  // The two small ones join before their parent is removed, so the list goes from 3 to 2 and not
  // through 0, which would have ended the battle on the last wave.
  spm().addTwoSlm(GT::SlameHg_xiao, {3, 0, 0});
  killFirst();
  EXPECT_EQ(spm().result(), BattleResult::none);
  killFirst();
  killFirst();
  EXPECT_EQ(spm().result(), BattleResult::victory);
}

TEST_F(Director, ShieldSwapKeepsOneGiantAndTheCounters) {
  enter("1-2");
  auto* giant = eng::world().instantiate("fengjrDun", {4, 0, 0});
  ASSERT_NE(giant, nullptr);
  // The giant is listed by hand, bypassing the wave counters; they are read afterwards and must
  // come out of the swap unchanged.
  spm().guaiStructList.push_back({giant->ref(), GT::FengJuRen_dun});
  const int num = data().guaiNumWave, die = data().guaiDieNumWave;
  const size_t listed = spm().guaiStructList.size();
  // The old giant is named by its instance id; 900 and 321 are the full and the current life that
  // the new one takes over, so the swap does not heal it.
  spm().dunJuChange(giant->get<GuaiCtrl>()->instanceId(), {4, 0, 0}, 900, 321);
  step();
  EXPECT_EQ(count(GT::FengJuRen_dun), 0);
  EXPECT_EQ(count(GT::FengJuRen), 1);
  EXPECT_EQ(spm().guaiStructList.size(), listed);
  EXPECT_EQ(data().guaiNumWave, num);
  EXPECT_EQ(data().guaiDieNumWave, die);
  auto* gc = spm().guaiStructList.back().obj->get<GuaiCtrl>();
  EXPECT_EQ(gc->_life_begin, 900);
  EXPECT_EQ(gc->_life_now, 321);
}

// Saved levels beyond the tables are brought into range; lookups outside the
// seven skill levels read nothing rather than another skill's row.
TEST_F(Director, LevelsOutsideTheTablesAreClampedAndRefused) {
  using HT = GameData::HeroType;
  SingtonData& sd = data();
  const int maxLv = sd.getHeroMaxLv(HT::Qishi);
  ASSERT_EQ(maxLv, 200);
  struct Case { HT ht; int lv, s1, s2, s3; int wantLv, want1, want2, want3; };
  // Hero levels end up within 1 to 200 and skill levels within 1 to 7: 250 becomes 200, -40
  // becomes 1, skill level 8 becomes 7 and 0 becomes 1. The last case has skill levels in range,
  // and they must stay as they are.
  const Case cases[] = {
      {HT::Qishi, 250, 8, 1, 7, 200, 7, 1, 7},
      {HT::Dilong, -40, 0, -5, 2147483647, 1, 1, 1, 7},
      {HT::Fashi, 205, 3, 4, 5, 200, 3, 4, 5},
  };
  // All three heroes are filled before the single clamp call, so the test also shows that one call
  // handles more than one hero.
  for (const Case& c : cases) {
    SavedHeroMsg& s = sd.s_dataObj(c.ht);
    s.hero_lv = c.lv;
    s.skill_1_lv = c.s1;
    s.skill_2_lv = c.s2;
    s.skill_3_lv = c.s3;
  }
  sd.clampSavedLevels();
  for (const Case& c : cases) {
    const SavedHeroMsg& s = sd.s_dataObj(c.ht);
    EXPECT_EQ(s.hero_lv, c.wantLv) << int(c.ht);
    EXPECT_EQ(s.skill_1_lv, c.want1) << int(c.ht);
    EXPECT_EQ(s.skill_2_lv, c.want2) << int(c.ht);
    EXPECT_EQ(s.skill_3_lv, c.want3) << int(c.ht);
  }
  EXPECT_EQ(sd.getSkillData(HT::Qishi, 8, 0, "ID"), "");
  EXPECT_EQ(sd.getSkillData(HT::Qishi, 2147483647, 0, "ID"), "");
  // Level 7 is the last valid one and still finds its row, so the limit does not cut off the top
  // level.
  EXPECT_EQ(sd.getSkillData(HT::Qishi, 7, 0, "ID"), "1007");
  // Stats past the cap are those of the cap, never 0/0 life.
  sd.setHeroIns(200, HT::Qishi);
  const int hp200 = sd.dataObj(HT::Qishi).heroMsg.hp;
  for (int lv : {205, 210, 100000, -30}) {
    sd.setHeroIns(lv, HT::Qishi);
    EXPECT_EQ(sd.dataObj(HT::Qishi).heroMsg.hp, lv < 0 ? (sd.setHeroIns(1, HT::Qishi), sd.dataObj(HT::Qishi).heroMsg.hp) : hp200) << lv;
  }
  EXPECT_GT(hp200, 0);
}

// A round whose last wave is the shelled burrower (standing at the far side
// of the spawn band, outside the battle rectangle) is played to its end by the knight, walked
// to the monster by taps on the floor as a player would.
TEST_F(Director, ARoundEndingWithTheShelledBurrowerIsPlayedToItsEnd) {
  // Sets up the battle by hand because enter() takes just the text of the choice, and this test
  // has to start at wave 5. The tutorial flag therefore has to be cleared here too.
  data();
  setRow(100205, "51", "1", "0");
  data().s_dataObj(GameData::HeroType::Qishi).hero_lv = 60;
  data().mysaveData.ifTeach12 = false;  // no transfer prompt pausing the walk
  battle::BattleChoice c;
  std::string err;
  ASSERT_TRUE(battle::parseBattleChoice("1-2", c, err));
  c.wave = 5;
  ASSERT_TRUE(battle::prepareBattle(c, err)) << err;
  eng::world().loadScene(scenes::kBattleScene);
  step(2);
  ASSERT_EQ(count(GT::ZuandiGai), 1);
  // Where a placement or a knock-back could leave it: the far side of the spawn band.
  spm().guaiStructList[0].obj->setPosition({data().bornRect.x2, 0.5f, 0});
  int s = 0;
  // Up to 600 rounds of half a second, so the knight has 300 s of game time to win before the test
  // gives up.
  for (; s < 600 && spm().result() == BattleResult::none; ++s) {
    for (auto& g : spm().guaiStructList)
      if (auto* o = g.obj.get()) {
        // Aims 0.8 to the left of the first live monster, so the tap falls on the floor beside it.
        // The point is worked out again each round, as the monster may have moved.
        const eng::Vec3 p = eng::world().mainCamera()->worldToScreenPoint(o->position() + Vector3{-0.8f, 0, 0});
        eng::world().input().queueTap({p.x, p.y});
        break;
      }
    run(0.5f);
  }
  EXPECT_EQ(spm().result(), BattleResult::victory) << "wave " << data().nowWave;
  EXPECT_GT(s, 4);  // it took a walk and a fight
}
