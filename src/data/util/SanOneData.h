#pragma once
// Records and helpers the game carries but never uses (this folder): nothing
// outside src/data/util/ includes them.
// SanOneData: a timed bonus of the sanOne table as a record; never created.
#include "data/GameData.h"

struct SanOneData {
  GameData::BigBuffTp buffType{};
  float goTime = 0;
  float per = 0;
  int gong = 0;
  int EffID = 0;
  float timer = 0;
};
