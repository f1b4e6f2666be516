/*
 * Implements the component side of handles, enabling and delays. Handles share a pooled anchor
 * that the destructor marks dead, so they can outlive their target. Delays are nodes obtained from
 * the home world and linked into a list per component; the methods here add nodes or mark them
 * dead, and nothing here runs them.
 */
#include "engine/component.h"

#include <atomic>
#include <vector>

#include "engine/object.h"
#include "engine/world.h"

namespace eng {

namespace detail {
namespace {
// Freed anchors wait here for reuse, so handles cost no allocation once warm.
struct AnchorPool {
  std::vector<Anchor*> free;
  ~AnchorPool() {
    for (Anchor* a : free) delete a;
    gone = true;
  }
  // A plain bool outside the pool object, so it can still be read after the pool's destructor ran
  // at thread exit. Anchors are then deleted instead of pushed into a destroyed vector.
  static thread_local bool gone;
};
thread_local bool AnchorPool::gone = false;
thread_local AnchorPool t_pool;
std::atomic<int> g_types{0};
}  // namespace

Anchor* Anchor::make(SceneObject* o, Component* c, bool alive) {
  Anchor* a;
  if (!AnchorPool::gone && !t_pool.free.empty()) {
    a = t_pool.free.back();
    t_pool.free.pop_back();
  } else {
    a = new Anchor;
  }
  a->obj = o;
  a->comp = c;
  a->refs = 1;  // the target's own
  a->alive = alive;
  return a;
}

void Anchor::recycle(Anchor* a) {
  if (AnchorPool::gone) delete a;
  else t_pool.free.push_back(a);
}

Anchor* anchorOf(const Component* cc) {
  auto* c = const_cast<Component*>(cc);
  // Made on the first request, so a component nobody refers to needs no anchor. One requested
  // while the component is dying starts out dead.
  if (!c->anchor_) c->anchor_ = Anchor::make(nullptr, c, !c->dying());
  return c->anchor_;
}

// The first index handed out is 1, which leaves 0, the initial type_, unused by any type.
int newTypeIndex() { return ++g_types; }
}  // namespace detail

Component::~Component() {
  if (anchor_) {
    anchor_->alive = false;
    anchor_->comp = nullptr;
    // Gives up the target's own reference, counted in make; the anchor must be marked dead first
    // because other handles may still hold it.
    detail::drop(anchor_);
  }
}

bool Component::dying() const { return removeRequested_ || destroyed_ || (owner_ && owner_->destroyRequested()); }

void Component::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  // Before awake, or under an inactive object, only the flag changes and no callback runs.
  if (awakened_ && owner_ && owner_->activeInHierarchy()) {
    if (e) onEnable(); else onDisable();
    if (e && !started_ && owner_) owner_->homeWorld().componentEnabled(this);
  }
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy(); }

void Component::addDelayNode(float seconds, std::function<void()> fn, const std::string& name, AnyRef target,
                             double interval, bool realtime, bool endOfStep) {
  if (!owner_ || dying()) return;  // would die at once
  DelayNode* d = owner_->homeWorld().newDelay();
  d->owner = this;
  d->ownerRef = AnyRef(this);
  d->target = std::move(target);
  d->name = name;
  d->remaining = seconds;
  d->interval = interval;
  d->realtime = realtime;
  d->endOfStep = endOfStep;
  d->fn = std::move(fn);
  d->nextOfOwner = delays_;
  if (delays_) delays_->prevOfOwner = d;
  delays_ = d;
}

void Component::delay(float seconds, std::function<void()> fn) {
  addDelayNode(seconds, std::move(fn), {}, {}, -1, false, false);
}
void Component::delay(float seconds, AnyRef target, std::function<void()> fn) {
  addDelayNode(seconds, std::move(fn), {}, std::move(target), -1, false, false);
}

void Component::delayNamed(const std::string& name, float seconds, std::function<void()> fn, bool replace) {
  // Must come before the add, or the new delay would be stopped along with the old ones.
  if (replace) stopDelay(name);
  addDelayNode(seconds, std::move(fn), name, {}, -1, false, false);
}
void Component::delayNamed(const std::string& name, float seconds, AnyRef target, std::function<void()> fn,
                           bool replace) {
  if (replace) stopDelay(name);
  addDelayNode(seconds, std::move(fn), name, std::move(target), -1, false, false);
}

void Component::repeat(float first, float interval, std::function<void()> fn, const std::string& name) {
  // One-shot delays pass -1, so a negative interval is raised to 0 to stay distinct from them.
  addDelayNode(first, std::move(fn), name, {}, interval < 0 ? 0 : interval, false, false);
}

void Component::delayRealtime(float seconds, std::function<void()> fn, const std::string& name) {
  addDelayNode(seconds, std::move(fn), name, {}, -1, true, false);
}

void Component::atEndOfStep(std::function<void()> fn) { addDelayNode(0, std::move(fn), {}, {}, -1, false, true); }

void Component::stopDelay(const std::string& name) {
  // Marks every delay with this name but leaves the nodes linked, which is why isDelayRunning has
  // to skip dead ones.
  for (DelayNode* d = delays_; d; d = d->nextOfOwner)
    if (d->name == name) d->dead = true;
}

bool Component::isDelayRunning(const std::string& name) const {
  for (DelayNode* d = delays_; d; d = d->nextOfOwner)
    if (!d->dead && d->name == name) return true;
  return false;
}

void Component::stopAllDelays() {
  for (DelayNode* d = delays_; d; d = d->nextOfOwner) d->dead = true;
}

}  // namespace eng
