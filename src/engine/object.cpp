#include "engine/object.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace eng {

SceneObject::SceneObject(std::string n) : name(std::move(n)), id_(world().nextId()) {}
SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void SceneObject::setActive(bool a) {
  if (a == active_) return;
  bool was = activeInHierarchy();
  active_ = a;
  bool now = activeInHierarchy();
  if (was != now) {
    notifyActive(now);
    if (now) world().objectActivated(*this);  // first awake of what was built inactive
  }
}

void SceneObject::notifyActive(bool nowActive) {
  for (auto& c : comps_) {
    if (c->destroyed_ || !c->enabled_ || !c->awakened_) continue;
    if (nowActive) c->onEnable(); else c->onDisable();
  }
  for (auto& ch : std::vector(children_))
    if (ch->active_) ch->notifyActive(nowActive);
}

bool SceneObject::isUI() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (o->get<Canvas>()) return true;
  return false;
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
    const World& w = world();
    float sc = float(w.screenHeight()) / Canvas::kReferenceHeight;
    center = {0, 0};
    sz = {float(w.screenWidth()) / sc, Canvas::kReferenceHeight};
    return;
  }
  Vec2 pc, ps;
  uiLayout(*o.parent(), pc, ps);
  Vec3 pscale = o.parent()->lossyScale();
  Vec2 off{(o.anchor.x - 0.5f) * ps.x + o.localPosition.x * pscale.x,
           (o.anchor.y - 0.5f) * ps.y + o.localPosition.y * pscale.y};
  center = pc + off;
  Vec3 s = o.lossyScale();
  sz = {o.size.x * s.x, o.size.y * s.y};
}
float canvasScale() { return float(world().screenHeight()) / Canvas::kReferenceHeight; }
Vec2 screenCenter() { return {world().screenWidth() / 2.0f, world().screenHeight() / 2.0f}; }
}  // namespace

Rect SceneObject::screenRect() const {
  Vec2 c, s;
  uiLayout(*this, c, s);
  float k = canvasScale();
  Vec2 sc = screenCenter() + c * k;
  return Rect{sc.x - s.x * k / 2, sc.y - s.y * k / 2, s.x * k, s.y * k};
}

Vec3 SceneObject::position() const {
  if (isUI()) {
    Vec2 c, s;
    uiLayout(*this, c, s);
    Vec2 p = screenCenter() + c * canvasScale();
    return {p.x, p.y, localPosition.z};
  }
  Vec3 p = localPosition;
  for (const SceneObject* o = parent_; o; o = o->parent_) p = Vec3::scaled(p, o->localScale) + o->localPosition;
  return p;
}

void SceneObject::setPosition(Vec3 p) {
  if (isUI()) {
    if (get<Canvas>() || !parent_) return;
    Vec3 cur = position();
    Vec3 ps = parent_->lossyScale();
    float k = canvasScale();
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
  for (SceneObject* o = np; o; o = o->parent_)
    if (o == this) return;  // would make a cycle
  Vec3 wp = position();
  std::shared_ptr<SceneObject> self = shared_from_this();
  World& w = world();
  auto& from = parent_ ? parent_->children_ : const_cast<std::vector<std::shared_ptr<SceneObject>>&>(w.roots());
  std::erase(from, self);
  parent_ = np;
  auto& to = np ? np->children_ : const_cast<std::vector<std::shared_ptr<SceneObject>>&>(w.roots());
  to.push_back(self);
  if (keepWorld && !isUI()) setPosition(wp);
}

SceneObject* SceneObject::child(int i) const {
  return i >= 0 && i < int(children_.size()) ? children_[size_t(i)].get() : nullptr;
}

SceneObject* SceneObject::find(const std::string& path) const {
  const SceneObject* cur = this;
  size_t start = 0;
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const SceneObject* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name == part && !c->destroyRequested_) { next = c.get(); break; }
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
  const auto& list = parent_ ? parent_->children_ : world().roots();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return int(i);
  return -1;
}

void SceneObject::setAsLastSibling() {
  auto& list = parent_ ? parent_->children_ : const_cast<std::vector<std::shared_ptr<SceneObject>>&>(world().roots());
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
  if (it == list.end()) return;
  auto self = *it;
  list.erase(it);
  list.push_back(self);
}

void SceneObject::attach(std::shared_ptr<Component> c) {
  c->owner_ = this;
  c->id_ = world().nextId();
  comps_.push_back(c);
  world().componentAttached(c.get());
}

void SceneObject::destroy() { world().destroy(this); }

}  // namespace eng
