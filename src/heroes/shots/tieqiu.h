#pragma once
// An iron ball (tieqiu), also Yuangu's meteor: falls straight to endPos and
// there hits at most the first 2 monsters within 2 in list order.
#include "battle/records/AttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"

class HeroBase;

class tieqiu : public eng::Component {
 public:
  AttackArgsPtr args;
  float speed = 10;
  Vector3 endPos;
  float touchDis = 0.3f;
  static constexpr float kHitRadius = 2;
  static constexpr int kMostHits = 2;

  static inline const char* const kTemplate = "_tieqiu";

  // Calls down n balls on the live monsters, one every 0.5 s, each with the
  // caster's record for skillId taken when it is made. Nothing without a lock.
  static void callDown(HeroBase& caster, int n, int skillId, float fallSpeed);

  void start() override;
  void update() override;

 private:
  void land();
};
