/*
 * Computes the pre-battle panel's state from the save data and the chosen round; each result is
 * returned by value and nothing is kept between calls. Scenes 1 and 2 are the chapters and scene 9
 * is the challenge. Card rounds (RM::kapai) in the chapters bypass the hero slots and use card
 * slots instead.
 */
#include "menu/war_rules.h"

#include "data/SaveData.h"

namespace menu {

using HT = GameData::HeroType;
using RM = GameData::RoundMod;

// Later blocks overwrite earlier ones, so their order matters: unlocked heroes first, then the
// scene, then card mode. Two heroes unlocked in an ordinary round of chapter 2 open slots 1 and 2
// and all four circles, while slot 3 stays locked.
SlotSetup slotSetup(int scene, int round, RM mode, const std::vector<HT>& hand, size_t unlocked, int cleared1) {
  SlotSetup s;
  s.loadout = {HT::Nobody, HT::Nobody, HT::Nobody};
  s.locked = {true, true, true};
  s.lockZhen = {false, true, true, true};
  auto at = [&hand](size_t i) { return i < hand.size() ? hand[i] : HT::Nobody; };
  // Slots open as heroes are unlocked: one, two, or all three.
  const size_t open = unlocked >= 3 ? 3 : unlocked;
  for (size_t i = 0; i < open; ++i) {
    s.loadout[i] = at(i);
    s.shown[i] = true;
    s.locked[i] = false;
  }
  if (open >= 3) s.lockZhen[1] = false;

  if (scene == 9) {
    s.lockZhen[2] = s.lockZhen[3] = false;
  } else if (scene == 2) {
    s.lockZhen = {false, false, false, false};
  } else if (scene == 1) {
    if (round == 1 && cleared1 <= 0) {
      // The first battle: the knight alone in slot 1; the mage joins on the
      // field through the tutorial.
      s.loadout = {HT::Qishi, HT::Fashi, HT::Nobody};
      s.shown = {true, false, false};
      s.locked = {false, true, true};
      s.lockZhen = {false, true, true, true};
    } else {
      // Both tower circles open from round 11 on.
      s.lockZhen[2] = s.lockZhen[3] = round < 11;
    }
  }
  // This has to come last to undo what the scene opened. The loadout stays as filled above.
  if (mode == RM::kapai && (scene == 1 || scene == 2)) {
    s.lockZhen = {false, false, true, true};
    s.shown = {false, false, false};
    s.locked = {true, true, true};
  }
  return s;
}

namespace {
// A round without an entry reads as 0, which the callers treat as locked.
int entry(const std::vector<int>& v, int round) {
  return round >= 1 && size_t(round) <= v.size() ? v[size_t(round - 1)] : 0;
}
}  // namespace

DegreeLocks degreeLocks(const SaveData& s, int scene, int round) {
  DegreeLocks d;
  if (scene == 1 || scene == 2) {
    const bool c1 = scene == 1;
    const bool complete = c1 ? s.ifPassCom_1 : s.ifPassCom_2;
    const int cleared = c1 ? s.unlock_sc1_lv1 : s.unlock_sc2_lv1;
    const auto& lv2 = c1 ? s.unlock_sc1_lv2 : s.unlock_sc2_lv2;
    const auto& lv3 = c1 ? s.unlock_sc1_lv3 : s.unlock_sc2_lv3;
    // A complete chapter opens hard for every round, but hell still needs its own entry of at
    // least 1.
    if (complete) {
      d.hard = false;
    } else if (cleared <= 0) {
      return d;  // both locked, hell not tested
    } else {
      d.hard = entry(lv2, round) < 1;
    }
    d.hell = entry(lv3, round) < 1;
    return d;
  }
  if (scene == 9 && round >= 1 && round <= 4) {
    const int deg[4] = {s.degreeTz1, s.degreeTz2, s.degreeTz3, s.degreeTz4};
    const int g = deg[round - 1];
    if (g <= 0) return d;
    d.hard = false;
    // Degree 1 opens hard alone; 2 or more opens hell as well.
    d.hell = g == 1;
  }
  return d;
}

StartAct startDecision(bool sweepMode, int scene, int challengeState, size_t unlocked, const std::vector<HT>& hand,
                       bool cardRound) {
  // Sweeping is settled before the hand is looked at, so empty hero slots never block it.
  if (sweepMode) return scene == 9 && challengeState != 3 ? StartAct::Nothing : StartAct::Sweep;
  auto filled = [&hand](size_t n) {
    for (size_t i = 0; i < n; ++i)
      if (i >= hand.size() || hand[i] == HT::Nobody) return false;
    return true;
  };
  // One hero and an empty slot 1: say so rather than doing nothing.
  const size_t need = unlocked <= 1 ? 1 : unlocked == 2 ? 2 : 3;
  if (filled(need)) return StartAct::Battle;
  return cardRound ? StartAct::CardBattle : StartAct::HeroHint;
}

StartLook startLook(int scene, bool ifNew, int challengeState, int tickets) {
  StartLook l;
  if (scene == 9) {
    if (ifNew) return l;
    if (challengeState == 3) {
      l.sweep = true;
      l.label = "扫 荡";
    } else if (challengeState == 4) {
      l.sweep = true;
      l.label = "已完成";
    } else {
      l.changed = false;
    }
    return l;
  }
  if (ifNew) return l;
  if (tickets > 0) {
    l.sweep = true;
    l.label = "扫 荡";
    l.showTickets = true;
  }
  return l;
}

bool sweepItemWon(const goodData& item, int draw) {
  if (item.goodId == 0) return false;
  if (item.goodId == 7 || item.goodId == 15) return draw <= item.perc;
  return true;
}

// The rounds listed are the ones roundMode() marks as kapai, so the two lists must change
// together; a card round added only there would get no deck.
std::vector<int> deckPictures(int scene, int round) {
  if (scene == 1 && round == 9) return {1, 2, 4, 11, 12, 14};
  if (scene == 1 && (round == 15 || round == 22)) return {1, 2, 4, 12, 13, 18};
  if (scene == 2 && round == 5) return {1, 2, 4, 7, 11, 12, 13, 16};
  if (scene == 2 && round == 12) return {2, 3, 5, 6, 8, 11, 13, 19};
  if (scene == 2 && round == 20) return {1, 3, 8, 11, 12, 13, 18, 19};
  if (scene == 2 && round == 27) return {1, 4, 12, 13, 11, 10, 18, 19};
  return {};
}

int openCardSlots(int scene, RM mode, size_t handSize) {
  if (mode == RM::kapai && (scene == 1 || scene == 2)) return scene == 2 ? 8 : 6;
  return int(handSize > 8 ? 8 : handSize);
}

// With 4 cards in the hand only slot 5 has a price, 100 * 4 = 400, and only if at least 4 cards
// are unlocked.
int cardSlotPrice(int slot, size_t handSize, int unlockedCards) {
  if (slot < 3 || slot > 8 || handSize != size_t(slot - 1) || unlockedCards < int(handSize)) return 0;
  return 100 * (slot - 1);
}

}  // namespace menu
