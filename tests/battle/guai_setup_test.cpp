// Monster set-up by kind: the kind table and the stat formula.
#include "battle_fixture.h"
#include "data/CommonSet.h"
#include "enemies/GuaiCtrl.h"

using GT = GameData::GuaiType;

namespace {
class GuaiSetup : public BattleWorld {
 protected:
  // The monster is a bare object with only this component. Callers run initSetByType straight
  // away, with no frame stepped in between.
  GuaiCtrl* make() {
    auto* o = eng::world().create("m");
    return o->add<GuaiCtrl>();
  }
  // Cells are text, addressed by column and then by row, where the row is the kind's numeric id.
  // The speed of 50 written here is what StatFormula expects to come out as 1.0.
  void stats(GT gt, const std::string& hp, const std::string& atk, const std::string& drop) {
    auto& t = data().guaiDataDic.columns;
    const std::string r = std::to_string(CommonSet::getIdByGT(gt));
    t["hp"][r] = hp;
    t["atk"][r] = atk;
    t["drop"][r] = drop;
    t["isMagic"][r] = "0";
    t["speed"][r] = "50";
  }
  // The row is scene * 1000 + round, so scene 1, round 2 writes row 1002. It follows the current
  // scene and round, so those must be set before the call.
  void factors(const std::string& hp, const std::string& atk) {
    auto& t = data().roundDataDic.columns;
    const std::string r = std::to_string(data().sceneNum * 1000 + data().roundNum);
    t["hp_add"][r] = hp;
    t["atk_add"][r] = atk;
  }
};
}  // namespace

TEST_F(GuaiSetup, KindTable) {
  struct Case {
    GT gt;
    const char *idle, *attack;
    float range, search, cd;
    int gong;
    bool down;
    float barX, barY;
  };
  const Case cases[] = {
      {GT::SlameHg, "待机和移动", "攻击", 1.3f, 4.5f, 1, 1, false, 0.5f, 0.3f},
      {GT::SlameHg_big, "待机和移动", "攻击", 1.7f, 4.5f, 0.5f, 1, false, 0.5f, 0.3f},
      {GT::BianfuShi, "待机", "爆炸", 1.4f, 4.5f, 1, 4, false, 0.4f, 0.4f},
      {GT::RedChao, "待机", "召唤", 14.1f, 14.5f, 1, 5, false, 0.7f, 0.6f},
      {GT::Zuandi, "待机", "攻击", 1.5f, 4.5f, 0.5f, 9, true, 0.8f, 0.5f},
      {GT::BossZuandi, "待机", "攻击", 1.6f, 6.5f, 1, 8, true, 0.4f, 0.4f},
      {GT::SlameLan, "待机", "攻击", 1.4f, 4.5f, 1, 1, false, 0.5f, 0.5f},      // default row
      {GT::SlameLv_sup, "待机", "攻击", 1.4f, 4.5f, 1, 1, false, 0.5f, 0.5f},   // default, not the sup row
      {GT::BossSlm, "待机", "攻击", 1.4f, 4.5f, 1, 1, false, 0.5f, 0.5f},
  };
  // One battle serves all the cases, and each case gets a new monster, so nothing carries over
  // from the kind before.
  enter("1-2");
  for (auto& c : cases) {
    SCOPED_TRACE(int(c.gt));
    GuaiCtrl* g = make();
    g->initSetByType(c.gt);
    EXPECT_EQ(g->aniType_idle, c.idle);
    EXPECT_EQ(g->aniType_attack, c.attack);
    EXPECT_FLOAT_EQ(g->attackRange, c.range);
    EXPECT_FLOAT_EQ(g->searchRange, c.search);
    EXPECT_FLOAT_EQ(g->attackCd, c.cd);
    EXPECT_EQ(g->_gongType, c.gong);
    EXPECT_EQ(g->ifDown, c.down);
    EXPECT_FLOAT_EQ(g->xueCao_per, c.barX);
    EXPECT_FLOAT_EQ(g->xueCao_per_y, c.barY);
  }
}

TEST_F(GuaiSetup, StatFormula) {
  using EL = GameData::EasyLv;
  // At base 100 life and 10 attack with factors of 1, hard gives 300 and 20, and diyu gives 580
  // and 34. In fangxian the price is halved and rounded down: 7 gives 3, and 1 gives 0. With
  // factor 0.7 and base 10, life is cut down to 6, while the same product in float rounds to 7 for
  // the attack.
  struct Case {
    EL degree;
    GameData::RoundMod mode;
    const char *hpAdd, *atkAdd;
    const char *hp, *atk, *drop;
    double life;
    int gong, price;
  };
  using RM = GameData::RoundMod;
  const Case cases[] = {
      {EL::diyu, RM::basic, "1", "1", "100", "10", "7", 580, 34, 7},
      {EL::hard, RM::basic, "1", "1", "100", "10", "7", 300, 20, 7},
      {EL::com, RM::fangxian, "1", "1", "100", "10", "7", 100, 10, 3},
      {EL::com, RM::fangxian, "1", "1", "100", "10", "1", 100, 10, 0},
      {EL::com, RM::basic, "", "0", "100", "10", "1", 100, 10, 1},  // empty or zero factors read as 1
      {EL::com, RM::basic, "1.1", "1.1", "10", "10", "1", 11, 11, 1},
      {EL::com, RM::basic, "0.7", "0.7", "10", "10", "1", 6, 7, 1},  // life in double: 6.99999988
  };
  enter("1-2");
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.hpAdd) + " " + c.hp);
    // Difficulty, mode and both table rows must be written before initSetByType, which works the
    // stats out from them.
    data().degree = c.degree;
    data().roundMod = c.mode;
    factors(c.hpAdd, c.atkAdd);
    stats(GT::SlameHg, c.hp, c.atk, c.drop);
    GuaiCtrl* g = make();
    g->initSetByType(GT::SlameHg);
    // Compared exactly, as life has already been cut to a whole number. Current life must equal
    // the starting life, so a monster begins at full health.
    EXPECT_EQ(g->_life_begin, c.life);
    EXPECT_EQ(g->_life_now, c.life);
    EXPECT_EQ(g->herGong, c.gong);
    EXPECT_EQ(g->priceZhao, c.price);
    // Speed stays the same in every case: difficulty, mode and the round's factors do not touch
    // it.
    EXPECT_FLOAT_EQ(g->speed, 1.0f);
  }
}
