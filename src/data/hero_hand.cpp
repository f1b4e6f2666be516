/*
 * Keeps the hero hand at three slots, with Nobody for an empty one and no hero twice.
 * normaliseHand repairs a hand and returns a note for each change; the other two functions fill
 * empty slots and do not resize the hand.
 */
#include "data/hero_hand.h"

#include <algorithm>

namespace hand {

using HT = GameData::HeroType;

std::vector<std::string> normaliseHand(std::vector<HT>& h, const std::vector<HT>& unlocked) {
  std::vector<std::string> notes;
  if (h.size() > 3) {
    notes.push_back("hero hand had " + std::to_string(h.size()) + " entries, cut to 3");
    h.resize(3);
  }
  if (h.size() < 3) {
    notes.push_back("hero hand had " + std::to_string(h.size()) + " entries, padded to 3");
    h.resize(3, HT::Nobody);
  }
  for (size_t i = 0; i < h.size(); ++i) {
    if (h[i] == HT::Nobody) continue;
    const int kind = int(h[i]);
    // Searches the entries before this one, so the first copy stays: A, B, A becomes A, B, Nobody.
    if (std::find(h.begin(), h.begin() + long(i), h[i]) != h.begin() + long(i)) {
      notes.push_back("hero hand entry " + std::to_string(i) + " repeated hero " + std::to_string(kind) + ", emptied");
      h[i] = HT::Nobody;
    } else if (std::find(unlocked.begin(), unlocked.end(), h[i]) == unlocked.end()) {
      notes.push_back("hero hand entry " + std::to_string(i) + " held hero " + std::to_string(kind) +
                      " that is not unlocked, emptied");
      h[i] = HT::Nobody;
    }
  }
  return notes;
}

bool fillFirstEmpty(std::vector<HT>& h, HT hero) {
  if (hero == HT::Nobody || std::find(h.begin(), h.end(), hero) != h.end()) return false;
  auto slot = std::find(h.begin(), h.end(), HT::Nobody);
  if (slot == h.end()) return false;
  *slot = hero;
  return true;
}

void walkUnlockedIntoEmpty(std::vector<HT>& h, const std::vector<HT>& unlocked) {
  for (HT& slot : h) {
    if (slot != HT::Nobody) continue;
    // The walk goes on after a fit, so a slot ends with the last unlocked hero not yet in hand:
    // three empty slots with A, B, C unlocked become C, B, A.
    for (HT u : unlocked)
      if (u != HT::Nobody && std::find(h.begin(), h.end(), u) == h.end()) slot = u;
  }
}

}  // namespace hand
