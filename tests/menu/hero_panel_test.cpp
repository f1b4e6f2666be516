// The hero panel's smaller parts as a player meets them: the skill page's
// first-visit hint and level-up rings, the main skill of a hero not yet won,
// the relic ring, the attack-type icon, the advancement dialog's punch and
// the equipment info box.
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "engine/audio.h"
#include "menu/HeroEquip.h"
#include "menu/HeroPanel.h"
#include "menu/heroSkillMgr.h"
#include "menu_fixture.h"

namespace {
using HT = GameData::HeroType;
const std::string kBox = "Canvas/hero/box/";

class HeroPanelParts : public MenuWorld {
 protected:
  void SetUp() override {
    MenuWorld::SetUp();
    audio = std::make_shared<eng::SilentAudio>();
    eng::world().setAudioBackend(audio);
  }
  bool active(const std::string& p) {
    auto* o = at(p);
    return o && o->activeInHierarchy();
  }
  // Also finds hidden objects.
  eng::SceneObject* part(const std::string& p) { return at("Canvas/hero/box")->find(p); }
  int clicks(const std::string& clip) { return int(std::count(audio->played.begin(), audio->played.end(), clip)); }
  void openHeroes() {
    openMenu();
    press("Canvas/btnHero");
    ASSERT_TRUE(onScreen("Canvas/hero"));
  }
  std::shared_ptr<eng::SilentAudio> audio;
};

float dist(eng::Vec3 a, eng::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

TEST_F(HeroPanelParts, TheSkillHintShowsUntilTappedOnce) {
  sd().mysaveData.ifTchNe8 = true;
  openHeroes();
  press(kBox + "sk");
  ASSERT_TRUE(active(kBox + "heroSkills/tchSkShow"));
  ASSERT_TRUE(sd().flushSave());
  press(kBox + "heroSkills/tchSkShow");
  EXPECT_FALSE(active(kBox + "heroSkills/tchSkShow"));
  EXPECT_FALSE(sd().mysaveData.ifTchNe8);
  EXPECT_FALSE(sd().saveDirty());  // written in the step of the tap
  // A later visit (a new menu scene) starts without it.
  eng::resetWorld();
  scenes::registerAll(eng::world());
  openHeroes();
  press(kBox + "sk");
  EXPECT_FALSE(active(kBox + "heroSkills/tchSkShow"));
}

// Each raise lights the ring of its skill on the mark the new level fills.
TEST_F(HeroPanelParts, ASkillRaisePlaysItsRingOnTheMarkItLights) {
  SavedHeroMsg& q = sd().s_dataObj(HT::Qishi);
  q.skill_1_lv = 1, q.skill_2_lv = 3, q.skill_3_lv = 6;
  sd().mysaveData.setSkup(1000, true);
  sd().mysaveData.ifTchNe8 = false;
  openHeroes();
  press(kBox + "sk");
  struct Row { int skill, mark; } rows[] = {{1, 1}, {2, 3}, {3, 6}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.skill);
    const std::string row = kBox + "heroSkills/skill" + std::to_string(r.skill);
    press(row + "/btnUp");
    press(kBox + "showSure/btnSure");
    const std::string ring = row + "/upQuan" + std::to_string(r.skill);
    ASSERT_TRUE(active(ring));
    EXPECT_LT(dist(at(ring)->position(), at(row + "/q" + std::to_string(r.mark))->position()), 0.5f);
    steps(60);  // the one-shot clip ends and the ring goes
    EXPECT_FALSE(active(ring));
  }
  EXPECT_EQ(q.skill_3_lv, 7);
}

// A hero not yet won has its main skill raised with stones; its passives stay
// shut, and no red dot asks for the raise.
TEST_F(HeroPanelParts, TheMainSkillOfAHeroNotWonRises) {
  SavedHeroMsg& d = sd().s_dataObj(HT::Dilong);
  ASSERT_FALSE(d.unLock);
  sd().mysaveData.setSkup(100, true);
  sd().mysaveData.ifTchNe8 = false;
  openHeroes();
  press(kBox + "heroBtn_Dilong");
  press(kBox + "sk");
  EXPECT_EQ(text(kBox + "heroSkills/skill1/btnUp/not"), "10级解锁");
  press(kBox + "heroSkills/skill1/btnUp");
  EXPECT_FALSE(active(kBox + "showSure"));
  press(kBox + "heroSkills/skill3/btnUp");
  ASSERT_TRUE(active(kBox + "showSure"));
  ASSERT_TRUE(sd().flushSave());
  press(kBox + "showSure/btnSure");
  EXPECT_EQ(d.skill_3_lv, 2);
  EXPECT_EQ(sd().mysaveData.getSkup(), 70);
  EXPECT_FALSE(sd().saveDirty());
  EXPECT_FALSE(d.unLock);
  EXPECT_FALSE(sd().dataObj(HT::Dilong).heroMsg.ifSkUp);
  EXPECT_FALSE(active(kBox + "heroBtn_Dilong/tan"));
}

TEST_F(HeroPanelParts, ARelicRaisePlaysTheRingOnTheMarkItLights) {
  SavedHeroMsg& q = sd().s_dataObj(HT::Qishi);
  q.hero_lv = 40, q.sts_lv = 2;
  sd().mysaveData.crystlNum = 100000;
  openHeroes();
  press(kBox + "sts");
  press(kBox + "heroSTs/sts_BtnUp");
  press(kBox + "stsSure/btnSure");
  ASSERT_EQ(q.sts_lv, 3);
  ASSERT_TRUE(active(kBox + "heroSTs/upQuan1"));
  EXPECT_LT(dist(at(kBox + "heroSTs/upQuan1")->position(), at(kBox + "heroSTs/quan3")->position()), 0.5f);
  // The relic video pays nothing: a click, no level.
  press(kBox + "heroSTs/sts_BtnUp");
  const int before = clicks("effect_26");
  press(kBox + "stsSure/btnVideo");
  EXPECT_EQ(clicks("effect_26"), before + 1);
  EXPECT_EQ(q.sts_lv, 3);
}

TEST_F(HeroPanelParts, TheAttackIconFollowsTheHerosKind) {
  openHeroes();
  auto sprite = [&] { return at(GameData::uiPo_hero_ins_gLogo)->get<eng::Image>()->sprite; };
  ASSERT_NE(at(GameData::uiPo_hero_ins_gLogo), nullptr);
  struct Row { const char* btn; const std::string* icon; } rows[] = {
      {"heroBtn_Fashi", &GameData::uiPos_ins_IMG_mg}, {"heroBtn_Qishi", &GameData::uiPos_ins_IMG_wg},
      {"heroBtn_Tianlong", &GameData::uiPos_ins_IMG_mg}, {"heroBtn_Jujish", &GameData::uiPos_ins_IMG_wg}};
  for (const Row& r : rows) {
    press(kBox + r.btn);
    EXPECT_EQ(sprite(), *r.icon) << r.btn;
  }
}

TEST_F(HeroPanelParts, TheAdvancementDialogPunchesAndSettles) {
  SavedHeroMsg& q = sd().s_dataObj(HT::Qishi);
  q.hero_lv = 29, q.card_num = 50;
  openHeroes();
  press(kBox + "mid/up_btn_hero");
  ASSERT_EQ(q.hero_lv, 30);
  eng::SceneObject* d = at(kBox + "upJieShow");
  ASSERT_NE(d, nullptr);
  float most = 0;
  for (int i = 0; i < 10; ++i, steps(1)) most = std::max(most, std::abs(d->localScale.x - 1));
  EXPECT_GT(most, 0.02f);
  steps(20);
  EXPECT_NEAR(d->localScale.x, 1, 1e-3f);
}

// The slots' "?" buttons bring the info box to its place; another hero or
// another tab sends it away, and its own button closes it with the equip sound.
TEST_F(HeroPanelParts, TheEquipmentInfoBoxOpensAndGoes) {
  openHeroes();
  HeroEquip* eq = part("heroEquips")->get<HeroEquip>();
  ASSERT_FALSE(eq->eqInfoShown());
  struct Row { const char* button; const char* then; } rows[] = {
      {"infoEq_btn_jian", "heroBtn_Fashi"}, {"infoEq_btn_kai", "sk"}, {"infoEq_btn_jie", "eq_info/btnOk"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.button);
    if (!active(kBox + "heroEquips")) press(kBox + "zb");
    const int taps = clicks("effect_25");
    press(kBox + std::string("heroEquips/") + r.button);
    EXPECT_TRUE(eq->eqInfoShown());
    EXPECT_EQ(clicks("effect_25"), taps + 1);
    EXPECT_TRUE(at("Canvas")->screenRect().contains(eq->eq_info->screenRect().center()));
    const int equips = clicks("effect_46");
    press(kBox + r.then);
    EXPECT_FALSE(eq->eqInfoShown());
    EXPECT_EQ(clicks("effect_46"), equips + (std::string(r.then) == "eq_info/btnOk" ? 1 : 0));
  }
}

// The skill page's confirm and info popups, and the relic confirm, go when
// their page is left or another hero is shown: none stays over the next page.
TEST_F(HeroPanelParts, PagePopupsCloseWhenTheTabOrTheHeroChanges) {
  sd().mysaveData.setSkup(1000, true);
  sd().mysaveData.ifTchNe8 = false;
  SavedHeroMsg& q = sd().s_dataObj(HT::Qishi);
  q.hero_lv = 40;
  sd().mysaveData.crystlNum = 100000;
  const int levels = q.skill_1_lv + q.skill_2_lv + q.skill_3_lv, relic = q.sts_lv;
  openHeroes();
  struct Row { const char* tab; const char* opener; const char* popup; const char* then; } rows[] = {
      {"sk", "heroSkills/skill1/btnUp", "showSure", "sts"},
      {"sk", "heroSkills/skill3/btnUp", "showSure", "zb"},
      {"sk", "heroSkills/skill2/btnUp", "showSure", "heroBtn_Fashi"},
      {"sk", "heroSkills/skill1/logo", "showInfo", "sts"},
      {"sk", "heroSkills/skill2/logo", "showInfo", "heroBtn_Fashi"},
      {"sts", "heroSTs/sts_BtnUp", "stsSure", "sk"},
  };
  // A tab's button shows only while another tab is open.
  auto toTab = [&](const char* t) {
    if (at(kBox + t)) press(kBox + t);
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.opener) + " then " + r.then);
    press(kBox + "heroBtn_Qishi");
    toTab(r.tab);
    press(kBox + r.opener);
    ASSERT_TRUE(active(kBox + r.popup));
    press(kBox + r.then);
    EXPECT_FALSE(active(kBox + r.popup));
    // Back on the page, the popup is not waiting there either.
    press(kBox + "heroBtn_Qishi");
    toTab(r.tab);
    EXPECT_FALSE(active(kBox + r.popup));
  }
  // No confirm was taken.
  EXPECT_EQ(q.skill_1_lv + q.skill_2_lv + q.skill_3_lv, levels);
  EXPECT_EQ(q.sts_lv, relic);
}
