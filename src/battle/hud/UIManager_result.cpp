// The result dialog: victory and defeat, progress bookkeeping, continue,
// retry and back to the menu.
#include "battle/effects/AudioManager.h"
#include "battle/crystal/ShuijingManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/hud/SuccedMgr.h"
#include "battle/hud/UIManager.h"
#include "battle/director/battle_access.h"
#include "data/SingtonData.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "data/scene_names.h"

namespace {
void show(const eng::Ref<eng::SceneObject>& o, bool on) {
  if (o) o->setActive(on);
}
void sound(int id) {
  if (AudioManager* a = battle::sound()) a->playEffct(id);
}
void stopMusic() {
  if (AudioManager* a = battle::sound()) a->stopAll();
}
// Entry of round r (1-based) in a per-round list; null outside the list.
int* roundEntry(std::vector<int>& list, int r) {
  // The pointer leads into the list itself, so a write through it changes the save data. It holds
  // only while the list is not resized.
  return r >= 1 && size_t(r) <= list.size() ? &list[size_t(r - 1)] : nullptr;
}
// The defeat row's buttons stand centred whether or not its back button shows.
void layOutFailRow(eng::SceneObject* row, bool backShown) {
  if (!row) return;
  const float step = 260;
  const char* names[] = {"btnCotu", "btnReGame", "btnFback"};
  // Without the back button only the first two names are placed. Three buttons land at x -260, 0
  // and 260, two at -130 and 130.
  const int shown = backShown ? 3 : 2;
  for (int i = 0; i < shown; ++i)
    if (eng::SceneObject* b = row->find(names[i]))
      b->localPosition.x = (float(i) - float(shown - 1) / 2) * step;
}
}  // namespace

// Decides who may show a result. A claim passes if it latches the result or if the same result is
// already latched, so a defeat can be claimed again. A victory passes once, and after it every
// claim fails.
bool UIManager::claimResult(bool victory) {
  SpawnManager* sp = battle::spawnMgr();
  const BattleResult want = victory ? BattleResult::victory : BattleResult::defeat;
  if (victoryShown_) return false;  // nothing follows a victory
  if (sp && !sp->latchResult(want) && sp->result() != want) return false;
  if (victory) victoryShown_ = true;
  return true;
}

// A defeat is claimed before the four second wait, and showSuccess then claims it a second time. A
// victory must not be claimed here, because its second claim would fail and the dialog would never
// open.
void UIManager::delyShowSc(int ifSuc) {
  if (ifSuc == 0 && !claimResult(false)) return;
  delay(4, [this, ifSuc] { showSuccess(ifSuc != 0, true); });
}

void UIManager::showSuccess(bool sucess, bool ifshow) {
  SingtonData& sd = SingtonData::getInstance();
  eng::SceneObject* dlg = uiSuccess.get();
  // With ifshow false the dialog is only made active and parked at y 3000; no result is claimed
  // and nothing is granted.
  if (!ifshow) {
    if (sucess) sd.nowWave = 1;
    if (dlg) {
      dlg->setActive(true);
      dlg->localPosition = {0, 3000, 0};
    }
    return;
  }
  if (!claimResult(sucess)) return;
  const bool ch2 = sd.sceneNum == 2;
  if (sucess) {
    sd.nowWave = 1;
    if (SpawnManager* sp = battle::spawnMgr()) sp->OnSuc();
    if (dlg) {
      dlg->setActive(true);
      dlg->localPosition = {};
    }
    show(suc_show2, ch2);
    show(sucBg2, ch2);
    show(suc_show1, !ch2);
    show(sucBg1, !ch2);
    show(fail_show, false);
    stopMusic();
    sound(14);
    handSuccessData();
    if (auto* sm = dlg ? dlg->get<SuccedMgr>() : nullptr) sm->doShow(true);
    show(btnsFail, false);
    show(btnsSuc, true);
    if (sd.sceneNum == 1 && sd.roundNum == 1) {
      // Winning the first battle ends its opening tutorial for good, so the flag is cleared and
      // saved at once.
      if (sd.mysaveData.ifTchNe1) {
        sd.mysaveData.ifTchNe1 = false;
        sd.SaveMyData();
      }
      // While this prompt is still due, the victory buttons just shown are hidden again and the
      // prompt chain is started.
      if (sd.mysaveData.ifTchNe2) {
        show(btnsSuc, false);
        delayshowNe2();
      }
    }
    return;
  }
  if (dlg) {
    dlg->setActive(true);
    dlg->localPosition = {};
  }
  show(suc_show1, false);
  show(suc_show2, false);
  show(fail_show, true);
  if (auto* im = fail_show ? fail_show->get<eng::Image>() : nullptr)
    im->sprite = ch2 ? GameData::posFailSc2 : GameData::posFailSc1;
  show(sucBg2, ch2);
  show(sucBg1, !ch2);
  stopMusic();
  sound(15);
  if (SpawnManager* sp = battle::spawnMgr()) sp->OffAllHero();
  // Only a defeat freezes time. CotuGame, reGame and backMainScene each set the scale back to 1,
  // and any new way out of this dialog has to do so too.
  eng::world().setTimeScale(0);
  if (auto* sm = dlg ? dlg->get<SuccedMgr>() : nullptr) sm->doShow(false);
  show(btnsFail, true);
  show(btnsSuc, false);
  // The back button is withheld in scene 1 until the first battle's tutorial flag is cleared.
  const bool back = !(sd.mysaveData.ifTchNe1 && sd.sceneNum == 1);
  show(btnFback, back);
  layOutFailRow(btnsFail.get(), back);
}

