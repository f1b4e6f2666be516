/*
 * Runs the settings dialog as a set of button and text-field handlers over the shared save record.
 * On start it sets the switches and music from the save, hides the panels and hooks up the text
 * fields. The switch and prompt handlers change the record, save it, then bring the screen into
 * line. Code entry takes two steps: the field callbacks keep the latest text, and the confirm
 * handler passes it to a static rule that grants and saves without touching the screen. The
 * singleton pointer is set in start, so start has to run before any handler that uses the save.
 */
#include "economy/SetMgr.h"

#include <algorithm>

#include "battle/effects/AudioManager.h"
#include "data/CommonSet.h"
#include "data/GameData.h"
#include "data/SingtonData.h"
#include "data/gift_codes.h"
#include "engine/tween.h"
#include "engine/ui_refs.h"
#include "engine/world.h"
#include "menu/UISetting.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/url.h"

namespace {
using eng::refs::act;
bool listed(const std::vector<std::string>& codes, const std::string& c) {
  return std::find(codes.begin(), codes.end(), c) != codes.end();
}
}  // namespace

void SetMgr::start() {
  singlData = &SingtonData::getInstance();
  // Without a tagged audio object the handle stays empty; its users test it, so the dialog still
  // works, silently.
  if (auto* o = eng::world().findWithTag(GameData::tagAudio))
    if (auto* a = o->get<AudioManager>()) audm = a->ref<AudioManager>();
  const SaveData& s = singlData->mysaveData;
  showPair(musiOn, musiOff, s.canPlayBGM);
  if (auto* a = audm.get()) s.canPlayBGM ? a->playBGM() : a->StopBgm();
  showPair(effOn, effOff, s.canPlayEffect);
  act(confirm, false);
  act(maker, false);
  act(saygood, false);
  if (auto* f = mazi.get()) {
    // The callbacks hold a handle and test it on each call, so one that fires after this component
    // is gone does nothing.
    eng::Ref<SetMgr> self = ref<SetMgr>();
    f->onValueChanged = [self](const std::string& v) { if (auto* m = self.get()) m->onChangValue(v); };
    f->onEndEdit = [self](const std::string& v) { if (auto* m = self.get()) m->onEndValue(v); };
  }
  if (auto* f = maziTst.get()) {
    eng::Ref<SetMgr> self = ref<SetMgr>();
    f->onEndEdit = [self](const std::string& v) { if (auto* m = self.get()) m->onTstStr(v); };
    // A scripted --type sets the text without an end of edit.
    f->onValueChanged = [self](const std::string& v) { if (auto* m = self.get()) m->onTstStr(v); };
  }
  // Comes after the prompt was hidden above; the other way round, a due prompt would vanish at
  // once.
  if (reviewDue(s)) showGood();
}

void SetMgr::sound(int id) {
  if (auto* a = audm.get()) a->playEffct(id);
}

void SetMgr::showPair(const ObjRef& on, const ObjRef& off, bool isOn) {
  act(on, isOn);
  act(off, !isOn);
}

// The scale is set before the punch, so each opening starts from the same size whatever an earlier
// punch left behind. An empty handle is ignored.
void SetMgr::popIn(const ObjRef& o, float scale, float punch) {
  eng::SceneObject* x = o.get();
  if (!x) return;
  x->setActive(true);
  x->localScale = {scale, scale, scale};
  eng::tw::punchScale(x, {punch, punch, punch}, 0.3f, 10, 1);
}

void SetMgr::EffOn() {
  singlData->mysaveData.canPlayEffect = false;
  singlData->SaveMyData();
  showPair(effOn, effOff, false);
  sound(26);
}

void SetMgr::EffOff() {
  singlData->mysaveData.canPlayEffect = true;
  singlData->SaveMyData();
  showPair(effOn, effOff, true);
  sound(26);
}

void SetMgr::MusicOn() {
  singlData->mysaveData.canPlayBGM = false;
  singlData->SaveMyData();
  if (auto* a = audm.get()) a->StopBgm();
  showPair(musiOn, musiOff, false);
  sound(26);
}

void SetMgr::MusicOff() {
  singlData->mysaveData.canPlayBGM = true;
  singlData->SaveMyData();
  if (auto* a = audm.get()) a->playBGM();
  showPair(musiOn, musiOff, true);
  sound(26);
}

// Only the current band's flag counts: with 12 rounds cleared the answer depends on sayNx10,
// whatever sayNx5 holds. Below 6 rounds it is never due.
bool SetMgr::reviewDue(const SaveData& s) {
  if (s.sayGood) return false;
  const int p = s.unlock_sc1_lv1;
  if (p >= 6 && p <= 10) return !s.sayNx5;
  if (p >= 11 && p <= 15) return !s.sayNx10;
  if (p >= 16) return !s.sayNx15;
  return false;
}

void SetMgr::postpone(SaveData& s) {
  // The list holds pointers so that the write reaches the save itself. Once all four are set,
  // nothing changes.
  for (bool* f : {&s.sayNx5, &s.sayNx10, &s.sayNx15, &s.sayNx25})
    if (!*f) {
      *f = true;
      return;
    }
}

// The prompt is a large card over the dialog (its own scale 2.2 in the original
// layout units; here the box is laid out at 1 and punched the same way).
void SetMgr::showGood() { popIn(saygood, 1, 0.03f); }

