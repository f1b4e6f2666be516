/*
 * Holds one hero's progress as plain values, which setValues replaces in one go and the JSON field
 * list saves and loads.
 */
#pragma once
// Saved state of one hero kind.
#include "platform/json_io.h"

struct SavedHeroMsg {
  bool unLock = false;
  int hero_lv = 0;  // a star is 30 levels
  int jian_id = 0, kai_id = 0, jie_id = 0;  // weapon, armour, accessory (0 = none)
  int jian_AbtId = 0, kai_AbtId = 0, jie_AbtId = 0;
  int skill_1_lv = 0, skill_2_lv = 0, skill_3_lv = 0;
  int sts_lv = 0;    // relic level
  int card_num = 0;  // hero medals
  bool canBd1 = false, canBd2 = false;  // passive skills unlocked

  // Overwrites every field and checks no range. Twelve ints stand in a row, so two swapped
  // arguments still compile and end up in the wrong fields.
  void setValues(bool unLock_, int hero_lv_, int jian_id_, int kai_id_, int jie_id_, int jian_AbtId_,
                 int kai_AbtId_, int jie_AbtId_, int s1, int s2, int s3, int sts_lv_, int card_num_,
                 bool canBd1_, bool canBd2_) {
    unLock = unLock_; hero_lv = hero_lv_; jian_id = jian_id_; kai_id = kai_id_; jie_id = jie_id_;
    jian_AbtId = jian_AbtId_; kai_AbtId = kai_AbtId_; jie_AbtId = jie_AbtId_;
    skill_1_lv = s1; skill_2_lv = s2; skill_3_lv = s3; sts_lv = sts_lv_; card_num = card_num_;
    canBd1 = canBd1_; canBd2 = canBd2_;
  }

  // A new field must be listed here too, or it is neither saved nor loaded.
  CG_JSON_FIELDS(SavedHeroMsg, unLock, hero_lv, jian_id, kai_id, jie_id, jian_AbtId, kai_AbtId, jie_AbtId,
                 skill_1_lv, skill_2_lv, skill_3_lv, sts_lv, card_num, canBd1, canBd2)
};
