// The battle HUD object tree on "Canvas". Layout and looks are placeholders.
#include <functional>

#include "battle/MSKpanal.h"
#include "battle/SuccedMgr.h"
#include "battle/UIManager.h"
#include "battle/build_battle.h"
#include "battle/piaozi.h"
#include "data/GameData.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "scenes/scene_common.h"

namespace battle {
namespace {

using ObjRef = eng::Ref<eng::SceneObject>;

// The named child of parent, made when the scene does not have it yet.
eng::SceneObject* node(const std::string& name, eng::SceneObject* parent, Vector2 pos, Vector2 size,
                       Vector2 anchor = {0.5f, 0.5f}) {
  // An object that is found keeps its own place, size and anchor; the values passed here shape
  // only a new one. A layout already in the scene therefore wins over these numbers.
  if (eng::SceneObject* o = parent->find(name)) return o;
  return eng::makeUI(name, parent, pos, size, anchor);
}

// Colour and raycastTarget are written on a found object too, unlike its place and size, and an
// Image is added where it lacks one. target stays false unless the image itself has to catch
// clicks.
eng::SceneObject* image(const std::string& name, eng::SceneObject* parent, Vector2 pos, Vector2 size,
                        eng::Color c, bool target = false) {
  eng::SceneObject* o = node(name, parent, pos, size);
  auto* im = o->get<eng::Image>() ? o->get<eng::Image>() : o->add<eng::Image>();
  im->color = c;
  im->raycastTarget = target;
  return o;
}

// A found label keeps its string, font size and box, so s is only the starting text of a new one.
// makeText hands back the text component, hence owner() to return the object like the other
// helpers.
eng::SceneObject* text(const std::string& name, eng::SceneObject* parent, const std::string& s, int px, Vector2 pos,
                       Vector2 box) {
  if (eng::SceneObject* o = parent->find(name)) return o;
  return scenes::makeText(name, parent, s, px, pos, box)->owner();
}

// The listener is added on each call, to a button the scene already had as well as to a new one.
// Run the build once per canvas, or a click may call fn more than once.
eng::SceneObject* button(const std::string& name, eng::SceneObject* parent, const std::string& s, Vector2 pos,
                         Vector2 box, std::function<void(UIManager&)> fn, eng::Ref<UIManager> ui) {
  eng::SceneObject* o = parent->find(name);
  if (!o) o = scenes::makeButton(name, parent, s, pos, box);
  if (auto* b = o->get<eng::Button>())
    b->addListener([ui, fn] {
      // ui is a Ref held by value and tested at click time, so a click does nothing once it no
      // longer points to a UIManager.
      if (ui) fn(*ui);
    });
  return o;
}

void buildTop(eng::SceneObject* canvas, UIManager& ui, eng::Ref<UIManager> r) {
  eng::SceneObject* top = node("PanelTop", canvas, {0, -50}, {1280, 100}, {0.5f, 1});
  if (!top->find("ButtonNX")) scenes::makeButton("ButtonNX", top, "下一波", {520, 0}, {160, 70});
  eng::SceneObject* zhao = image("showZhao", top, {-120, 0}, {200, 56}, {0.15f, 0.12f, 0.05f, 0.8f});
  image("icon", zhao, {-70, 0}, {40, 40}, {1, 0.8f, 0.2f, 1});
  text("Text", zhao, "0", 30, {20, 0}, {140, 50});
  ui.showZhao = zhao->ref();
  eng::SceneObject* wave = image("showWave", top, {120, 0}, {200, 56}, {0.05f, 0.1f, 0.15f, 0.8f});
  text("Text", wave, "1/1", 30, {0, 0}, {190, 50});
  ui.showWave = wave->ref();
  ui.btnPause = button("btnPause", top, "暂停", {-560, 0}, {110, 64}, [](UIManager& u) { u.cl_puase(); }, r)->ref();
  ui.startBtn = button("startBtn", canvas, "开始", {0, 0}, {200, 80}, [](UIManager& u) { u.startGame(); }, r)->ref();
}

void buildHeroBar(eng::SceneObject* canvas, UIManager& ui, eng::Ref<UIManager> r) {
  eng::SceneObject* bar = node("PanelLeft", canvas, {240, 70}, {480, 120}, {0, 0});
  // Pointers to the numbered fields let the loop below fill them by index: left[0] is leftBtn_1,
  // left[2] is leftBtn_3. The fields live in ui, so the arrays are needed only while this function
  // runs.
  ObjRef* left[3] = {&ui.leftBtn_1, &ui.leftBtn_2, &ui.leftBtn_3};
  ObjRef* right[3] = {&ui.rightBtn_1, &ui.rightBtn_2, &ui.rightBtn_3};
  ObjRef* per[3] = {&ui.skBtn_per_1, &ui.skBtn_per_2, &ui.skBtn_per_3};
  static const std::function<void(UIManager&)> pick[3] = {[](UIManager& u) { u.onHero1(); },
                                                          [](UIManager& u) { u.onHero2(); },
                                                          [](UIManager& u) { u.onHero3(); }};
  static const std::function<void(UIManager&)> cast[3] = {[](UIManager& u) { u.onHero1_skill(); },
                                                          [](UIManager& u) { u.onHero2_skill(); },
                                                          [](UIManager& u) { u.onHero3_skill(); }};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    // The slots sit at x = -170, -20 and 130, and each skill button 66 to the right of its slot,
    // at -104, 46 and 196.
    const float x = -170 + 150 * float(i);
    eng::SceneObject* slot = image("heroBtn" + n, bar, {x, 0}, {84, 84}, {0.3f, 0.35f, 0.45f, 1}, true);
    if (auto* b = slot->get<eng::Button>() ? slot->get<eng::Button>() : slot->add<eng::Button>())
      b->addListener([r, f = pick[i]] {
        if (r) f(*r);
      });
    *left[i] = slot->ref();
    *right[i] = image("heroBtnR" + n, slot, {26, -26}, {32, 32}, {0.4f, 0.45f, 0.55f, 1})->ref();
    eng::SceneObject* sk = button("skBtn" + n, bar, "技能", {x + 66, 10}, {56, 56}, cast[i], r);
    // Both covers have the size of the skill button and leave raycastTarget false, so clicks still
    // reach the button beneath. The inner one is a radial fill, so it can uncover the button by
    // degrees.
    eng::SceneObject* fu = image("skFu" + n, sk, {0, 0}, {56, 56}, {0, 0, 0, 0.55f});
    eng::SceneObject* fill = image("skBtn_per_" + n, fu, {0, 0}, {56, 56}, {0.2f, 0.2f, 0.25f, 0.7f});
    fill->get<eng::Image>()->filled = true;
    fill->get<eng::Image>()->fillMethod = eng::Image::Fill::Radial;
    *per[i] = fill->ref();
  }
}

void buildMeter(eng::SceneObject* canvas) {
  eng::SceneObject* right = node("PanelRight", canvas, {-90, 0}, {180, 720}, {1, 0.5f});
  eng::SceneObject* msk = node("MSKpanal", right, {0, -200}, {160, 60});
  // The meter's parts are kept in MSKpanal, not in UIManager, which is why this builder takes no
  // ui.
  auto* m = msk->get<MSKpanal>() ? msk->get<MSKpanal>() : msk->add<MSKpanal>();
  ObjRef* tiao[3] = {&m->tiao1, &m->tiao2, &m->tiao3};
  ObjRef* bao[3] = {&m->bao1, &m->bao2, &m->bao3};
  ObjRef* zhe[3] = {&m->zhe1, &m->zhe2, &m->zhe3};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    // x is -52, 0 and 52; with bars 48 wide this leaves a gap of 4 between neighbours.
    const float x = -52 + 52 * float(i);
    image("bg" + n, msk, {x, 0}, {48, 20}, {0.1f, 0.1f, 0.15f, 0.9f});
    eng::SceneObject* bar = image("tiao" + n, msk, {x, 0}, {48, 20}, {0.3f, 0.7f, 1, 1});
    bar->get<eng::Image>()->filled = true;
    *tiao[i] = bar->ref();
    *bao[i] = image("bao" + n, msk, {x, 20}, {16, 16}, {1, 0.9f, 0.3f, 1})->ref();
    *zhe[i] = image("zhe" + n, msk, {x, 0}, {48, 20}, {0, 0, 0, 0.35f})->ref();
  }
}

