// The director's wave flow, the spawner, monster set-up and summons.
#include <algorithm>
#include <cmath>

#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/effects/cam_shake.h"
#include "battle_fixture.h"
#include "data/CommonSet.h"
#include "enemies/GuaiCtrl.h"

using GT = GameData::GuaiType;

namespace {
class Director : public BattleWorld {
 protected:
  SpawnManager& spm() { return *battle::spawnMgr(); }
  void setRow(int id, const std::string& monster, const std::string& amount, const std::string& delay) {
    auto& t = data().roundCfgDic.columns;
    const std::string r = std::to_string(id);
    t["monster"][r] = monster;
    t["amount"][r] = amount;
    t["delay"][r] = delay;
    t["zhenType"][r] = "1";
    t["waveTotle"][r] = "5";
  }
  int count(GT gt) {
    return int(std::count_if(spm().guaiStructList.begin(), spm().guaiStructList.end(),
                             [&](auto& g) { return g.guiaType == gt && g.obj; }));
  }
  void killFirst() {
    auto* o = spm().guaiStructList.front().obj.get();
    spm().removeDeathGuai(o);
    o->destroy();
  }
  bool buttonShown() { return eng::world().find("Canvas/PanelTop/ButtonNX") != nullptr; }
};
}  // namespace

TEST_F(Director, ButtonShowsWhenHalfTheWaveIsDead) {
  struct Case { int n, showsAtKill; };
  for (Case c : {Case{1, 1}, Case{6, 3}, Case{7, 4}}) {
    SCOPED_TRACE(c.n);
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
    if (c.n == 1) {
      EXPECT_EQ(data().nowWave, 2) << "empty field calls the next wave at once";
    } else {
      EXPECT_TRUE(buttonShown());
      for (int k = c.showsAtKill; k < c.n; ++k) killFirst();
      EXPECT_EQ(data().nowWave, 2) << "the field emptied";
    }
  }
}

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
  data().nowWave = data().allWave;
  while (!spm().guaiStructList.empty()) killFirst();
  ASSERT_EQ(spm().result(), BattleResult::victory);
  spm().OnClickNX();  // re-entered: no second victory
  auto* cs = battle::shake();
  run(0.38f);
  EXPECT_EQ(cs->ii, 0);
  run(0.04f);
  EXPECT_EQ(cs->ii, 1);
  EXPECT_TRUE(spm().victoryPending());
  run(3.0f);
  EXPECT_FALSE(spm().victoryPending());
  EXPECT_EQ(cs->ii, 1);
  EXPECT_FALSE(spm().latchResult(BattleResult::defeat));
}

TEST_F(Director, PendingGroupHoldsTheVictory) {
  data();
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
  EXPECT_EQ(data().guaiNumWave, 9);
  EXPECT_EQ(data().guaiDieNumWave, 0);
  EXPECT_EQ(count(GT::SlameHg), 3);
  const int xiao = count(GT::SlameHg_xiao);
  run(4.9f);
  EXPECT_EQ(count(GT::SlameHg_xiao), xiao);
  run(0.2f);
  EXPECT_EQ(count(GT::SlameHg_xiao), xiao + 4);
}

TEST_F(Director, BadRowStartsNoWave) {
  data();
  setRow(100201, "1\\x", "3\\4", "0\\5");
  enter("1-2");
  EXPECT_TRUE(spm().guaiStructList.empty());
  EXPECT_TRUE(spm().guaiCfgLs.empty());
  setRow(100201, "1\\1", "3", "0\\5");
  EXPECT_FALSE(spm().initGuaiList(1, 2, 1));
}

TEST_F(Director, GroupWithoutTemplateCountsNothing) {
  data();
  setRow(100201, "4\\1", "3\\2", "0\\0");  // id 4 has no template
  enter("1-2");
  EXPECT_EQ(data().guaiNumWave, 2);
  EXPECT_EQ(spm().guaiStructList.size(), 2u);
}

TEST_F(Director, LineOfOneAndOfSeven) {
  enter("1-2");
  const FatRect br = data().bornRect;
  const float b = (br.y2 - br.y1) * 0.1f;
  ASSERT_NEAR(b, 0.62f, 1e-5);
  for (int trial = 0; trial < 10; ++trial) {
    spm().guaiStructList.clear();
    spm().createEnyms(1, 1, 1, 0);
    auto* o = spm().guaiStructList.back().obj.get();
    const float y = o->position().y, x = o->position().x;
    EXPECT_FLOAT_EQ(x, br.x1);
    bool onSlot = false;
    for (float py : {-0.1f, 0.086f, 0.272f})
      for (float off : {0.f, -1.364f, 1.364f}) onSlot |= std::fabs(y - (py + off)) < 1e-4f;
    EXPECT_TRUE(onSlot) << y;
  }
  spm().guaiStructList.clear();
  spm().createEnyms(1, 7, 1, 0);
  std::vector<float> ys;
  for (auto& g : spm().guaiStructList) ys.push_back(g.obj->position().y);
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
  for (int i = 0; i < 40 && placed.size() < 6; ++i) {
    for (size_t k = placed.size(); k < spm().guaiStructList.size(); ++k)
      placed.push_back(spm().guaiStructList[k].obj->position());
    step();
  }
  ASSERT_EQ(placed.size(), 6u);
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
  spm().guaiStructList.push_back({giant->ref(), GT::FengJuRen_dun});
  const int num = data().guaiNumWave, die = data().guaiDieNumWave;
  const size_t listed = spm().guaiStructList.size();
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
