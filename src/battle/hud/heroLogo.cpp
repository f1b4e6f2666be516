/*
 * Keeps a button's image in step with its state, but only after the first click; until then
 * update() leaves the image alone.
 */
#include "battle/hud/heroLogo.h"

#include "engine/object.h"
#include "engine/ui.h"

void heroLogo::awake() {
  if (!button) button = obj().get<eng::Button>();
  // The listener holds a reference it tests first, so a click after this component is gone does
  // nothing.
  if (auto* b = button.get()) b->addListener([self = ref<heroLogo>()] { if (self) self->OnClickButton(); });
}

void heroLogo::OnClickButton() {
  auto* b = button.get();
  auto* img = b ? b->obj().get<eng::Image>() : nullptr;
  if (img) img->sprite = normalSprite;
  spriteSwap_ = true;
}

// The engine's buttons have no sprite transition: the swap is done here.
void heroLogo::update() {
  if (!spriteSwap_) return;
  auto* b = button.get();
  auto* img = b ? b->obj().get<eng::Image>() : nullptr;
  if (!img) return;
  if (!b->interactable) img->sprite = disabledSprite;
  else if (b->pressed()) img->sprite = pressedSprite;
  else img->sprite = normalSprite;
}
