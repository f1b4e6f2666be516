#pragma once
// Effects, projectiles and buff marks by numeric id. Each call makes a fresh
// copy (valid for this step; keep a Ref); null when the id has none.
#include "data/Vec.h"
#include "engine/component.h"

namespace eng { class SceneObject; }

class EffectManager : public eng::Component {
 public:
  eng::SceneObject* getEffct(int type);
  eng::SceneObject* getEff2(int type);
  eng::SceneObject* getBuff(int bfId);
  eng::SceneObject* getModel(int id);
  void showEffect(Vector3 pos, int eff_type);
  void reBuilPool() {}
};
