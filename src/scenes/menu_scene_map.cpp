// The round map: a backdrop, the two chapter backgrounds and one horizontal
// strip per chapter with its lines, rings and round icons (three stars each).
#include "data/GameData.h"
#include "engine/ui.h"
#include "menu/UISetting.h"
#include "menu/round_rules.h"
#include "menu/xianEff.h"
#include "scenes/menu_scene_parts.h"
#include "scenes/scene_common.h"

namespace scenes::menu {
using eng::SceneObject;
using eng::Vec2;

namespace {
constexpr float kViewW = 1280, kViewH = 440;

// Round i (from 0) in strip coordinates: x from the strip's left edge, the
// spacing the scroll step of its chapter assumes; y zigzags.
Vec2 roundAt(int chapter, int i) {
  const float step = chapter == 1 ? 150.4762f : 188.57143f;
  // Gentle steps: a level line at the middle height still meets both icons.
  static const float ys[] = {-50, -15, 20, 50, 20, -15};
  return {140 + step * float(i), ys[i % 6]};
}

// Child positions are given from the content's left edge; the content sits
// centred in the view when not scrolled.
eng::Vec3 inStrip(Vec2 p) { return {p.x - kViewW / 2, p.y, 0}; }

void buildStrip(Menu& m, SceneObject* map, int chapter) {
  UISetting& ui = *m.ui;
  const int rounds = ::menu::roundCount(chapter);
  const std::string c = std::to_string(chapter);
  auto* view = eng::makeUI("scrol_sc" + c, map, {0, -10}, {kViewW, kViewH});
  auto* sv = view->add<eng::ScrollView>();
  sv->horizontal = true;
  sv->vertical = false;
  // A see-through image makes the whole strip take drags.
  auto* hit = view->add<eng::Image>();
  hit->color = {0, 0, 0, 0};
  const float width = roundAt(chapter, rounds - 1).x + 140;
  auto* content = eng::makeUI("rdAll_sc" + c, view, {0, 0}, {width, kViewH});
  sv->content = content->ref();

  auto& lines = chapter == 1 ? ui.lsXian_sc1 : ui.lsXian_sc2;
  auto& rings = chapter == 1 ? ui.lsQuan_sc1 : ui.lsQuan_sc2;
  auto& icons = chapter == 1 ? ui.lsCry_sc1 : ui.lsCry_sc2;
  for (int i = 0; i + 1 < rounds; ++i) {
    Vec2 a = roundAt(chapter, i), b = roundAt(chapter, i + 1);
    const float len = b.x - a.x;
    auto* l = panel("xian" + std::to_string(i + 1), content, {0, 0}, {len - 70, 14}, {0.9f, 0.8f, 0.4f, 1},
                    GameData::cry_xian_off);
    l->localPosition = inStrip({(a.x + b.x) / 2, (a.y + b.y) / 2});
    l->localScale = {1, 0.5f, 1};
    l->add<xianEff>();
    lines.push_back(l->ref());
  }
  for (int i = 0; i < rounds; ++i) {
    // The next round's ring, drawn whole and bright over its gem.
    auto* q = panel("quan" + std::to_string(i + 1), content, {0, 0}, {130, 130}, {1, 1, 1, 1}, "选关界面/当前关卡光圈");
    q->localPosition = inStrip(roundAt(chapter, i));
    q->setActive(false);
    rings.push_back(q->ref());
  }
  for (int i = 0; i < rounds; ++i) {
    const int rd = i + 1;
    auto* icon = panel("rd" + std::to_string(rd), content, {0, 0}, {96, 96}, {1, 1, 1, 1}, GameData::cry_pt_off);
    icon->localPosition = inStrip(roundAt(chapter, i));
    icon->get<eng::Image>()->raycastTarget = true;
    // Children 0 to 2 are the stars.
    const Vec2 starAt[] = {{-30, -58}, {0, -64}, {30, -58}};
    for (int s = 0; s < 3; ++s)
      panel("xing" + std::to_string(s + 1), icon, starAt[s], {26, 26}, {1, 0.85f, 0.2f, 1}, GameData::cry_xing_off);
    auto* num = makeText("num", icon, std::to_string(rd), 26, {0, 0}, {60, 40});
    num->color = {1, 1, 1, 1};
    auto ref = m.ui;
    icon->add<eng::Button>()->addListener([ref, chapter, rd] {
      if (auto* u = ref.get()) chapter == 1 ? u->ACl_Sc1_Rd(rd) : u->ACl_Sc2_Rd(rd);
    });
    icons.push_back(icon->ref());
  }
  (chapter == 1 ? ui.scrol_sc1 : ui.scrol_sc2) = view->ref();
  (chapter == 1 ? ui.rdAll_sc1 : ui.rdAll_sc2) = content->ref();
}
}  // namespace

void buildMap(Menu& m) {
  UISetting& ui = *m.ui;
  // Clear: the backgrounds above cover the screen; it only takes the taps.
  auto* back = panel("jiemBack", m.canvas, {0, 0}, screenUnits(), {0, 0, 0, 0});
  back->get<eng::Image>()->raycastTarget = true;  // the main screen takes no taps under the map
  auto* map = eng::makeUI("jiemian", m.canvas, {0, 0}, screenUnits());
  // Each chapter's land: a green valley, then the burnt land of lava.
  ui.jiembg1 = panel("jiembg1", map, {0, 0}, screenCover({1280, 720}), {1, 1, 1, 1}, "选关界面/背景1")->ref();
  ui.jiembg2 = panel("jiembg2", map, {0, 0}, screenCover({1280, 720}), {1, 1, 1, 1}, "选关界面/背景2")->ref();
  ui.jiembg2->setActive(false);
  auto* t1 = makeText("title1", ui.jiembg1.get(), "第一章", 40, {0, 300}, {400, 60});
  t1->color = {1, 0.9f, 0.6f, 1};
  auto* t2 = makeText("title2", ui.jiembg2.get(), "第二章", 40, {0, 300}, {400, 60});
  t2->color = {1, 0.9f, 0.6f, 1};
  buildStrip(m, map, 1);
  buildStrip(m, map, 2);
  ui.scrol_sc2->setActive(false);
  // A third strip the map never shows.
  auto* third = eng::makeUI("scrol_sc3", map, {0, 0}, {10, 10});
  third->setActive(false);
  ui.scrol_sc3 = third->ref();
  auto* hint = makeText("hint", map, "点击已解锁的关卡开始战斗", 22, {0, -300}, {600, 40});
  hint->color = {1, 1, 1, 0.8f};
  auto* close = button("btnClose", map, "返回", {-80, -50}, {130, 64}, {0.75f, 0.25f, 0.2f, 1}, {1, 1});
  bind(close, m.ui, &UISetting::chaJiemian);
  hideUnderWarPanel(map, close, m.ui);
  ui.jiemian = map->ref();
  ui.jiemBack = back->ref();
  back->setActive(false);
  map->setActive(false);
}

}  // namespace scenes::menu
