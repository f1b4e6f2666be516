#include "tables_env.h"

namespace {

using HT = GameData::HeroType;

class HeroStats : public TablesTest {
 protected:
  const HeroData& recompute(HT ht, int lv, int jian = 0, int kai = 0, int jie = 0) {
    SavedHeroMsg& s = sd.s_dataObj(ht);
    s.hero_lv = lv;
    s.jian_id = jian;
    s.kai_id = kai;
    s.jie_id = jie;
    sd.hesuanHero(ht);
    return sd.dataObj(ht);
  }
};

// Knight rows: band b has hp 100+1000b (+10+10b a level), atk 20+100b (+2+b),
// def 8+50b (+1+b), mag_def 6+50b (+1+b), star_hp_add 500b, star_atk_add 60b.
TEST_F(HeroStats, KnightAcrossTheFirstBands) {
  struct Case { int lv; int hp, gong, wf, mf, hpAdd, stUpHp, stUpGong, upGold, upCard; };
  const Case cases[] = {
      {1, 100, 20, 8, 6, 10, 500, 60, 100, 50},
      {2, 120, 24, 10, 8, 10, 500, 60, 200, 50},  // level 2 already has two increments
      {29, 390, 78, 37, 35, 10, 500, 60, 2900, 50},
      {30, 1100, 120, 58, 56, 20, 1000, 120, 3000, 50},
      {31, 1120, 123, 60, 58, 20, 1000, 120, 3100, 70},
  };
  for (const Case& c : cases) {
    const HeroData::HeroMsg& m = recompute(HT::Qishi, c.lv).heroMsg;
    EXPECT_EQ(m.hp, c.hp) << "level " << c.lv;
    EXPECT_EQ(m.gong, c.gong) << "level " << c.lv;
    EXPECT_EQ(m.wuFang, c.wf) << "level " << c.lv;
    EXPECT_EQ(m.moFang, c.mf) << "level " << c.lv;
    EXPECT_EQ(m.hp_add, c.hpAdd) << "level " << c.lv;
    EXPECT_EQ(m.stUp_hp, c.stUpHp) << "level " << c.lv;
    EXPECT_EQ(m.stUp_gong, c.stUpGong) << "level " << c.lv;
    EXPECT_EQ(m.upGold, c.upGold) << "level " << c.lv;
    EXPECT_EQ(m.upCard, c.upCard) << "level " << c.lv;
  }
}

TEST_F(HeroStats, FirstRowValuesAndKindFlags) {
  const HeroData::HeroMsg& qs = recompute(HT::Qishi, 45).heroMsg;
  EXPECT_TRUE(qs.ifWugong);
  EXPECT_EQ(qs.getCard, 0);
  EXPECT_EQ(qs.foucusMax, 2);  // from the level-1 row, not the band's 9
  EXPECT_EQ(qs.baoji, 5);
  EXPECT_EQ(qs.atkspeed, "1.2");
  EXPECT_FALSE(qs.ifGoAir);

  const HeroData::HeroMsg& fs = recompute(HT::Fashi, 1).heroMsg;
  EXPECT_FALSE(fs.ifWugong);
  EXPECT_EQ(fs.gong, 30);      // "mag", not "atk"
  EXPECT_EQ(fs.gong_add, 3);
  EXPECT_EQ(fs.stUp_gong, 70);  // "star_mag_add" of the next row
  EXPECT_TRUE(fs.ifGoAir);
}

TEST_F(HeroStats, BandStartsUpToLevel180) {
  EXPECT_EQ(sd.getHeroIns(180, HT::Qishi, GameData::zd_life, GameData::zd_life_add), 6100);
  EXPECT_EQ(sd.getHeroIns(181, HT::Qishi, GameData::zd_life, GameData::zd_life_add), 6170);
}

TEST_F(HeroStats, EquipmentAndSuits) {
  struct Case { const char* what; int jian, kai, jie; bool suit; int gong, wf, mf, hp; };
  // Knight level 1: gong 20, def 8, mag_def 6, hp 100. Pieces: 33 sword +50,
  // 51 armour +30/+20, 68 ring +200 (all xiuluo), 9 miyin sword +7.
  const Case cases[] = {
      {"full xiuluo: +20% attack, +33% hp of base plus pieces", 33, 51, 68, true, 20 + 50 + 14, 38, 26, 100 + 200 + 99},
      {"mixed suits give no bonus", 9, 51, 68, false, 27, 38, 26, 300},
      {"an empty slot gives no bonus", 33, 51, 0, false, 70, 38, 26, 100},
      {"a ring in the weapon slot gives attack", 68, 0, 0, false, 220, 8, 6, 100},
      {"nothing equipped", 0, 0, 0, false, 20, 8, 6, 100},
  };
  for (const Case& c : cases) {
    for (int twice = 0; twice < 2; ++twice) {  // totals are rebuilt, not accumulated
      const HeroData& d = recompute(HT::Qishi, 1, c.jian, c.kai, c.jie);
      EXPECT_EQ(d.equipMsg.ifSuit, c.suit) << c.what;
      EXPECT_EQ(d.heroMsg.gong, c.gong) << c.what;
      EXPECT_EQ(d.heroMsg.wuFang, c.wf) << c.what;
      EXPECT_EQ(d.heroMsg.moFang, c.mf) << c.what;
      EXPECT_EQ(d.heroMsg.hp, c.hp) << c.what;
      EXPECT_EQ(d.baseIns.gong, 20) << c.what;
    }
  }
}

TEST_F(HeroStats, KindsWithoutRecordsFallBackToTheKnight) {
  EXPECT_EQ(&sd.dataObj(HT::Xiaolong), &sd.data_qs);
  EXPECT_EQ(&sd.s_dataObj(HT::Bing_jian), &sd.mysaveData.qishiMsg);
  EXPECT_EQ(sd.getHeroLv(HT::Xiaolong), 1);
}

TEST_F(HeroStats, StarsByLevel) {
  const std::pair<int, int> cases[] = {{1, 0}, {29, 0}, {30, 1}, {59, 1}, {149, 4}, {179, 5}, {180, 6}, {200, 6}};
  for (auto [lv, star] : cases) {
    sd.s_dataObj(HT::Dilong).hero_lv = lv;
    EXPECT_EQ(sd.getHeroStar(HT::Dilong), star) << lv;
  }
}

// The knight has eight rows (levels to 209) but level-up gold to 60; the mage
// has three rows, so its next advancement runs out after 59.
TEST_F(HeroStats, HighestLevelTheTablesCover) {
  EXPECT_EQ(sd.getHeroMaxLv(HT::Qishi), 60);
  EXPECT_EQ(sd.getHeroMaxLv(HT::Fashi), 59);
  EXPECT_EQ(sd.getHeroMaxLv(HT::Xiaolong), 60);
  EXPECT_EQ(sd.getHeroMaxLv(HT::Dilong), 0);  // no rows in this fixture
}

}  // namespace
