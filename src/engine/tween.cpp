/*
 * Runs timed changes on objects, graphics and plain functions. The factories in tw create a tween
 * and register it with the owner's world, or with the current world when there is no owner. Each
 * advance() first passes through waitOrEnd(), which handles death and delay, then captures the
 * start values once through begin(), and from there eases elapsed time into apply(). A Sequence
 * overrides advance() to drive its steps in order, passing time on to the tweens inside them.
 * Targets are held by weak handles, so a tween ends itself once its target is gone.
 */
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
    // Overshoots before settling: t = 0.5 already gives about 1.088, so the values passed to
    // apply() can leave 0..1.
    case Ease::OutBack: { const float c1 = 1.70158f, c3 = c1 + 1; float u = t - 1; return 1 + c3 * u * u * u + c1 * u * u; }
    case Ease::InBack: { const float c1 = 1.70158f, c3 = c1 + 1; return c3 * t * t * t - c1 * t * t; }
    case Ease::OutBounce: {
      // 2.75 squared is 7.5625, so the first arc reaches exactly 1 at t = 1 / 2.75, where the next
      // one takes over.
      const float n1 = 7.5625f, d1 = 2.75f;
      if (t < 1 / d1) return n1 * t * t;
      if (t < 2 / d1) { t -= 1.5f / d1; return n1 * t * t + 0.75f; }
      if (t < 2.5f / d1) { t -= 2.25f / d1; return n1 * t * t + 0.9375f; }
      t -= 2.625f / d1;
      return n1 * t * t + 0.984375f;
    }
    case Ease::OutElastic: {
      // The ends are returned as they are, because the formula gives about 1.0005 at t = 1 and
      // would leave the target slightly off.
      if (t <= 0 || t >= 1) return t;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    }
  }
  return t;
}

bool Tween::targetAlive() const {
  // An unset link is ignored; only one that was set and has since died ends the tween.
  if (!link_.empty() && !link_.alive()) return false;
  return sceneOwned_ || bool(target_);
}

bool Tween::waitOrEnd(float& dt) {
  if (killed_ || complete_) return true;
  if (!targetAlive()) {
    killed_ = true;
    return true;
  }
  if (delay_ > 0) {
    delay_ -= dt;
    if (delay_ > 0) return true;
    // Time beyond the delay goes to the animation: a delay of 0.3 with dt 0.5 leaves dt at 0.2.
    dt = -delay_;
    delay_ = 0;
  }
  return false;
}

bool Tween::advance(float dt) {
  // True here means either still waiting or over, so finished() tells the caller which.
  if (waitOrEnd(dt)) return finished();
  // Start values are read after the delay, not at creation, so changes made to the target in
  // between are respected.
  if (!began_) {
    began_ = true;
    begin();
  }
  elapsed_ += dt;
  // A zero duration jumps to the end value in a single step.
  float t = duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
  apply(applyEase(ease_, t));
  if (t < 1) return false;
  ++loopDone_;
  // A repeat starts again from the values begin() captured, since begin() is not called again, and
  // time past the end of the loop is dropped. A count of 0 plays once, like 1.
  if (loops_ < 0 || loopDone_ < loops_) {
    elapsed_ = 0;
    return false;
  }
  complete_ = true;
  // Runs after complete_ is set, so finished() already reads true inside the callback. A killed
  // tween never gets here.
  if (done_) done_();
  return true;
}

// ---- sequences
Sequence::Sequence(SceneObject* owner) {
  if (owner) target_ = owner->ref();
  else sceneOwned_ = true;
}
Sequence* Sequence::append(TweenPtr t) {
  t->inSequence_ = true;
  steps_.push_back(Step{{std::move(t)}, 0, nullptr});
  return this;
}
Sequence* Sequence::join(TweenPtr t) {
  t->inSequence_ = true;
  // With no step to join, the tween becomes the first step.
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
      // Copied, and the cursor moved on, before the call: the callback may append steps to this
      // sequence, which can reallocate steps_ and leave s dangling.
      auto cb = s.callback;
      ++cur_;
      cb();
      continue;
    }
    if (s.tweens.empty()) {
      s.t += dt;
      if (s.t < s.interval) return false;
      // Time left over flows into the next step: an interval of 0.2 with dt 0.5 passes on 0.3.
      dt = s.t - s.interval;
      ++cur_;
      continue;
    }
    bool all = true;
    // advance() stands left of && so that every tween in the step moves, even after one has
    // reported unfinished. Killed tweens count as finished.
    for (auto& t : s.tweens) all = t->advance(dt) && all;
    if (!all) return false;
    // Tweens do not report unused time, so the next step starts from zero.
    dt = 0;
    ++cur_;
  }
  complete_ = true;
  if (done_) done_();
  return true;
}

// ---- concrete tweens: one allocation each, the state lives in the tween.
namespace {
class ObjTween : public Tween {
 protected:
  explicit ObjTween(SceneObject* o, float d) {
    target_ = Ref<SceneObject>(o);
    duration_ = d;
  }
  SceneObject* obj() const { return target_.get(); }
};

class MoveTween : public ObjTween {
 public:
  MoveTween(SceneObject* o, Vec3 to, float d, bool local) : ObjTween(o, d), to_(to), local_(local) {}

