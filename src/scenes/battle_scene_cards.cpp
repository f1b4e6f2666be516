// The HUD's card objects: the hand's three slot cards with their cooldown
// overlays, the tower seat, and the pick-one-of-three offer panel. Shapes
// stand in until the pictures named here exist.
#include "cards/BuidUIMgr.h"
#include "cards/CardData.h"
#include "cards/CardMager.h"
#include "cards/Card_Drag2.h"
#include "cards/buidDrag.h"
#include "cards/card_Drag.h"
#include "cards/sanOneMgr.h"
#include "cards/soBean.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "scenes/battle_hud_kit.h"
#include "scenes/scene_common.h"

namespace scenes::hud {
using eng::SceneObject;

namespace {

// A card's name on a dark strip along its top edge, so it reads over the
// card's own picture (a white name on a white sword).
void cardName(SceneObject* card, float y) {
  panel("nameBg", card, {0, y}, {card->size.x, 20}, {0.05f, 0.05f, 0.08f, 0.72f});
  makeText("name", card, "", 15, {0, y}, {card->size.x - 2, 20})->color = {1, 1, 1, 1};
}

// Slot cards "card1".."card3" in the hand's panel, bottom left.
void buildHand(Hud& h) {
  UIManager& ui = *h.ui;
  SceneObject* p3 = ui.panalCard3.get();
  if (!p3) return;
  eng::Ref<SceneObject>* cards[3] = {&ui.bingCard_1, &ui.bingCard_2, &ui.bingCard_3};
  eng::Ref<SceneObject>* fus[3] = {&ui.cb_p1_fu, &ui.cb_p2_fu, &ui.cb_p3_fu};
  eng::Ref<SceneObject>* pers[3] = {&ui.cardBtn_per_1, &ui.cardBtn_per_2, &ui.cardBtn_per_3};
  eng::Ref<SceneObject>* zhes[3] = {&ui.bingCard_zhe1, &ui.bingCard_zhe2, &ui.bingCard_zhe3};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    auto* card = panel("card" + n, p3, {-170 + 170 * float(i), -2}, {80, 96}, {0.75f, 0.6f, 0.4f, 1});
    card->get<eng::Image>()->raycastTarget = true;
    card->add<CardData>();
    card->add<card_Drag>();
    *cards[i] = card->ref();
    cardName(card, 38);
    auto* cost = panel("costBg", card, {0, -37}, {60, 22}, {0.1f, 0.08f, 0.05f, 0.8f});
    makeText("cost", cost, "", 16, {0, 0}, {60, 22})->color = {1, 0.85f, 0.3f, 1};
    auto* fu = panel("cb_p" + n + "_fu", card, {0, 0}, {80, 96}, {0, 0, 0, 0.35f});
    *fus[i] = fu->ref();
    *pers[i] = fill("cardBtn_per_" + n, fu, {0, 0}, {80, 96}, {0.1f, 0.1f, 0.1f, 0.6f}, eng::Image::Fill::Vertical)
                   ->ref();
    auto* zhe = panel("bingCard_zhe" + n, card, {0, 0}, {80, 96}, {0, 0, 0, 0.6f});
    zhe->setActive(false);
    *zhes[i] = zhe->ref();
  }
  auto* hint = panel("upText", p3, {0, 100}, {300, 34}, {0, 0, 0, 0.55f});
  label(hint, "点击卡牌，再点击战场放置", 18);
  hint->setActive(false);
  ui.upText = hint->ref();
}

// The seat a tower card builds on: a marker in the field, near the crystal.
void buildTowerSeat(Hud& h, eng::World& w) {
  SceneObject* seat = w.create("taZuo");
  seat->localPosition = {-2.6f, 2.4f, 3};
  auto* sr = seat->add<eng::SpriteRenderer>();
  sr->size = {1.2f, 0.5f};
  sr->color = {0.55f, 0.5f, 0.4f, 0.8f};
  sr->sortingOrder = -5;
  h.ui->taZuo = seat->ref();
}

// The offer "sanOneUI": a dimmed screen with three choice cards "soBean1".."soBean3".
void buildSanOne(Hud& h) {
  UIManager& ui = *h.ui;
  auto* so = panel("sanOneUI", h.canvas, {0, 0}, screenUnits(), {0, 0, 0, 0.6f});
  so->get<eng::Image>()->raycastTarget = true;  // nothing under the offer takes taps
  so->localPosition = {0, 3000, 0};              // out of sight until an offer opens
  auto* mgr = so->add<sanOneMgr>();
  ui.sanOneUI = so->ref();
  makeText("title", so, "三选一：选择一项奖励", 34, {0, 252}, {600, 50})->color = {1, 0.9f, 0.6f, 1};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    auto* card = panel("soBean" + n, so, {-340 + 340 * float(i), -20}, {300, 460}, {0.2f, 0.22f, 0.3f, 1});
    card->get<eng::Image>()->raycastTarget = true;
    auto* bean = card->add<soBean>();
    auto* titil = panel("titil", card, {0, 170}, {270, 70}, {0.75f, 0.45f, 0.3f, 1}, {0.5f, 0.5f},
                        soBean::titleSprite(GameData::SanOneType::gong));
    for (const char* g : {"gong", "fang", "fu"}) {
      auto* t = makeText(g, titil, "", 28, {0, 0}, {260, 60});
      t->color = {1, 1, 1, 1};
    }
    bean->titil = titil->ref();
    bean->logo = panel("logo", card, {0, 50}, {130, 130}, {0.9f, 0.8f, 0.5f, 1}, {0.5f, 0.5f},
                       soBean::iconSprite(GameData::SanOneType::gong))
                     ->ref();
    auto* show = makeText("herShow", card, "", 20, {0, -110}, {260, 170});
    show->color = {0.92f, 0.92f, 0.95f, 1};
    bean->herShow = show->owner()->ref();
    eng::Ref<soBean> self = bean->ref<soBean>();
    card->add<eng::Button>()->addListener([self] {
      if (auto* b = self.get()) b->clThis();
    });
    mgr->lsBeans.push_back(card->ref());
  }
}