void SetMgr::clGoSay() {
  sound(26);
  SaveData& s = singlData->mysaveData;
  // setZuan adds to the balance, it does not replace it. Reward and flag are saved before the page
  // opens, so leaving the game there loses neither.
  s.setZuan(kReviewZuan);
  s.sayGood = true;
  singlData->SaveMyData();
  sound(71);
  plat::openUrl(GameData::urlGood());
  act(saygood, false);
  if (auto* c = eng::world().find("Canvas"))
    if (auto* u = c->get<UISetting>()) u->updateTitle();
}

void SetMgr::clNext() {
  sound(26);
  postpone(singlData->mysaveData);
  singlData->SaveMyData();
  act(saygood, false);
}

void SetMgr::ResetData() {
  act(confirm, true);
  sound(26);
}

void SetMgr::clYes() {
  singlData->ResetData();
  if (auto* c = eng::world().find("Canvas"))
    if (auto* u = c->get<UISetting>()) u->DoByReset();
  act(confirm, false);
  // The switches are back on with the first-run record.
  const SaveData& s = singlData->mysaveData;
  // Drawn from the record as it stands after the reset, so this has to follow ResetData.
  showPair(musiOn, musiOff, s.canPlayBGM);
  showPair(effOn, effOff, s.canPlayEffect);
  sound(26);
}

void SetMgr::clNo() {
  act(confirm, false);
  sound(26);
}

void SetMgr::clBlank() { sound(26); }

void SetMgr::clMaker() {
  sound(26);
  popIn(maker, 1, 0.02f);
}

void SetMgr::closeMaker() {
  act(maker, false);
  sound(26);
}

void SetMgr::onChangValue(const std::string& value) {
  valueCh = value;
  // While the confirm handler empties the box, a change notice must not overwrite the entry it has
  // just checked.
  if (!emptying_) endValue = value;
}

void SetMgr::onEndValue(const std::string& value) { endValue = value; }

void SetMgr::onTstStr(const std::string& value) { inputTst = value; }

std::vector<std::string> SetMgr::checkRoundRows(const SingtonData& sd, int firstRow) {
  // A round has a handful of waves; a wild count in the table must not run away.
  constexpr int kMaxWaves = 100;
  // The wave count is read from the first row alone. A count of 3 at row 40 checks rows 40, 41 and
  // 42; 250 is cut to 100, and zero or less gives an empty list.
  const int waves = std::clamp(CommonSet::strToInt(sd.getRdCfgData(firstRow, GameData::zd_rd_allWave)), 0, kMaxWaves);
  std::vector<std::string> lines;
  for (int i = 0; i < waves; ++i) {
    const int row = firstRow + i;
    const size_t ids = CommonSet::GetStrArray(sd.getRdCfgData(row, GameData::zd_rd_guaiTypes)).size();
    const size_t nums = CommonSet::GetStrArray(sd.getRdCfgData(row, GameData::zd_rd_guaiNums)).size();
    const size_t delays = CommonSet::GetStrArray(sd.getRdCfgData(row, GameData::zd_rd_delay)).size();
    // Lists of 2, 2 and 1 entries produce the error line.
    lines.push_back(ids == nums && nums == delays ? "id:" + std::to_string(row) + "  true"
                                                  : "errrrrrrr " + std::to_string(row) + "  ");
  }
  return lines;
}

void SetMgr::clTest() {
  for (const std::string& l : checkRoundRows(*singlData, CommonSet::strToInt(inputTst))) plat::logDebug(l);
}

SetMgr::Code SetMgr::redeem(SingtonData& sd, const std::string& text) {
  const plat::Settings& cfg = plat::settings();
  SaveData& s = sd.mysaveData;
  Code got = Code::Refused;
  // The length picks the branch, so a 6-character code already redeemed fits no later branch and
  // ends as Refused.
  if (text.size() == 6 && listed(cfg.giftCodes6, text) && !gift::redeemed(s, text)) {
    gift::markRedeemed(s, text);
    s.setZuan(kGift6Zuan);
    got = Code::Gift6;
  } else if (text.size() == 7 && listed(cfg.giftCodes7, text) && !gift::redeemed(s, text)) {
    gift::markRedeemed(s, text);
    s.setZuan(kGift7Zuan);
    got = Code::Gift7;
  } else if (text.size() == 9 && !cfg.hiddenCode.empty() && text == cfg.hiddenCode) {
    sd.canGua = true;  // for this process only, never saved
    got = Code::Hidden;
  }
  // One save covers both the redeemed mark and the diamonds; it also runs for a refused entry.
  sd.SaveMyData();
  return got;
}

void SetMgr::clSure() {
  sound(26);
  // An entry edited down to nothing does get past this test, and redeem refuses it by its length.
  if (!endValue) return;  // never edited
  const Code got = redeem(*singlData, *endValue);
  if (got == Code::Gift6 || got == Code::Gift7) {
    sound(71);
    if (auto* c = eng::world().find("Canvas"))
      if (auto* u = c->get<UISetting>()) u->updateTitle();
  }
  // Emptying is not an edit: confirming again checks the same entry.
  emptying_ = true;
  if (auto* f = mazi.get()) f->setText("");
  // Left set, later typing would no longer reach endValue through the change callback.
  emptying_ = false;
}
