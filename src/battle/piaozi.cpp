/*
 * Creates one text object per call from a world template, which ziOut then animates and destroys.
 * registerFloatingText() has to register that template before showzi() can find it by name.
 */
#include "battle/piaozi.h"

#include "engine/camera.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world.h"

void piaozi::showzi(bool ifhong, const std::string& zi, Vector3 pos) {
  eng::Camera* cam = eng::world().mainCamera();
  if (!cam || !ifhong) return;
  const Vector3 screen = cam->worldToScreenPoint(pos);
  eng::SceneObject* copy = eng::world().instantiate(hong, {}, owner());
  if (!copy) return;
  if (auto* t = copy->get<eng::Text>()) t->text = zi;
  copy->setPosition({screen.x, screen.y, 0});
}

void ziOut::start() {
  eng::SceneObject& o = obj();
  eng::tw::punchScale(&o, o.localScale * 0.5f, 0.3f, 10, 1);
  if (auto* t = o.get<eng::Text>()) {
    t->color.a = 0;
    // Both moves are absolute from this starting height, to +50 and then +100. The sequence takes
    // 0.3 + 0.1 + 0.5 = 0.9 s, so it has ended before the destroy at 1.5 s.
    const float y0 = o.localPosition.y;
    auto seq = eng::tw::sequence(&o);
    seq->append(eng::tw::localMove(&o, {o.localPosition.x, y0 + 50, o.localPosition.z}, 0.3f));
    seq->join(eng::tw::fade(t, 1, 0.3f));
    seq->appendInterval(0.1f);
    seq->append(eng::tw::localMove(&o, {o.localPosition.x, y0 + 100, o.localPosition.z}, 0.5f));
    seq->join(eng::tw::fade(t, 0, 0.5f));
  }
  delay(1.5f, [this] { obj().destroy(); });
}

void registerFloatingText() {
  eng::World& w = eng::world();
  // Makes a repeated call harmless to the template already registered.
  if (w.hasTemplate("piaozi_hong")) return;
  w.registerTemplate("piaozi_hong", [](eng::SceneObject& o) {
    o.size = {160, 40};
    auto* t = o.add<eng::Text>();
    t->fontSize = 26;
    t->color = {1, 0.2f, 0.15f, 1};
    o.add<ziOut>();
  });
}
