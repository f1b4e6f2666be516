#pragma once
// The pre-battle panel's rules, apart from its scene objects: which hero
// slots and summoning circles a round opens, which difficulties are locked,
// what the start button does and what it shows.
#include <array>
#include <vector>

#include "data/GameData.h"
#include "data/goodData.h"

struct SaveData;

namespace menu {

// Hero slots 1 to 3 and the four circle locks (true = locked; 3 and 4 are the
// tower circles) for one round.
struct SlotSetup {
  std::array<GameData::HeroType, 3> loadout{};  // battle loadout entries 0 to 2
  std::array<bool, 3> shown{};                  // slot image shown
  std::array<bool, 3> locked{};                 // lock mark over the slot
  std::array<bool, 4> lockZhen{};
};

// `hand` is the saved three-entry hand, `unlocked` the number of unlocked
// heroes, `cleared1` SaveData::unlock_sc1_lv1.
SlotSetup slotSetup(int scene, int round, GameData::RoundMod mode, const std::vector<GameData::HeroType>& hand,
                    size_t unlocked, int cleared1);

// Lock marks over hard and hell. Scene 9 reads the challenge's degree.
struct DegreeLocks {
  bool hard = true, hell = true;
};
DegreeLocks degreeLocks(const SaveData& s, int scene, int round);

// The start button.
enum class StartAct { Nothing, Sweep, Battle, CardBattle, HeroHint };
// `challengeState` is the challenge's state in scene 9 (ignored elsewhere).
StartAct startDecision(bool sweepMode, int scene, int challengeState, size_t unlocked,
                       const std::vector<GameData::HeroType>& hand, bool cardRound);

// The start button's look (upSao): the label, and whether it sweeps.
struct StartLook {
  bool sweep = false;
  bool changed = true;  // false: a challenge state that leaves the button alone
  const char* label = "开 始";
  bool showTickets = false;
};
StartLook startLook(int scene, bool ifNew, int challengeState, int tickets);

// Whether a sweep wins its item, given a draw from 0 to 99: equipment (7) and
// material (15) win when the draw is at most their chance, so a chance of n
// wins n + 1 times in 100; any other item always (an empty entry never).
bool sweepItemWon(const goodData& item, int draw);

// The card ids a card round's slots show: the round's fixed deck, empty for a
// round without one (its slots keep the hand's pictures).
std::vector<int> deckPictures(int scene, int round);
// Card slots open on the panel: as many as the hand holds; a card round opens
// six in chapter 1 and eight in chapter 2, whatever the hand holds.
int openCardSlots(int scene, GameData::RoundMod mode, size_t handSize);

// The card-slot dialog's diamond price for slot 3 to 8 (200 to 700), shown
// when that slot is the first one past the hand and at least as many cards
// are unlocked as the hand holds; 0 when the dialog does not open.
int cardSlotPrice(int slot, size_t handSize, int unlockedCards);

}  // namespace menu
