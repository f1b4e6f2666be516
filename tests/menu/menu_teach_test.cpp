// The hero panel's tutorial chain on a save just back from the first battle:
// the gold top-up, the level-up, the granted equipment put on, the flag saved.
#include "menu/UISetting.h"
#include "menu_fixture.h"
#include "data/CommonSet.h"
#include "tutorial/PanelNew3.h"

namespace {

class MenuTeach : public MenuWorld {
 protected:
  bool active(const std::string& path) {
    auto* o = at(path);
    return o && o->activeInHierarchy();
  }
  template <class P>
  bool typedTo(const std::string& path, int stepWanted, int n = 600) {
    for (int i = 0; i < n; ++i) {
      if (at(path)->get<P>()->step == stepWanted) return true;
      steps(1);
    }
    return false;
  }
};

TEST_F(MenuTeach, TheHeroPanelChainLevelsUpAndEquipsOnce) {
  struct Case {
    int gold, before;  // gold in the save, gold when the level-up is pressed
  };
  for (const Case c : {Case{499, 999}, Case{500, 500}}) {
    SCOPED_TRACE(c.gold);
    TearDown();
    SetUp();
    sd().mysaveData.setGold(c.gold, true);
    sd().mysaveData.ifTchNe3 = true;
    openMenu();
    at("Canvas")->get<UISetting>()->mainHeroClick();
    steps(1);
    const std::string p3 = "Canvas/hero/box/tchNe3_2";
    auto* ui = at("Canvas")->get<UISetting>();
    ASSERT_TRUE(ui->tchNe3_2) << "no hero-panel tutorial object " << (ui->hero ? "hero " : "-") << (ui->hero && ui->hero->find("box") ? "box " : "-")
                              << (at("Canvas")->find("hero/box/tchNe3_2") ? "t" : "-");
    ASSERT_TRUE(active(p3)) << ui->tchNe3_2->path() << " self " << ui->tchNe3_2->activeSelf();
    EXPECT_EQ(sd().mysaveData.getGold(), c.before);
    const int equip = CommonSet::getEquipSata(1);
    const int level = sd().s_dataObj(GameData::HeroType::Qishi).hero_lv;
    press(p3 + "/quan");  // still typing: the tap reaches the level-up button under the ring
    EXPECT_TRUE(active(p3));
    EXPECT_EQ(sd().s_dataObj(GameData::HeroType::Qishi).hero_lv, level + 1);
    ASSERT_TRUE(typedTo<PanelNew3>(p3, 2));
    press(p3 + "/quan");
    EXPECT_FALSE(active(p3));
    EXPECT_EQ(sd().s_dataObj(GameData::HeroType::Qishi).hero_lv, level + 2);  // the ring's own level-up
    EXPECT_LT(sd().mysaveData.getGold(), c.before);  // the level-ups paid
    const std::string p33 = "Canvas/hero/box/tchNe3_3";
    ASSERT_TRUE(active(p33));
    ASSERT_TRUE(typedTo<PanelNew3_3>(p33, 2));
    press(p33 + "/quan");
    EXPECT_FALSE(sd().mysaveData.ifTchNe3);
    EXPECT_EQ(CommonSet::getEquipSata(1), equip);  // granted, then put on
    ASSERT_TRUE(typedTo<PanelNew3_3>(p33, 5));
    steps(int(2.6f / 0.02f));
    EXPECT_FALSE(active(p33));
  }
}

}  // namespace
