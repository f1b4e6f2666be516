#pragma once
// What the hero panel's main button and relic button do to the save: unlock
// with medals, level up with gold, advance with medals, raise the relic with
// crystal marks. Each change spends, then grants, then marks the save once;
// the record is written at the end of the step, so both land together.
#include "data/GameData.h"

class SingtonData;

namespace hero_growth {
using HT = GameData::HeroType;

enum class Step { Unlock, LevelUp, Advance, Top, NotHere };
enum class Result { Done, NoGold, NoCard, Refused };

// 29, 59, 89, 119, 149, 179: the next step is paid with medals.
bool isAdvanceLevel(int lv);
// Medals the bar measures against: the next advancement's need (180's from 150 on).
int barNeed(int lv);
Step nextStep(SingtonData& sd, HT ht);
// What the main button on hero ht would do now, without doing it (Done: it would succeed).
Result check(SingtonData& sd, HT ht);
bool possible(SingtonData& sd, HT ht);  // the hero's main-button red dot
// The main button on hero ht.
Result up(SingtonData& sd, HT ht);
// The first empty slot of the three-slot hand gets the hero, unless it holds it already.
void fillFirstEmptyHandSlot(SingtonData& sd, HT ht);

// Relics (sts: shengwu): open from level 30, six levels, paid in crystal marks.
int stsRow(HT ht);
int stsPrice(SingtonData& sd, HT ht);
bool canRaiseSts(SingtonData& sd, HT ht);
bool raiseSts(SingtonData& sd, HT ht);
}  // namespace hero_growth
