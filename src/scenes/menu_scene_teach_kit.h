#pragma once
// What the menu tutorials' builders share: a ring pinned over a control with
// its pointing hand, a speech box, and taps bound to a panel's handler.
#include <string>

#include "engine/ui.h"
#include "scenes/menu_scene_parts.h"
#include "scenes/scene_common.h"
#include "tutorial/PinOver.h"
#include "tutorial/shoumove.h"

namespace scenes::menu::tkit {

inline const eng::Color kBox{0.05f, 0.06f, 0.12f, 0.92f};

template <class C, class B>
void onTap(eng::SceneObject* o, C* c, void (B::*fn)()) {
  if (!o) return;
  if (auto* img = o->get<eng::Image>()) img->raycastTarget = true;
  auto* b = o->get<eng::Button>();
  if (!b) b = o->add<eng::Button>();
  eng::Ref<C> r = c->template ref<C>();
  b->addListener([r, fn] {
    if (auto* p = r.get()) (p->*fn)();
  });
}

inline eng::SceneObject* ring(eng::SceneObject* parent, eng::Ref<eng::SceneObject> over, float d) {
  auto* q = panel("quan", parent, {0, 0}, {d, d}, {1, 1, 1, 1}, "UI/teach/ring");
  q->add<PinOver>()->target = over;
  auto* s = panel("shou", q, {40, 40}, {48, 60}, {1, 1, 1, 1}, "UI/teach/hand");
  auto* m = s->add<shoumove>();
  m->dis = 30;
  m->speed = 4;
  m->dir = {-0.7f, 0.7f};
  return q;
}

inline eng::Ref<eng::SceneObject> speech(eng::SceneObject* parent, eng::Vec2 pos) {
  auto* box = panel("bg", parent, pos, {560, 90}, kBox);
  return makeText("texShow", box, "", 22, {0, 0}, {530, 80})->owner()->ref();
}

// A step object: a ring over `over` whose tap calls `fn`; starts hidden.
template <class C, class B>
eng::SceneObject* stepRing(const std::string& name, eng::SceneObject* parent, eng::SceneObject* over, C* c,
                           void (B::*fn)()) {
  auto* o = eng::makeUI(name, parent, {0, 0}, {10, 10});
  auto* q = ring(o, over ? over->ref() : eng::Ref<eng::SceneObject>(), 90);
  onTap(q, c, fn);
  o->setActive(false);
  return o;
}

}  // namespace scenes::menu::tkit
