#pragma once
// Tweens: move, scale, punch scale, colour fades and sequences, on game time
// (stopping while paused) or on real time. Every tween has an owner: the object
// it moves, or the one named; without one it belongs to the scene and dies at
// the next scene load. A tween dies with its owner, from the moment its
// destruction is requested, and with a linked target (`setLink`).
#include <functional>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace eng {

class SceneObject;
class Graphic;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, OutBack, InBack, OutBounce, OutElastic };
float applyEase(Ease e, float t);

class Tween {
 public:
  virtual ~Tween() = default;
  Tween* setEase(Ease e) { ease_ = e; return this; }
  Tween* setDelay(float s) { delay_ = s; return this; }
  Tween* setRealtime(bool r = true) { realtime_ = r; return this; }
  Tween* setLoops(int n) { loops_ = n; return this; }  // -1: forever
  Tween* onComplete(std::function<void()> fn) { done_ = std::move(fn); return this; }
  // Also dies when `target` is destroyed (say, the monster a bar follows).
  Tween* setLink(AnyRef target) { link_ = std::move(target); return this; }
  bool sceneOwned() const { return sceneOwned_; }
  void kill() { killed_ = true; }
  bool finished() const { return killed_ || complete_; }
  bool realtime() const { return realtime_; }
  bool inSequence() const { return inSequence_; }
  SceneObject* target() const { return target_.get(); }
  float duration() const { return duration_; }

  // Advances by dt; returns true when finished.
  virtual bool advance(float dt);

 protected:
  friend class Sequence;
  // True while the start delay runs or once the tween is over; takes the
  // delay's share out of dt.
  bool waitOrEnd(float& dt);
  virtual void begin() {}
  virtual void apply(float eased) = 0;
  virtual bool targetAlive() const;
  Ref<SceneObject> target_;
  AnyRef link_;
  bool sceneOwned_ = false;
  float duration_ = 0, elapsed_ = 0, delay_ = 0;
  Ease ease_ = Ease::OutQuad;
  bool realtime_ = false, began_ = false, killed_ = false, complete_ = false, inSequence_ = false;
  int loops_ = 1, loopDone_ = 0;
  std::function<void()> done_;
};

using TweenPtr = std::shared_ptr<Tween>;

// Steps run one after another; `join` runs with the step before.
class Sequence : public Tween {
 public:
  explicit Sequence(SceneObject* owner = nullptr);
  Sequence* append(TweenPtr t);
  Sequence* join(TweenPtr t);
  Sequence* appendInterval(float s);
  Sequence* appendCallback(std::function<void()> fn);
  bool advance(float dt) override;

 protected:
  void apply(float) override {}

 private:
  struct Step {
    std::vector<TweenPtr> tweens;
    float interval = 0;
    std::function<void()> callback;
    float t = 0;
  };
  std::vector<Step> steps_;
  size_t cur_ = 0;
};

namespace tw {
TweenPtr move(SceneObject* o, Vec3 to, float duration);
TweenPtr localMove(SceneObject* o, Vec3 to, float duration);
TweenPtr scale(SceneObject* o, Vec3 to, float duration);
// Shakes the scale by `punch` and settles back, like a spring.
TweenPtr punchScale(SceneObject* o, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenPtr fade(Graphic* g, float alpha, float duration);
TweenPtr color(Graphic* g, Color to, float duration);
// Calls fn(0..1) over the duration; with no owner it belongs to the scene.
TweenPtr custom(SceneObject* owner, float duration, std::function<void(float)> fn);
// With no owner the sequence belongs to the scene.
std::shared_ptr<Sequence> sequence(SceneObject* owner = nullptr);
// Kills every tween on the object.
void killAll(SceneObject* o);
}  // namespace tw

}  // namespace eng
