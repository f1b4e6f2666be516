// Placing a raised card from the hand, and the cast action every deck shares.
#include "battle/director/battle_access.h"
#include "battle/effects/EffectManager.h"
#include "battle/hud/UIManager.h"
#include "cards/card_hits.h"
#include "cards/card_rules.h"
#include "cards/csk_luolei.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/world.h"
#include "platform/log.h"

namespace {
using CT = GameData::CardType;

// Returns null when there is no manager or it gives no effect, which the caller has to allow for.
eng::SceneObject* effectAt(int id, Vector3 at) {
  EffectManager* e = battle::effects();
  eng::SceneObject* o = e ? e->getEffct(id) : nullptr;
  if (o) o->setPosition(at);
  return o;
}
}  // namespace

// Acts once a slot is armed. A press over the UI is ignored, so choosing another slot does not
// place the raised card.
void UIManager::handleClick() {
  if (!ifClickCard) return;
  eng::Input& in = eng::world().input();
  if (!in.getMouseButtonDown(0) || in.isPointerOverUI()) return;
  const Vector3 p = CommonSet::pointerWorldPos();
  if (CommonSet::inScene(p)) clickAfter(p, Sel_CardID);
}

// Cancels the raise when the gold no longer covers the price. Sel_rank is zeroed before
// backPosCard(), which would otherwise leave the selected slot up.
void UIManager::refusePlacement() {
  showBuzu();
  stopDelay("cardArm");
  ifClickCard = false;
  Sel_rank = 0;
  backPosCard();
  hideAllZhe();
  SingtonData::getInstance().canHeroMove = true;
}

// Checks the point, then the price, and takes no gold until both pass. handleSelAfter() finds the
// slot to refill through Sel_rank, so the selection must still stand at that call.
void UIManager::clickAfter(Vector3 temp, int cardId) {
  if (!CommonSet::inScene(temp)) {
    backPosCard2();
    return;
  }
  SingtonData& sd = SingtonData::getInstance();
  SaveData& sv = sd.mysaveData;
  const CT kind = CommonSet::cardType(cardId);
  const int price = cards::priceOf(cardId);
  // The price is tested again here: gold may have gone since the raise.
  const bool free = kind == CT::bing && sv.ifFst_zhao;
  if (!free && sd.zhaoGold < price) {
    refusePlacement();
    return;
  }
  stopDelay("cardArm");  // placed within the arming delay: the hand stays disarmed
  if (kind == CT::bing) {
    cards::sound(68);
    if (free) {
      // The free placement is used up and saved at once, so reloading the save does not bring it
      // back.
      sv.ifFst_zhao = false;
      sd.SaveMyData();
    } else {
      sd.zhaoGold -= price;
    }
    zhaoBing(0.2f, temp, cardId);
    effectAt(23, {temp.x, temp.y + 1.3f, 0});
    ifClickCard = false;
    hideAllZhe();
    delayCanmove();
    handleSelAfter(cardId);
    updateNum(2);
    return;
  }
  if (kind == CT::tower) cards::sound(68);
  sd.zhaoGold -= price;
  ifClickCard = false;
  hideAllZhe();
  delayCanmove();
  handleSelAfter(cardId);
  updateNum(2);
  // The card is paid for and its slot refilled before the cast, so the outcome of the cast changes
  // neither.
  castCardSk(cardId, temp);
}

// Card 2 brings three soldiers in a wedge: one at pos and two set 0.5 to the left, above and below
// it.
void UIManager::zhaoBing(float time, Vector3 pos, int cardID) {
  delay(time, [pos, cardID] {
    if (cardID == 2) cards::summonSoldiers(cardID, pos, {{-0.5f, 0.5f}, {0, 0}, {-0.5f, -0.5f}});
    else cards::summonSoldiers(cardID, pos, {{0, 0}});
  });
}

// Takes no gold and no stock itself: clickAfter() in the hand and in the building bar settles the
// cost around this call.
void UIManager::castCardSk(int _id, Vector3 _pos) {
  const Vector3 low{_pos.x, _pos.y, -1}, high{_pos.x, _pos.y, 2};
  if (_id >= 7 && _id <= 10) {
    EffectManager* e = battle::effects();
    // Tower cards map in order to effects: 7 gives 62 and 10 gives 65.
    eng::SceneObject* tower = e ? e->getEffct(62 + _id - 7) : nullptr;
    // Leaving here keeps an earlier tower standing, as that one is destroyed further down, once
    // its successor exists.
    if (!tower) return;
    // The seat, when there is one, overrides the drop point, so the tower stands there wherever
    // the card was let go.
    const Vector3 seat = taZuo ? taZuo->position() : Vector3{_pos.x, _pos.y, 0};
    tower->setPosition({seat.x, seat.y, 1});
    if (auto* old = cardTa.get()) old->destroy();  // one card tower at a time
    cardTa = tower->ref();
    cards::show(taZuo, false);
    return;
  }
  switch (_id) {
    case 11:
      if (EffectManager* e = battle::effects())
        if (eng::SceneObject* ring = e->getEff2(31)) ring->setPosition(high);
      break;
    case 12:
      plat::logInfo("雷暴术 释放中  ");
      if (eng::SceneObject* s = effectAt(45, low))
        if (auto* l = s->get<csk_luolei>()) l->initData(4, 1, 0.3f, low);
      break;
    case 13: {
      eng::SceneObject* fx = effectAt(42, low);
      auto args = std::make_shared<CardEventArgs>(13, 1, 200, cards::levelFactor(13), low);
      cards::hitAround(fx, _pos, 2, args);
      break;
    }
    case 14: effectAt(41, low); break;
    case 15: effectAt(43, low); break;
    case 16: effectAt(44, high); break;
    case 18: effectAt(50, high); break;
    case 19: effectAt(48, high); break;
    case 20: effectAt(47, low); break;
    default: break;  // card 17 and unknown ids cast nothing
  }
}
