/*
 * Runs the battle's cheat panel. start finds the managers by tag and connects the password field;
 * typed text goes to passStr, and a match with the setting shows the buttons. ATst2 and kaiguai
 * then act on the managers, checking each handle at use, so a call whose manager is absent is
 * skipped.
 */
#include "battle/trials/AtstUIM.h"

#include <vector>

#include "battle/effects/AudioManager.h"
#include "battle/records/BuffBean.h"
#include "battle/effects/EffectManager.h"
#include "battle/crystal/ShuijingManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/hud/UIManager.h"
#include "data/GameData.h"
#include "data/SingtonData.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "enemies/GuaiCtrl.h"
#include "platform/settings.h"

namespace {
template <class T>
eng::Ref<T> byTag(const std::string& tag) {
  auto* o = eng::world().findWithTag(tag);
  auto* c = o ? o->get<T>() : nullptr;
  // A missing object and a missing component both end in an empty handle. The word template is
  // required because the type of c depends on T.
  return c ? c->template ref<T>() : eng::Ref<T>();
}
}  // namespace

void AtstUIM::start() {
  spm = byTag<SpawnManager>(GameData::tagSpwan);
  effMgr = byTag<EffectManager>(GameData::tagEff);
  audio_m = byTag<AudioManager>(GameData::tagAudio);
  uim = byTag<UIManager>(GameData::tagUi);
  shuij = byTag<ShuijingManager>(GameData::tagShuij);
  sington = &SingtonData::getInstance();
  if (auto* field = passwor ? passwor->get<eng::InputField>() : nullptr) {
    // The field keeps this callback, so it holds a handle instead of this and does nothing once
    // the panel is gone.
    auto self = ref<AtstUIM>();
    field->onValueChanged = [self](const std::string& v) {
      if (auto* p = self.get()) p->onEndpass(v);
    };
  }
  if (passwor) passwor->setActive(sington->canGua);
}

// The password is compared, never logged, and a wrong one says nothing about
// how close it came. An empty password setting unlocks nothing.
bool AtstUIM::passwordMatches() const {
  const std::string& pw = plat::settings().cheatPassword;
  return !pw.empty() && passStr == pw;
}

void AtstUIM::onEndpass(const std::string& valu) {
  // Stored before the check because passwordMatches reads passStr, and kept so that clSurePs can
  // compare it again later.
  passStr = valu;
  if (!passwordMatches()) return;
  if (guaBtns) guaBtns->setActive(true);
  if (passwor) passwor->setActive(false);
}

void AtstUIM::clSurePs() {
  if (passwordMatches() && guaBtns) guaBtns->setActive(true);
}

void AtstUIM::ATst2(int pam) {
  auto& w = eng::world();
  switch (pam) {
    case 1: {
      auto* sp = spm.get();
      if (!sp) return;
      // Buff handlers may change the list: walk a copy of the handles.
      std::vector<eng::Ref<eng::SceneObject>> monsters;
      for (auto& g : sp->guaiStructList) monsters.push_back(g.obj);
      for (auto& m : monsters) {
        // Checked again for each monster, since handling an earlier buff may have removed this
        // one.
        auto* g = m ? m->get<GuaiCtrl>() : nullptr;
        if (!g) continue;
        // A fresh record per monster keeps changes made by one handler from reaching the next.
        BuffBean bf;
        bf.initCtrl(5, true, 5);  // bingdong: frozen for 5 s
        g->handBuffs(bf);
      }
      break;
    }
    case 2:
      if (auto* u = uim.get()) u->showSuccess(true, true);
      break;
    case 3:
      // The slow motion stays until button 4 or 5 sets the scale back to 1; the other buttons
      // leave it alone.
      w.setTimeScale(0.1f);
      break;
    case 4:
      if (auto* u = uim.get()) u->showSuccess(false, true);
      w.setTimeScale(1);
      break;
    case 5:
      if (auto* sp = spm.get()) sp->testAddGuai(1, 26, 1);
      w.setTimeScale(1);
      break;
    case 6:
      if (sington) sington->zhaoGold += 999;
      break;
    case 7:
      if (auto* sp = spm.get()) sp->OnClickNX();
      break;
    case 8:
      // The same bonus id as kaiguai button 6, here combined with the gold of button 6 in this
      // switch.
      if (auto* s = shuij.get()) s->doBySanone(155);
      if (sington) sington->zhaoGold += 999;
      break;
    default:
      break;
  }
}

int AtstUIM::kaiguaiBonus(int pam) {
  switch (pam) {
    case 1: return 145;  // homing shots
    case 2: return 125;  // ground wave
    case 3: return 135;  // chain lightning
    case 4: return 115;  // fire balls
    case 5: return 165;  // wind
    case 6: return 155;  // fire lightning
    default: return 0;
  }
}

void AtstUIM::kaiguai(int pam) {
  // Button 3 gives 135, which goes to doBySanone; a number outside 1 to 6 gives 0 and stops here.
  int id = kaiguaiBonus(pam);
  if (id == 0) return;
  if (auto* s = shuij.get()) s->doBySanone(id);
}
