#pragma once
// Scene objects: name, tag, active flag, transform, parent and children, and
// the components attached to them. Objects belong to their world; raw pointers
// are valid for the current step only, keep Refs (`ref()`) across steps.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace eng {

class World;

class SceneObject {
 public:
  // Objects are made by World::create / instantiate.
  SceneObject(World& w, std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  std::string name;
  std::string tag;
  int layer = 0;

  int instanceId() const { return id_; }
  // The template this object was made from (empty when created otherwise); a
  // later rename keeps it, so the object still draws as its kind.
  const std::string& templateName() const;
  Ref<SceneObject> ref() { return Ref<SceneObject>(this); }
  // The world this object lives in.
  World& homeWorld() const { return *world_; }

  // ---- active flags
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const { return activeH_; }
  void setActive(bool active);

  // ---- transform. World objects: world units. UI objects (under a Canvas):
  // localPosition is in canvas units relative to the anchor in the parent's
  // rectangle, and position() is the screen point in pixels.
  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};
  float rotationZ = 0;  // degrees, counter-clockwise
  Vec3 position() const { return parent_ || underCanvas_ ? positionBelow() : localPosition; }
  void setPosition(Vec3 p);
  Vec3 lossyScale() const;
  // UI rectangle (canvas units) and its anchor in the parent's rectangle (0..1).
  Vec2 size;
  Vec2 anchor{0.5f, 0.5f};
  bool isUI() const { return underCanvas_; }
  // Screen rectangle of a UI object, in pixels (origin bottom-left).
  Rect screenRect() const;

  // ---- hierarchy
  SceneObject* parent() const { return parent_; }
  void setParent(SceneObject* parent, bool keepWorldPosition = true);
  // The children in sibling order, for walking within the step (the world owns them).
  const std::vector<SceneObject*>& children() const { return children_; }
  int childCount() const { return int(children_.size()); }
  SceneObject* child(int index) const;
  // Direct child by name, or a path "a/b/c" below this object; inactive ones included.
  SceneObject* find(const std::string& path) const;
  SceneObject* root();
  // "Canvas/PanelTop/ButtonNX"
  std::string path() const;
  int siblingIndex() const;
  void setAsLastSibling();
  // Moves these children, in this order, behind all the others (drawn last):
  // one pass over the child list however many move.
  void moveChildrenLast(const std::vector<SceneObject*>& kids);

  // ---- components
  template <class T, class... A>
  T* add(A&&... args) {
    T* c = new T(std::forward<A>(args)...);
    c->type_ = detail::typeIndex<T>();
    c->updates_ = detail::overridesUpdate<T>();
    c->lateUpdates_ = detail::overridesLateUpdate<T>();
    attach(c);
    return c;
  }
  // First component that is a T, in the order they were added (not removed ones).
  template <class T>
  T* get() const {
    for (Component* c : comps_)
      if (!c->destroyed_ && !c->removeRequested_ && detail::isA<T>(c, c->type_)) return static_cast<T*>(cast<T>(c));
    return nullptr;
  }
  template <class T>
  T* getInChildren(bool includeInactive = false) const {
    if (auto* t = get<T>()) return t;
    for (SceneObject* ch : children_)
      if (includeInactive || ch->active_)
        if (auto* t = ch->getInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  T* getInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (auto* t = o->get<T>()) return t;
    return nullptr;
  }
  template <class T>
  void getAllInChildren(std::vector<T*>& out, bool includeInactive = true) const {
    for (Component* c : comps_)
      if (!c->destroyed_ && !c->removeRequested_ && detail::isA<T>(c, c->type_)) out.push_back(cast<T>(c));
    for (SceneObject* ch : children_)
      if (includeInactive || ch->active_) ch->getAllInChildren<T>(out, includeInactive);
  }
  // Every component in the order added, removed ones included until the frame ends.
  const std::vector<Component*>& components() const { return comps_; }
  // Removes one component at the end of the frame (onDisable, then onDestroy);
  // its handles read as empty at once and get<T>() no longer finds it.
  void remove(Component* c);

  // Requests destruction of this object and everything under it at the end of
  // the frame; their handles read as empty at once.
  void destroy();
  bool destroyRequested() const { return destroyRequested_; }
  // Keeps this root object alive across scene loads.
  void keepAcrossLoads() { keep_ = true; }
  bool keptAcrossLoads() const { return keep_; }

 private:
  friend class World;
  friend class Component;
  friend detail::Anchor* detail::anchorOf(const SceneObject*);
  template <class T>
  static T* cast(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(c);
    else return dynamic_cast<T*>(c);
  }
  Vec3 positionBelow() const;
  // Back to a blank object for reuse by the world's pool.
  void recycle(std::string newName);
  void attach(Component* c);
  void notifyActive(bool nowActive);
  // Recomputes the cached hierarchy flags of this subtree.
  void refreshFlags();
  void markDying();

  World* world_;
  std::string template_;
  detail::Anchor* anchor_ = nullptr;
  int id_;
  int canvases_ = 0;  // Canvas components on this object
  bool active_ = true;
  bool activeH_ = true;
  bool underCanvas_ = false;
  bool keep_ = false;
  bool destroyRequested_ = false;
  bool queuedForDestroy_ = false;
  bool detached_ = false;  // out of the hierarchy, freed at the end of the frame
  bool moveMark_ = false;  // picked by moveChildrenLast
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<Component*> comps_;
};

using ObjRef = Ref<SceneObject>;

}  // namespace eng
