// What the menu shows of its states: counts drawn as one text, locks that hide
// the slot under them, the hero shown and the heroes in the team marked, the
// empty unit chooser's hint.
#include <gtest/gtest.h>

#include <functional>

#include "data/GameData.h"
#include "menu/SelBuidMgr.h"
#include "menu/WarConfig.h"
#include "menu_fixture.h"

using HT = GameData::HeroType;

namespace {
const std::string kWar = "Canvas/warCfg";

class MenuLooks : public MenuWorld {
 protected:
  bool active(const std::string& p) {
    auto* o = at(p);
    return o && o->activeInHierarchy();
  }
  // The text drawn on an object (a disabled Text is kept for its value only).
  std::string drawn(const std::string& p) {
    auto* o = at(p);
    auto* t = o ? o->get<eng::Text>() : nullptr;
    return t && t->enabled() && o->activeInHierarchy() ? t->text : "<not drawn>";
  }
  // Every text the screen draws under `root`.
  std::vector<std::string> drawnTexts(eng::SceneObject* root) {
    std::vector<std::string> out;
    std::function<void(eng::SceneObject*)> walk = [&](eng::SceneObject* o) {
      if (!o->activeSelf()) return;
      if (auto* t = o->get<eng::Text>(); t && t->enabled() && !t->text.empty()) out.push_back(t->text);
      for (auto* c : o->children()) walk(c);
    };
    walk(root);
    return out;
  }
  void openRound(int rd) {
    sd().mysaveData.ifTeachCfgHero = false;
    openMenu();
    press("Canvas/scene_btn_1");
    press("Canvas/jiemian/scrol_sc1/rdAll_sc1/rd" + std::to_string(rd));
    ASSERT_TRUE(onScreen(kWar));
  }
};
}  // namespace

TEST_F(MenuLooks, CountsAreDrawnAsOneText) {
  sd().mysaveData.unlock_sc1_lv1 = 4;
  openMenu();
  struct Case { const char* path; const char* reads; };
  const Case lobby[] = {{"Canvas/scene_btn_1/count", "5 / 25"}, {"Canvas/scene_btn_2/count", "0 / 35"}};
  for (const Case& c : lobby) EXPECT_EQ(drawn(c.path), c.reads) << c.path;
  press("Canvas/btnHero");
  EXPECT_EQ(drawn("Canvas/hero/box/mid/mid_card_count").substr(0, 4), "0 / ");
  press("Canvas/hero/box/btnClose");
  press("Canvas/btnRenwu");
  EXPECT_EQ(drawn("Canvas/renwu/box/list/content/job1/row/count").find(" / ") != std::string::npos, true);
  // No screen draws a count's pieces apart: no lone slash, no open bracket
  // waiting for its number.
  for (const char* screen : {"Canvas/renwu", "Canvas/hero", "Canvas/chengjiu", "Canvas/zhuzao"}) {
    for (const std::string& s : drawnTexts(at(screen))) {
      EXPECT_NE(s, "/") << screen;
      EXPECT_NE(s.rfind("/ ", 0), 0u) << screen << ": \"" << s << "\"";
      EXPECT_FALSE(s.size() >= 3 && s.compare(s.size() - 3, 3, "：") == 0 && s.find("（") != std::string::npos)
          << screen << ": \"" << s << "\"";
    }
  }
}

