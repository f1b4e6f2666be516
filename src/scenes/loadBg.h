#pragma once
// loadBg: the title animation of the start scene; when it has played it starts
// the loading screen's background load.
#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace eng {
class ClipPlayer;
class SceneObject;
}  // namespace eng

class loadBg : public eng::Component {
 public:
  const std::string aniType_show = "封面特效";
  const std::string aniType_show2 = "标题闪烁";
  eng::Ref<eng::ClipPlayer> anim;
  float speed = 1;  // not used
  int endType = 0;  // 1: end after 1.5 s; otherwise when the first clip completes
  float timer = 0;
  eng::Ref<eng::SceneObject> cavs;  // carries the LoadingS
  bool ifshow = false;

  void start() override;
  void update() override;

 private:
  void callStarLoad();
};