 protected:
  void begin() override {
    if (auto* o = obj()) from_ = local_ ? o->localPosition : o->position();
  }
  void apply(float e) override {
    auto* o = obj();
    if (!o) return;
    Vec3 p = Vec3::lerp(from_, to_, e);
    if (local_) o->localPosition = p;
    else o->setPosition(p);
  }

 private:
  Vec3 from_, to_;
  bool local_;
};

class ScaleTween : public ObjTween {
 public:
  ScaleTween(SceneObject* o, Vec3 to, float d) : ObjTween(o, d), to_(to) {}

 protected:
  void begin() override {
    if (auto* o = obj()) from_ = o->localScale;
  }
  void apply(float e) override {
    if (auto* o = obj()) o->localScale = Vec3::lerp(from_, to_, e);
  }

 private:
  Vec3 from_, to_;
};

class PunchTween : public ObjTween {
 public:
  PunchTween(SceneObject* o, Vec3 punch, float d, int vibrato, float elasticity)
      : ObjTween(o, d), punch_(punch), vibrato_(vibrato), elasticity_(elasticity) {
    ease_ = Ease::Linear;
  }

 protected:
  void begin() override {
    if (auto* o = obj()) from_ = o->localScale;
  }
  void apply(float e) override {
    auto* o = obj();
    if (!o) return;
    // Restores the captured scale exactly, leaving no rounding error from the sine.
    if (e >= 1) {
      o->localScale = from_;
      return;
    }
    // A damped oscillation: `vibrato` swings, each weaker by the elasticity.
    float decay = 1 - e;
    // Each swing is half a sine wave, so the direction alternates. With vibrato 10 and elasticity
    // 1, e = 0.05 is the first peak and k is 0.95.
    float osc = std::sin(e * float(std::max(1, vibrato_)) * 3.14159265f);
    float k = osc * decay * (elasticity_ > 0 ? std::min(1.0f, elasticity_) : 1.0f);
    o->localScale = from_ + punch_ * k;
  }

 private:
  Vec3 from_, punch_;
  int vibrato_;
  float elasticity_;
};

class ColorTween : public ObjTween {
 public:
  ColorTween(Graphic* g, Color to, float d) : ObjTween(g->owner(), d), g_(g), to_(to) { ease_ = Ease::Linear; }

 protected:
  void begin() override {
    if (auto* g = g_.get()) from_ = g->color;
  }
  void apply(float e) override {
    if (auto* g = g_.get()) g->color = Color::lerp(from_, to_, e);
  }
  // The graphic can be removed while its object lives on, so both handles must hold.
  bool targetAlive() const override { return Tween::targetAlive() && bool(g_); }

 private:
  Ref<Graphic> g_;
  Color from_, to_;
};

class FnTween : public Tween {
 public:
  FnTween(SceneObject* o, float d, std::function<void(float)> fn) : fn_(std::move(fn)) {
    if (o) target_ = Ref<SceneObject>(o);
    else sceneOwned_ = true;
    duration_ = d;
  }

 protected:
  void apply(float e) override { fn_(e); }

 private:
  std::function<void(float)> fn_;
};

World& worldOf(SceneObject* o) { return o ? o->homeWorld() : world(); }

template <class T>
TweenPtr reg(World& w, std::shared_ptr<T> t) {
  w.addTween(t);
  return t;
}
}  // namespace

namespace tw {

TweenPtr move(SceneObject* o, Vec3 to, float d) { return reg(worldOf(o), std::make_shared<MoveTween>(o, to, d, false)); }
TweenPtr localMove(SceneObject* o, Vec3 to, float d) {
  return reg(worldOf(o), std::make_shared<MoveTween>(o, to, d, true));
}
TweenPtr scale(SceneObject* o, Vec3 to, float d) { return reg(worldOf(o), std::make_shared<ScaleTween>(o, to, d)); }
TweenPtr punchScale(SceneObject* o, Vec3 punch, float d, int vibrato, float elasticity) {
  return reg(worldOf(o), std::make_shared<PunchTween>(o, punch, d, vibrato, elasticity));
}

TweenPtr fade(Graphic* g, float alpha, float d) {
  // The red, green and blue to end on are taken now, not when the tween starts.
  Color to = g->color;
  to.a = alpha;
  return color(g, to, d);
}

TweenPtr color(Graphic* g, Color to, float d) { return reg(worldOf(g->owner()), std::make_shared<ColorTween>(g, to, d)); }

TweenPtr custom(SceneObject* owner, float d, std::function<void(float)> fn) {
  return reg(worldOf(owner), std::make_shared<FnTween>(owner, d, std::move(fn)));
}

std::shared_ptr<Sequence> sequence(SceneObject* owner) {
  auto s = std::make_shared<Sequence>(owner);
  worldOf(owner).addTween(s);
  return s;
}

void killAll(SceneObject* o) {
  if (o) o->homeWorld().killTweensOf(o);
}

}  // namespace tw
}  // namespace eng
