// The hero panel's content in "Canvas/hero/box": hero list, middle column,
// stats, the equipment, skill and relic tabs and their popups.
#include <functional>
#include <string>

#include "data/CommonSet.h"
#include "data/GameData.h"
#include "battle/effects/UseOnceEff.h"
#include "engine/clip.h"
#include "engine/text_join.h"
#include "engine/screen_dim.h"
#include "engine/ui.h"
#include "menu/EquipHuan.h"
#include "menu/HeroEquip.h"
#include "menu/HeroPanel.h"
#include "menu/RingBurst.h"
#include "menu/UISetting.h"
#include "menu/heroSkillMgr.h"
#include "scenes/mark_when.h"
#include "scenes/menu_scene_kit.h"

namespace scenes::menu {
using eng::SceneObject;
using eng::Vec2;

namespace {
// Builds the hero panel's nodes in "box" and ties them to four controllers: HeroPanel on the
// panel's root, HeroEquip on the equipment page, heroSkillMgr on the skill page and EquipHuan on
// the compare popup. Each builder stores references to its nodes in the controller's fields and
// wires the taps through call(), which looks the controller up at the moment of the tap. Index
// order is the shared contract: heroes, slots, skills and stat rows are stored by position, so
// their lists must stay in step. Popups are children of the box, not of their page, so they can
// cover the whole panel.
const eng::Color kPage{0.18f, 0.22f, 0.32f, 1}, kPopup{0.1f, 0.12f, 0.2f, 1}, kBlue{0.25f, 0.5f, 0.85f, 1},
    kRed{0.75f, 0.25f, 0.2f, 1}, kGold{1, 0.9f, 0.55f, 1};

void onTap(SceneObject* o, std::function<void()> fn) {
  // A missing node, or one without a Button, is passed over silently. Listeners are added and
  // never replaced, so calling this twice on one button makes a tap run both actions.
  if (auto* b = o ? o->get<eng::Button>() : nullptr) b->addListener(std::move(fn));
}
using kit::alignedText;
// A modal popup: it swallows taps and has its own close button.
SceneObject* popup(const std::string& name, SceneObject* box, Vec2 size, const std::string& title,
                   std::function<void()> close) {
  // The popup comes back active: one that must start closed has to be hidden by its builder or its
  // controller. Its centre lies 20 units below the centre of the box.
  auto* p = panel(name, box, {0, -20}, size, kPopup, "界面/通用界面/奖励弹窗");
  p->get<eng::Image>()->raycastTarget = true;
  p->add<eng::ScreenDim>()->alpha = 0.55f;
  makeText("title", p, title, 28, {0, size.y / 2 - 34}, {size.x - 160, 40})->color = kGold;
  auto* b = button("btnClose", p, "关闭", {size.x / 2 - 60, size.y / 2 - 34}, {96, 44}, kRed);
  // With an empty close the button is left without a listener; buildCompare uses this and wires
  // the button itself once its controller exists.
  if (close) onTap(b, std::move(close));
  return p;
}

// A one-shot level-up ring, hidden until a raise replays it.
SceneObject* upRing(const std::string& name, SceneObject* parent, float size) {
  auto* o = panel(name, parent, {0, 0}, {size, size}, {1, 1, 1, 1}, "UI/menu/upRing");
  o->add<eng::ClipPlayer>()->templateName = "menuRing";
  o->add<UseOnceNew>();
  o->add<RingBurst>();
  o->setActive(false);
  return o;
}

// Wraps a controller action as a plain tap handler. The Ref is resolved on each tap, so the
// handler does nothing after the controller is destroyed. Callers name the type, as in
// call<HeroPanel>(...), because a lambda cannot be matched to std::function<void(T&)> by
// deduction.
template <class T>
std::function<void()> call(eng::Ref<T> r, std::function<void(T&)> fn) {
  return [r, fn] { if (auto* x = r.get()) fn(*x); };
}

void buildList(SceneObject* box, HeroPanel& hp, eng::Ref<HeroPanel> r) {
  // The hero shown in the middle is framed in the list.
  auto* marks = box->add<MarkWhen>();
  // Index i picks the name here and the hero type in HeroPanel::kOrder, so the two lists must keep
  // the same order. The red dots use another order and find these buttons by name.
  static const char* names[] = {"heroBtn_Qishi", "heroBtn_Dilong", "heroBtn_Tianlong", "heroBtn_Guiwu",
                                "heroBtn_Tiejuren", "heroBtn_Jujish", "heroBtn_Fashi", "heroBtn_Zhongj",
                                "heroBtn_Yuangu", "heroBtn_Cike"};
  for (int i = 0; i < 10; ++i) {
    // Two columns, five rows. Hero 5 is odd and goes to the right column at x = -405, in row 5 / 2
    // = 2, at y = 200 - 184 = 16.
    const Vec2 at{i % 2 == 0 ? -505.0f : -405.0f, 200.0f - float(i / 2) * 92};
    auto* b = button(names[i], box, "", at, {92, 82}, {0.3f, 0.5f, 0.8f, 1});
    // Three bands, top to bottom: the face, the name, and the "not obtained"
    // strip (menu_scene_dots.cpp), so the strip never cuts the name.
    SceneObject* name = b->child(0);
    name->get<eng::Text>()->fontSize = 16;
    // In the 82-high button, which spans y -41 to 41, the name takes -21 to -1. The face above it
    // takes 2 to 40 and the strip below it -39 to -21, so resizing one band means moving the
    // others.
    name->localPosition = {0, -11, 0};
    name->size = {88, 20};
    const GameData::HeroType ht = HeroPanel::kOrder[i];
    // The hero's face over its name (grey while not obtained; the panel sets it).
    panel("logo", b, {0, 21}, {38, 38}, {1, 1, 1, 1}, CommonSet::getHeroLogo(ht, true));
    onTap(b, call<HeroPanel>(r, [ht](HeroPanel& p) { p.selectHero(ht); }));
    // Stored in kOrder's order, so an index in lslogoNorm stands for the same hero as in kOrder.
    hp.lslogoNorm.push_back(b->ref());
    // The frame reaches 3 units past the button on each side. Its condition tests r first, so it
    // is simply false when the panel is gone.
    marks->add(kit::selectFrame(b, {98, 88}), [r, ht] { return r && r->selheroType == ht; });
  }
}

void buildMiddle(SceneObject* box, HeroPanel& hp, eng::Ref<HeroPanel> r) {
  auto* mid = eng::makeUI("mid", box, {-185, 0}, {300, 600});
  hp.mid_level = alignedText("mid_level", mid, "Lv.1", 26, {-80, 235}, {110, 40});
  hp.mid_name = alignedText("mid_name", mid, "", 26, {45, 235}, {180, 40});
  auto* model = panel("model", mid, {0, 110}, {190, 190}, {1, 1, 1, 1});
  hp.model = model->ref();
  hp.upEffObj = eng::makeUI("upEffObj", mid, {0, 110}, {1, 1})->ref();
  // Six stars 34 units apart, from x = -85 to 85, which centres the row. They all start with the
  // unlit picture.
  for (int i = 0; i < 6; ++i)
    hp.lsStar.push_back(panel("star" + std::to_string(i + 1), mid, {float(i) * 34 - 85, -5}, {28, 28},
                              {0.35f, 0.35f, 0.4f, 1}, GameData::cry_xing_off)->ref());
  hp.mid_card_logo = panel("mid_card_logo", mid, {-120, -50}, {36, 36}, {0.9f, 0.75f, 0.4f, 1})->ref();
  panel("barBg", mid, {20, -50}, {220, 18}, {0.08f, 0.08f, 0.1f, 1});
  auto* bar = panel("mid_card_per", mid, {20, -50}, {220, 18}, {0.95f, 0.7f, 0.2f, 1}, "界面/通用界面/进度条");
  // The bar has the same place and size as barBg. As a filled image it can show progress by the
  // share it draws, without being resized.
  bar->get<eng::Image>()->filled = true;
  hp.mid_card_per = bar->ref();
  // The slash belongs to the owned text, since the join below adds just a space: "3 /" and "10"
  // read as "3 / 10". Code that writes mid_card_t1 has to include the slash.
  hp.mid_card_t1 = alignedText("mid_card_t1", mid, "0 /", 18, {-10, -78}, {80, 24});
  hp.mid_card_t2 = alignedText("mid_card_t2", mid, "0", 18, {50, -78}, {60, 24});
  // Medals owned and needed read as one count under the bar.
  alignedText("mid_card_count", mid, "", 18, {20, -78}, {220, 24})
      ->owner()->add<eng::TextJoin>()->part(hp.mid_card_t1.get()).words(" ").part(hp.mid_card_t2.get());
  auto* up = button("up_btn_hero", mid, "升    级", {0, -140}, {210, 64});
  hp.mid_btn = up->ref();
  hp.mid_btn_text = up->child(0)->get<eng::Text>()->ref<eng::Text>();
  onTap(up, call<HeroPanel>(r, [](HeroPanel& p) { p.up_btn_hero(); }));
  // The amount is a child of the coin picture, so hiding mid_btn_price removes both.
  auto* price = panel("mid_btn_price", mid, {-40, -195}, {30, 30}, {1, 0.8f, 0.2f, 1}, GameData::uiPos_coin_gold);
  makeText("Text", price, "0", 22, {70, 0}, {110, 30})->align = eng::Text::Align::Left;
  hp.mid_btn_price = price->ref();
  // The notice rises from 40 to 100 above this point, over the hero's picture:
  // the medal count and the price it is about stay readable.
  auto* at = eng::makeUI("buzu", mid, {0, 0}, {1, 1});
  // The third item of each tuple is the address of a HeroPanel field, which lets one loop body
  // build both notices and store each in its own field. Both start at the same point.
  for (auto [name, label, field] : {std::tuple{"buzu_gold", "金币不足", &hp.buzu_gold},
                                    std::tuple{"buzu_card", "英雄勋章不足", &hp.buzu_card}}) {
    auto* n = panel(name, at, {0, 40}, {240, 50}, {0, 0, 0, 0.75f});
    makeText("Text", n, label, 26, {0, 0}, {240, 50})->color = {1, 0.4f, 0.3f, 1};
    *field = n->ref();
  }
}

void buildStats(SceneObject* box, HeroPanel& hp) {
  auto* ins = panel("heroIns", box, {300, 125}, {520, 170}, kPage);
  hp.heroIns = ins->ref();
  // val and add point at the HeroPanel fields to fill. add is null for a stat that shows no added
  // amount, and its "+0" text is then left out.
  struct Row { const char* label; eng::Ref<eng::Text>* val; eng::Ref<eng::Text>* add; Vec2 at; };
  const Row rows[] = {{"生命", &hp.life_Tx, &hp.hpAdd_Tx, {-250, 55}},
                      {"攻击", &hp.gong_Tx, &hp.gongAdd_Tx, {0, 55}},
                      {"物防", &hp.wufang_Tx, &hp.wfAdd_Tx, {-250, 5}},
                      {"魔防", &hp.mofang_Tx, &hp.mfAdd_Tx, {0, 5}},
                      {"攻速", &hp.shanbi_Tx, nullptr, {-250, -45}},
                      {"同时攻击", &hp.baoji_Tx, nullptr, {0, -45}}};
  for (const Row& r : rows) {
    const std::string n = r.label;
    // Offsets run from the row's left point. For x = -250 the label spans -245 to -155, the value
    // -150 to -50 and the added amount -65 to 5, just where the right column's label begins.
    alignedText("l_" + n, ins, r.label, 20, {r.at.x + 50, r.at.y}, {90, 30}, eng::Text::Align::Left);
    *r.val = alignedText("v_" + n, ins, "0", 20, {r.at.x + 150, r.at.y}, {100, 30}, eng::Text::Align::Left);
    if (r.add) {
      *r.add = alignedText("a_" + n, ins, "+0", 18, {r.at.x + 220, r.at.y}, {70, 30}, eng::Text::Align::Left);
      (*r.add)->color = {0.4f, 1, 0.4f, 1};
    }
  }
  // Fits to the right of the last row because that stat has no added amount, which would stand at
  // x = 220.
  hp.gong_type = alignedText("gong_type", ins, "物理攻击", 18, {215, -45}, {80, 30});
  hp.gong_type->color = {1, 0.85f, 0.5f, 1};
  // The attack-type icon; the hero panel finds it by its path (GameData::uiPo_hero_ins_gLogo).
  panel("gong", ins, {162, -45}, {26, 26}, {1, 1, 1, 1}, GameData::uiPos_ins_IMG_wg);
}

void buildTabs(SceneObject* box, HeroPanel& hp, eng::Ref<HeroPanel> r) {
  static const char* labels[] = {"装备", "技能", "圣物"};
  static const char* names[] = {"zb", "sk", "sts"};
  // The position i is also the number given to HeroPanel::tab and the index in tabs and tabsOn, so
  // the order of the names fixes which page a button opens.
  for (int i = 0; i < 3; ++i) {
    const Vec2 at{150.0f + float(i) * 150, 240};
    auto* off = button(names[i], box, labels[i], at, {130, 50}, {0.3f, 0.35f, 0.45f, 1});
    auto* on = button(std::string(names[i]) + "_s", box, labels[i], at, {130, 50}, {0.95f, 0.65f, 0.2f, 1});
    on->get<eng::Image>()->sprite = GameData::btnPos_lv;
    onTap(off, call<HeroPanel>(r, [i](HeroPanel& p) { p.tab(i); }));
    hp.tabs[i] = off->ref();
    hp.tabsOn[i] = on->ref();
  }
}

// One side of the compare popup: icon, name, value lines and the suit block.
struct CompareSide {
  // Addresses of the fields to fill, so one builder can serve both sides. buildCompare lists them
  // by position: seven texts, then the picture and the suit node. Swapping two texts there still
  // compiles but puts lines in the wrong place.
  eng::Ref<eng::Text> *name, *t1, *t2, *st, *s1, *s2, *s3;
  eng::Ref<SceneObject> *logo, *suit;
};
void buildCompareSide(SceneObject* p, float x, const std::string& head, const CompareSide& c) {
  // The sign of x names the side. Both sides use the same inner names, such as "insLogo", so the
  // parent "left" or "right" is what tells their paths apart.
  auto* side = eng::makeUI(x < 0 ? "left" : "right", p, {x, 10}, {380, 380});
  alignedText("head", side, head, 22, {0, 150}, {300, 30})->color = {0.7f, 0.8f, 1, 1};
  *c.logo = panel("insLogo", side, {-120, 85}, {80, 80}, {0.3f, 0.55f, 0.4f, 1})->ref();
  *c.name = alignedText("insName", side, "", 24, {50, 105}, {230, 34}, eng::Text::Align::Left);
  *c.t1 = alignedText("insTxt1", side, "", 20, {50, 70}, {230, 28}, eng::Text::Align::Left);
  *c.t2 = alignedText("insTxt2", side, "", 20, {50, 40}, {230, 28}, eng::Text::Align::Left);
  // The suit's title and its three lines hang from one node, so the whole block can be switched
  // off at once.
  auto* suit = eng::makeUI("nodeSuit", side, {0, -60}, {360, 130});
  *c.suit = suit->ref();
  *c.st = alignedText("stName", suit, "", 20, {0, 45}, {340, 28});
  (*c.st)->color = kGold;
  *c.s1 = alignedText("stIns1", suit, "", 18, {0, 15}, {340, 26});
  *c.s2 = alignedText("stIns2", suit, "", 18, {0, -13}, {340, 26});
  *c.s3 = alignedText("stIns3", suit, "", 18, {0, -41}, {340, 26});
}

void buildCompare(SceneObject* box, HeroEquip& eq, eng::Ref<HeroEquip> er) {
  // No close action is passed because EquipHuan is added to the popup itself and so cannot exist
  // yet. The close button is wired two steps later.
  auto* p = popup("eqIns2", box, {820, 480}, "更换装备", {});
  auto* h = p->add<EquipHuan>();
  eng::Ref<EquipHuan> r = h->ref<EquipHuan>();
  onTap(p->find("btnClose"), call<EquipHuan>(r, [](EquipHuan& x) { x.close(); }));
  // The two controllers are linked both ways: uim leads from the compare popup back to HeroEquip,
  // and eqIns2 leads from HeroEquip to the popup.
  h->uim = er;
  eq.eqIns2 = r;
  buildCompareSide(p, -200, "当前装备",
                   {&h->insName, &h->insTxt1, &h->insTxt2, &h->stName, &h->stIns1, &h->stIns2, &h->stIns3,
                    &h->insLogo, &h->nodeSuit});
  buildCompareSide(p, 200, "更换为",
                   {&h->insName2, &h->insTxt1_2, &h->insTxt2_2, &h->stName2, &h->stIns1_2, &h->stIns2_2,
                    &h->stIns3_2, &h->insLogo2, &h->nodeSuit2});
  alignedText("arrow", p, "→", 40, {0, 40}, {60, 50})->color = kGold;
  auto* b = button("btnHan", p, "替换", {200, -190}, {160, 56}, kBlue);
  onTap(b, call<EquipHuan>(r, [](EquipHuan& x) { x.clHuan(); }));
  h->btnHan = b->ref();
  p->setActive(false);
}

// What the three slots take and where pieces come from; shown by the slots' "?" buttons.
void buildEqInfo(SceneObject* box, HeroEquip& eq, eng::Ref<HeroEquip> r) {
  // One action shared by the close button and the OK button.
  auto hide = call<HeroEquip>(r, [](HeroEquip& e) { e.hideEqInfo(); });
  auto* p = popup("eq_info", box, {620, 440}, "装备说明", hide);
  static const char* lines[] = {"武器：提升攻击。魔法英雄用法术武器，物理英雄用物理武器",
                                "护甲：提升物理防御和魔法防御", "饰品：提升生命值",
                                "同一套装的装备穿齐后，套装效果生效", "装备可从关卡掉落、商店和铸造中获得"};
  for (int i = 0; i < 5; ++i)
    alignedText("line" + std::to_string(i + 1), p, lines[i], 20, {0, 120 - float(i) * 46}, {560, 56},
                eng::Text::Align::Left);
  auto* ok = button("btnOk", p, "知道了", {0, -170}, {170, 56}, kBlue);
  onTap(ok, hide);
  // A second listener on the same button: OK hides the popup and also calls AreMakeEq, while the
  // close button just hides it.
  onTap(ok, call<HeroEquip>(r, [](HeroEquip& e) { e.AreMakeEq(); }));
  eq.eq_info = p->ref();
  // This popup is moved away instead of deactivated. Its place, (0, -20), has to be saved before
  // the move, or the position to bring it back to would be lost.
  eq.onlinePos_eqInfo = p->localPosition;
  p->localPosition = HeroEquip::kOfflinePos;
}

void buildEquips(SceneObject* box, HeroPanel& hp) {
  auto* page = panel("heroEquips", box, {300, -135}, {520, 320}, kPage);
  auto* eq = page->add<HeroEquip>();
  eng::Ref<HeroEquip> r = eq->ref<HeroEquip>();
  hp.heroEquips = page->ref();
  // Slot order: 0 weapon, 1 armour, 2 accessory. The same index serves slots, clSlot and the "?"
  // buttons' infos and show arrays, so all of them change together.
  static const char* names[] = {"eqObj_jian", "eqObj_kai", "eqObj_jie"};
  for (int i = 0; i < 3; ++i) {
    auto* s = button(names[i], page, "", {float(i - 1) * 160, 45}, {130, 130}, {0.25f, 0.28f, 0.35f, 1});
    // The caption sits under the picture, not on it.
    SceneObject* caption = s->child(0);
    caption->get<eng::Text>()->fontSize = 20;
    // The slot's bottom edge is at -65; a caption 28 high centred at -83 begins at -69, 4 units
    // below it.
    caption->localPosition = {0, -83, 0};
    caption->size = {156, 28};
    onTap(s, call<HeroEquip>(r, [i](HeroEquip& e) { e.clSlot(i); }));
    eq->slots[i] = s->ref();
    static const char* infos[] = {"infoEq_btn_jian", "infoEq_btn_kai", "infoEq_btn_jie"};
    // Pointers to member functions, one per slot, in the order of infos. The loop's listener
    // copies its pointer, so one lambda covers three differently named methods.
    static void (HeroEquip::*const show[])() = {&HeroEquip::infoEq_btn_jian, &HeroEquip::infoEq_btn_kai,
                                                &HeroEquip::infoEq_btn_jie};
    // Centred 56 units right of and above the slot's centre, so the button reaches 8 units past
    // the slot's top-right corner.
    auto* info = button(infos[i], page, "?", {float(i - 1) * 160 + 56, 101}, {34, 34}, kBlue);
    info->child(0)->get<eng::Text>()->fontSize = 20;
    onTap(info, call<HeroEquip>(r, [fn = show[i]](HeroEquip& e) { (e.*fn)(); }));
  }
  onTap(button("AonekeyChuan", page, "一键装备", {-100, -100}, {170, 56}, kBlue),
        call<HeroEquip>(r, [](HeroEquip& e) { e.AonekeyChuan(); }));
  onTap(button("AonekeyTuo", page, "一键卸下", {100, -100}, {170, 56}),
        call<HeroEquip>(r, [](HeroEquip& e) { e.AonekeyTuo(); }));

  // The pool and the detail popup cover the panel's box.
  auto* pool = popup("eqPool", box, {820, 500}, "选择装备", call<HeroEquip>(r, [](HeroEquip& e) { e.closePool(); }));
  eq->eqPool = pool->ref();
  eq->poolEmpty = alignedText("poolEmpty", pool, "暂无可穿戴的装备，可通过关卡掉落或铸造获得", 24, {0, 0}, {700, 40});
  for (int i = 0; i < HeroEquip::kPoolCells; ++i) {
    // Six cells to a row. Cell 7 is column 1, row 1, so x = 125 - 312 = -187 and y = 130 - 130 =
    // 0.
    const Vec2 at{float(i % 6) * 125 - 312, 130 - float(i / 6) * 130};
    auto* c = button("cell" + std::to_string(i + 1), pool, "", at, {100, 100}, {0.25f, 0.35f, 0.5f, 1});
    // Name and stock under the picture, not written across it.
    SceneObject* label = c->child(0);
    label->get<eng::Text>()->fontSize = 15;
    // The label spans -72 to -52 under a cell that ends at -50. The next row's cell starts at 50 -
    // 130 = -80, so 8 units stay free.
    label->localPosition = {0, -62, 0};
    label->size = {124, 20};
    // The tap hands over the cell's position, not a piece; finding what the cell currently shows
    // is up to HeroEquip.
    onTap(c, call<HeroEquip>(r, [i](HeroEquip& e) { e.clPoolPos(i); }));
    eq->lsEqShow.push_back(c->ref());
  }
  auto* ins = popup("eqIns1", box, {520, 460}, "装备详情", call<HeroEquip>(r, [](HeroEquip& e) { e.closeIns(); }));
  eq->eqIns1 = ins->ref();
  eq->insLogo = panel("insLogo", ins, {-170, 120}, {90, 90}, {0.3f, 0.55f, 0.4f, 1})->ref();
  eq->insName = alignedText("insName", ins, "", 26, {40, 140}, {300, 36}, eng::Text::Align::Left);
  eq->insTxt1 = alignedText("insTxt1", ins, "", 22, {40, 100}, {300, 30}, eng::Text::Align::Left);
  eq->insTxt2 = alignedText("insTxt2", ins, "", 22, {40, 65}, {300, 30}, eng::Text::Align::Left);
  auto* suit = eng::makeUI("nodeSuit", ins, {0, -30}, {460, 140});
  eq->nodeSuit = suit->ref();
  eq->stName = alignedText("stName", suit, "", 22, {0, 50}, {440, 30});
  eq->stName->color = kGold;
  eq->stIns1 = alignedText("stIns1", suit, "", 20, {0, 18}, {440, 28});
  eq->stIns2 = alignedText("stIns2", suit, "", 20, {0, -12}, {440, 28});
  eq->stIns3 = alignedText("stIns3", suit, "", 20, {0, -42}, {440, 28});
  // The wear button in the middle (x -75 to 75) overlaps the remove and change buttons on either
  // side (-165 to -15 and 15 to 165). It is an alternative to that pair, not a third choice beside
  // them.
  auto* c1 = button("btn1", ins, "装备", {0, -180}, {150, 54}, kBlue);
  onTap(c1, call<HeroEquip>(r, [](HeroEquip& e) { e.clChuan(); }));
  auto* c3 = button("btn3", ins, "卸下", {-90, -180}, {150, 54});
  onTap(c3, call<HeroEquip>(r, [](HeroEquip& e) { e.clTuo(); }));
  auto* c4 = button("btn4", ins, "更换", {90, -180}, {150, 54}, kBlue);
  onTap(c4, call<HeroEquip>(r, [](HeroEquip& e) { e.clHuan(); }));
  eq->btnChuan = c1->ref();
  eq->btnTuo = c3->ref();
  eq->btnHuan = c4->ref();
  pool->setActive(false);
  ins->setActive(false);
  // Built after the pool and the detail popup, so these two draw above them when they are open
  // together.
  buildCompare(box, *eq, r);
  buildEqInfo(box, *eq, r);
}

void buildSkills(SceneObject* box, HeroPanel& hp) {
  auto* page = panel("heroSkills", box, {300, -135}, {520, 320}, kPage);
  auto* sk = page->add<heroSkillMgr>();
  eng::Ref<heroSkillMgr> r = sk->ref<heroSkillMgr>();
  hp.heroSkills = page->ref();
  static const char* kinds[] = {"被动一", "被动二", "主动"};
  // The skill number s is copied into the listeners and indexes logos, marks, btns and both
  // caption arrays: 0 and 1 are the passives, 2 the active skill.
  for (int s = 0; s < 3; ++s) {
    auto* row = eng::makeUI("skill" + std::to_string(s + 1), page, {0, 100 - float(s) * 100}, {500, 90});
    auto* logo = button("logo", row, "", {-205, 0}, {72, 72}, {0.4f, 0.45f, 0.6f, 1});
    onTap(logo, call<heroSkillMgr>(r, [s](heroSkillMgr& m) { m.clQuan(s); }));
    sk->logos[s] = logo->ref();
    alignedText("kind", row, kinds[s], 18, {-110, 22}, {100, 26}, eng::Text::Align::Left);
    // Six level marks per skill, 28 units apart from x = -140 to 0, all starting with the grey
    // picture.
    for (int k = 0; k < 6; ++k)
      sk->marks[s].push_back(panel("q" + std::to_string(k + 1), row, {-140 + float(k) * 28, -15}, {22, 22},
                                   {0.3f, 0.3f, 0.35f, 1}, GameData::skQhui)->ref());
    auto* b = button("btnUp", row, "", {170, 0}, {140, 56}, kBlue);
    sk->btns[s] = b->ref();
    // The button's own label stays empty. Two texts lie on the same spot above it as alternative
    // captions, so the controller can switch between them without rewriting one.
    sk->btnTxUp[s] = alignedText("up", b, "升级", 22, {0, 0}, {140, 56});
    sk->btnTxNot[s] = alignedText("not", b, "", 20, {0, 0}, {140, 56});
    onTap(b, call<heroSkillMgr>(r, [s](heroSkillMgr& m) { m.clUpbtn(s); }));
    sk->upQuan[size_t(s)] = upRing("upQuan" + std::to_string(s + 1), row, 64)->ref();
  }
  // The first visit's hint over the page: a tap anywhere on it closes it.
  auto* tch = panel("tchSkShow", page, {0, 0}, page->size, {0.04f, 0.05f, 0.09f, 0.88f});
  // The hint is page-sized and added after the skill rows, so with presses enabled it gets the tap
  // before the buttons beneath it.
  tch->get<eng::Image>()->raycastTarget = true;
  tch->add<eng::Button>();
  makeText("Text", tch, "消耗技能石可以提升技能等级\n点击技能图标查看技能详情", 22, {0, 30}, {480, 80})->color = kGold;
  makeText("tap", tch, "点击任意处继续", 18, {0, -60}, {300, 28})->color = {0.85f, 0.88f, 0.95f, 1};
  onTap(tch, call<heroSkillMgr>(r, [](heroSkillMgr& m) { m.clskShow(); }));
  sk->tchSkShow = tch->ref();
  auto* sure = popup("showSure", box, {480, 320}, "技能升级", call<heroSkillMgr>(r, [](heroSkillMgr& m) { m.closeSure(); }));
  sk->showSure = sure->ref();
  // The sentence is held in three texts so that the count can be written alone. The join adds no
  // spaces: with 45 stones it reads "消耗 30 技能石（拥有：45）".
  auto need = alignedText("need", sure, "消耗 30 技能石（拥有：", 22, {-40, 50}, {300, 34}, eng::Text::Align::Right);
  sk->skStone = alignedText("skStone", sure, "0", 22, {150, 50}, {80, 34}, eng::Text::Align::Left);
  auto close = alignedText("close", sure, "）", 22, {200, 50}, {30, 34});
  alignedText("cost", sure, "", 22, {0, 50}, {440, 34})
      ->owner()->add<eng::TextJoin>()->part(need.get()).part(sk->skStone.get()).part(close.get());
  auto* pay = button("btnSure", sure, "升级", {-100, -60}, {170, 60}, kBlue);
  onTap(pay, call<heroSkillMgr>(r, [](heroSkillMgr& m) { m.clUpSure(); }));
  auto* vid = button("btnVideo", sure, "免费获得5/5", {100, -60}, {170, 60}, kBlue);
  vid->child(0)->get<eng::Text>()->fontSize = 20;
  onTap(vid, call<heroSkillMgr>(r, [](heroSkillMgr& m) { m.clUpSVideo(); }));
  sk->btnSure = pay->ref();
  sk->btnVideo = vid->ref();
  auto* info = popup("showInfo", box, {560, 360}, "技能信息", call<heroSkillMgr>(r, [](heroSkillMgr& m) { m.closeInfo(); }));
  sk->showInfo = info->ref();
  sk->infoName = alignedText("name", info, "", 26, {-60, 90}, {300, 36}, eng::Text::Align::Left);
  sk->infoKind = alignedText("kind", info, "", 20, {170, 90}, {140, 30});
  sk->infoCd = alignedText("cd", info, "", 20, {170, 55}, {140, 30});
  sk->infoText = alignedText("show", info, "", 20, {0, -40}, {480, 160}, eng::Text::Align::Left);
  // Both popups are hidden after their contents are built and their references stored, so the
  // controller can still reach every field.
  sure->setActive(false);
  info->setActive(false);
}

void buildRelics(SceneObject* box, HeroPanel& hp, eng::Ref<HeroPanel> r) {
  // Taller than the other two pages: it spans y -250 to 210, which includes the stats panel's 40
  // to 210. The stats therefore have to be hidden while this page is shown, which the heroIns
  // reference makes possible.
  auto* page = panel("heroSTs", box, {300, -20}, {520, 460}, kPage);
  hp.heroSTs = page->ref();
  hp.sts_logo = panel("sts_logo", page, {0, 140}, {120, 120}, {0.9f, 0.8f, 1, 1})->ref();
  hp.sts_show = alignedText("sts_show", page, "", 20, {0, 20}, {460, 90});
  for (int i = 0; i < 6; ++i)
    hp.lsStsQuan.push_back(panel("quan" + std::to_string(i + 1), page, {float(i) * 50 - 125, -60}, {36, 36},
                                 {0.3f, 0.3f, 0.35f, 1}, GameData::skQhui)->ref());
  auto* up = button("sts_BtnUp", page, "", {0, -150}, {220, 64}, kBlue);
  // The button's own label gives way to stsCom (caption, picture and price) and stsLock (the level
  // notice). Both fill the same 220 x 64 area, so one at a time is meant to be visible.
  up->child(0)->setActive(false);
  onTap(up, call<HeroPanel>(r, [](HeroPanel& p) { p.clUpSts(); }));
  hp.sts_BtnUp = up->ref();
  auto* com = eng::makeUI("stsCom", up, {0, 0}, {220, 64});
  alignedText("label", com, "升级", 24, {-45, 0}, {80, 40});
  panel("mark", com, {15, 0}, {26, 26}, {0.5f, 0.9f, 1, 1}, "图标/水晶之痕");
  hp.sts_price = alignedText("sts_price", com, "0", 22, {65, 0}, {70, 40}, eng::Text::Align::Left);
  hp.stsCom = com->ref();
  hp.stsLock = alignedText("stsLock", up, "30级解锁", 24, {0, 0}, {220, 64});

  auto* sure = popup("stsSure", box, {460, 300}, "升级圣物", call<HeroPanel>(r, [](HeroPanel& p) { p.closeSure(); }));
  hp.stsSure = sure->ref();
  // The right-aligned label ends at x = -40 + 100 = 60 and the left-aligned number starts at 120 -
  // 60 = 60, so the number follows directly whatever its length.
  alignedText("own", sure, "拥有水晶之痕：", 22, {-40, 50}, {200, 32}, eng::Text::Align::Right);
  hp.stsAll = alignedText("stsAll", sure, "0", 22, {120, 50}, {120, 32}, eng::Text::Align::Left);
  alignedText("need", sure, "需要水晶之痕：", 22, {-40, 10}, {200, 32}, eng::Text::Align::Right);
  hp.stsNeed = alignedText("stsNeed", sure, "0", 22, {120, 10}, {120, 32}, eng::Text::Align::Left);
  auto* ok = button("btnSure", sure, "确定", {-95, -80}, {170, 58}, kBlue);
  onTap(ok, call<HeroPanel>(r, [](HeroPanel& p) { p.clUpSure(); }));
  hp.btnSure = ok->ref();
  // No video pays for a relic level: the button stays grey and only clicks.
  auto* vid = button("btnVideo", sure, "看视频升级", {95, -80}, {170, 58}, {0.45f, 0.45f, 0.48f, 1});
  vid->get<eng::Image>()->sprite = GameData::btnPos_hui;
  vid->child(0)->get<eng::Text>()->fontSize = 20;
  alignedText("soon", sure, "暂未开放", 16, {95, -124}, {170, 24})->color = {0.7f, 0.72f, 0.78f, 1};
  onTap(vid, call<HeroPanel>(r, [](HeroPanel& p) { p.clUpSVideo(); }));
  hp.upQuan1 = upRing("upQuan1", page, 90)->ref();
}

void buildUpJie(SceneObject* box, HeroPanel& hp, eng::Ref<HeroPanel> r) {
  auto* d = popup("upJieShow", box, {520, 400}, "进阶成功", call<HeroPanel>(r, [](HeroPanel& p) { p.closeUpJie(); }));
  hp.upJieShow = d->ref();
  // Row order of the before and after lists: 0 level, 1 life, 2 attack, 3 physical defence, 4
  // magic defence. Code that fills lsInsObef and lsInsOAft has to use the same order.
  static const char* labels[] = {"等级：", "生命：", "物理攻击：", "物理防御：", "魔法防御："};
  for (int i = 0; i < 5; ++i) {
    const float y = 100 - float(i) * 48;
    auto t = alignedText("l" + std::to_string(i + 1), d, labels[i], 22, {-120, y}, {160, 34}, eng::Text::Align::Right);
    // Of the five captions just the attack one is kept, so it can be reworded while the others
    // stay fixed.
    if (i == 2) hp.gongTxt = t;
    hp.lsInsObef.push_back(alignedText("bef" + std::to_string(i + 1), d, "0", 22, {10, y}, {100, 34}));
    alignedText("arrow" + std::to_string(i + 1), d, "→", 22, {80, y}, {40, 34});
    auto a = alignedText("aft" + std::to_string(i + 1), d, "0", 22, {150, y}, {100, 34});
    a->color = {0.4f, 1, 0.4f, 1};
    hp.lsInsOAft.push_back(a);
  }
}
}  // namespace

void buildHeroPanel(Menu& m) {
  SceneObject* root = m.ui->hero.get();
  // Without the hero root nothing is built and no HeroPanel exists.
  if (!root) return;
  SceneObject* box = root->find("box");
  // The controller sits on the root, outside the box, and is added first because the builders need
  // its fields and a Ref to it.
  auto* hp = root->add<HeroPanel>();
  eng::Ref<HeroPanel> r = hp->ref<HeroPanel>();
  // The order of these calls is the order of the children in the box, and later ones draw on top.
  // buildUpJie comes last, so the rank-up result covers the pages and the other popups.
  buildList(box, *hp, r);
  buildMiddle(box, *hp, r);
  buildTabs(box, *hp, r);
  buildStats(box, *hp);
  buildEquips(box, *hp);
  buildSkills(box, *hp);
  buildRelics(box, *hp, r);
  buildUpJie(box, *hp, r);
}

}  // namespace scenes::menu
