/*
 * Plays one strike and then creates its successor, so a storm is a chain of objects and not a
 * loop. The cast's data travels along the chain through initData, with rank going up by one each
 * time.
 */
#include "cards/csk_luolei.h"

#include "battle/director/battle_access.h"
#include "battle/effects/EffectManager.h"
#include "battle/effects/cam_shake.h"
#include "cards/card_hits.h"
#include "cards/card_rules.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/object.h"
#include "engine/world.h"

void csk_luolei::initData(int totl, int rnk, float cd, Vector3 pos) {
  totole = totl;
  rank = rnk;
  nextCD = cd;
  skPos = pos;
  timer = 0;
  SingtonData* d = battle::data();
  cdlv = d ? d->sCardObj(12).lv : 1;
  // Levels below 1 count as 1, so level 3 gives a factor of 1.2.
  args = std::make_shared<CardEventArgs>(12, 1, 200, 1 + 0.1f * float((cdlv < 1 ? 1 : cdlv) - 1), pos);
}

void csk_luolei::start() {
  // Only initData sets args here, so an empty one means the creator prepared nothing; the strike
  // then runs alone, as 1 of 1, where it stands.
  if (!args) initData(1, 1, 0, obj().position());
  longGuComp = obj().get<eng::ClipPlayer>();
  if (auto* c = longGuComp.get()) c->play(aniType_show);
  if (EffectManager* e = battle::effects())
    if (eng::SceneObject* flash = e->getEffct(46)) flash->setPosition(obj().position());
  if (cam_shake* s = battle::shake()) s->shake_xiao();
  cards::sound(39);
  damage();
  started_ = true;
}

void csk_luolei::damage() { hitsDone = cards::hitAround(&obj(), obj().position(), 3, args); }

void csk_luolei::update() {
  if (!started_) return;
  timer += eng::world().deltaTime();
  if (auto* c = longGuComp.get(); c && c->isPlaying()) return;
  // With totole 3, ranks 1 and 2 create a successor and rank 3 ends the chain.
  if (rank < totole) {
    if (EffectManager* e = battle::effects())
      if (eng::SceneObject* next = e->getEffct(45)) {
        // Offset from the cast centre, not from this strike, so the storm does not wander off.
        next->setPosition(skPos + getRandPos(skPos));
        if (auto* l = next->get<csk_luolei>()) l->initData(totole, rank + 1, nextCD, skPos);
      }
  }
  obj().destroy();
  started_ = false;
}

Vector3 csk_luolei::getRandPos(Vector3) {
  return CommonSet::getRandV3() * (float(CommonSet::getRandInt(10, 15)) * 0.1f);
}