TEST_F(MenuLooks, LocksHideTheSlotsUnderThem) {
  auto& s = sd().mysaveData;
  s.unlock_sc1_lv1 = 3;
  s.lsHandCardCfg = {1};
  openRound(2);
  // Each lock over a round slot is an opaque picture at least as large as the slot.
  const char* slots[][2] = {{"box/wtHero2", "box/lockHero2"}, {"box/wtHero3", "box/lockHero3"},
                            {"box/selCard/card2", "box/selCard/lockCard2"}, {"box/selCard/card3", "box/selCard/lockCard3"},
                            {"box/selCard/card8", "box/selCard/lockCard8"}};
  int locked = 0;
  for (auto& p : slots) {
    if (!active(kWar + "/" + p[1])) continue;
    ++locked;
    auto* lock = at(kWar + "/" + p[1]);
    auto* img = lock->get<eng::Image>();
    EXPECT_FALSE(img->sprite.empty()) << p[1] << ": a picture, not a see-through veil";
    EXPECT_GE(img->color.a, 1.0f) << p[1];
    auto* under = at(kWar)->find(p[0]);  // the slot, shown or not
    ASSERT_NE(under, nullptr) << p[0];
    const eng::Rect slot = under->screenRect(), cover = lock->screenRect();
    EXPECT_LE(cover.x, slot.x + 0.5f);
    EXPECT_GE(cover.x + cover.w, slot.x + slot.w - 0.5f);
  }
  EXPECT_GE(locked, 4);  // both hero slots past the knight and the card slots past the hand
}

TEST_F(MenuLooks, TheHeroShownAndTheTeamAreMarked) {
  auto& s = sd().mysaveData;
  s.unlock_sc1_lv1 = 3;
  s.lsUnlockHero = {HT::Qishi, HT::Fashi, HT::Dilong};
  s.lsHandHeroCfg = {HT::Qishi, HT::Fashi, HT::Nobody};
  openMenu();
  press("Canvas/btnHero");
  const std::string list = "Canvas/hero/box/heroBtn_";
  for (const char* pick : {"Dilong", "Fashi", "Qishi"}) {
    press(list + pick);
    for (const char* b : {"Qishi", "Dilong", "Fashi", "Tianlong"})
      EXPECT_EQ(active(list + b + "/kuang"), std::string(b) == pick) << "showing " << pick << ", frame on " << b;
  }
  press("Canvas/hero/box/btnClose");
  press("Canvas/scene_btn_1");
  s.ifTeachCfgHero = false;  // round 2's tutorial overlay is tested on its own
  press("Canvas/jiemian/scrol_sc1/rdAll_sc1/rd3");
  ASSERT_TRUE(onScreen(kWar));
  at(kWar)->get<WarConfig>()->cl_pos_hero(1);
  steps(1);
  ASSERT_TRUE(active(kWar + "/showHero"));
  // The pool's order is the panel's: find each hero's entry by its kind.
  for (size_t k = 0; k < WarConfig::kPool.size(); ++k) {
    const HT t = WarConfig::kPool[k];
    const bool inTeam = t == HT::Qishi || t == HT::Fashi;
    EXPECT_EQ(active(kWar + "/showHero/box/pool" + std::to_string(k + 1) + "/inTeam"), inTeam) << int(t);
  }
}

TEST_F(MenuLooks, AnEmptyUnitChooserSaysWhereUnitsComeFrom) {
  auto& s = sd().mysaveData;
  s.unlock_sc1_lv1 = 5;
  openRound(4);
  auto* mgr = at(kWar + "/box/selBuid")->get<SelBuidMgr>();
  ASSERT_NE(mgr, nullptr);
  mgr->clPosBuid(1);  // nothing in stock on a new save
  steps(1);
  ASSERT_TRUE(active(kWar + "/showBuid"));
  int entries = 0;
  for (const auto& e : mgr->lsBuids) entries += e && e->activeSelf();
  EXPECT_EQ(entries, 0);
  EXPECT_TRUE(active(kWar + "/showBuid/box/empty"));
}

namespace {
bool overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool within(const eng::Rect& in, const eng::Rect& out) {
  return in.x >= out.x - 0.5f && in.y >= out.y - 0.5f && in.x + in.w <= out.x + out.w + 0.5f &&
         in.y + in.h <= out.y + out.h + 0.5f;
}
}  // namespace

