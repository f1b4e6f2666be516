// Wave flow: kills, the next-wave button, the early call and the victory.
#include "battle/director/SpawnManager.h"

#include <algorithm>

#include "battle/hud/UIManager.h"
#include "battle/director/battle_access.h"
#include "battle/effects/cam_shake.h"
#include "data/SingtonData.h"

namespace {
using RM = GameData::RoundMod;
}

void SpawnManager::startGuaiUp() {
  if (!singData) return;
  // Reads nowWave, so OnClickNX has to raise that number before calling here. A row that fails to
  // load spawns nothing.
  if (initGuaiList(singData->sceneNum, singData->roundNum, singData->nowWave)) GuaiMaker();
}

void SpawnManager::removeDeathGuai(eng::SceneObject* guai) {
  if (!guai || !singData) return;
  auto it = std::find_if(guaiStructList.begin(), guaiStructList.end(), [&](const GuaiStruct& g) {
    auto* o = g.obj.get();
    return o && o->instanceId() == guai->instanceId();
  });
  // A kill counts only while the monster is still listed, so a second report of the same death
  // leaves the counters alone.
  if (it == guaiStructList.end()) return;
  guaiStructList.erase(it);
  guaiSpots.invalidate();
  SingtonData& sd = *singData;
  sd.guaiDieNumWave += 1;
  const int n = sd.guaiNumWave;
  const int left = n - sd.guaiDieNumWave;
  // With n = 5, n / 2 is 2: the second kill leaves 3 and stops here, the third leaves 2 and may
  // bring up the button.
  if (left > n / 2) return;
  if (sd.nowWave != sd.allWave && !sd.mysaveData.ifTeach1) setNextWaveButton(true);
  if (!guaiStructList.empty()) return;
  if (sd.sceneNum == 1 && sd.roundNum == 1 && sd.mysaveData.ifTeach1)
    if (auto* ui = battle::ui()) ui->showTeach1();
  OnClickNX();
}

void SpawnManager::OnClickNX() {
  if (!singData) return;
  SingtonData& sd = *singData;
  if (sd.nowWave < sd.allWave) {
    sd.nowWave += 1;
    // Calling early pays 5 gold per monster still listed: 4 alive give 20, a cleared field gives
    // 0. Summed before startGuaiUp so the new wave's monsters cannot raise it.
    sd.zhaoGold += 5 * int(guaiStructList.size());
    startGuaiUp();
    setNextWaveButton(false);
    if (auto* ui = battle::ui()) ui->updateNum(3);
    if (sd.roundMod == RM::basic)
      delay(sd.soneDeTime, [] {
        if (auto* ui = battle::ui()) ui->delaySHowSOne();
      });
  } else if (guaiStructList.empty() && sd.guaiDieNumWave >= sd.guaiNumWave && pendingGroups_ == 0) {
    // Late groups still to come keep the battle going; the result is latched once.
    if (latchResult(BattleResult::victory)) showSuccDelay();
  }
  tutorialChecks();
}

// The first result wins: a defeat reported after a victory returns false and changes nothing. Only
// clearDefeat reopens the latch, and only from a defeat.
bool SpawnManager::latchResult(BattleResult r) {
  if (r == BattleResult::none || result_ != BattleResult::none) return false;
  result_ = r;
  return true;
}

void SpawnManager::showSuccDelay() {
  // Stays true for about 3.4 seconds: 0.4 until the camera shake, then 3 more until the success
  // panel is asked for.
  victoryPending_ = true;
  delay(0.4f, [this] {
    if (auto* cs = battle::shake()) cs->shake();
    delay(3, [this] {
      victoryPending_ = false;
      if (auto* ui = battle::ui()) ui->showSuccess(true, true);
    });
  });
}

void SpawnManager::tutorialChecks() {
  // Uses singData unchecked; OnClickNX has already returned if it is null. The wave compared below
  // is the one just started.
  SingtonData& sd = *singData;
  const auto& sv = sd.mysaveData;
  UIManager* ui = battle::ui();
  if (!ui || sd.sceneNum != 1) return;
  if (sv.ifTeach4 && sd.roundNum == 3 && sd.nowWave == 3) ui->showT4();
  if (sv.ifTeach6 && sd.roundNum == 2 && sd.nowWave == 2) ui->showTeach6();
  if (sv.ifTchNe7 && sd.roundNum == 1 && sd.nowWave == 3) ui->showTchNe7();
}
