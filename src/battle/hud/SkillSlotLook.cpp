/*
 * Each late update compares every button's sprite with the one its slot's hero type calls for,
 * writes only on a difference, and fades the label of an empty slot to 0.45 alpha.
 */
#include "battle/hud/SkillSlotLook.h"

#include "battle/hud/UIManager.h"
#include "data/GameData.h"

void SkillSlotLook::lateUpdate() {
  const UIManager* u = ui.get();
  if (!u) return;
  const GameData::HeroType kinds[3] = {u->heroType1, u->heroType2, u->heroType3};
  for (size_t i = 0; i < buttons.size(); ++i) {
    eng::Image* img = buttons[i].get();
    if (!img) continue;
    const std::string& want = kinds[i] == GameData::HeroType::Nobody ? GameData::btnPos_hui : litSprite;
    if (img->sprite != want) img->sprite = want;
    if (auto* t = img->owner()->getInChildren<eng::Text>())
      t->color.a = kinds[i] == GameData::HeroType::Nobody ? 0.45f : 1;
  }
}
