// The HUD's side of the bonus offer: the delayed show after a wave start.
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/hud/UIManager.h"
#include "cards/sanOneMgr.h"
#include "engine/tween.h"

void UIManager::delaySHowSOne() { delaySHowSanOne(); }

void UIManager::delaySHowSanOne() {
  delay(0.5f, [this] { showSanOne(); });
}

void UIManager::showSanOne() {
  eng::SceneObject* panel = sanOneUI.get();
  sanOneMgr* mgr = panel ? panel->get<sanOneMgr>() : nullptr;
  if (!mgr) return;
  // A battle that has ended offers nothing more.
  if (SpawnManager* sp = battle::spawnMgr(); sp && sp->result() != BattleResult::none) return;
  if (!mgr->beanShowById()) return;
  eng::tw::killAll(panel);
  panel->localPosition = {0, 0, 0};
  panel->localScale = {1, 1, 1};
  // Real time: the game pauses while the panel still pops in.
  eng::tw::punchScale(panel, {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1)->setRealtime();
}

// The older in-HUD offer is never opened: its banner waits out of sight.
void UIManager::shutBigEff() {
  if (auto* b = sanOneBig.get()) b->localPosition = {-2000, 0, 0};
}
