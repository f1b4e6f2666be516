// The forge in the "zhuzao" frame: three tabs of equipment tiles on the
// left, the selected piece's recipe, count and forge button on the right, and
// the piece, suit and material popups on top.
#include <string>

#include "data/CommonSet.h"
#include "data/GameData.h"
#include "data/SingtonData.h"
#include "engine/text_join.h"
#include "engine/screen_dim.h"
#include "engine/ui.h"
#include "menu/EquipBean.h"
#include "menu/UISetting.h"
#include "menu/ZhuzaoMgr.h"
#include "scenes/menu_scene_kit.h"

namespace scenes::menu {
using eng::SceneObject;
using eng::Vec2;

namespace {
// Builds the forge's nodes and ties them to one ZhuzaoMgr on the "zhuzao" root. buildTabs lays out
// a tile for each equipment id from 1 to 68, buildRecipe the column for the selected piece, and
// buildPopups three detail boxes that start hidden. A tile's tap goes to its own EquipBean, while
// the other buttons call the manager through a Ref. Texts start empty or at zero, and the manager
// receives references to the ones that change. The popups are built last so that they draw over
// the tiles and the recipe.
constexpr Vec2 kTile{92, 92};
// Distance between tile centres; with tiles of 92 it leaves 8 units between neighbours.
constexpr float kGap = 100;
// The recipe is 370 wide, so it spans x 185 to 555. The last tile column is centred at -510 + 6 *
// 100 = 90 and ends at 136, clear of it.
constexpr float kRecipeX = 370;
const eng::Color kBlue{0.25f, 0.5f, 0.85f, 1}, kRed{0.75f, 0.25f, 0.2f, 1}, kGold{1, 0.9f, 0.55f, 1},
    kPopup{0.1f, 0.12f, 0.2f, 1};

using kit::onTap;
using kit::alignedText;
// A tappable picture.
SceneObject* tapImage(const std::string& name, SceneObject* p, Vec2 pos, Vec2 size, const std::string& sprite) {
  auto* o = panel(name, p, pos, size, {0.85f, 0.85f, 0.9f, 1}, sprite);
  // Both steps are needed for a tap: the picture has to receive the press, and onTap needs a
  // Button to add its listener to.
  o->get<eng::Image>()->raycastTarget = true;
  o->add<eng::Button>();
  return o;
}

void buildTile(ZhuzaoMgr& mgr, SceneObject* node, int id, int k) {
  // k is the place within the tab, seven to a row. k = 9 gives column 2, row 1, so x = -510 + 200
  // = -310 and y = 150 - 100 = 50. The largest tab has 34 tiles and ends in row 4 at y = -250.
  const Vec2 at{-510 + kGap * float(k % 7), 150 - kGap * float(k / 7)};
  auto* o = kit::tile("equip" + std::to_string(id), node, at, kTile);
  auto* b = o->add<EquipBean>();
  b->id = id;
  // The bean gets its id and its way back to the manager here, before the listener that calls
  // onPress is attached.
  b->zhuzMgr = mgr.ref<ZhuzaoMgr>();
  b->kuang = kit::selectFrame(o, kTile)->ref();
  b->logo = panel("logo", o, {0, 6}, {52, 52}, {0.85f, 0.85f, 0.9f, 1}, CommonSet::getEquipLogo(id))->ref();
  alignedText("name", o, SingtonData::getInstance().getEquipData(id, "equip_name"), 13, {0, -36}, {90, 18});
  b->num = alignedText("num", o, "x0", 13, {-22, 36}, {44, 18}, eng::Text::Align::Left);
  b->yuan = panel("yuan", o, {38, 38}, {16, 16}, {0.95f, 0.15f, 0.1f, 1}, "界面/通用界面/红点")->ref();
  eng::Ref<EquipBean> br = b->ref<EquipBean>();
  o->get<eng::Button>()->addListener([br] { if (auto* x = br.get()) x->onPress(); });
  // The tabs are built in id order with no gaps, so entry id - 1 is the tile of that id.
  mgr.lsEqBeans.push_back(br);
}

void buildTabs(ZhuzaoMgr& mgr, SceneObject* box, eng::Ref<ZhuzaoMgr> r) {
  static const char* labels[] = {"武器", "防具", "饰品"};
  static const char* names[] = {"btWq", "btFj", "btShi"};
  static const char* nodes[] = {"wqNode", "fjNode", "shiNode"};
  // First and last id of each tab, both included: 34 weapons, 17 armours and 17 accessories. Each
  // range starts right after the one before it, which keeps the order of lsEqBeans in step with
  // the ids.
  static const int first[] = {1, 35, 52}, last[] = {34, 51, 68};
  for (int i = 0; i < 3; ++i) {
    const Vec2 at{-500.0f + float(i) * 140, 230};
    auto* off = button(names[i], box, labels[i], at, {130, 50}, {0.3f, 0.35f, 0.45f, 1});
    // The lit twin lies on the same spot as the plain button and gets no listener, since its tab
    // is already open.
    auto* on = button(std::string(names[i]) + "_s", box, labels[i], at, {130, 50}, {0.95f, 0.65f, 0.2f, 1});
    on->get<eng::Image>()->sprite = GameData::btnPos_lv;
    onTap(off, r, [i](ZhuzaoMgr& z) { z.clTab(i); });
    mgr.tabs[i] = off->ref();
    mgr.tabsOn[i] = on->ref();
    // The node sits at the centre of the box, so tile positions read as box positions, and
    // switching this one node shows or hides the whole tab.
    auto* node = eng::makeUI(nodes[i], box, {0, 0}, {1, 1});
    mgr.nodes[i] = node->ref();
    // Subtracting the tab's first id restarts the grid: id 35 gets k = 0 and takes the top-left
    // place of the armour tab.
    for (int id = first[i]; id <= last[i]; ++id) buildTile(mgr, node, id, id - first[i]);
  }
}

// An ingredient: its tappable icon and "owned / needed" below it.
SceneObject* ingredient(const std::string& name, SceneObject* p, float x, eng::Ref<eng::Text>* own,
                        eng::Ref<eng::Text>* need, const std::string& sprite) {
  // own and need may be null, which leaves out their texts; the gold column passes null for both
  // and adds its own amount. The result is the icon, not this column node, so callers can attach
  // the tap to it and reach the column with parent().
  auto* n = eng::makeUI(name, p, {x, 0}, {100, 130});
  auto* icon = tapImage("icon", n, {0, 20}, {72, 72}, sprite);
  if (own) *own = alignedText("all", n, "0", 18, {-24, -38}, {44, 24}, eng::Text::Align::Right);
  if (need) {
    auto slash = alignedText("slash", n, "/", 18, {4, -38}, {12, 24});
    *need = alignedText("need", n, "0", 18, {34, -38}, {44, 24}, eng::Text::Align::Left);
    // Owned and needed read as one count.
    auto& join = *alignedText("count", n, "", 18, {0, -38}, {120, 24})->owner()->add<eng::TextJoin>();
    // With 5 owned and 3 needed the parts give "5 / 3". The separate texts stay the ones to write
    // to; the join puts them together.
    if (own) join.part(own->get()).words(" ");
    join.part(slash.get()).words(" ").part(need->get());
  }
  return icon;
}

void buildRecipe(ZhuzaoMgr& mgr, SceneObject* box, eng::Ref<ZhuzaoMgr> r) {
  auto* v = panel("recipe", box, {kRecipeX, -30}, {370, 540}, {0.17f, 0.2f, 0.3f, 1});
  auto* logo = tapImage("logoZao", v, {0, 185}, {110, 110}, CommonSet::getEquipLogo(3));
  onTap(logo, r, [](ZhuzaoMgr& z) { z.clLogoShow(); });
  mgr.logoZao = logo->ref();
  mgr.zaoName = alignedText("zaoName", v, "", 24, {0, 112}, {300, 34});
  mgr.zaoName->color = kGold;
  alignedText("needs", v, "铸造所需", 20, {0, 70}, {200, 28})->color = {0.75f, 0.8f, 0.9f, 1};
  auto* row = eng::makeUI("needRow", v, {0, -10}, {360, 130});
  auto* left = ingredient("heLeft", row, -115, &mgr.txtAll, &mgr.txtNeed, CommonSet::getEquipLogo(1));
  onTap(left, r, [](ZhuzaoMgr& z) { z.clHerLeft(); });
  mgr.heLeft = left->ref();
  auto* mid = ingredient("midNode", row, 0, &mgr.nCaiAll, &mgr.nCaiNeed, CommonSet::getCaiLogo(1));
  onTap(mid, r, [](ZhuzaoMgr& z) { z.clHerMid(); });
  // midNode is the whole middle column, so icon and counts can be switched together, while heLeft
  // and heRight refer to icons alone.
  mgr.midNode = mid->parent()->ref();
  mgr.midlogo = mid->ref();
  auto* right = ingredient("heRight", row, 115, nullptr, nullptr, GameData::uiPos_coin_gold);
  onTap(right, r, [](ZhuzaoMgr& z) { z.clHerRight(); });
  mgr.heRight = right->ref();
  // Placed at the same height as the counts of the other two ingredients, y = -38.
  mgr.txtGold = alignedText("txtGold", right->parent(), "0", 18, {0, -38}, {100, 24});

  alignedText("countLabel", v, "铸造数量", 20, {0, -105}, {200, 28})->color = {0.75f, 0.8f, 0.9f, 1};
  auto* minus = button("btnJian", v, "-", {-90, -150}, {64, 52});
  // child(0) is the label that button() puts inside the button.
  minus->child(0)->get<eng::Text>()->fontSize = 32;
  onTap(minus, r, [](ZhuzaoMgr& z) { z.clJian(); });
  mgr.txtUp = alignedText("txtUp", v, "0", 28, {0, -150}, {100, 40});
  auto* plus = button("btnAdd", v, "+", {90, -150}, {64, 52});
  plus->child(0)->get<eng::Text>()->fontSize = 32;
  onTap(plus, r, [](ZhuzaoMgr& z) { z.clAdd(); });
  auto* hech = button("btnHech", v, "铸造", {0, -225}, {200, 64}, kBlue);
  onTap(hech, r, [](ZhuzaoMgr& z) { z.clZhuzao(); });
  mgr.btnHech = hech->ref();
}

SceneObject* popup(const std::string& name, SceneObject* box, Vec2 size, eng::Ref<ZhuzaoMgr> r) {
  auto* p = panel(name, box, {0, 0}, size, kPopup, "界面/通用界面/奖励弹窗");
  // Keeps a press on the popup from reaching the tiles and buttons behind it.
  p->get<eng::Image>()->raycastTarget = true;
  p->add<eng::ScreenDim>()->alpha = 0.55f;
  // The button keeps to the top-right corner at any size: for 480 x 320 its centre is (180, 126),
  // and its right edge at 228 stays 12 units inside the box. One closePopups serves all three
  // popups.
  onTap(button("btnClose", p, "关闭", {size.x / 2 - 60, size.y / 2 - 34}, {96, 44}, kRed), r,
        [](ZhuzaoMgr& z) { z.closePopups(); });
  // Returned hidden, so the contents that buildPopups adds next stay out of sight until the popup
  // is activated.
  p->setActive(false);
  return p;
}

void buildPopups(ZhuzaoMgr& mgr, SceneObject* box, eng::Ref<ZhuzaoMgr> r) {
  using A = eng::Text::Align;
  auto* eq = popup("equipShow", box, {480, 320}, r);
  mgr.equipShow = eq->ref();
  mgr.insLogo = panel("insLogo", eq, {-150, 50}, {96, 96}, {0.85f, 0.85f, 0.9f, 1})->ref();
  mgr.insName = alignedText("insName", eq, "", 26, {50, 85}, {260, 36}, A::Left);
  mgr.insName->color = kGold;
  mgr.insTxt1 = alignedText("insTxt1", eq, "", 22, {50, 45}, {260, 30}, A::Left);
  mgr.insTxt2 = alignedText("insTxt2", eq, "", 22, {50, 10}, {260, 30}, A::Left);
  mgr.insDetails = alignedText("insDetails", eq, "", 20, {0, -90}, {420, 60});

  // The suit popup repeats the piece's picture, name and two value lines, then adds the suit's
  // title and three effect lines below.
  auto* st = popup("equipShowSuit", box, {520, 420}, r);
  mgr.equipShowSuit = st->ref();
  mgr.stLogo = panel("stLogo", st, {-170, 100}, {96, 96}, {0.85f, 0.85f, 0.9f, 1})->ref();
  mgr.stName = alignedText("stName", st, "", 26, {30, 135}, {300, 36}, A::Left);
  mgr.stName->color = kGold;
  mgr.stTxt1 = alignedText("stTxt1", st, "", 22, {30, 95}, {300, 30}, A::Left);
  mgr.stTxt2 = alignedText("stTxt2", st, "", 22, {30, 60}, {300, 30}, A::Left);
  mgr.stType = alignedText("stType", st, "", 22, {0, -10}, {440, 30});
  mgr.stType->color = kGold;
  mgr.stIns1 = alignedText("stIns1", st, "", 20, {0, -50}, {440, 28});
  mgr.stIns2 = alignedText("stIns2", st, "", 20, {0, -85}, {440, 28});
  mgr.stIns3 = alignedText("stIns3", st, "", 20, {0, -120}, {440, 28});

  auto* cai = popup("equipShowCai", box, {420, 280}, r);
  mgr.equipShowCai = cai->ref();
  mgr.caiLogo = panel("caiLogo", cai, {-120, 20}, {96, 96}, {0.85f, 0.85f, 0.9f, 1})->ref();
  mgr.caiName = alignedText("caiName", cai, "", 26, {50, 45}, {200, 36}, A::Left);
  mgr.caiName->color = kGold;
  mgr.caiDetail = alignedText("caiDetail", cai, "", 22, {50, 0}, {200, 30}, A::Left);
}
}  // namespace

void buildForge(Menu& m) {
  SceneObject* root = m.ui->zhuzao.get();
  // Without the forge frame nothing is built and no manager exists. The frame and its "box" child
  // have to be made before this call.
  if (!root) return;
  SceneObject* box = root->find("box");
  auto* mgr = root->add<ZhuzaoMgr>();
  eng::Ref<ZhuzaoMgr> r = mgr->ref<ZhuzaoMgr>();
  buildTabs(*mgr, box, r);
  buildRecipe(*mgr, box, r);
  buildPopups(*mgr, box, r);
}

}  // namespace scenes::menu
