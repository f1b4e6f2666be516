#pragma once
// Scene objects: name, tag, active flag, transform, parent and children, and
// the components attached to them. Objects belong to the world; keep Refs.
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace eng {

class World;

class SceneObject : public std::enable_shared_from_this<SceneObject> {
 public:
  explicit SceneObject(std::string name);
  ~SceneObject();

  std::string name;
  std::string tag;
  int layer = 0;

  int instanceId() const { return id_; }
  Ref<SceneObject> ref() { return Ref<SceneObject>(shared_from_this()); }

  // ---- active flags
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  // ---- transform. World objects: world units. UI objects (under a Canvas):
  // localPosition is in canvas units relative to the anchor in the parent's
  // rectangle, and position() is the screen point in pixels.
  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};
  float rotationZ = 0;  // degrees, counter-clockwise
  Vec3 position() const;
  void setPosition(Vec3 p);
  Vec3 lossyScale() const;
  // UI rectangle (canvas units) and its anchor in the parent's rectangle (0..1).
  Vec2 size;
  Vec2 anchor{0.5f, 0.5f};
  bool isUI() const;
  // Screen rectangle of a UI object, in pixels (origin bottom-left).
  Rect screenRect() const;

  // ---- hierarchy
  SceneObject* parent() const { return parent_; }
  void setParent(SceneObject* parent, bool keepWorldPosition = true);
  const std::vector<std::shared_ptr<SceneObject>>& children() const { return children_; }
  int childCount() const { return int(children_.size()); }
  SceneObject* child(int index) const;
  // Direct child by name, or a path "a/b/c" below this object; inactive ones included.
  SceneObject* find(const std::string& path) const;
  SceneObject* root();
  // "Canvas/PanelTop/ButtonNX"
  std::string path() const;
  int siblingIndex() const;
  void setAsLastSibling();

  // ---- components
  template <class T, class... A>
  T* add(A&&... args) {
    auto c = std::make_shared<T>(std::forward<A>(args)...);
    T* raw = c.get();
    attach(c);
    return raw;
  }
  template <class T>
  T* get() const {
    for (auto& c : comps_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  T* getInChildren(bool includeInactive = false) const {
    if (auto* t = get<T>()) return t;
    for (auto& ch : children_)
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
    for (auto& c : comps_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_)
      if (includeInactive || ch->active_) ch->getAllInChildren<T>(out, includeInactive);
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return comps_; }

  // Requests destruction at the end of the frame.
  void destroy();
  bool destroyRequested() const { return destroyRequested_; }
  // Keeps this root object alive across scene loads.
  void keepAcrossLoads() { keep_ = true; }
  bool keptAcrossLoads() const { return keep_; }

 private:
  friend class World;
  void attach(std::shared_ptr<Component> c);
  void notifyActive(bool nowActive);

  int id_;
  bool active_ = true;
  bool keep_ = false;
  bool destroyRequested_ = false;
  SceneObject* parent_ = nullptr;
  std::vector<std::shared_ptr<SceneObject>> children_;
  std::vector<std::shared_ptr<Component>> comps_;
};

using ObjRef = Ref<SceneObject>;

}  // namespace eng
