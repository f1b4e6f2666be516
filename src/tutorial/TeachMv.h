#pragma once
// The guided walk of the first battle (Mv: move), on the ring of
// UIManager::teach2: a tap sends the knight to the ring; within 1 unit of it
// (x and y) the waves start, ifTeach2 is cleared and saved and the prompt closes.
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class TeachMv : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> teachPanl;  // the prompt holding the ring
  bool ifmoving = false;
  // Where the knight walks: one field point at every screen shape (the
  // middle of the 16:9 view), so the camera's framing never moves the walk.
  static constexpr Vector3 kWalkTo{2.4f, 0, 0};
  Vector3 thisPos{};  // the world point under the ring

  void start() override;
  void update() override;
  void clQuan();

 private:
  void arrive();
  bool orderPending_ = false;
};
