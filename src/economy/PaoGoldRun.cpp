/*
 * Moves a tappable gold bubble about its rectangle and turns a tap into coins. initSet supplies
 * direction, place and price, start copies the bounds and hooks up the button, and update moves
 * the bubble each frame. ButtonClick then spawns the coins over a few hundredths of a second and
 * destroys the bubble last.
 */
#include "economy/PaoGoldRun.h"

#include <cmath>

#include "battle/effects/AudioManager.h"
#include "data/GameData.h"
#include "data/SingtonData.h"
#include "economy/UiTools.h"
#include "economy/dan_gold.h"
#include "economy/idle_gold.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "menu/UISetting.h"
#include "platform/random.h"

namespace {
void sound(int id) {
  if (auto* o = eng::world().findWithTag(GameData::tagAudio))
    if (auto* a = o->get<AudioManager>()) a->playEffct(id);
}
}  // namespace

// The first argument is ignored: the speed is fixed in update.
void PaoGoldRun::initSet(float, eng::Vec2 d, eng::Vec3 p, int pr) {
  dir = d;
  pos = p;
  obj().localPosition = p;
  price = pr;
}

void PaoGoldRun::start() {
  if (auto* c = eng::world().find("Canvas")) uiset = c->get<UISetting>()->ref<UISetting>();
  paoRect = SingtonData::getInstance().paoRect;
  eng::Ref<PaoGoldRun> me = ref<PaoGoldRun>();
  if (auto* b = obj().get<eng::Button>()) b->addListener([me] { if (auto* p = me.get()) p->ButtonClick(); });
}

void PaoGoldRun::update() {
  const float dt = eng::world().deltaTime();
  eng::Vec3 p = obj().localPosition;
  // dir is scaled by 120, so with dir.x = 1 and a frame of 0.05 s the step is 6 units.
  eng::Vec3 next{p.x + dir.x * dt * 120, p.y + dir.y * dt * 120, p.z};
  if (next.x > paoRect.x1 && next.x < paoRect.x2 && next.y > paoRect.y1 && next.y < paoRect.y2) {
    obj().localPosition = next;
    return;
  }
  // A step that would reach or cross a side is not taken; the bubble stays put for this frame and
  // just turns round. In a corner both parts flip.
  if (next.x <= paoRect.x1 || next.x >= paoRect.x2) dir.x = -dir.x;
  if (next.y <= paoRect.y1 || next.y >= paoRect.y2) dir.y = -dir.y;
}

void PaoGoldRun::ButtonClick() {
  // Later taps during the burst are ignored, so the price is paid out once.
  if (ifClick) return;
  ifClick = true;
  sound(43);
  SingtonData::getInstance().upJobFishData(18);
  UISetting* ui = uiset.get();
  eng::SceneObject* page = obj().parent();
  if (!ui || !ui->uit || !page) return;
  const eng::Vec3 at = obj().localPosition;
  // Holds references to the tools and the page rather than the bubble, and checks both at each
  // call, since a delayed coin may find them gone.
  auto coin = [tools = ui->uit, pageRef = page->ref()](eng::Vec3 p, int pay) {
    UiTools* t = tools.get();
    eng::SceneObject* pg = pageRef.get();
    eng::SceneObject* c = t && pg ? t->getEffct(30) : nullptr;
    if (!c) return;
    c->setParent(pg, false);
    c->anchor = {0, 0};
    c->localScale = {1, 1, 1};
    c->localPosition = p;
    c->add<dan_gold>()->price = pay;
  };
  // One more coin appears at the bubble's own place with a price of 0, so it does not change the
  // total.
  coin(at, 0);
  // The five coins carry the price exactly: the remainder rides on the last.
  const std::vector<int> pays = idle::coinPrices(price);
  static const float when[] = {0, 0.02f, 0.03f, 0.03f, 0.04f};
  for (size_t i = 0; i < pays.size(); ++i) {
    const int pay = pays[i];
    delay(when[i], [coin, at, pay] {
      // A random angle over the full circle puts the coin 100 units from the bubble; angle 0 is
      // straight to the right.
      const float a = plat::randomRange(0.0f, 6.2831853f);
      coin({at.x + std::cos(a) * 100, at.y + std::sin(a) * 100, at.z}, pay);
    });
  }
  // Comes after the last coin's 0.04 s, so the bubble is still there while its delayed coins are
  // made.
  delay(0.05f, [this] { eng::world().destroy(&obj()); });
}