void buildCards(eng::SceneObject* canvas, UIManager& ui) {
  eng::SceneObject* c3 = node("panalCard3", canvas, {160, 70}, {420, 120}, {0.5f, 0});
  ui.panalCard3 = c3->ref();
  ObjRef* cards[3] = {&ui.bingCard_1, &ui.bingCard_2, &ui.bingCard_3};
  for (int i = 0; i < 3; ++i)
    *cards[i] =
        image("bingCard_" + std::to_string(i + 1), c3, {-130 + 130 * float(i), 0}, {110, 110}, {0.35f, 0.3f, 0.5f, 1})
            ->ref();
  ui.panalCard5 = node("panalCard5", canvas, {160, 70}, {420, 120}, {0.5f, 0})->ref();
  ui.panalCard6 = node("panalCard6", canvas, {160, 70}, {640, 120}, {0.5f, 0})->ref();
  ui.panalRtDown = node("panalRtDown", canvas, {-150, 80}, {280, 140}, {1, 0})->ref();
  // Both tints cover the whole 1280 x 720 area but are no raycast targets, so the controls under
  // them still get clicks.
  ui.zhezhao1 = image("zhezhao1", canvas, {0, 0}, {1280, 720}, {0.2f, 0.6f, 0.2f, 0.15f})->ref();
  ui.zhezhao2 = image("zhezhao2", canvas, {0, 0}, {1280, 720}, {0.2f, 0.2f, 0.6f, 0.15f})->ref();
}

