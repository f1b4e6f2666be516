#pragma once
// LoadingS: the start scene's loading screen. Creates the data object, picks
// the next scene, loads it in the background with activation held, runs the
// progress bar for at least 3 s and lets the start button open the scene once
// the network is reachable and a network time has arrived.
#include <memory>
#include <string>

#include "data/GameData.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace eng {
struct AsyncLoad;
class Slider;
class SceneObject;
}  // namespace eng
class SingtonData;

class LoadingS : public eng::Component {
 public:
  std::string scenceName;
  std::string scenceName2;  // not used
  SingtonData* sington = nullptr;
  std::shared_ptr<eng::AsyncLoad> async;
  eng::Ref<eng::SceneObject> slid;
  eng::Ref<eng::Slider> m_pProgress;
  int progress = 0;  // displayed percent
  float time = 3;    // shortest time the bar is shown
  float startTime = 0;
  bool iffish = false;
  eng::Ref<eng::SceneObject> btn, bgShow, bgShow2, tmShot, nonet;
  eng::Ref<eng::SceneObject> waitNet;  // "the time is being fetched": reachable, no time yet

  void start() override;
  void update() override;

  // Called by the title once it has played.
  void starLoad();
  void clStar();
  void chaNonet();
  void chaWaitNet();

  // Pads the hero slots to three and fills empty ones from the unlocked heroes.
  static void fillHeroSlots(std::vector<GameData::HeroType>& slots, const std::vector<GameData::HeroType>& unlocked);
  // The background scale of the phone picture for an aspect class (0: not scaled).
  static float bgScale(GameData::scType t);

 private:
  bool loading_ = false;
};
