/*
 * Keeps the tree of scene objects: who is whose child, what is active, where things stand and what
 * is dying. Active and canvas state are cached in each object and pushed down by refreshFlags,
 * while positions are worked out from the ancestors at each call. Waking and destruction are
 * handed to the world, and the cached flags are brought up to date before handlers hear of a
 * change.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace eng {

const std::string& SceneObject::templateName() const { return template_; }

SceneObject::SceneObject(World& w, std::string n) : name(std::move(n)), world_(&w), id_(w.nextId()) {}

// The world must still exist here, since recycle asks it for a new id.
SceneObject::~SceneObject() { recycle({}); }

void SceneObject::recycle(std::string newName) {
  for (Component* c : comps_) delete c;
  comps_.clear();
  // Children are only forgotten here, not deleted; the components above are owned and freed.
  children_.clear();
  // Cuts off handles to the former life: their anchor reads dead, and the next handle asked for
  // makes a new one.
  if (anchor_) {
    anchor_->alive = false;
    anchor_->obj = nullptr;
    detail::drop(anchor_);
    anchor_ = nullptr;
  }
  name = std::move(newName);
  tag.clear();
  layer = 0;
  localPosition = {};
  localScale = {1, 1, 1};
  rotationZ = 0;
  size = {};
  anchor = {0.5f, 0.5f};
  id_ = world_->nextId();
  canvases_ = 0;
  active_ = activeH_ = true;
  underCanvas_ = keep_ = destroyRequested_ = queuedForDestroy_ = detached_ = false;
  parent_ = nullptr;
}

namespace detail {
Anchor* anchorOf(const SceneObject* co) {
  auto* o = const_cast<SceneObject*>(co);
  if (!o->anchor_) o->anchor_ = Anchor::make(o, nullptr, !o->destroyRequested_);
  return o->anchor_;
}
}  // namespace detail

void SceneObject::refreshFlags() {
  // Reads the parent's cached flag, so parents must be refreshed before their children, as the
  // recursion below does.
  activeH_ = active_ && (!parent_ || parent_->activeH_);
  underCanvas_ = canvases_ > 0 || (parent_ && parent_->underCanvas_);
  for (SceneObject* ch : children_) ch->refreshFlags();
}

void SceneObject::markDying() {
  destroyRequested_ = true;
  if (anchor_) anchor_->alive = false;
  for (Component* c : comps_)
    if (c->anchor_) c->anchor_->alive = false;
  for (SceneObject* ch : children_) ch->markDying();
}

void SceneObject::setActive(bool a) {
  if (a == active_) return;
  bool was = activeH_;
  active_ = a;
  refreshFlags();
  // Under an inactive parent only active_ changes: the object stays inactive in the tree, so no
  // handler runs.
  if (was != activeH_) {
    notifyActive(activeH_);
    if (activeH_) world_->objectActivated(*this);  // first awake of what was built inactive
  }
}

void SceneObject::notifyActive(bool nowActive) {
  // By index: a handler may add components or children.
  for (size_t i = 0; i < comps_.size(); ++i) {
    Component* c = comps_[i];
    if (c->destroyed_ || !c->enabled_) continue;
    // A component not yet awake has had no onEnable, so switching off calls nothing and switching
    // on hands it to the world.
    if (!c->awakened_) {
      if (nowActive) world_->componentAttached(c);
      continue;
    }
    if (nowActive) {
      c->onEnable();
      if (!c->started_) world_->componentEnabled(c);
    } else {
      c->onDisable();
    }
  }
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->active_) children_[i]->notifyActive(nowActive);
}

Vec3 SceneObject::lossyScale() const {
  Vec3 s = localScale;
  for (const SceneObject* o = parent_; o; o = o->parent_) s = Vec3::scaled(s, o->localScale);
  return s;
}

namespace {
// Centre of a UI object in canvas units, origin at the canvas centre, and its size.
void uiLayout(const SceneObject& o, Vec2& center, Vec2& sz) {
  if (o.get<Canvas>() || !o.parent()) {
    center = {0, 0};
    sz = canvasSize(o.homeWorld());
    return;
  }
  Vec2 pc, ps;
  uiLayout(*o.parent(), pc, ps);
  Vec3 pscale = o.parent()->lossyScale();
  // The anchor is a share of the parent's size, counted from its centre: with anchor.x 1, a parent
  // 200 wide, position -30 and scale 1, the centre lies 0.5 * 200 - 30 = 70 to the right.
  Vec2 off{(o.anchor.x - 0.5f) * ps.x + o.localPosition.x * pscale.x,
           (o.anchor.y - 0.5f) * ps.y + o.localPosition.y * pscale.y};
  center = pc + off;
  Vec3 s = o.lossyScale();
  sz = {o.size.x * s.x, o.size.y * s.y};
}
float canvasScale(const World& w) { return canvasScaleFor(w); }
Vec2 screenCenter(const World& w) { return {w.screenWidth() / 2.0f, w.screenHeight() / 2.0f}; }
}  // namespace

Rect SceneObject::screenRect() const {
  Vec2 c, s;
  uiLayout(*this, c, s);
  float k = canvasScale(*world_);
  Vec2 sc = screenCenter(*world_) + c * k;
  return Rect{sc.x - s.x * k / 2, sc.y - s.y * k / 2, s.x * k, s.y * k};
}

Vec3 SceneObject::positionBelow() const {
  if (underCanvas_) {
    Vec2 c, s;
    uiLayout(*this, c, s);
    Vec2 p = screenCenter(*world_) + c * canvasScale(*world_);
    return {p.x, p.y, localPosition.z};
  }
  // A few multiply-adds per ancestor: cheaper than keeping a cache in step with
  // the transform fields game code writes directly.
  Vec3 p = localPosition;
  // Each ancestor scales, then shifts: local x 2 under a root at 10 with scale 3 gives 2 * 3 + 10
  // = 16. Rotation plays no part.
  for (const SceneObject* o = parent_; o; o = o->parent_) p = Vec3::scaled(p, o->localScale) + o->localPosition;
  return p;
}

void SceneObject::setPosition(Vec3 p) {
  if (underCanvas_) {
    if (canvases_ > 0 || !parent_) return;
    Vec3 cur = position();
    Vec3 ps = parent_->lossyScale();
    float k = canvasScale(*world_);
    // Shifts by the difference in pixels, so the anchor's share need not be undone: 20 pixels at
    // canvas scale 2 and parent scale 1 add 10.
    localPosition.x += (p.x - cur.x) / (k * (ps.x == 0 ? 1 : ps.x));
    localPosition.y += (p.y - cur.y) / (k * (ps.y == 0 ? 1 : ps.y));
    localPosition.z = p.z;
    return;
  }
  if (!parent_) {
    localPosition = p;
    return;
  }
  Vec3 pp = parent_->position(), ps = parent_->lossyScale();
  auto div = [](float a, float b) { return b == 0 ? a : a / b; };
  localPosition = {div(p.x - pp.x, ps.x), div(p.y - pp.y, ps.y), div(p.z - pp.z, ps.z)};
}

void SceneObject::setParent(SceneObject* np, bool keepWorld) {
  if (np == parent_) return;
  if (np && np->world_ != world_) return;
  for (SceneObject* o = np; o; o = o->parent_)
    if (o == this) return;  // would make a cycle
  // Read before the lists change, while the old ancestors still decide it.
  Vec3 wp = position();
  auto& from = parent_ ? parent_->children_ : const_cast<std::vector<SceneObject*>&>(world_->roots());
  std::erase(from, this);
  parent_ = np;
  auto& to = np ? np->children_ : const_cast<std::vector<SceneObject*>&>(world_->roots());
  to.push_back(this);
  bool wasActive = activeH_;
  refreshFlags();
  // Joining a dying parent marks the whole branch as dying. A dying object whose new parent is not
  // dying, or that becomes a root, is queued again in its own right, as no parent would take it
  // along.
  if (np && np->destroyRequested_ && !destroyRequested_) markDying();  // goes with its new parent
  else if (destroyRequested_ && (!np || !np->destroyRequested_)) world_->requeueForDestroy(this);
  // A UI object keeps its local position instead, and is laid out afresh under the new parent.
  if (keepWorld && !underCanvas_) setPosition(wp);
  if (wasActive != activeH_) {
    notifyActive(activeH_);
    if (activeH_) world_->objectActivated(*this);
  }
}

SceneObject* SceneObject::child(int i) const {
  return i >= 0 && i < int(children_.size()) ? children_[size_t(i)] : nullptr;
}

SceneObject* SceneObject::find(const std::string& path) const {
  const SceneObject* cur = this;
  size_t start = 0;
  // Takes one name per round: "Box/Text" compares 3 characters from 0, then 4 from 4. The first
  // child that matches is final, so a second "Box" is not tried when the first has no "Text".
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    size_t len = (slash == std::string::npos ? path.size() : slash) - start;
    const SceneObject* next = nullptr;
    for (SceneObject* c : cur->children_)
      if (!c->destroyRequested_ && c->name.size() == len && path.compare(start, len, c->name) == 0) {
        next = c;
        break;
      }
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<SceneObject*>(cur == this ? nullptr : cur);
}

SceneObject* SceneObject::root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

std::string SceneObject::path() const {
  return parent_ ? parent_->path() + "/" + name : name;
}

int SceneObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : world_->roots();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == this) return int(i);
  return -1;
}

void SceneObject::setAsLastSibling() {
  auto& list = parent_ ? parent_->children_ : const_cast<std::vector<SceneObject*>&>(world_->roots());
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  list.push_back(this);
}

void SceneObject::moveChildrenLast(const std::vector<SceneObject*>& kids) {
  bool any = false;
  // Marking first lets one pass take all of them out. Clearing the mark below makes a repeated
  // entry count once: children A B C D with kids C A C become B D C A.
  for (SceneObject* k : kids)
    if (k && k->parent_ == this && !k->moveMark_ && !k->detached_) k->moveMark_ = any = true;
  if (!any) return;
  std::erase_if(children_, [](SceneObject* c) { return c->moveMark_; });
  for (SceneObject* k : kids)
    if (k && k->moveMark_) {
      k->moveMark_ = false;
      children_.push_back(k);
    }
}

void SceneObject::attach(Component* c) {
  c->owner_ = this;
  c->id_ = world_->nextId();
  comps_.push_back(c);
  if (c->kind_ == Component::kCanvas) {
    ++canvases_;
    refreshFlags();
  }
  if (destroyRequested_) return;  // goes with its object at the end of the frame
  world_->componentAttached(c);
}

void SceneObject::remove(Component* c) {
  if (!c || c->owner_ != this) return;
  world_->requestRemoval(c);
}

void SceneObject::destroy() { world_->destroy(this); }

}  // namespace eng
