// The menu's panels. Tasks (renwu), achievements (chengjiu) and the notice
// (gongao, paged) are filled here; the hero, shop, settings, cards, forge,
// challenge, sign-in, blessing and supply screens fill their frames in their
// own files.
#include <string>

#include "data/GameData.h"
#include "economy/JobMgr.h"
#include "economy/UiTools.h"
#include "economy/jobBean.h"
#include "economy/scoreBean.h"
#include "economy/scoreMgr.h"
#include "engine/text_join.h"
#include "engine/screen_dim.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "menu/DotUI.h"
#include "menu/UISetting.h"
#include "menu/pageCtrl.h"
#include "scenes/menu_scene_parts.h"
#include "scenes/scene_common.h"

namespace scenes::menu {
using eng::SceneObject;
using eng::Vec2;

namespace {
// Two rows of 530 and a gap of 20 take 1080 of the list's 1100 width. Rows are 78 high and the
// list allows 85 for each, which leaves 7 between them.
constexpr float kListW = 1100, kListH = 480, kRowW = 530, kRowH = 78;

// A vertical list inside a panel; rows are placed from the top.
SceneObject* list(SceneObject* box, int rows) {
  // The view is a fixed 1100 by 480 window; the content under it grows with the row count and is
  // what the caller fills.
  auto* view = eng::makeUI("list", box, {0, -30}, {kListW, kListH});
  auto* sv = view->add<eng::ScrollView>();
  auto* hit = view->add<eng::Image>();
  // Alpha 0 hides the image but leaves it in place, so the gaps between rows belong to the list as
  // well.
  hit->color = {0, 0, 0, 0};
  // Nine rows give a height of 775 and thirteen give 1115, both taller than the 480 view, so both
  // lists scroll.
  auto* content = eng::makeUI("content", view, {0, 0}, {kListW, float(rows) * 85 + 10});
  sv->content = content->ref();
  return content;
}

// The first row's two slots, at the top of the list.
void slots(SceneObject* content, eng::Ref<SceneObject>& left, eng::Ref<SceneObject>& right) {
  // The centres lie at x -275 and 275, and y is 240 - 45 = 195, taken from the view's half height
  // and not the content's. The objects are bare 1 by 1 markers; the manager that owns the two
  // handles reads the positions from them.
  left = eng::makeUI("baseLeft", content, {-kRowW / 2 - 10, kListH / 2 - 45}, {1, 1})->ref();
  right = eng::makeUI("baseRight", content, {kRowW / 2 + 10, kListH / 2 - 45}, {1, 1})->ref();
}

// One goal row: text, bar with progress / target, and the collect button.
SceneObject* goalRow(const std::string& name, SceneObject* parent, GoalRow& row, bool diamonds) {
  // Builds the widgets and leaves handles to the changing ones in the bean's GoalRow. The collect
  // button gets no listener here, so each caller must bind its own bean after this returns.
  auto* o = panel(name, parent, {0, 0}, {kRowW, kRowH}, {0.2f, 0.24f, 0.34f, 1});
  // With diamonds the text moves right and shrinks: its box runs from -180 to 120 instead of -240
  // to 60. That clears the cup buildScores puts at the left and still ends before the button,
  // which starts at 130.
  auto* t = makeText("txtShow", o, "", diamonds ? 18 : 20, {diamonds ? -30.0f : -90.0f, 16}, {300, 30});
  t->align = eng::Text::Align::Left;
  row.txtShow = t->ref<eng::Text>();
  panel("barBg", o, {-90, -18}, {300, 16}, {0.08f, 0.08f, 0.1f, 1});
  // Same place and size as barBg, and made after it, so the filled part covers the track.
  auto* bar = panel("perBar", o, {-90, -18}, {300, 16}, {0.3f, 0.85f, 0.4f, 1}, "界面/通用界面/进度条");
  auto* img = bar->get<eng::Image>();
  img->filled = true;
  img->fillAmount = 0;
  row.perBar = img->ref<eng::Image>();
  auto* fish = makeText("txtFish", o, "0", 16, {-115, -18}, {70, 20});
  auto* slash = makeText("slash", o, "/", 16, {-90, -18}, {20, 20});
  auto* need = makeText("txtNeed", o, "0", 16, {-65, -18}, {70, 20});
  row.txtFish = fish->ref<eng::Text>();
  row.txtNeed = need->ref<eng::Text>();
  // On a dark pill: white digits read over the empty track and the full light-green bar alike.
  panel("countBg", o, {-90, -18}, {96, 16}, {0.04f, 0.05f, 0.08f, 0.7f});
  auto* count = makeText("count", o, "", 16, {-90, -18}, {300, 20});
  // The bean writes the two numbers separately, and the join shows them as one text: "0", "/" and
  // "0" read "0 / 0".
  count->owner()->add<eng::TextJoin>()->part(fish).words(" ").part(slash).words(" ").part(need);
  auto* b = button("btnGet", o, "进行中", {190, 0}, {120, 52}, {0.5f, 0.5f, 0.52f, 1});
  row.btnGet = b->ref();
  return o;
}

// Builds the daily task panel. JobMgr sits on the panel's root, and each of the 18 tasks is a
// jobBean that knows its manager and is listed by it.
void buildTasks(Menu& m) {
  UISetting& ui = *m.ui;
  auto* root = frame(m, "renwu", "每日任务", &UISetting::minorChaRenwu);
  auto* box = root->find("box");
  makeText("reward", box, "每个任务奖励 500 金币 + 50 钻石，每天 6:00 刷新", 18, {0, 250}, {700, 30})->color = {1, 1, 1, 0.8f};
  // Added before the slots and the beans, since both need it: the slots fill its fields and each
  // bean stores a handle to it.
  auto* mgr = root->add<JobMgr>();
  // Two tasks share a row, so 9 rows hold the 18 ids below; change both numbers together.
  auto* content = list(box, 9);
  slots(content, mgr->baseLeft, mgr->baseRight);
  for (int id = 1; id <= 18; ++id) {
    auto* o = eng::makeUI("job" + std::to_string(id), content, {0, 0}, {kRowW, kRowH});
    auto* bean = o->add<jobBean>();
    // Ids count from 1, while the same bean's place in lsBeans counts from 0: job 1 is entry 0.
    bean->jodID = id;
    bean->jobBase = mgr->ref<JobMgr>();
    auto* r = goalRow("row", o, bean->row, false);
    r->localPosition = {0, 0, 0};
    eng::Ref<jobBean> br = bean->ref<jobBean>();
    // goalRow has to run first, as it sets btnGet. The listener holds a weak handle, so a tap does
    // nothing once the bean is gone.
    bean->row.btnGet->get<eng::Button>()->addListener([br] { if (auto* b = br.get()) b->clBtnGet(); });
    mgr->lsBeans.push_back(br);
  }
  auto* get = panel("showGet", root, {0, 0}, {520, 300}, {0.1f, 0.12f, 0.2f, 1}, "界面/通用界面/奖励弹窗");
  // The popup takes the taps that land on it, so they don't reach the rows underneath.
  get->get<eng::Image>()->raycastTarget = true;
  get->add<eng::ScreenDim>()->alpha = 0.55f;  // the rows behind stay out of the way
  makeText("title", get, "获得奖励", 32, {0, 100}, {300, 50})->color = {1, 0.9f, 0.5f, 1};
  auto* d1 = panel("drop1", get, {-100, 10}, {80, 80}, {1, 0.8f, 0.2f, 1}, GameData::uiPos_coin_gold);
  // This amount and the x50 below repeat the reward line at the top of the panel; keep the three
  // in step.
  makeText("Text", d1, "x500", 22, {0, -55}, {120, 30});
  auto* d2 = panel("drop2", get, {100, 10}, {80, 80}, {0.95f, 0.3f, 0.35f, 1}, GameData::uiPos_coin_zuan);
  makeText("Text", d2, "x50", 22, {0, -55}, {120, 30});
  auto* ok = button("btnOk", get, "确定", {0, -100}, {160, 56});
  eng::Ref<JobMgr> mr = mgr->ref<JobMgr>();
  ok->get<eng::Button>()->addListener([mr] { if (auto* j = mr.get()) j->closeGet(); });
  mgr->showGet = get->ref();
  mgr->drop1 = d1->ref();
  mgr->drop2 = d2->ref();
  ui.renwu = root->ref();
}

// Follows the pattern of buildTasks for 26 achievements in 13 rows, but the reward is diamonds
// alone, so the popup has one drop, and each row adds a cup and its own diamond amount.
void buildScores(Menu& m) {
  UISetting& ui = *m.ui;
  auto* root = frame(m, "chengjiu", "成就", &UISetting::minorChaChej);
  auto* box = root->find("box");
  auto* mgr = root->add<scoreMgr>();
  auto* content = list(box, 13);
  slots(content, mgr->baseLeft, mgr->baseRight);
  for (int id = 1; id <= 26; ++id) {
    auto* o = eng::makeUI("score" + std::to_string(id), content, {0, 0}, {kRowW, kRowH});
    auto* bean = o->add<scoreBean>();
    // Counts from 0, unlike jodID in the tasks, and so equals the bean's place in lsBeans.
    bean->index = id - 1;
    bean->jobBase = mgr->ref<scoreMgr>();
    goalRow("row", o, bean->row, true);
    // The cup spans x -260 to -210, just inside the row's left edge at -265.
    auto* cup = panel("logo", o, {-235, 0}, {50, 50}, {1, 0.8f, 0.3f, 1}, GameData::posCupTong);
    bean->logo = cup->get<eng::Image>()->ref<eng::Image>();
    bean->txtZuan = makeText("txtZuan", o, "100", 18, {95, -18}, {60, 24})->ref<eng::Text>();
    panel("zuanIcon", o, {65, -18}, {20, 20}, {0.95f, 0.3f, 0.35f, 1}, GameData::uiPos_coin_zuan);
    eng::Ref<scoreBean> br = bean->ref<scoreBean>();
    bean->row.btnGet->get<eng::Button>()->addListener([br] { if (auto* b = br.get()) b->clBtnGet(); });
    mgr->lsBeans.push_back(br);
  }
  auto* get = panel("showGet", root, {0, 0}, {420, 280}, {0.1f, 0.12f, 0.2f, 1}, "界面/通用界面/奖励弹窗");
  get->get<eng::Image>()->raycastTarget = true;
  get->add<eng::ScreenDim>()->alpha = 0.55f;  // the rows behind stay out of the way
  makeText("title", get, "获得奖励", 32, {0, 90}, {300, 50})->color = {1, 0.9f, 0.5f, 1};
  auto* d1 = panel("drop1", get, {0, 10}, {80, 80}, {0.95f, 0.3f, 0.35f, 1}, GameData::uiPos_coin_zuan);
  makeText("Text", d1, "x100", 22, {0, -55}, {120, 30});
  auto* ok = button("btnOk", get, "确定", {0, -95}, {160, 56});
  eng::Ref<scoreMgr> mr = mgr->ref<scoreMgr>();
  ok->get<eng::Button>()->addListener([mr] { if (auto* s = mr.get()) s->closeGet(); });
  mgr->showGet = get->ref();
  mgr->drop1 = d1->ref();
  ui.chengjiu = root->ref();
}

// The notice: pages of text that snap, with one dot per page.
void buildNotice(Menu& m) {
  auto* root = frame(m, "gongao", "公告", &UISetting::chaGongao, {900, 520});
  auto* box = root->find("box");
  static const char* pages[] = {
      "欢迎来到水晶守卫！\n守护水晶，抵御一波又一波的怪物。",
      "通关主线关卡可解锁卡牌、铸造与挑战玩法。",
      "每日任务在每天 6:00 刷新，完成后记得领取奖励。",
  };
  // The content's width and the number of dots follow from this count, but each page also needs
  // its own picture, numbered from 1.
  const int n = int(std::size(pages));
  const float w = 760, h = 320;
  auto* view = eng::makeUI("pages", box, {0, -10}, {w, h});
  auto* pc = view->add<pageCtrl>();
  pc->sensitivity = 1;
  auto* hit = view->add<eng::Image>();
  hit->color = {0, 0, 0, 0};
  auto* content = eng::makeUI("content", view, {0, 0}, {w * float(n), h});
  pc->content = content->ref();
  for (int i = 0; i < n; ++i) {
    // Pages lie one view width apart, at x 0, 760 and 1520, so that one fills the view at a time;
    // the 20 taken off the width shows as a gap between neighbours.
    auto* p = panel("page" + std::to_string(i + 1), content, {w * float(i), 0}, {w - 20, h},
                    {0.18f, 0.22f, 0.32f, 1});
    panel("pic", p, {0, 62}, {300, 180}, {1, 1, 1, 1}, "界面/公告/页_" + std::to_string(i + 1));
    makeText("Text", p, pages[i], 26, {0, -96}, {w - 80, 110});
  }
  for (int i = 0; i < n; ++i) {
    // The offset i - 1 centres exactly three dots, at x -40, 0 and 40. Another number of pages
    // needs another offset.
    auto* dot = eng::makeUI("dot" + std::to_string(i + 1), box, {float(i - 1) * 40, -210}, {24, 24});
    auto* d = dot->add<DotUI>();
    d->m_smallUI = panel("small", dot, {0, 0}, {12, 12}, {0.6f, 0.6f, 0.7f, 1}, "界面/通用界面/页点")->ref();
    d->m_largeUI = panel("large", dot, {0, 0}, {20, 20}, {1, 0.9f, 0.5f, 1}, "界面/通用界面/页点_选中")->ref();
    // Called once both images are set. The first dot starts as the current one, and the dots are
    // listed in page order.
    d->SetDisp(i == 0);
    pc->m_dotUIList.push_back(d->ref<DotUI>());
  }
  m.ui->gongao = root->ref();
}

// Menu effects UiTools makes on request.
void registerEffects(eng::World& w) {
  struct Fx { const char* name; const char* sprite; Vec2 size; eng::Color c; };
  const Fx fx[] = {
      {"xian", "界面/特效/连线", {120, 12}, {0.9f, 0.8f, 0.4f, 1}},
      {"upEff", "界面/特效/升级", {160, 160}, {1, 0.9f, 0.4f, 0.8f}},
      {"upEff3", "界面/特效/升级3", {160, 160}, {0.5f, 0.9f, 1, 0.8f}},
      {"upEff4", "界面/特效/升级4", {160, 160}, {0.7f, 1, 0.5f, 0.8f}},
      // Bubbles and coins live on the gold page, drawn at a quarter scale.
      {"paoGold_1", "界面/挂机/金币气泡1", {150, 150}, {1, 0.85f, 0.3f, 1}},
      {"paoGold_2", "界面/挂机/金币气泡2", {165, 165}, {1, 0.8f, 0.3f, 1}},
      {"paoGold_3", "界面/挂机/金币气泡3", {180, 180}, {1, 0.75f, 0.3f, 1}},
      {"paoGold_4", "界面/挂机/金币气泡4", {190, 190}, {1, 0.7f, 0.3f, 1}},
      {"paoGold_5", "界面/挂机/金币气泡5", {200, 200}, {1, 0.65f, 0.3f, 1}},
      {"paoGold_6", GameData::uiPos_coin_gold.c_str(), {100, 100}, {1, 0.8f, 0.2f, 1}},
  };
  for (const Fx& f : fx) {
    // A name that is already registered keeps its template, so building the menu again does not
    // register it twice.
    if (w.hasTemplate(f.name)) continue;
    // The callback runs later, when an effect is made, so it owns a copy of the text instead of
    // relying on the table's pointer.
    std::string sprite = f.sprite;
    w.registerTemplate(f.name, [f, sprite](SceneObject& root) {
      root.size = f.size;
      auto* img = root.add<eng::Image>();
      img->sprite = sprite;
      img->color = f.c;
      // Effects can lie over buttons and must not take their taps.
      img->raycastTarget = false;
    });
  }
}
}  // namespace

// Makes the shared frames first, then fills or adds the rest. Tasks, achievements and the notice
// are not in the table because their builders make their own frames and set their own UISetting
// fields.
void buildPanels(Menu& m) {
  UISetting& ui = *m.ui;
  // The last member points at the UISetting handle that the loop fills, so a new plain panel needs
  // just one more row here.
  struct Frame { const char* name; const char* title; void (UISetting::*close)(); eng::Ref<SceneObject>* field; };
  const Frame frames[] = {
      {"hero", "英雄", &UISetting::minorChaHero, &ui.hero},
      {"shop", "商店", &UISetting::minorChaShop, &ui.shop},
      {"setting", "设置", &UISetting::minorChaSetting, &ui.setting},
      {"kapai", "卡牌", &UISetting::minorChaKapai, &ui.kapai},
      {"zhuzao", "铸造", &UISetting::minochaZhuzao, &ui.zhuzao},
      {"tiaozhan", "每日挑战", &UISetting::minochaTiaozhan, &ui.tiaozhan},
      {"qiandao", "签到", &UISetting::minochaQiandao, &ui.qiandao},
      {"qiyuan", "女神许愿", &UISetting::minorChaQiyuan, &ui.qiyuan},
      {"zhiyuan", "每日补给", &UISetting::minochaZhiy, &ui.zhiyuan},
  };
  for (const Frame& f : frames) *f.field = frame(m, f.name, f.title, f.close)->ref();
  // Must stay after the loop, which creates the hero frame and sets ui.hero.
  buildHeroPanel(m);
  buildTasks(m);
  buildScores(m);
  buildNotice(m);
  registerEffects(eng::world());
}

}  // namespace scenes::menu
