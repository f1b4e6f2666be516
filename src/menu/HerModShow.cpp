/*
 * Gathers the objects of the star row depth first and lights the first ones by changing their
 * sprite.
 */
#include "menu/HerModShow.h"

#include "data/GameData.h"
#include "engine/sprite.h"

namespace {
void collect(eng::SceneObject* o, std::vector<eng::Ref<eng::SceneObject>>& out) {
  out.push_back(o->ref());
  for (auto* ch : o->children()) collect(ch, out);
}
}  // namespace

void HerModShow::start() {
  lsStar.clear();
  if (auto* b = starBase.get()) collect(b, lsStar);
}

void HerModShow::showHow(int stars) {
  if (stars < 1 || stars > 6) return;
  // Counting starts at 1 to skip the base object; stars beyond the count keep the sprite they
  // have.
  for (int i = 1; i <= stars && i < int(lsStar.size()); ++i)
    if (auto* sr = lsStar[size_t(i)] ? lsStar[size_t(i)]->get<eng::SpriteRenderer>() : nullptr)
      sr->sprite = GameData::cry_xing_on;
}