void buildPause(eng::SceneObject* canvas, UIManager& ui, eng::Ref<UIManager> r) {
  // A raycast target over the full area, so clicks beside the menu's buttons stop here instead of
  // reaching the HUD.
  eng::SceneObject* ps = image("puaseAll", canvas, {0, 0}, {1280, 720}, {0, 0, 0, 0.6f}, true);
  ui.puaseAll = ps->ref();
  text("title", ps, "暂停", 48, {0, 200}, {300, 80});
  button("btnResume", ps, "继续", {0, -200}, {220, 80}, [](UIManager& u) { u.cha_pasue(); }, r);
  // The on and off buttons of each switch share one spot, and both are left active here; the Refs
  // in ui let other code show one and hide the other.
  ui.effOn = button("effOn", ps, "音效 开", {-150, 40}, {200, 70}, [](UIManager& u) { u.EffOn(); }, r)->ref();
  ui.effOff = button("effOff", ps, "音效 关", {-150, 40}, {200, 70}, [](UIManager& u) { u.EffOff(); }, r)->ref();
  ui.musiOn = button("musiOn", ps, "音乐 开", {150, 40}, {200, 70}, [](UIManager& u) { u.MusicOn(); }, r)->ref();
  ui.musiOff = button("musiOff", ps, "音乐 关", {150, 40}, {200, 70}, [](UIManager& u) { u.MusicOff(); }, r)->ref();
  ui.ps_cao_bing_left =
      button("ps_cao_bing_left", ps, "左", {-150, -70}, {120, 60}, [](UIManager& u) { u.cl_ps_bing_lf(); }, r)->ref();
  ui.ps_cao_bing_right =
      button("ps_cao_bing_right", ps, "右", {150, -70}, {120, 60}, [](UIManager& u) { u.cl_ps_bing_rt(); }, r)->ref();
  ps->setActive(false);
}