// The card round's row "card_1".."card_6" in its panel, and the two masks
// over the field right of the placement line (world x 4).
void buildCardRow(Hud& h) {
  SceneObject* p6 = h.ui->panalCard6.get();
  if (!p6) return;
  auto* mgr = p6->add<CardMager>();
  const eng::Color tint[2] = {{0.2f, 0.2f, 0.6f, 0.18f}, {0.2f, 0.6f, 0.2f, 0.18f}};
  eng::Ref<SceneObject>* masks[2] = {&mgr->zhezhao2, &mgr->zhezhao1};
  const char* names[2] = {"kpZhe2", "kpZhe1"};
  for (int i = 0; i < 2; ++i) {
    auto* m = panel(names[i], h.canvas, {108 + 700, 9}, {1400, 560}, tint[i]);  // over the field only
    makeText("tip", m, "此处不能放置士兵", 22, {-700 + 130, 240}, {240, 36})->color = {1, 1, 1, 0.7f};
    m->setActive(false);
    *masks[i] = m->ref();
  }
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i + 1);
    // Six cards of 80 fit the 580-wide panel with its caption clear on the left.
    auto* card = panel("card_" + n, p6, {-205 + 86 * float(i), -2}, {80, 96}, {0.75f, 0.6f, 0.4f, 1});
    card->get<eng::Image>()->raycastTarget = true;
    cardName(card, 38);
    auto* d = card->add<Card_Drag2>();
    d->which = d->rank = i + 1;
    d->card_m = mgr->ref<CardMager>();
    mgr->card_drag[size_t(i)] = d->ref<Card_Drag2>();
  }
}

// The defence-line bar: five buttons "buidBtn1".."buidBtn5" with stock and cover.
void buildBuildBar(Hud& h) {
  SceneObject* p5 = h.ui->panalCard5.get();
  if (!p5) return;
  auto* mgr = p5->add<BuidUIMgr>();
  mgr->zhezhao1 = h.ui->zhezhao1;
  mgr->zhezhao2 = h.ui->zhezhao2;
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i + 1);
    // From x -170 the first card leaves the panel's caption 建造 clear.
    auto* b = panel("buidBtn" + n, p5, {-170 + 95 * float(i), -2}, {78, 94}, {0.6f, 0.65f, 0.5f, 1});
    b->get<eng::Image>()->raycastTarget = true;
    cardName(b, 37);
    auto* numBg = panel("numBg", b, {0, -36}, {56, 22}, {0.1f, 0.08f, 0.05f, 0.8f});
    auto* num = makeText("buidNum", numBg, "x0", 18, {0, 0}, {60, 24});
    num->color = {1, 0.85f, 0.3f, 1};
    auto* cover = panel("noShow", b, {0, 0}, {78, 94}, {0, 0, 0, 0.65f});
    label(cover, "已用完", 18, {0.9f, 0.9f, 0.9f, 1});
    cover->setActive(false);
    auto* d = b->add<buidDrag>();
    d->buidNum = num->owner()->ref();
    d->noShow = cover->ref();
    d->bdMgr = mgr->ref<BuidUIMgr>();
    mgr->lsBdBtns.push_back(b->ref());
  }
}

}  // namespace

void buildCardObjects(Hud& h) {
  buildHand(h);
  buildCardRow(h);
  buildBuildBar(h);
  buildTowerSeat(h, eng::world());
  buildSanOne(h);
}

}  // namespace scenes::hud
