#include "engine/tween.h"

#include <cmath>

#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace eng {

float applyEase(Ease e, float t) {
  constexpr float kPi = 3.14159265f;
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: { float u = t - 1; return u * u * u + 1; }
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::OutBack: { const float c1 = 1.70158f, c3 = c1 + 1; float u = t - 1; return 1 + c3 * u * u * u + c1 * u * u; }
    case Ease::InBack: { const float c1 = 1.70158f, c3 = c1 + 1; return c3 * t * t * t - c1 * t * t; }
    case Ease::OutBounce: {
      const float n1 = 7.5625f, d1 = 2.75f;
      if (t < 1 / d1) return n1 * t * t;
      if (t < 2 / d1) { t -= 1.5f / d1; return n1 * t * t + 0.75f; }
      if (t < 2.5f / d1) { t -= 2.25f / d1; return n1 * t * t + 0.9375f; }
      t -= 2.625f / d1;
      return n1 * t * t + 0.984375f;
    }
    case Ease::OutElastic: {
      if (t <= 0 || t >= 1) return t;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    }
  }
  return t;
}

bool Tween::targetAlive() const { return bool(target_); }

bool Tween::waitOrEnd(float& dt) {
  if (killed_ || complete_) return true;
  if (!targetAlive()) {
    killed_ = true;
    return true;
  }
  if (delay_ > 0) {
    delay_ -= dt;
    if (delay_ > 0) return true;
    dt = -delay_;
    delay_ = 0;
  }
  return false;
}

bool Tween::advance(float dt) {
  if (waitOrEnd(dt)) return finished();
  if (!began_) {
    began_ = true;
    begin();
  }
  elapsed_ += dt;
  float t = duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
  apply(applyEase(ease_, t));
  if (t < 1) return false;
  ++loopDone_;
  if (loops_ < 0 || loopDone_ < loops_) {
    elapsed_ = 0;
    return false;
  }
  complete_ = true;
  if (done_) done_();
  return true;
}

// ---- sequences
Sequence::Sequence(SceneObject* owner) {
  if (owner) {
    target_ = owner->ref();
    owned_ = true;
  }
}
Sequence* Sequence::append(TweenPtr t) {
  t->inSequence_ = true;
  steps_.push_back(Step{{std::move(t)}, 0, nullptr});
  return this;
}
Sequence* Sequence::join(TweenPtr t) {
  t->inSequence_ = true;
  if (steps_.empty()) return append(std::move(t));
  steps_.back().tweens.push_back(std::move(t));
  return this;
}
Sequence* Sequence::appendInterval(float s) {
  steps_.push_back(Step{{}, s, nullptr});
  return this;
}
Sequence* Sequence::appendCallback(std::function<void()> fn) {
  steps_.push_back(Step{{}, 0, std::move(fn)});
  return this;
}
bool Sequence::advance(float dt) {
  if (waitOrEnd(dt)) return finished();
  while (cur_ < steps_.size()) {
    Step& s = steps_[cur_];
    if (s.callback) {
      auto cb = s.callback;
      ++cur_;
      cb();
      continue;
    }
    if (s.tweens.empty()) {
      s.t += dt;
      if (s.t < s.interval) return false;
      dt = s.t - s.interval;
      ++cur_;
      continue;
    }
    bool all = true;
    for (auto& t : s.tweens) all = t->advance(dt) && all;
    if (!all) return false;
    dt = 0;
    ++cur_;
  }
  complete_ = true;
  if (done_) done_();
  return true;
}

// ---- concrete tweens
namespace {
class FnTween : public Tween {
 public:
  FnTween(SceneObject* o, float dur, std::function<void()> beginFn, std::function<void(float)> fn)
      : beginFn_(std::move(beginFn)), fn_(std::move(fn)) {
    target_ = o ? o->ref() : Ref<SceneObject>();
    duration_ = dur;
    noTarget_ = o == nullptr;
  }

 protected:
  void begin() override { if (beginFn_) beginFn_(); }
  void apply(float e) override { fn_(e); }
  bool targetAlive() const override { return noTarget_ || bool(target_); }

 private:
  std::function<void()> beginFn_;
  std::function<void(float)> fn_;
  bool noTarget_ = false;
};

TweenPtr reg(TweenPtr t) {
  world().addTween(t);
  return t;
}

struct Shared {
  Vec3 from;
  Color c;
};
}  // namespace

namespace tw {

TweenPtr move(SceneObject* o, Vec3 to, float d) {
  auto s = std::make_shared<Shared>();
  Ref<SceneObject> r = o->ref();
  return reg(std::make_shared<FnTween>(
      o, d, [s, r] { if (r) s->from = r->position(); },
      [s, r, to](float e) { if (r) r->setPosition(Vec3::lerp(s->from, to, e)); }));
}

TweenPtr localMove(SceneObject* o, Vec3 to, float d) {
  auto s = std::make_shared<Shared>();
  Ref<SceneObject> r = o->ref();
  return reg(std::make_shared<FnTween>(
      o, d, [s, r] { if (r) s->from = r->localPosition; },
      [s, r, to](float e) { if (r) r->localPosition = Vec3::lerp(s->from, to, e); }));
}

TweenPtr scale(SceneObject* o, Vec3 to, float d) {
  auto s = std::make_shared<Shared>();
  Ref<SceneObject> r = o->ref();
  return reg(std::make_shared<FnTween>(
      o, d, [s, r] { if (r) s->from = r->localScale; },
      [s, r, to](float e) { if (r) r->localScale = Vec3::lerp(s->from, to, e); }));
}

TweenPtr punchScale(SceneObject* o, Vec3 punch, float d, int vibrato, float elasticity) {
  auto s = std::make_shared<Shared>();
  Ref<SceneObject> r = o->ref();
  auto t = std::make_shared<FnTween>(
      o, d, [s, r] { if (r) s->from = r->localScale; },
      [s, r, punch, vibrato, elasticity](float e) {
        if (!r) return;
        if (e >= 1) {
          r->localScale = s->from;
          return;
        }
        // A damped oscillation: `vibrato` swings, each weaker by the elasticity.
        float decay = 1 - e;
        float osc = std::sin(e * float(std::max(1, vibrato)) * 3.14159265f);
        float k = osc * decay * (elasticity > 0 ? std::min(1.0f, elasticity) : 1.0f);
        r->localScale = s->from + punch * k;
      });
  t->setEase(Ease::Linear);
  return reg(t);
}

TweenPtr fade(Graphic* g, float alpha, float d) {
  Color to = g->color;
  to.a = alpha;
  return color(g, to, d);
}

TweenPtr color(Graphic* g, Color to, float d) {
  auto s = std::make_shared<Shared>();
  Ref<Graphic> r = g->ref<Graphic>();
  auto t = std::make_shared<FnTween>(
      g->owner(), d, [s, r] { if (r) s->c = r->color; },
      [s, r, to](float e) { if (r) r->color = Color::lerp(s->c, to, e); });
  t->setEase(Ease::Linear);
  return reg(t);
}

TweenPtr custom(SceneObject* owner, float d, std::function<void(float)> fn) {
  return reg(std::make_shared<FnTween>(owner, d, nullptr, std::move(fn)));
}

std::shared_ptr<Sequence> sequence(SceneObject* owner) {
  auto s = std::make_shared<Sequence>(owner);
  world().addTween(s);
  return s;
}

void killAll(SceneObject* o) { world().killTweensOf(o); }

}  // namespace tw
}  // namespace eng
