// The chests of the shop's opening panel. Each box has an opening chest that
// plays its clip once (shake, lid bursts open, light) and an idle open chest
// that glows while the items are shown. A tap anywhere on the panel skips the
// animation; the panel's buttons close it at any moment.
#include <array>
#include <cmath>
#include <string>

#include "battle/effects/UseOnceEff.h"
#include "engine/clip.h"
#include "engine/world.h"
#include "scenes/menu_scene_shop_kit.h"

namespace scenes::menu::shopkit {
namespace {
using eng::SceneObject;
using eng::Vec2;

// Draws a chest from its clip time: the picture (closed, ajar, open), a shake,
// a swell and the light behind it. The idle chest only breathes its light.
class ChestLook : public eng::Component {
 public:
  std::array<std::string, 3> frames;
  eng::Ref<eng::Image> chest, rays;
  eng::Color glow;
  bool idle = false;

  void update() override {
    eng::Image* c = chest.get();
    eng::Image* r = rays.get();
    if (!c || !r) return;
    if (idle) {
      const float ph = std::sin(float(eng::world().time().time) * 3.0f);
      pose(c, r, 2, 0, 1, 1.4f + 0.05f * ph, 0.45f + 0.12f * ph);
      return;
    }
    auto* clip = obj().get<eng::ClipPlayer>();
    // The poses are timed for a 0.9 s clip; another length stretches them.
    const float t = clip && clip->isPlaying() ? 0.9f * clip->clipTime() / clip->clipLength() : 0.9f;
    if (t < 0.35f) {
      const float u = t / 0.35f;
      pose(c, r, 0, std::sin(t * 70) * 6 * u, 1 + 0.12f * u, 0.4f, 0);
    } else if (t < 0.5f) {
      const float u = (t - 0.35f) / 0.15f;
      pose(c, r, 1, 0, 1.12f - 0.12f * u, 0.4f + 0.6f * u, u);
    } else {
      const float u = std::min((t - 0.5f) / 0.4f, 1.0f);
      pose(c, r, 2, 0, 1, 1 + 0.4f * u, 1 - 0.55f * u);
    }
  }

 private:
  void pose(eng::Image* c, eng::Image* r, int frame, float dx, float s, float raysScale, float raysAlpha) {
    c->sprite = frames[size_t(frame)];
    c->owner()->localPosition = {dx, 0, 0};
    c->owner()->localScale = {s, s, 1};
    r->owner()->localScale = {raysScale, raysScale, 1};
    r->color = {glow.r, glow.g, glow.b, raysAlpha};
  }
};

struct Kind {
  const char* open;
  const char* idle;
  std::array<const char*, 3> frames;
  eng::Color glow;
  eng::Ref<SceneObject> ShopMgr::*openField;
  eng::Ref<SceneObject> ShopMgr::*idleField;
};
const Kind kKinds[3] = {
    {"lanOpen", "lanIdle", {"UI/shop/open/lan_1", "UI/shop/open/lan_2", "UI/shop/open/lan_3"}, {0.65f, 0.85f, 1, 1},
     &ShopMgr::lanOpen, &ShopMgr::lanIdle},
    {"fenOpen", "fenIdle", {"UI/shop/open/fen_1", "UI/shop/open/fen_2", "UI/shop/open/fen_3"}, {1, 0.7f, 0.9f, 1},
     &ShopMgr::fenOpen, &ShopMgr::fenIdle},
    {"jinOpen", "jinIdle", {"UI/shop/open/jin_1", "UI/shop/open/jin_2", "UI/shop/open/jin_3"}, {1, 0.9f, 0.5f, 1},
     &ShopMgr::jinOpen, &ShopMgr::jinIdle},
};

SceneObject* chestObject(const std::string& name, SceneObject* p, Vec2 at, const Kind& k, bool idle) {
  auto* o = eng::makeUI(name, p, at, {120, 100});
  auto* rays = panel("rays", o, {0, 10}, {200, 200}, k.glow, "UI/shop/open/rays");
  auto* chest = panel("chest", o, {0, 0}, {120, 100}, {1, 1, 1, 1}, k.frames[idle ? 2 : 0]);
  auto* look = o->add<ChestLook>();
  for (size_t i = 0; i < 3; ++i) look->frames[i] = k.frames[i];
  look->chest = chest->get<eng::Image>()->ref<eng::Image>();
  look->rays = rays->get<eng::Image>()->ref<eng::Image>();
  look->glow = k.glow;
  look->idle = idle;
  if (!idle) {
    o->add<eng::ClipPlayer>()->templateName = "shopChest";
    o->add<UseOnceNew>();
  }
  o->setActive(false);
  return o;
}
}  // namespace

void buildChests(SceneObject* p, ShopMgr& s, Vec2 at) {
  for (const Kind& k : kKinds) {
    s.*k.openField = chestObject(k.open, p, at, k, false)->ref();
    s.*k.idleField = chestObject(k.idle, p, at, k, true)->ref();
  }
}

}  // namespace scenes::menu::shopkit
