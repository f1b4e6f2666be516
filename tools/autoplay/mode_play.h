#pragma once
// The scripted player's part for rounds with their own mode: the defence line
// built from the building bar's stock (fangxian rounds) and the card row of
// card rounds (kapai). It taps the bar or the row, then the field, and counts
// a play only once its effect shows (the stock or the row moved, the soldiers
// stand on the field).
#include <string>
#include <vector>

#include "auto_player.h"
#include "data/GameData.h"
#include "data/Vec.h"

class SingtonData;

namespace autoplay {

// The mode a case is played in: the round's own, or basic when asked.
GameData::RoundMod modeOf(const BattleCase& c);

// The building loadout a player brings to a defence-line round when the case
// names none (see mode_play.cpp).
std::vector<BuildStock> defaultLoadout(int scene, int round);

// Before the battle is set up: the loadout's units into the save's stock, and
// the defence-line tutorial left behind once its round is past.
void stockSave(const BattleCase& c, SingtonData& sd);
// After the set-up: the loadout the pre-battle panel hands to the bar.
void handLoadout(const BattleCase& c, SingtonData& sd);

class ModePlayer {
 public:
  ModePlayer(const BattleCase& c, BattleOutcome& out) : c_(c), out_(out) {}
  // True when no tap of this part waits for its effect.
  bool confirm();
  // One look; true when it tapped something.
  bool think();

 private:
  enum class Expect { none, barUp, barPlaced, barRest, rowUp, rowPlaced, soldiers };
  bool thinkBar();
  bool thinkRow();
  // Where card `id` is worth playing now; false to hold it. `spare` allows a
  // spell on a thin group (the stock would be left unused otherwise).
  bool aim(int id, bool spare, float soldierLine, Vector3& at);
  bool soldierSpot(int id, float line, Vector3& at);
  int soldiersOnField() const;
  void fail();

  const BattleCase& c_;
  BattleOutcome& out_;
  Expect expect_ = Expect::none;
  int waitSteps_ = 0;
  int button_ = 0;      // bar button 1-5 or row slot 1-6 being played
  int cardId_ = 0;
  int stockBefore_ = 0;
  int soldiersBefore_ = 0;
  Vector3 at_{};
  std::vector<int> startStock_;  // per bar button, the units at the start
  int placed_ = 0;               // placements tried, to spread soldiers apart
  float lastHeal_ = -100;        // game time of the last healing ring
};

}  // namespace autoplay