// Records a win by scene and difficulty. In the hard and hell lists 0 is not yet open, 1 is open
// and 2 is won; winning one difficulty opens the next for the same round. A star is added only on
// a first win, so replays do not add more.
void UIManager::handSuccessData() {
  SingtonData& sd = SingtonData::getInstance();
  SaveData& sv = sd.mysaveData;
  const int r = sd.roundNum;
  const int deg = int(sd.degree);
  if (sd.sceneNum == 1) {
    if (r == 3) sv.ifTeach4 = false;
    if (r == 2) sv.ifTeach12 = false;
    int* hard = roundEntry(sv.unlock_sc1_lv2, r);
    int* hell = roundEntry(sv.unlock_sc1_lv3, r);
    if (deg == 0) {
      if (!sv.ifPassCom_1) {
        // Only a new round moves the chapter's progress and adds a star; a replay can merely open
        // hard if it is still 0.
        if (sd.ifGameNew) {
          ++sv.xingNum;
          ++sv.unlock_sc1_lv1;
          sd.ifShowXianEff = true;
          if (hard) *hard = 1;
        } else {
          sd.ifShowXianEff = false;
          if (hard && *hard == 0) *hard = 1;
        }
        // Tested right after the increment: a new win at 24 makes 25, which marks the chapter
        // passed and sets scene 2's progress to 0. Later wins skip this whole branch.
        if (sv.unlock_sc1_lv1 == 25) {
          sv.ifPassCom_1 = true;
          sv.unlock_sc2_lv1 = 0;
        }
      } else if (hard && *hard == 0) {
        *hard = 1;
      }
    } else if (deg == 1 && hard) {
      // An entry of 1 is the first hard win: star, 2, and hell opened. Otherwise no star is added,
      // and hell is opened only if it is still 0, so a hell win is not reset.
      if (*hard == 1) {
        ++sv.xingNum;
        *hard = 2;
        if (hell) *hell = 1;
      } else {
        *hard = 2;
        if (hell && *hell == 0) *hell = 1;
      }
    } else if (deg == 2 && hell && *hell == 1) {
      ++sv.xingNum;
      *hell = 2;
    }
    sd.SaveMyData();
  } else if (sd.sceneNum == 2) {
    int* hard = roundEntry(sv.unlock_sc2_lv2, r);
    int* hell = roundEntry(sv.unlock_sc2_lv3, r);
    if (deg == 0) {
      if (!sv.ifPassCom_2) {
        if (sd.ifGameNew) {
          ++sv.xingNum;
          ++sv.unlock_sc2_lv1;
          sd.ifShowXianEff = true;
          if (hard) *hard = 1;
        } else {
          sd.ifShowXianEff = false;
          if (hard && *hard == 0) *hard = 1;
        }
        // Scene 2 closes its progress at 35 and opens no further scene here.
        if (sv.unlock_sc2_lv1 == 35) sv.ifPassCom_2 = true;
      }
    } else if (deg == 1 && hard && *hard == 1) {
      ++sv.xingNum;
      *hard = 2;
      if (hell) *hell = 1;
    } else if (deg == 2 && hell && *hell == 1) {
      ++sv.xingNum;
      *hell = 2;
    }
    sd.SaveMyData();
  } else if (sd.sceneNum == 9) {
    int* state[4] = {&sv.stateTz1, &sv.stateTz2, &sv.stateTz3, &sv.stateTz4};
    int* best[4] = {&sv.degreeTz1, &sv.degreeTz2, &sv.degreeTz3, &sv.degreeTz4};
    // Must come before the arrays are indexed, as they have just four entries.
    if (r < 1 || r > 4) return;
    int& st = *state[r - 1];
    // A win turns 1 into 2 and 3 into 4; other states stay as they are.
    if (st == 1) st = 2;
    else if (st == 3) st = 4;
    // With r counted from 1, state[r] is the following round: winning round 2 raises stateTz3 from
    // 0 to 1. Round 4 has no successor.
    if (r <= 3 && *state[r] == 0) *state[r] = 1;
    // The mark rises only on a win at exactly its level: at 1, a win at degree 1 makes it 2, while
    // one at degree 0 changes nothing.
    if (*best[r - 1] == deg) *best[r - 1] = deg + 1;
  }
}

void UIManager::CotuGame() {
  SingtonData& sd = SingtonData::getInstance();
  eng::world().setTimeScale(1);
  // The dialog is parked out of view and stays active, ready for the next result.
  if (uiSuccess) uiSuccess->localPosition = {0, 3000, 0};
  if (AudioManager* a = battle::sound()) a->playBgm(sd.sceneNum);
  SpawnManager* sp = battle::spawnMgr();
  if (sp) {
    // Has to happen before play resumes, because claimResult turns down a victory while the defeat
    // is still latched.
    sp->clearDefeat();  // the battle goes on: it may still be won, or lost again
    sp->onLineCfgHero();
  }
  if (ShuijingManager* sj = battle::crystal()) sj->ReBorn();
}

void UIManager::reGame() {
  SingtonData& sd = SingtonData::getInstance();
  show(uiSuccess, false);
  // A defeat leaves the scale at 0, so it is restored before the scene is loaded again.
  eng::world().setTimeScale(1);
  sd.reInitGameData(sd.sceneNum, sd.roundNum, sd.roundMod);
  eng::world().loadScene(scenes::kBattleScene);
}

void UIManager::backMainScene() {
  eng::world().setTimeScale(1);
  SingtonData::getInstance().backToRoundAfter();
  eng::world().loadScene(scenes::kMenuScene);
}
