#pragma once
// StartMgr: an alternative start-up script that no scene adds. It sets the
// data object up, freezes game time and loads the menu in the background.
#include <memory>
#include <string>

#include "engine/component.h"

namespace eng { struct AsyncLoad; }

class StartMgr : public eng::Component {
 public:
  static constexpr float kMenuDelaySeconds = 5;

  void start() override;
  void update() override;
  // The start button: the same set-up, then the battle at once.
  void starGame1();
  // Loads the scene named like this object, whatever `sc` names.
  void loadScene(const std::string& sc);

  std::shared_ptr<eng::AsyncLoad> load;  // the background load, once started

 private:
  static void setUpData();
};