// A mark over a control leaves the control's own words and picture whole:
// the "not obtained" strip under a hero's name, the lock over a pool entry.
TEST_F(MenuLooks, MarksLeaveWhatTheyMarkWhole) {
  auto& s = sd().mysaveData;
  s.unlock_sc1_lv1 = 3;
  s.lsUnlockHero = {HT::Qishi};
  s.lsHandHeroCfg = {HT::Qishi, HT::Nobody, HT::Nobody};
  openMenu();
  press("Canvas/btnHero");
  int strips = 0;
  for (const char* h : {"Qishi", "Dilong", "Tianlong", "Guiwu", "Tiejuren", "Jujish", "Fashi", "Zhongj", "Yuangu",
                        "Cike"}) {
    const std::string b = "Canvas/hero/box/heroBtn_" + std::string(h);
    ASSERT_NE(at(b), nullptr) << b;
    const eng::Rect button = at(b)->screenRect(), name = at(b + "/Text")->screenRect(),
                    face = at(b + "/logo")->screenRect();
    EXPECT_TRUE(within(name, button) && within(face, button)) << b;
    EXPECT_FALSE(overlap(name, face)) << b;
    if (!active(b + "/getMark")) continue;
    ++strips;
    const eng::Rect strip = at(b + "/getMark")->screenRect();
    EXPECT_TRUE(within(strip, button)) << b;
    EXPECT_FALSE(overlap(strip, name)) << b << ": the strip cuts the name";
  }
  EXPECT_EQ(strips, 9);  // every hero but the knight
  press("Canvas/hero/box/btnClose");

  s.ifTeachCfgHero = false;
  press("Canvas/scene_btn_1");
  press("Canvas/jiemian/scrol_sc1/rdAll_sc1/rd3");
  ASSERT_TRUE(onScreen(kWar));
  at(kWar)->get<WarConfig>()->cl_pos_hero(1);
  steps(1);
  for (size_t k = 0; k < WarConfig::kPool.size(); ++k) {
    const std::string e = kWar + "/showHero/box/pool" + std::to_string(k + 1);
    const HT t = WarConfig::kPool[k];
    const bool open = t == HT::Qishi;
    EXPECT_EQ(active(e + "/lock"), !open) << e;
    EXPECT_EQ(active(e + "/lv"), open) << e << ": a locked hero shows no level";
    // Under a lock, the plain circle: a portrait's square foot showed past the round lock.
    const std::string& shown = at(e)->get<eng::Image>()->sprite;
    EXPECT_EQ(shown == GameData::posChan_nobody, !open) << e;
  }
}

// A card tile's rows stay apart: the build timer along its foot once cut the
// fragment count, and the red dot sat on the stock count.
TEST_F(MenuLooks, ACardTilesRowsStayApart) {
  sd().mysaveData.unlock_sc1_lv1 = 3;
  openMenu();
  press("Canvas/btnKp");
  for (int id : {1, 12, 19}) {
    const std::string t = "Canvas/kapai/box/cards/card" + std::to_string(id);
    ASSERT_NE(at(t), nullptr) << t;
    const eng::Rect tile = at(t)->screenRect();
    const char* parts[] = {"stockBg", "yuan", "logo", "name", "upTxtSp", "upTxtLock", "timerNode"};
    for (const char* p : parts) {
      ASSERT_NE(at(t)->find(p), nullptr) << t << "/" << p;  // shown or not: where it would show
      EXPECT_TRUE(within(at(t)->find(p)->screenRect(), tile)) << t << "/" << p;
    }
    const char* apart[][2] = {{"yuan", "stockBg"},  {"logo", "name"},          {"name", "upTxtSp"},
                              {"name", "upTxtLock"}, {"upTxtSp", "timerNode"}, {"upTxtLock", "timerNode"}};
    for (const auto& a : apart)
      EXPECT_FALSE(overlap(at(t)->find(a[0])->screenRect(), at(t)->find(a[1])->screenRect()))
          << t << ": " << a[0] << " on " << a[1];
  }
}

