#pragma once
// Trial script: the arc test (startPao) and a log of the card row 100 (tst).
#include "engine/component.h"
#include "engine/object.h"

class SingtonData;

class TestObj : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> startobj;  // carries a Dandao
  eng::Ref<eng::SceneObject> endobj;
  SingtonData* sington = nullptr;

  void start() override;
  void startPao();
  void tst();
};
