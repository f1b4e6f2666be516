/*
 * Ties effect template names to functions that add the components behind them. The strings are the
 * only link between a template and its class, so a renamed template must be renamed here too.
 */
#include "cards/card_templates.h"

#include "battle/effects/UseOnceEff.h"
#include "battle/effects/templates.h"
#include "cards/csk_dujing.h"
#include "cards/csk_gunmu.h"
#include "cards/csk_jianci.h"
#include "cards/csk_luolei.h"
#include "cards/csk_majing.h"
#include "cards/csk_nai.h"
#include "cards/csk_qiang.h"
#include "engine/object.h"
#include "engine/physics.h"

namespace cards {

void registerCardTemplates(eng::World&) {
  using templates::setEffectBehaviour;
  setEffectBehaviour("csk_luolei", [](eng::SceneObject& o) { o.add<csk_luolei>(); });
  // csk_gunmu moves only by setting the velocity of this body and skips that step when there is
  // none, so it needs both components.
  setEffectBehaviour("csk_gunmu", [](eng::SceneObject& o) {
    o.add<eng::Body2D>();  // rolls under its own velocity
    o.add<csk_gunmu>();
  });
  setEffectBehaviour("csk_qiang", [](eng::SceneObject& o) { o.add<csk_qiang>(); });
  setEffectBehaviour("csk_jianci", [](eng::SceneObject& o) { o.add<csk_jianci>(); });
  setEffectBehaviour("csk_majing", [](eng::SceneObject& o) { o.add<csk_majing>(); });
  setEffectBehaviour("csk_dujing", [](eng::SceneObject& o) { o.add<csk_dujing>(); });
  // Here the template's name differs from its component's: csk_nai is found under eff2_31.
  setEffectBehaviour("eff2_31", [](eng::SceneObject& o) { o.add<csk_nai>(); });
  // The freeze look plays once; its creator keeps no hold on it.
  setEffectBehaviour("csk_bingdong", [](eng::SceneObject& o) { o.add<UseOnceEff>(); });
}

}  // namespace cards
