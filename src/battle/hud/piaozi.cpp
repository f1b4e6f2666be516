#include "battle/hud/piaozi.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {
const eng::Color kRed{1, 0.2f, 0.15f, 1};
constexpr float kRise1 = 0.3f, kWait = 0.1f, kRise2 = 0.5f, kPunch = 0.3f;
constexpr double kLife = 1.5;
}  // namespace

void piaozi::showzi(bool ifhong, const std::string& zi, Vector3 pos) {
  eng::Camera* cam = eng::world().mainCamera();
  if (!cam || !ifhong) return;
  const Vector3 screen = cam->worldToScreenPoint(pos);
  if (idleTempl_ != hong) {
    idle_.clear();
    idleTempl_ = hong;
  }
  eng::SceneObject* copy = nullptr;
  while (!copy && !idle_.empty()) {
    copy = idle_.back().get();
    idle_.pop_back();
  }
  if (copy) {
    // Back as the template built it.
    copy->localPosition = {};
    copy->localScale = {1, 1, 1};
    if (auto* t = copy->get<eng::Text>()) t->color = kRed;
    copy->setActive(true);
  } else {
    copy = eng::world().instantiate(hong, {}, owner());
    if (!copy) return;
  }
  if (auto* t = copy->get<eng::Text>()) t->text = zi;
  copy->setPosition({screen.x, screen.y, 0});
  if (auto* z = copy->get<ziOut>()) {
    z->begin();
    live_.push_back({z->ref<ziOut>(), eng::world().time().frameCount});
  }
  shown_.push_back(copy->ref());
  if (!orderQueued_) {
    orderQueued_ = true;
    atEndOfStep([this] { putLast(); });
  }
}

void piaozi::putLast() {
  // The newest number draws on top, as a fresh copy would.
  orderQueued_ = false;
  std::vector<eng::SceneObject*> kids;
  kids.reserve(shown_.size());
  for (auto& r : shown_)
    if (eng::SceneObject* o = r.get()) kids.push_back(o);
  shown_.clear();
  obj().moveChildrenLast(kids);
}

void piaozi::lateUpdate() {
  const auto& tm = eng::world().time();
  const float dt = tm.deltaTime;
  size_t keep = 0;
  for (size_t i = 0; i < live_.size(); ++i) {
    Live& l = live_[i];
    if (l.born >= tm.frameCount) {  // shown this step
      live_[keep++] = std::move(l);
      continue;
    }
    if (l.born + 1 < tm.frameCount) {
      l.left -= double(dt);
      if (l.left <= 1e-6) {
        if (ziOut* z = l.z.get()) {
          z->obj().setActive(false);
          idle_.push_back(z->obj().ref());
        }
        continue;
      }
    }
    if (l.moving) {
      ziOut* z = l.z.get();
      if (!z) continue;
      l.moving = z->tick(dt);
    }
    live_[keep++] = std::move(l);
  }
  live_.resize(keep);
}

void ziOut::begin() {
  began_ = false;
  stage_ = 0;
  punchDone_ = stageBegun_ = false;
  punchT_ = stageT_ = waitT_ = 0;
}

bool ziOut::tick(float dt) {
  eng::SceneObject& o = obj();
  auto* t = o.get<eng::Text>();
  if (!began_) {
    // Where the text stands when it first moves is where it rises from.
    began_ = true;
    scale0_ = o.localScale;
    punch_ = o.localScale * 0.5f;
    if (t) t->color.a = 0;
    const float y0 = o.localPosition.y;
    rise1_ = {o.localPosition.x, y0 + 50, o.localPosition.z};
    rise2_ = {o.localPosition.x, y0 + 100, o.localPosition.z};
    if (t) fadeTo_ = t->color;
  }
  if (!punchDone_) {
    // A damped swing of the scale: ten half-waves, fading out linearly.
    punchT_ += dt;
    const float e = std::min(1.0f, punchT_ / kPunch);
    if (e >= 1) {
      o.localScale = scale0_;
      punchDone_ = true;
    } else {
      const float k = std::sin(e * 10.0f * 3.14159265f) * (1 - e);
      o.localScale = scale0_ + punch_ * k;
    }
  }
  if (!t) {
    stage_ = 3;
    return !punchDone_;
  }
  while (stage_ < 3) {
    if (stage_ == 1) {
      waitT_ += dt;
      if (waitT_ < kWait) break;
      dt = waitT_ - kWait;
      stage_ = 2;
      stageBegun_ = false;
      continue;
    }
    const float len = stage_ == 0 ? kRise1 : kRise2;
    if (!stageBegun_) {
      stageBegun_ = true;
      stageT_ = 0;
      moveFrom_ = o.localPosition;
      moveTo_ = stage_ == 0 ? rise1_ : rise2_;
      fadeFrom_ = t->color;
      fadeTo_.a = stage_ == 0 ? 1.0f : 0.0f;
    }
    stageT_ += dt;
    const float e = std::min(1.0f, stageT_ / len);
    o.localPosition = eng::Vec3::lerp(moveFrom_, moveTo_, eng::applyEase(eng::Ease::OutQuad, e));
    t->color = eng::Color::lerp(fadeFrom_, fadeTo_, e);
    if (e < 1) break;
    dt = 0;
    ++stage_;
  }
  return stage_ < 3 || !punchDone_;
}

void registerFloatingText() {
  eng::World& w = eng::world();
  if (w.hasTemplate("piaozi_hong")) return;
  w.registerTemplate("piaozi_hong", [](eng::SceneObject& o) {
    o.size = {160, 40};
    auto* t = o.add<eng::Text>();
    t->fontSize = 26;
    t->color = kRed;
    o.add<ziOut>();
  });
}
