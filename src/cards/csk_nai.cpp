#include "cards/csk_nai.h"

#include "battle/director/HeroHandlMSG.h"
#include "battle/director/battle_access.h"
#include "cards/card_rules.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/object.h"
#include "engine/world.h"

void csk_nai::start() {
  SingtonData* d = battle::data();
  lv = d ? d->sCardObj(11).lv : 1;
  if (lv < 1) lv = 1;
  skPos = obj().position();
  timer = timer2 = 0;
}

void csk_nai::update() {
  const float dt = eng::world().deltaTime();
  timer += dt;
  timer2 += dt;
  // Checked first, so no further pass runs in the frame that ends the effect.
  if (timer > 10) {
    obj().destroy();
    return;
  }
  if (timer2 > 1) {
    timer2 = 0;
    nai();
  }
}

void csk_nai::nai() {
  ++passes;
  const Vector3 me = obj().position();
  for (auto& r : cards::unitSnapshot()) {
    eng::SceneObject* u = r.get();
    // Measured anew on each pass, so units can walk in and out of reach; one at exactly 4 is
    // outside.
    if (!u || CommonSet::GetDistance(u->position(), me) >= 4) continue;
    if (auto* h = u->get<HeroHandlMSG>()) h->todoByType(2, lv);
  }
}
