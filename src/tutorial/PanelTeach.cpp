/*
 * Closes the prompt and restores time scale 1 before the HUD casts the skill.
 */
#include "tutorial/PanelTeach.h"

#include "battle/hud/UIManager.h"
#include "engine/world.h"

void PanelTeach::cl_TMSK() {
  if (auto* p = panlT_MSK.get()) p->setActive(false);
  eng::world().setTimeScale(1);
  if (UIManager* u = UIManager::GetInstance()) u->onHero1_skill();
}
