// The pre-battle panel "warCfg": round line, mode, difficulty, drops, hero
// and card slots, the start or sweep button, and its sub-views (hero pool,
// hero hint, sweep result).
#include <algorithm>
#include <string>

#include "data/CommonSet.h"
#include "data/GameData.h"
#include "data/SingtonData.h"
#include "engine/ui.h"
#include "menu/UISetting.h"
#include "menu/SelBuidMgr.h"
#include "menu/WarConfig.h"
#include "menu/tiaozhan.h"
#include "scenes/mark_when.h"
#include "scenes/menu_scene_war_kit.h"
#include "scenes/scene_common.h"

namespace scenes::menu {
using eng::SceneObject;
using eng::Vec2;
using namespace war;

namespace {
// An icon with its count below.
SceneObject* goodIcon(const std::string& name, SceneObject* p, Vec2 pos, const std::string& sprite, float side = 70) {
  // The base size is 70, and the font, label offset and label box all scale with it. For
  // kSweepIcon, k is 100 / 70, about 1.43, so the font becomes int(25.7) = 25 and the count sits
  // about 71 units below the centre.
  const float k = side / 70;
  auto* o = panel(name, p, pos, {side, side}, {1, 1, 1, 1}, sprite);
  makeText("txt", o, "x0", int(18 * k), {0, -50 * k}, {120 * k, 26 * k});
  return o;
}
// The sweep's drops pop in at 0.7 of their size: built larger, they show as
// large as the reward page's.
constexpr float kSweepIcon = 100;

// Each difficulty gets two buttons in the same place, a plain one and a lit one, and both go into
// WarConfig's fields so it can show the one that fits the choice. Only the plain button is bound
// to a handler here, since the lit one stands for a difficulty already chosen.
void difficulty(SceneObject* box, WarConfig& w, WRef wr) {
  struct Deg {
    const char* name;
    const char* label;
    float x;
    // These point at WarConfig's own Ref fields, so the loop fills them directly through the
    // table. A null lock marks a difficulty that has no lock mark, as with Com.
    eng::Ref<SceneObject>*plain, *lit, *lock;
    void (WarConfig::*fn)();
  } degs[] = {{"Com", "普通", -410, &w.btnCom, &w.btnComs, nullptr, &WarConfig::clDegCom},
              {"Nan", "困难", -270, &w.btnNan, &w.btnNans, &w.lockNan, &WarConfig::clDegNan},
              {"Diyu", "地狱", -130, &w.btnDiyu, &w.btnDiyus, &w.lockDiyu, &WarConfig::clDegDiyu}};
  text("lblDeg", box, "难度", 20, {-525, 150}, {70, 30}, kGold);
  for (auto& d : degs) {
    auto* b = button(std::string("btn") + d.name, box, d.label, {d.x, 150}, {120, 50}, kPlain);
    on(b, wr, d.fn);
    *d.plain = b->ref();
    auto* s = button(std::string("btn") + d.name + "s", box, d.label, {d.x, 150}, {120, 50}, kLit);
    s->get<eng::Image>()->sprite = GameData::btnPos_lv;  // the chosen one shows green
    *d.lit = s->ref();
    // The mark is added after both buttons at the same place and size, so it covers whichever of
    // them is showing and takes the tap.
    if (d.lock) {
      auto* l = lockMark(std::string("lock") + d.name, box, {120, 50}, "未解锁");
      l->localPosition = {d.x, 150, 0};
      *d.lock = l->ref();
    }
  }
}

// The mode page (title and description) and the reward page (the drops),
// each with its tab drawn plain or highlighted.
void tabs(SceneObject* box, WarConfig& w, WRef wr) {
  // Works like the difficulty table: the plain button carries the handler, and the lit twin is
  // named with an added "s", so btnMod is paired with btnMods.
  struct Tab {
    const char* name;
    const char* label;
    float x;
    eng::Ref<SceneObject>*plain, *lit;
    void (WarConfig::*fn)();
  } tabs[] = {{"btnMod", "模式说明", 170, &w.btnMod, &w.btnMods, &WarConfig::clBtnMod},
              {"btnRewd", "掉落奖励", 320, &w.btnRewd, &w.btnRewds, &WarConfig::clBtnRewd}};
  for (auto& t : tabs) {
    auto* b = button(t.name, box, t.label, {t.x, 220}, {140, 46}, kPlain);
    on(b, wr, t.fn);
    *t.plain = b->ref();
    auto* lit = button(std::string(t.name) + "s", box, t.label, {t.x, 220}, {140, 46}, kLit);
    lit->get<eng::Image>()->sprite = GameData::btnPos_lv;  // the chosen one shows green
    *t.lit = lit->ref();
  }
  // Both pages use the same position and size, so only one should be active at a time. The mode
  // page starts visible and the reward page is switched off below.
  auto* mod = eng::makeUI("upMod", box, {290, 110}, {540, 150});
  w.upMod = mod->ref();
  w.guoguanTitle = text("guoguanTitle", mod, "", 26, {0, 45}, {520, 36});
  w.guoguanText = text("guoguanText", mod, "", 18, {0, -10}, {520, 60}, {1, 1, 1, 0.8f});

  auto* rew = eng::makeUI("upRewad", box, {290, 110}, {540, 150});
  w.upRewad = rew->ref();
  w.dropFirst = panel("dropFirst", rew, {-130, 25}, {80, 80}, {1, 1, 1, 1}, GameData::uiPos_coin_skTone)->ref();
  w.txtNum = text("txtNum", rew, "", 18, {-130, -30}, {120, 26});
  w.txtPer = text("txtPer", rew, "", 16, {-130, -55}, {140, 24}, {0.6f, 1, 0.6f, 1});
  w.dropGold = goodIcon("dropGold", rew, {10, 25}, GameData::uiPos_coin_gold)->ref();
  w.dropZuan = goodIcon("dropZuan", rew, {150, 25}, GameData::uiPos_coin_zuan)->ref();
  rew->setActive(false);
}

// Builds the hero chooser as a hidden cover with one button for each entry of WarConfig::kPool.
// The level texts and lock marks are pushed in kPool order, so index k in either list means the
// hero kPool[k]. Keep one push to each list per pass, or the lists stop lining up.
void heroPool(SceneObject* root, WarConfig& w, WRef wr) {
  auto* pool = cover("showHero", root, {900, 400});
  w.showHero = pool->ref();
  auto* box = pool->find("box");
  text("title", box, "选择出战英雄", 26, {0, 160}, {400, 40}, {1, 0.9f, 0.6f, 1});
  auto* marks = box->add<MarkWhen>();
  for (size_t k = 0; k < WarConfig::kPool.size(); ++k) {
    // Four heroes to a row, 220 apart. For k = 5 the column is 1, so x is -330 + 220 = -110, and y
    // is -100 for the second row.
    const float x = -330 + float(k % 4) * 220, y = k < 4 ? 60 : -100;
    const GameData::HeroType t = WarConfig::kPool[k];
    auto* b = button("pool" + std::to_string(k + 1), box, "", {x, y}, {120, 120}, {1, 1, 1, 1});
    b->get<eng::Image>()->sprite = CommonSet::getChHeroLogo(t);
    // Finds the number from 1 to 10 that CommonSet::getHt maps to this hero type, because the tap
    // handler is given that number and not the place in the pool. If none matches, index stays 0.
    int index = 0;
    for (int i = 1; i <= 10; ++i)
      if (CommonSet::getHt(i) == t) index = i;
    onTap(b, wr, [index](WarConfig& c) { c.cl_poolHero(index); });
    w.lsHerShowLv.push_back(text("lv", b, "Lv.1", 16, {0, -72}, {120, 24}));
    // A hero already in one of the three slots says so.
    auto* inTeam = panel("inTeam", b, {0, 48}, {96, 26}, {0.15f, 0.55f, 0.3f, 0.95f});
    makeText("txt", inTeam, "已上阵", 16, {0, 0}, {96, 26});
    // The mark depends on the saved team, which is looked up afresh each time the condition runs,
    // so it follows changes to the slots. The hasInstance check comes first so that the condition
    // gives false, without asking for the instance, while there is no save data.
    marks->add(inTeam, [t] {
      if (!SingtonData::hasInstance()) return false;
      const auto& team = SingtonData::getInstance().mysaveData.lsHandHeroCfg;
      return std::find(team.begin(), team.end(), t) != team.end();
    });
    // The lock is added after the level text and the team mark, as a child of the same button.
    // Being opaque and a tap target, it hides the logo and keeps a locked hero from being picked.
    w.lsLockHeroPool.push_back(lockMark("lock", b, {120, 120}, "未解锁")->ref());
  }
  on(button("btnClose", box, "关闭", {390, 160}, {100, 46}, {0.75f, 0.25f, 0.2f, 1}), wr, &WarConfig::chaHeroPanel);
}

void sweepResult(SceneObject* root, WarConfig& w) {
  auto* v = cover("showGet", root, {640, 360});
  w.showGet = v->ref();
  auto* box = v->find("box");
  text("title", box, "扫荡获得", 28, {0, 130}, {400, 40}, {1, 0.9f, 0.6f, 1});
  w.drop1 = goodIcon("drop1", box, {-180, 20}, GameData::uiPos_coin_skTone, kSweepIcon)->ref();
  w.drop2 = goodIcon("drop2", box, {0, 20}, GameData::uiPos_coin_gold, kSweepIcon)->ref();
  w.drop3 = goodIcon("drop3", box, {180, 20}, GameData::uiPos_coin_zuan, kSweepIcon)->ref();
  // The listener holds a Ref instead of the raw pointer, so it can test whether the view still
  // exists before hiding it. Closing this view needs nothing from WarConfig.
  eng::Ref<SceneObject> vr = v->ref();
  auto* ok = button("btnOk", box, "确 定", {0, -120}, {160, 56});
  ok->get<eng::Button>()->addListener([vr] { if (vr) vr->setActive(false); });
}
}  // namespace

// Adds WarConfig to root, then builds the panel's parts and hands their references to it and to
// SelBuidMgr. The order of the calls also sets the layers: the main box comes first, then the
// sub-views and hints over it, then the tutorials. Root is hidden only at the end, once everything
// is in place.
void buildWarConfig(Menu& m, SceneObject* root) {
  auto* w = root->add<WarConfig>();
  WRef wr = w->ref<WarConfig>();
  auto* shade = panel("shade", root, {0, 0}, screenUnits(), {0, 0, 0, 0.55f});
  // The shade fills the screen and takes taps, so nothing behind the panel reacts while it is
  // open. The box does the same for its own area.
  shade->get<eng::Image>()->raycastTarget = true;
  // Tall enough to cover the map's chapter title behind it.
  auto* box = panel("box", root, {0, 0}, {1160, 680}, {0.13f, 0.16f, 0.24f, 1});
  box->get<eng::Image>()->raycastTarget = true;
  auto* title = makeText("title", box, "出战准备", 34, {0, -34}, {600, 50});
  // The anchor is the middle of the box's top edge, so the offset of -34 is measured down from
  // that edge. The close button is anchored to the top right corner in the same way.
  title->owner()->anchor = {0.5f, 1};
  title->color = {1, 0.9f, 0.6f, 1};
  on(button("btnClose", box, "关闭", {-70, -34}, {110, 52}, {0.75f, 0.25f, 0.2f, 1}, {1, 1}), wr, &WarConfig::chaWc);

  w->dayRd = text("dayRd", box, "", 24, {-300, 220}, {500, 36}, {1, 0.85f, 0.4f, 1});
  difficulty(box, *w, wr);
  tabs(box, *w, wr);

  // Hero slots.
  text("lblHero", box, "出战英雄", 20, {-440, -5}, {200, 30}, {1, 0.9f, 0.6f, 1});
  // Handlers count slots from 1 while the arrays count from 0: the first button calls
  // cl_pos_hero(1) and is stored in wtHero[0]. The level plate and the lock are placed on the box
  // beside the button, not inside it, so they repeat its x.
  for (int i = 0; i < 3; ++i) {
    const float x = -440 + float(i) * 140;
    auto* b = button("wtHero" + std::to_string(i + 1), box, "", {x, -100}, {120, 120}, {1, 1, 1, 1});
    b->get<eng::Image>()->sprite = GameData::logoPosAdd;
    const int slot = i + 1;
    onTap(b, wr, [slot](WarConfig& c) { c.cl_pos_hero(slot); });
    w->wtHero[size_t(i)] = b->ref();
    auto* lv = panel("herLv" + std::to_string(i + 1), box, {x, -175}, {90, 26}, {0, 0, 0, 0.6f});
    makeText("txt", lv, "", 16, {0, 0}, {90, 26});
    w->herLv[size_t(i)] = lv->ref();
    auto* l = lockMark("lockHero" + std::to_string(i + 1), box, {120, 120}, "未解锁");
    l->localPosition = {x, -100, 0};
    w->lockHero[size_t(i)] = l->ref();
  }

  // Card slots: the saved hand; slots past it are locked.
  buildCardSlots(*w, wr, box);

  // The building loadout of defence-line rounds, where the card slots are.
  auto* bd = eng::makeUI("selBuid", box, {230, -100}, {600, 200});
  // This group has the same position and size as selCard from buildCardSlots. It starts hidden so
  // that the two do not overlap before one is chosen for the round.
  w->selBuid = bd->ref();
  auto* mgr = bd->add<SelBuidMgr>();
  eng::Ref<SelBuidMgr> mr = mgr->ref<SelBuidMgr>();
  text("lblBuid", bd, "出战兵营", 20, {-200, 95}, {200, 30}, {1, 0.9f, 0.6f, 1});
  for (int i = 0; i < 5; ++i) {
    const Vec2 p{-240 + float(i) * 120, 0};
    auto* b = button("buid" + std::to_string(i + 1), bd, "", p, {90, 90}, {1, 1, 1, 1});
    b->get<eng::Image>()->sprite = GameData::logoPosAdd;
    if (auto* t = b->getInChildren<eng::Text>(true)) t->owner()->localPosition = {0, -62, 0}, t->fontSize = 16;
    const int rank = i + 1;
    b->get<eng::Button>()->addListener([mr, rank] { if (auto* c = mr.get()) c->clPosBuid(rank); });
    mgr->lsBtnBuid[size_t(i)] = b->ref();
    // The first two building slots have no lock, so btnLock is shifted by two: for i = 4 the
    // handler gets rank 5 and the badge goes into btnLock[2].
    if (i >= 2) {
      // The round lock badge over the "+", not a second button on it.
      auto* l = button("lock" + std::to_string(i + 1), bd, "未解锁", p, {90, 90}, {1, 1, 1, 1});
      l->get<eng::Image>()->sprite = kLockRound;
      if (auto* t = l->getInChildren<eng::Text>(true)) t->fontSize = 14, t->owner()->localPosition = {0, -22, 0};
      l->get<eng::Button>()->addListener([mr, rank] { if (auto* c = mr.get()) c->clLock(rank); });
      mgr->btnLock[size_t(i - 2)] = l->ref();
    }
  }
  bd->setActive(false);

  // Start or sweep.
  auto* start = button("btnStart", box, "", {400, -255}, {220, 70});
  on(start, wr, &WarConfig::mainBattleClick);
  // The button's own label is empty and is switched off, because the two captions below take its
  // place: txtStart for starting, and txtSaod for sweeping.
  if (auto* t = start->getInChildren<eng::Text>(true)) t->owner()->setActive(false);
  w->txtStart = text("txtStart", start, "开 始", 28, {0, 0}, {200, 60});
  // The sweep word and its number share one parent, so a single setActive on txtSaod shows or
  // hides both.
  auto* saod = eng::makeUI("txtSaod", start, {0, 0}, {200, 60});
  makeText("txt", saod, "扫 荡", 28, {0, 8}, {200, 40});
  w->txtSaoNum = text("txtSaoNum", saod, "0", 16, {0, -20}, {200, 22}, {1, 0.95f, 0.7f, 1});
  w->txtSaod = saod->ref();
  auto* vid = button("btnSaoVedio", box, "看视频 扫荡券+5", {130, -275}, {200, 50}, {0.25f, 0.55f, 0.35f, 1});
  on(vid, wr, &WarConfig::clSaoVedio);
  w->btnSaoVedio = vid->ref();

  heroPool(root, *w, wr);
  auto* chooser = cover("showBuid", root, {1000, 460});
  mgr->showBuid = chooser->ref();
  text("title", chooser->find("box"), "选择库存中的兵种", 26, {0, 190}, {500, 40}, {1, 0.9f, 0.6f, 1});
  for (int k = 0; k < 19; ++k) {
    // Seven to a row; k / 7 is an integer division that gives the row. For k = 18 the column is 4
    // and the row 2, so the entry lands at x = 140, y = -170.
    const Vec2 p{-420 + float(k % 7) * 140, 90 - float(k / 7) * 130};
    auto* e = button("buid" + std::to_string(k + 1), chooser->find("box"), "", p, {90, 90}, {1, 1, 1, 1});
    if (auto* t = e->getInChildren<eng::Text>(true)) t->owner()->localPosition = {0, -58, 0}, t->fontSize = 15;
    // pickEntry gets the zero-based k, which is also the entry's index in lsBuids, while the
    // object's name counts from 1.
    e->get<eng::Button>()->addListener([mr, k] { if (auto* c = mr.get()) c->pickEntry(k); });
    mgr->lsBuids.push_back(e->ref());
  }
  // With nothing in stock the chooser says where units come from.
  auto none = text("empty", chooser->find("box"), "库存中还没有兵种：在卡牌界面生产后再来配置", 22, {0, 0}, {800, 40},
                    {0.85f, 0.88f, 0.95f, 1});
  // The text counts as wanted only when no entry in lsBuids is active by its own flag. activeSelf
  // ignores hidden parents, so the answer does not depend on whether the chooser is open. Without
  // a manager the condition is false.
  chooser->find("box")->add<MarkWhen>()->add(none.get(), [mgr = mgr->ref<SelBuidMgr>()] {
    const SelBuidMgr* m = mgr.get();
    if (!m) return false;
    for (const auto& e : m->lsBuids)
      if (e && e->activeSelf()) return false;
    return true;
  });
  eng::Ref<SceneObject> cr = chooser->ref();
  button("btnClose", chooser->find("box"), "关闭", {440, 190}, {100, 46}, {0.75f, 0.25f, 0.2f, 1})
      ->get<eng::Button>()
      ->addListener([cr] { if (cr) cr->setActive(false); });
  sweepResult(root, *w);
  buildCardPool(*w, wr, root);
  buildSlotDialog(*w, wr, root);
  w->tipCfgHero = hint("tipCfgHero", root, "请先配置出战英雄", wr, &WarConfig::chaTipsCfgHero)->ref();
  w->tipKapai = hint("tipKapai", root, "本关使用固定卡组，无需配置卡牌", wr, &WarConfig::chaTipsKapai)->ref();

  // The tutorials look over the sub-views built above, so this call has to stay after them.
  buildWarTeach(m, *w, root);  // last: over the pools and the chooser
  hideAway(root);
}

// Fills the challenge panel and gives tiaozhan the pre-battle panel to work with. Root must
// already have a child named "box", since every card is placed in it.
void buildChallenges(SceneObject* root, SceneObject* war) {
  auto* t = root->add<tiaozhan>();
  t->warCfg = war->ref();
  eng::Ref<tiaozhan> tr = t->ref<tiaozhan>();
  auto* box = root->find("box");
  // Four daily challenges and a fifth that is not open yet (its button only sounds).
  for (int n = 1; n <= 5; ++n) {
    // The five columns are centred on the box: x runs from -440 to 440 in steps of 220. Name,
    // tries left and button are children of the box, not of the card, so each uses this x again.
    const float x = -440 + float(n - 1) * 220;
    auto* card = panel("card" + std::to_string(n), box, {x, 20}, {200, 380}, {0.2f, 0.24f, 0.34f, 1});
    // The challenge's foe over its ground, between the name and the tries left.
    panel("pic", card, {0, 30}, {170, 180}, {1, 1, 1, 1}, "界面/挑战/挑战_" + std::to_string(n));
    const std::string name = n <= 4 ? GameData::tzNames[size_t(n - 1)] : "新挑战";
    makeText("name" + std::to_string(n), box, name, 24, {x, 160}, {190, 36})->color = kGold;
    auto left = text("txtLeft" + std::to_string(n), box, n <= 4 ? "剩余次数：1" : "敬请期待", 18, {x, -60}, {190, 30});
    auto* b = button("btnRd" + std::to_string(n), box, n <= 4 ? "开 始" : "未开放", {x, -130}, {180, 60});
    // The longest label, "通关上一关解锁", fits the button at this size.
    if (auto* l = b->getInChildren<eng::Text>(true)) l->fontSize = 20;
    if (n <= 4) {
      // The sweep claim caption lies on the button's normal label and starts hidden; only one of
      // the two should show at a time.
      makeText("claim", b, "领取扫荡", 22, {0, 0}, {180, 40})->owner()->setActive(false);
      b->get<eng::Button>()->addListener([tr, n] { if (auto* c = tr.get()) c->clRond(n); });
      t->btnRd[size_t(n - 1)] = b->ref();
      t->txtLeft[size_t(n - 1)] = left;
    } else {
      // The fifth challenge has a grey sprite darkened further, its own handler, and the separate
      // fields btnRd5 and txtLeft5, because the btnRd and txtLeft arrays are filled only for
      // challenges 1 to 4.
      b->get<eng::Image>()->sprite = GameData::btnPos_hui;
      b->get<eng::Image>()->color = {0.6f, 0.6f, 0.6f, 1};
      b->get<eng::Button>()->addListener([tr] { if (auto* c = tr.get()) c->clRond5(); });
      t->btnRd5 = b->ref();
      t->txtLeft5 = left;
    }
  }
}

}  // namespace scenes::menu
