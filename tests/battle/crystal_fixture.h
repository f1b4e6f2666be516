#pragma once
// A battle world with helpers to tap world objects and UI buttons.
#include <memory>

#include "battle/records/EnemyAttackEventArgs.h"
#include "battle/crystal/ShuijingManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/hud/UIManager.h"
#include "battle/director/battle_access.h"
#include "battle_fixture.h"
#include "engine/camera.h"
#include "engine/world.h"

class CrystalWorld : public BattleWorld {
 protected:
  ShuijingManager& sj() { return *battle::crystal(); }
  UIManager& ui() { return *battle::ui(); }
  SpawnManager& spm() { return *battle::spawnMgr(); }
  eng::SceneObject* find(const std::string& path) { return eng::world().find(path); }
  // A tap on a world object, through the camera, handled in the next step.
  void tapWorld(eng::SceneObject* o) {
    ASSERT_NE(o, nullptr);
    eng::Vec3 s = eng::world().mainCamera()->worldToScreenPoint(o->position());
    eng::world().input().queueTap({s.x, s.y});
    step();
  }
  void tapWorld(const std::string& path) { tapWorld(find(path)); }
  void press(const std::string& path) {
    eng::SceneObject* o = find(path);
    ASSERT_NE(o, nullptr) << path;
    eng::world().input().queueTap(o->screenRect().center());
    step();
  }
  void hit(GameData::GuaiType by = GameData::GuaiType::SlameHg) {
    auto e = std::make_shared<EnemyAttackEventArgs>();
    e->gt = by;
    sj().beDamaged(nullptr, e);
  }
  bool active(const std::string& path) {
    eng::SceneObject* o = find(path);
    return o && o->activeInHierarchy();
  }
  // The next battle is set up for a screen of sw x sh pixels (the last
  // shape's prompt or defeat may have left the game paused).
  void useScreen(int sw, int sh) {
    eng::world().setScreenSize(sw, sh);
    data().initScreenData(sw, sh);
    eng::world().setTimeScale(1);
  }
  // The object at `path` stands whole on a screen of sw x sh pixels.
  void expectWholeOnScreen(const std::string& path, int sw, int sh) {
    const eng::Rect r = find(path)->screenRect();
    EXPECT_GE(r.x, 0) << path;
    EXPECT_GE(r.y, 0) << path;
    EXPECT_LE(r.x + r.w, float(sw)) << path;
    EXPECT_LE(r.y + r.h, float(sh)) << path;
  }
};
