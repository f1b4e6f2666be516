#pragma once
// One strike of the thunder storm (card 12). Each strike hits around itself,
// then, once its clip ends, hands on to the next strike near the cast centre.
#include <memory>
#include <string>

#include "battle/records/CardEventArgs.h"
#include "data/Vec.h"
#include "engine/clip.h"
#include "engine/component.h"

class csk_luolei : public eng::Component {
 public:
  const std::string aniType_show = "Sprite";
  eng::Ref<eng::ClipPlayer> longGuComp;
  std::shared_ptr<CardEventArgs> args;
  int totole = 0;  // strikes of the cast
  int rank = 0;    // number of this strike
  Vector3 skPos;   // cast centre
  float nextCD = 0;
  float timer = 0;
  int cdlv = 1;
  int hitsDone = 0;  // monsters this strike hit

  // Called by the creator in the creating step, before start.
  void initData(int totl, int rnk, float cd, Vector3 pos);
  void start() override;
  void update() override;
  void damage();
  // A point 1.0 to 1.4 from the centre at a whole-degree angle.
  static Vector3 getRandPos(Vector3 start);

 private:
  bool started_ = false;
};
