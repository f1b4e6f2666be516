// Enum values are the save format and texts are looked up by exact name, so
// a slip in either breaks old saves or missing sprites silently.
#include <gtest/gtest.h>

#include "data/GameData.h"

using GD = GameData;

TEST(GameDataVocabulary, EnumValuesAreTheSaveFormat) {
  EXPECT_EQ(int(GD::HeroType::Fashi), 10);
  EXPECT_EQ(int(GD::HeroType::Card_tower), 22);
  EXPECT_EQ(int(GD::GuaiType::BossZuandi), 46);
  EXPECT_EQ(int(GD::GuaiType::FengJuRen_dun), 31);
  EXPECT_EQ(int(GD::GuaiType::SishenGu), 40);
  EXPECT_EQ(int(GD::QishiState::Idle), 11);
  EXPECT_EQ(int(GD::QishiState::WT_Death), 38);
  EXPECT_EQ(int(GD::GuaiState::BeCtrled), 30);
  EXPECT_EQ(int(GD::GuaiState::NULL_), 31);
  EXPECT_EQ(int(GD::TowerType::liannu), 2);
  EXPECT_EQ(int(GD::InsAboat::Null), 9);
  EXPECT_EQ(int(GD::scType::st_230), 6);
  EXPECT_EQ(int(GD::EasyLv::diyu), 2);
  EXPECT_EQ(int(GD::RoundMod::singHero), 5);
}

TEST(GameDataVocabulary, TextsKeepTheirExactForm) {
  EXPECT_EQ(GD::zd_eq_ifSuit, GD::zd_eq_suit);
  EXPECT_EQ(GD::heroTagDilong, "DiLong");
  EXPECT_EQ(GD::heroTagTiejuren, "TieJuren");
  // The attack-type icon is found by this path: it follows the hero panel's layout.
  EXPECT_EQ(GD::uiPo_hero_ins_gLogo, "Canvas/hero/box/heroIns/gong");
  EXPECT_EQ(GD::cry_red_off, "选关界面/肉鸽模式底座水晶 _已过关");
  EXPECT_EQ(GD::techNe15.substr(0, 1), " ");
  EXPECT_EQ(GD::techNe15.size() - GD::techNe15.find_last_not_of(' ') - 1, 12u);
  EXPECT_EQ(GD::techNe8.back(), ' ');
  EXPECT_EQ(GD::uiPos_eq_tjr_jian, "图标/装备图标/铁巨人/斩铁剑");
  EXPECT_EQ(GD::suitXiuluo.size(), 5u);
  EXPECT_EQ(GD::tzNames.back(), "无尽深渊");
  GD::Create();
  EXPECT_EQ(GD::qishHBM.buyOfZuan, 4);
}
