#pragma once
// Marks that follow the state they show, checked once a step: the hero shown
// in the hero panel, the heroes already in the team, an empty list's hint.
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

class MarkWhen : public eng::Component {
 public:
  // `mark` shows exactly while `test` holds.
  void add(eng::SceneObject* mark, std::function<bool()> test) {
    if (mark) marks_.push_back({mark->ref(), std::move(test)});
  }
  void start() override { lateUpdate(); }
  void lateUpdate() override {
    for (auto& m : marks_)
      if (auto* o = m.mark.get()) {
        const bool on = m.test && m.test();
        if (o->activeSelf() != on) o->setActive(on);
      }
  }

 private:
  struct Mark {
    eng::Ref<eng::SceneObject> mark;
    std::function<bool()> test;
  };
  std::vector<Mark> marks_;
};
