/*
 * Turns presses, floor taps and drags on one bar button into placements through
 * BuidUIMgr::clickAfter. The flag ifSel joins the paths: dobyDown raises the button and sets it,
 * and while it is set update watches for the next tap on the field. A selection made by a press
 * also clears the shared canHeroMove. Stock is not counted down here; every check reads yesBuid
 * afresh from the saved card, so a change made by clickAfter shows at the next call.
 */
#include "cards/buidDrag.h"

#include "battle/director/battle_access.h"
#include "battle/effects/EffectManager.h"
#include "cards/BuidUIMgr.h"
#include "cards/card_rules.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/camera.h"
#include "engine/physics.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {
// Without a main camera the raw screen coordinates are returned; otherwise z is flattened to 0, so
// the preview stays in the plane of the field.
Vector3 worldAt(eng::Vec2 s) {
  eng::Camera* cam = eng::world().mainCamera();
  if (!cam) return {s.x, s.y, 0};
  Vector3 p = cam->screenToWorldPoint({s.x, s.y, 0});
  return {p.x, p.y, 0};
}
bool heroTag(const std::string& t) {
  for (const char* h : {"Qishi", "Tianlong", "DiLong", "Fashi", "Jujishou", "TieJuren", "Zhongjian", "Yuangu", "Cike",
                        "Guiwu"})
    if (t == h) return true;
  return false;
}
}  // namespace

// The resting pose is captured once here, and backToNosel and raise both depend on it. A bdMgr
// that is already assigned is kept; the parent is asked only when there is none.
void buidDrag::awake() {
  herScale = obj().localScale;
  herPos = obj().localPosition;
  if (!bdMgr && obj().parent()) bdMgr = obj().parent()->get<BuidUIMgr>();
}

// An id outside 1 to 19 or missing data counts as no stock, which keeps the button from being
// selected.
int buidDrag::stock() const {
  SingtonData* d = battle::data();
  return d && id >= 1 && id <= 19 ? d->sCardObj(id).yesBuid : 0;
}

void buidDrag::drawStock() {
  if (auto* t = buidNum ? buidNum->get<eng::Text>() : nullptr) t->text = "x" + std::to_string(stock());
}

void buidDrag::initById(int cardId) {
  id = cardId;
  cards::show(buidNum, true);
  if (auto* im = obj().get<eng::Image>()) im->sprite = CommonSet::getCardLogo(id);
  if (eng::SceneObject* n = obj().find("name"))
    if (auto* t = n->get<eng::Text>()) t->text = cards::nameOf(id);
  drawStock();
  // A loadout card already used up is covered from the start.
  cards::show(noShow, stock() <= 0);
}

// Running tweens are killed first, since they would go on writing over the restored position and
// scale. Giving canHeroMove back is left to the caller.
void buidDrag::backToNosel() {
  eng::tw::killAll(&obj());
  obj().localPosition = herPos;
  obj().localScale = herScale;
  ifSel = false;
}

// Starts from the resting pose wherever a drag or tween left the button, so repeated raises never
// add up.
void buidDrag::raise(float scaleSeconds) {
  eng::tw::killAll(&obj());
  obj().localPosition = herPos;
  obj().localScale = herScale;
  eng::tw::localMove(&obj(), herPos + eng::Vec3{0, 11, 0}, 0.2f)->setEase(eng::Ease::OutBack);
  eng::tw::scale(&obj(), herScale * 1.1f, scaleSeconds);
  ifSel = true;
}

// Raised again after a miss: the card grows back quicker than on a first pick.
void buidDrag::backToSel() { raise(0.1f); }

void buidDrag::dobyDown() {
  SingtonData& sd = SingtonData::getInstance();
  BuidUIMgr* m = bdMgr.get();
  // The toggle comes before the stock check, so a raised button can still be put down after its
  // stock has run out.
  if (ifSel) {
    backToNosel();
    if (m) m->hideAllZhe();
    sd.canHeroMove = true;
    return;
  }
  if (stock() <= 0) return;
  if (m) {
    m->allBtnBack();
    m->hideAllZhe();
  }
  // Raised last, so nothing the bar's reset does to its buttons can undo it.
  raise(0.2f);
  sd.canHeroMove = false;
}

void buidDrag::update() { handleClick(); }

void buidDrag::handleClick() {
  if (!ifSel) return;
  eng::Input& in = eng::world().input();
  // Taps over the UI are left out, so a press on a button is not also taken as a floor tap.
  if (!in.getMouseButtonDown(0) || in.isPointerOverUI()) return;
  const Vector3 p = CommonSet::pointerWorldPos();
  eng::SceneObject* hit = eng::raycastPoint({p.x, p.y});
  // A tap that hits nothing, or an object with some other tag, leaves the card selected for the
  // next try.
  if (!hit) return;
  if (hit->tag == "diban") {
    if (CommonSet::inScene(p)) {
      if (BuidUIMgr* m = bdMgr.get()) m->clickAfter(p, id, *this);
    } else {
      backToSel();
    }
  } else if (heroTag(hit->tag)) {
    backToNosel();
    SingtonData::getInstance().canHeroMove = true;  // the tap selects the hero instead
  }
}

void buidDrag::handChuAfter() {
  // Stock is read when the delay ends, not when it is scheduled, so the redraw includes changes
  // made in between.
  delayNamed("restock", 0.2f, [this] {
    if (stock() <= 0) {
      backToNosel();
      cards::show(noShow, true);
      SingtonData::getInstance().canHeroMove = true;
    }
    drawStock();
  });
}

void buidDrag::onPointerDown(const eng::PointerEventData&) { dobyDown(); }

void buidDrag::onBeginDrag(const eng::PointerEventData&) {
  if (stock() <= 0) return;
  // An older preview goes before its handle is overwritten, as nothing here could reach it
  // afterwards.
  if (auto* old = model.get()) old->destroy();
  if (EffectManager* e = battle::effects()) model = e->getModel(id);
}

void buidDrag::onDrag(const eng::PointerEventData& e) {
  if (stock() <= 0 && !ifSel) return;
  // The button takes the pointer's screen position as it is, while the preview needs it converted
  // to world space.
  obj().setPosition({e.position.x, e.position.y, 0});
  if (auto* m = model.get()) m->setPosition(worldAt(e.position));
}

void buidDrag::onEndDrag(const eng::PointerEventData& e) {
  if (auto* m = model.get()) m->destroy();
  model.reset();
  const Vector3 p = worldAt(e.position);
  const GameData::CardType kind = CommonSet::cardType(id);
  // Taken before clickAfter, so that a lower value afterwards shows a placement went through. If 2
  // becomes 1, a bing card is raised again below, while the other kinds return at once.
  const int before = stock();
  if (CommonSet::inScene(p) && before > 0)
    if (BuidUIMgr* m = bdMgr.get()) m->clickAfter(p, id, *this);
  // A spell or tower placed ends at rest; otherwise the button stays raised.
  if (kind != GameData::CardType::bing && stock() < before) return;
  if (stock() > 0) backToSel();
  else backToNosel();
}

// The preview is an object of its own and would outlive a button destroyed in the middle of a
// drag.
void buidDrag::onDestroy() {
  if (auto* m = model.get()) m->destroy();
}