void buildResult(eng::SceneObject* canvas, UIManager& ui, eng::Ref<UIManager> r) {
  // The dialog starts 3000 above the middle, far outside the 720 high canvas, and is also switched
  // off at the end of this function. To be seen it must be both moved and activated.
  eng::SceneObject* dlg = image("uiSuccess", canvas, {0, 3000}, {900, 600}, {0.08f, 0.08f, 0.12f, 0.95f}, true);
  ui.uiSuccess = dlg->ref();
  auto* sm = dlg->get<SuccedMgr>() ? dlg->get<SuccedMgr>() : dlg->add<SuccedMgr>();
  ui.sucBg1 = image("sucBg1", dlg, {0, 0}, {880, 580}, {0.15f, 0.2f, 0.3f, 1})->ref();
  ui.sucBg2 = image("sucBg2", dlg, {0, 0}, {880, 580}, {0.25f, 0.15f, 0.3f, 1})->ref();
  ui.suc_show1 = image("suc_show1", dlg, {0, 200}, {400, 100}, {0.95f, 0.8f, 0.3f, 1})->ref();
  text("Text", ui.suc_show1.get(), "胜利", 56, {0, 0}, {400, 100});
  ui.suc_show2 = image("suc_show2", dlg, {0, 200}, {400, 100}, {0.95f, 0.6f, 0.9f, 1})->ref();
  text("Text", ui.suc_show2.get(), "胜利", 56, {0, 0}, {400, 100});
  ui.fail_show = image("fail_show", dlg, {0, 200}, {400, 100}, {0.5f, 0.5f, 0.55f, 1})->ref();
  text("Text", ui.fail_show.get(), "失败", 56, {0, 0}, {400, 100});
  eng::SceneObject* drops = node("dropNode", dlg, {0, 20}, {700, 160});
  sm->dropNode = drops->ref();
  ObjRef* d[3] = {&sm->drop1, &sm->drop2, &sm->drop3};
  static const char* icons[3] = {"", "图标/数据图标/金币", "图标/数据图标/红钻"};
  for (int i = 0; i < 3; ++i) {
    eng::SceneObject* o = image("drop" + std::to_string(i + 1), drops, {-220 + 220 * float(i), 0}, {120, 120},
                                {0.6f, 0.6f, 0.7f, 1});
    o->get<eng::Image>()->sprite = icons[i];
    text("Text", o, "", 26, {0, -80}, {160, 40});
    *d[i] = o->ref();
  }
  eng::SceneObject* suc = node("btnsSuc", dlg, {0, -200}, {800, 100});
  ui.btnsSuc = suc->ref();
  button("btnRetry", suc, "重来", {-160, 0}, {220, 80}, [](UIManager& u) { u.reGame(); }, r);
  button("btnBack", suc, "返回", {160, 0}, {220, 80}, [](UIManager& u) { u.backMainScene(); }, r);
  // Sits exactly where btnsSuc does, so showing both rows at once would overlap their buttons. Its
  // btnRetry and btnBack reuse names from the other row, which works because each is looked up
  // under its own parent.
  eng::SceneObject* fail = node("btnsFail", dlg, {0, -200}, {800, 100});
  ui.btnsFail = fail->ref();
  button("btnContinue", fail, "继续", {-260, 0}, {220, 80}, [](UIManager& u) { u.CotuGame(); }, r);
  button("btnRetry", fail, "重来", {0, 0}, {220, 80}, [](UIManager& u) { u.reGame(); }, r);
  ui.btnFback =
      button("btnBack", fail, "返回", {260, 0}, {220, 80}, [](UIManager& u) { u.backMainScene(); }, r)->ref();
  dlg->setActive(false);
}

}  // namespace

// The canvas and its UIManager have to come first, because the builders write Refs into that
// component and bind its handlers to the buttons.
void buildHud(eng::World& w) {
  registerFloatingText();
  eng::SceneObject* canvas = w.find("Canvas");
  if (!canvas) canvas = scenes::addCanvas(w);
  canvas->tag = GameData::tagUi;
  auto* ui = canvas->get<UIManager>() ? canvas->get<UIManager>() : canvas->add<UIManager>();
  eng::Ref<UIManager> r = ui->ref<UIManager>();
  // World::find gives null for a name it does not have, so the crystal must be in the world before
  // this call, or ui->shuijing stays empty.
  ui->shuijing = w.find("shuijing");

  eng::SceneObject* layer = node("piaozi", canvas, {0, 0}, {1280, 720});
  if (!layer->get<piaozi>()) layer->add<piaozi>();
  ui->piaozi = layer->ref();

  buildTop(canvas, *ui, r);
  buildHeroBar(canvas, *ui, r);
  buildMeter(canvas);
  buildCards(canvas, *ui);

  // Parked 2200 above the middle, out of view, but left active, so it needs only to be moved to
  // show.
  eng::SceneObject* bz = image("buzu", canvas, {0, 2200}, {360, 80}, {0.6f, 0.1f, 0.1f, 0.9f});
  text("Text", bz, "召唤币不足", 34, {0, 0}, {340, 70});
  ui->buzu = bz->ref();

  buildPause(canvas, *ui, r);
  buildResult(canvas, *ui, r);
}

}  // namespace battle