// The equipment pool writes each piece's name and stock under its picture,
// clear of every cell, inside the popup.
TEST_F(MenuLooks, EquipmentPoolLabelsSitUnderTheirPictures) {
  openMenu();
  press("Canvas/btnHero");
  eng::SceneObject* pool = at("Canvas/hero/box")->find("eqPool");
  ASSERT_NE(pool, nullptr);
  const eng::Rect popup = pool->screenRect();
  std::vector<eng::SceneObject*> cells;
  for (int i = 1; pool->find("cell" + std::to_string(i)); ++i) cells.push_back(pool->find("cell" + std::to_string(i)));
  ASSERT_GE(cells.size(), 12u);
  for (eng::SceneObject* c : cells) {
    const eng::Rect label = c->child(0)->screenRect();
    EXPECT_TRUE(within(label, popup)) << c->name;
    for (eng::SceneObject* other : cells)
      EXPECT_FALSE(overlap(label, other->screenRect())) << c->name << "'s label on " << other->name;
  }
}

// The sweep's gold and diamonds (plain numbers, "21") show at the reward
// page's size once they have popped in at their shrunken scale.
TEST_F(MenuLooks, SweepDropsShowAtFullSize) {
  auto& s = sd().mysaveData;
  s.unlock_sc1_lv1 = 5;
  s.saoNum = 1;
  s.ifTeachCfgHero = false;
  openMenu();
  press("Canvas/scene_btn_1");
  press("Canvas/jiemian/scrol_sc1/rdAll_sc1/rd2");
  press(kWar + "/box/btnStart");
  steps(60);
  ASSERT_TRUE(active(kWar + "/showGet"));
  const eng::SceneObject* page = at(kWar + "/box")->find("upRewad/dropGold");  // the reward page, hidden
  ASSERT_NE(page, nullptr);
  for (const char* d : {"drop2", "drop3"}) {
    const std::string p = kWar + "/showGet/box/" + d;
    ASSERT_TRUE(active(p)) << p;
    const std::string count = drawn(p + "/txt");
    EXPECT_TRUE(!count.empty() && count.find_first_not_of("0123456789") == std::string::npos) << p << ": \"" << count << "\"";
    const eng::SceneObject* o = at(p);
    EXPECT_GE(o->size.x * o->localScale.x, page->size.x * page->localScale.x - 0.5f) << p;
    EXPECT_GE(float(at(p + "/txt")->get<eng::Text>()->fontSize) * o->localScale.x, 17.5f) << p;
  }
}

// The pre-battle panel is taller than the others: the buttons under its top
// edge (the map's back, the lobby's settings under a challenge's panel) step
// out of sight while it is up and come back after.
TEST_F(MenuLooks, ButtonsUnderThePreBattlePanelStepAside) {
  auto& s = sd().mysaveData;
  s.unlock_sc1_lv1 = 12;
  s.ifTeachCfgHero = false;
  openMenu();
  struct Way { const char* open; const char* pick; const char* under; };
  const Way ways[] = {{"Canvas/scene_btn_1", "Canvas/jiemian/scrol_sc1/rdAll_sc1/rd3", "Canvas/jiemian/btnClose"},
                      {"Canvas/btnTz", "Canvas/tiaozhan/box/btnRd1", "Canvas/title/btnSetting"}};
  for (const Way& w : ways) {
    press(w.open);
    EXPECT_TRUE(active(w.under)) << w.under;
    press(w.pick);
    ASSERT_TRUE(onScreen(kWar)) << w.pick;
    steps(1);
    EXPECT_FALSE(active(w.under)) << w.under;
    press(kWar + "/box/btnClose");
    steps(1);
    EXPECT_TRUE(active(w.under)) << w.under;
    press(std::string(w.open) == "Canvas/btnTz" ? "Canvas/tiaozhan/box/btnClose" : "Canvas/jiemian/btnClose");
  }
}
