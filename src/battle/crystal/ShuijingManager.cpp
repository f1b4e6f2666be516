// The crystal: set-up by mode, taps, the menu and upgrade, pips, the level-4
// bolt, hits, defeat, rebirth and the death mark.
#include "battle/crystal/ShuijingManager.h"

#include <algorithm>

#include "battle/effects/AudioManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/hud/UIManager.h"
#include "battle/director/battle_access.h"
#include "battle/effects/cam_shake.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "enemies/GuaiBase.h"
#include "engine/camera.h"
#include "engine/physics.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {
using RM = GameData::RoundMod;

void show(const eng::Ref<eng::SceneObject>& o, bool on) {
  if (o) o->setActive(on);
}
bool shown(const eng::Ref<eng::SceneObject>& o) { return o && o->activeSelf(); }
void setSprite(const eng::Ref<eng::SceneObject>& o, const std::string& sprite) {
  if (!o) return;
  if (auto* sr = o->get<eng::SpriteRenderer>()) sr->sprite = sprite;
  if (auto* im = o->get<eng::Image>()) im->sprite = sprite;
}
eng::Text* textChild(const eng::Ref<eng::SceneObject>& o) { return o ? o->getInChildren<eng::Text>(true) : nullptr; }
}  // namespace

// The argument is the level being left: 80 buys level 2, 110 level 3 and 150 level 4. Level 4 has
// nothing further to buy and also falls to the default.
int ShuijingManager::upgradePrice(int level) {
  switch (level) {
    case 1: return 80;
    case 2: return 110;
    default: return 150;
  }
}

// Takes the level after a raise, so handlCryUp increments cry_lv first. The 5 and 10 lives that
// start sets by hand match levels 1 and 4 here and have to change along with them.
int ShuijingManager::maxLivesAt(int level) {
  switch (level) {
    case 1: return 5;
    case 2: return 6;
    case 3: return 8;
    default: return 10;
  }
}

float ShuijingManager::pipHeight(int level) {
  switch (level) {
    case 1: return 2.0f;
    case 2: return 2.5f;
    case 3: return 2.7f;
    default: return 3.0f;
  }
}

bool ShuijingManager::scene2() const { return singlData && singlData->sceneNum == 2; }

GameData::HeroType ShuijingManager::loadout(size_t i) const {
  if (!singlData || i >= singlData->ls_hero_WtOn.size()) return HeroType::Nobody;
  return singlData->ls_hero_WtOn[i];
}

void ShuijingManager::start() {
  isgod = isdead = false;
  cry_lv = 1;
  thisTag = GameData::tagShuij;
  lsBuff.clear();
  lsEffs.clear();
  gongRange = 26;
  huoCd = 2, huoTimer = 0, boCd = 2, boTimer = 0, shanCd = 2.5f, shanTimer = 0;
  // fengTimer starts at 8 of 10 and grows only while the wind skill is on, so with the starting
  // period the first gust comes about 2 s after the skill is gained.
  danCd = 1.2f, danTimer = 0, huodianCd = 2.6f, huoDTimer = 0, fengCd = 10, fengTimer = 8;
  gong_cd = float(CommonSet::getRandInt(22, 26)) * 0.1f;

  spm = battle::spawnMgr();
  effMgr = battle::effects();
  audio_m = battle::sound();
  ui_game = battle::ui();
  singlData = &SingtonData::getInstance();
  SingtonData& sd = *singlData;

  if (sd.sceneNum == 2) {
    hpPrefab = hpPrefab2, wuta = wuta2, mota = mota2;
  } else {
    hpPrefab = hpPrefab1, wuta = wuta1, mota = mota1;
  }

  // The level feeds gong, the damage figure that the bolt and the skills pass on. Round 3 gives 3
  // in scene 1, 28 in scene 2 and 105 in scene 9; other scenes stay at 1.
  int level = 1;
  if (sd.sceneNum == 9) level = sd.roundNum * 15 + 60;
  else if (sd.sceneNum == 2) level = sd.roundNum + 25;
  else if (sd.sceneNum == 1) level = sd.roundNum;
  gong = sd.getHeroIns(level, HeroType::Fashi, "mag", "levelup_mag");

  Vector3 p = self()->position();
  // Depth is worked out from height and the old z is dropped: y = 2.5 gives z = 0.2.
  self()->setPosition({p.x, p.y, (p.y - 0.5f) * 0.1f});

  show(cry_quan, false);
  setSprite(herologo1, CommonSet::getHeroLogo(loadout(1)));
  setSprite(herologo2, CommonSet::getHeroLogo(loadout(2)));

  // The cases set cry_lv before initHpImg, since the pip height depends on the level. A mode not
  // listed keeps the lives it had and gets no pips here.
  switch (sd.roundMod) {
    case RM::basic:
      cry_lv = 1;
      sj_life_begin = sj_life_now = 5;
      initHpImg(5);
      show(fazhen1, true);
      show(fazhen2, true);
      if (sd.sceneNum == 1 && sd.roundNum == 8) sd.zhaoGold += 50;
      break;
    case RM::kapai:
    case RM::fangxian:
      if (sd.roundMod == RM::kapai) {
        show(fazhen1, false);
        show(fazhen2, false);
      }
      cry_lv = 4;
      sj_life_begin = sj_life_now = 10;
      initHpImg(10);
      setUpgradeLabel(GameData::posKa_fresh, 50);
      show(up_jian, false);
      break;
    case RM::singHero:
      cry_lv = 1;
      sj_life_begin = sj_life_now = 5;
      initHpImg(5);
      break;
    default:
      break;
  }

  upShowCry();
  initByScene();
  const bool s2 = sd.sceneNum == 2;
  show(scenObj2, s2);
  show(nodeCry2, s2);
  show(scenObj1, !s2);
  show(nodeCry1, !s2);
}

void ShuijingManager::initByScene() {
  if (singlData->roundMod == RM::fangxian) {
    show(fazhen1, false);
    show(fazhen2, false);
  }
  show(lockzhen1, singlData->lockZhen1);
  show(lockzhen2, singlData->lockZhen2);
  show(lockzhen3, singlData->lockZhen3);
  show(lockzhen4, singlData->lockZhen4);
}

void ShuijingManager::upShowCry() {
  const bool sc1 = singlData->sceneNum == 1 || singlData->sceneNum == 9;
  const ObjRef* set1[4] = {&cry_mod_lv1, &cry_mod_lv2, &cry_mod_lv3, &cry_mod_lv4};
  const ObjRef* set2[4] = {&cry_sc2_lv1, &cry_sc2_lv2, &cry_sc2_lv3, &cry_sc2_lv4};
  for (int i = 0; i < 4; ++i) {
    show(*set1[i], sc1 && i + 1 == cry_lv);
    show(*set2[i], !sc1 && i + 1 == cry_lv);
  }
  // The lift is added to the arrow's present height, so it builds up over calls: 0.35 after
  // reaching level 2, 0.7 after level 3.
  if (cry_lv >= 2 && cry_jian) cry_jian->localPosition.y += 0.35f;
  if (cry_lv == 4) show(cry_jian, false);
}

void ShuijingManager::hideAllModels() {
  if (scene2()) {
    for (auto* m : {&cry_sc2_lv1, &cry_sc2_lv2, &cry_sc2_lv3, &cry_sc2_lv4}) show(*m, false);
  } else {
    for (auto* m : {&cry_mod_lv1, &cry_mod_lv2, &cry_mod_lv3, &cry_mod_lv4}) show(*m, false);
  }
}

void ShuijingManager::initHpImg(int hpNum) { upHpByLife(hpNum, hpNum); }

// Rebuilds the whole row instead of editing it, so it serves a change of lives, level or maximum
// alike. A count of zero leaves the row empty.
void ShuijingManager::upHpByLife(int now, int all) {
  for (auto& pip : hpList)
    if (pip) pip->destroy();
  hpList.clear();
  deltLenth = 0.25f;
  // The row is placed by the maximum, not by the lives left, so pips vanish from the right while
  // the rest stay put. With all = 6 it starts 0.75 to the left, and the third pip sits at -0.75 +
  // 0.5 = -0.25.
  hpMidPos = self()->position() + Vector3{0, pipHeight(cry_lv), 0} + Vector3{-0.25f * float(all) * 0.5f, 0, 0} +
             Vector3{0, 0, -1};
  for (int i = 0; i < now; ++i) {
    eng::SceneObject* pip =
        eng::world().instantiate(hpPrefab, hpMidPos + Vector3{deltLenth * float(i), 0, 0}, self());
    if (pip) hpList.push_back(pip->ref());
  }
}

void ShuijingManager::setUpgradeLabel(const std::string& sprite, int price) {
  setSprite(cry_up, sprite);
  if (auto* t = textChild(cry_up)) t->text = std::to_string(price);
}

void ShuijingManager::synBingCardData() {
  if (UIManager* ui = battle::ui()) {
    CardID_1 = ui->CardID_1;
    CardID_2 = ui->CardID_2;
    CardID_3 = ui->CardID_3;
  }
}

// Slots fill with the level: level 3 sets the first two pictures and leaves the third alone. The
// card ids have to be copied by synBingCardData first.
void ShuijingManager::upShowBing() {
  if (cry_lv >= 2) setSprite(bingLogo1, CommonSet::getCardLogo(CardID_1));
  if (cry_lv >= 3) setSprite(bingLogo2, CommonSet::getCardLogo(CardID_2));
  if (cry_lv >= 4) setSprite(bingLogo3, CommonSet::getCardLogo(CardID_3));
}

// ---- per step

void ShuijingManager::update() {
  // The flag is set 0.6 s after the last life is lost; until then the bolt, taps and skills below
  // still run. Once it is set, nothing but this clean-up happens until ReBorn clears it.
  if (isdead) {
    lsBuff.clear();
    for (auto& e : lsEffs)
      if (e) e->destroy();
    lsEffs.clear();
    return;
  }
  updateBuffs();
  if (cry_lv == 4) {
    gongtimer += eng::world().deltaTime();
    if (gongtimer > gong_cd) {
      gongtimer = 0;
      castAttack();
    }
  }
  if (eng::world().input().getMouseButtonDown(0)) handleTap();
  // A tap that ends early (over the interface, a card round's crystal) no
  // longer costs this step's skill timers.
  skillSteps();
}

void ShuijingManager::skillSteps() {
  upBo();
  upDan();
  soDunQuan();
  upDian();
  upHuodan();
  upHDian();
  upFeng();
}

void ShuijingManager::handleTap() {
  eng::World& w = eng::world();
  eng::Camera* cam = w.mainCamera();
  if (!cam) return;
  const Vector2 screen = w.input().mousePosition();
  const Vector3 wp = cam->screenToWorldPoint({screen.x, screen.y, 0});
  eng::SceneObject* hit = eng::raycastPoint({wp.x, wp.y});
  if (!hit) return;
  if (w.input().isPointerOverUI()) return;
  if (hit->tag == thisTag) {
    crystalTap();
    if (singlData->roundMod == RM::kapai) return;
  }
  const std::string name = hit->name;
  if (name == "cry_up") {
    if (!singlData->lockUpCry) handlCryUp();
    return;
  }
  handleCircleTap(name);
}

// The price is refreshed before the early returns because handlCryUp charges the stored
// price_upCry. A tap while the menu is open therefore renews the price but not the lock state, the
// pictures or the hide timer.
void ShuijingManager::crystalTap() {
  singlData->mysaveData.ifTeach6 = false;
  price_upCry = upgradePrice(cry_lv);
  if (auto* t = textChild(cry_up)) t->text = std::to_string(price_upCry);
  if (shown(cry_quan)) return;
  if (singlData->roundMod == RM::kapai) return;
  synBingCardData();
  upShowBing();
  const bool top = cry_lv >= 4;
  singlData->lockUpCry = top;
  show(lockup, top);
  show(up_jian, !top);
  show(cry_jian, !top);
  show(cry_quan, true);
  delayNamed("HideQuan", 2, [this] { show(cry_quan, false); });
}

// Charges the price last stored by crystalTap. Gold equal to the price is enough: 80 gold at price
// 80 upgrades and leaves 0.
void ShuijingManager::handlCryUp() {
  if (singlData->zhaoGold < price_upCry) {
    if (UIManager* ui = battle::ui()) ui->showBuzu();
    return;
  }
  delayHide(0.1f, cry_quan);
  if (cry_lv < 4) {
    ++cry_lv;
    upShowCry();
    sj_life_begin = maxLivesAt(cry_lv);
    sj_life_now += 2;  // no cap: a full crystal of 5 becomes 7 of 6
    upHpByLife(sj_life_now, sj_life_begin);
    singlData->zhaoGold -= price_upCry;
    if (cry_lv == 4) {
      setUpgradeLabel(GameData::posKa_fresh, price_upCry);
      show(up_jian, false);
      show(cry_jian, false);
    }
    if (AudioManager* a = battle::sound()) a->playEffct(17);
    if (EffectManager* fx = battle::effects())
      if (eng::SceneObject* e = fx->getEffct(26)) {
        Vector3 p = self()->position();
        e->setPosition({p.x, p.y, -7});
      }
    // Below level 4 the job is done here; reaching level 4 goes on to lock the button, which makes
    // handleTap ignore later taps on it.
    if (cry_lv < 4) return;
  }
  singlData->lockUpCry = true;
  show(lockup, true);
  show(up_jian, false);
  show(cry_jian, false);
}

// ---- the level-4 bolt

void ShuijingManager::castAttack() {
  gong_cd = float(CommonSet::getRandInt(22, 26)) * 0.1f;
  // targetObj is shared with findSkillTarget. Clearing it first means a search without a match
  // leaves it empty rather than pointing at an earlier monster.
  targetObj = nullptr;
  SpawnManager* sp = battle::spawnMgr();
  if (!sp) return;
  const Vector3 me = self()->position();
  // The first fit in list order wins, not the nearest. The distance must be below gongRange, so a
  // monster at exactly 26 is passed over.
  for (auto& g : sp->guaiStructList) {
    eng::SceneObject* o = g.obj.get();
    if (!o) continue;
    GuaiBase* gb = o->get<GuaiBase>();
    if (!gb || gb->_life_now <= 0 || gb->ifDown) continue;
    if (!CommonSet::inScene(o->position()) || CommonSet::GetDistance(o->position(), me) >= gongRange) continue;
    targetObj = o->ref();
    break;
  }
  if (targetObj) delShot(0, targetObj);
}

// The target is captured by value, so a later search that overwrites targetObj can't redirect this
// bolt. Position and damage are read when the delay ends.
void ShuijingManager::delShot(float tim, ObjRef obj) {
  delay(tim, [this, obj] {
    EffectManager* fx = battle::effects();
    eng::SceneObject* bolt = fx ? fx->getEffct(14) : nullptr;
    if (!bolt) return;
    bolt->setPosition(self()->position() + Vector3{0, 1, 0});
    aimBolt(bolt, obj, getNowArgs(1, obj, gong));
  });
}

AttackArgsPtr ShuijingManager::getNowArgs(int ski_Id, ObjRef traget, int dam) const {
  return std::make_shared<AttackEventArgs>(ski_Id, HeroType::ZhuShui, nullptr, 0.0f, dam, self()->position(), true,
                                           "ZhuShui英雄施放了技能" + std::to_string(ski_Id), std::move(traget));
}

// ---- hits, defeat and rebirth

void ShuijingManager::beDamaged(eng::SceneObject*, const EnemyArgsPtr& e) {
  // A crystal without lives ignores further hits, so the defeat steps below run once per defeat.
  if (sj_life_now <= 0) return;
  // The counter-kill comes before the shield and isgod tests, so a hit that costs no life also
  // sets it off.
  if (singlData->soSjKill && e && e->whoShot) castKill(e->whoShot);
  // The shield is tested before isgod, so a charge is spent even during invulnerability. One
  // charge absorbs one whole hit, and livesTakenBy counts only hits that really cost a life.
  if (soDunNum > 0) {
    --soDunNum;
    if (soDunNum == 0) {
      show(dunShuj, false);
      show(zhaoShuj, false);
    }
  } else if (!isgod) {
    --sj_life_now;
    if (e) ++livesTakenBy[e->gt];
    upHpByLife(sj_life_now, sj_life_begin);
  }
  if (sj_life_now != 0) return;
  if (UIManager* ui = battle::ui()) ui->delyShowSc(0);
  if (EffectManager* fx = battle::effects())
    if (eng::SceneObject* fxo = fx->getEffct(24)) fxo->setPosition(self()->position());
  if (AudioManager* a = battle::sound()) a->playEffct(13);
  // The name lets ReBorn cancel this. The model is hidden at once, but isdead waits out the 0.6 s.
  delayNamed("RemoveThis", 0.6f, [this] {
    if (cam_shake* cs = battle::shake()) cs->shake();
    isdead = true;
  });
  hideAllModels();
}

void ShuijingManager::ReBorn() {
  stopDelay("RemoveThis");  // a rebirth inside the 0.6 s must not end up destroyed
  isgod = true;
  isdead = false;
  sj_life_now = sj_life_begin;
  upHpByLife(sj_life_now, sj_life_begin);
  upShowCry();
  delayNamed("Recove", 3, [this] { isgod = false; });
}

// With 4 of 10 the heal gives 7; with 7 of 8 it stops at 8; with 7 of 6 the capped value is 6, so
// the 7 stays.
void ShuijingManager::addHp30() {
  // A heal never lowers lives that an upgrade raised above the maximum.
  sj_life_now = std::max(sj_life_now, std::min(sj_life_now + 3, sj_life_begin));
  upHpByLife(sj_life_now, sj_life_begin);
}

// ---- the death mark

void ShuijingManager::handBuffs(BuffBean bf) {
  if (bf.id != 5) return;
  // An earlier mark goes, together with its effect, before the new one is added, so at most one
  // buff with id 5 is held.
  for (auto it = lsBuff.begin(); it != lsBuff.end();) {
    if (it->id == 5) {
      delEff(it->EffID);
      it = lsBuff.erase(it);
    } else {
      ++it;
    }
  }
  EffectManager* fx = battle::effects();
  if (eng::SceneObject* mark = fx ? fx->getBuff(18) : nullptr) {
    mark->setParent(self(), false);
    mark->localPosition = {0, 2, -6};
    bf.EffID = mark->instanceId();
    lsEffs.push_back(mark->ref());
  }
  lsBuff.push_back(bf);
}

void ShuijingManager::updateBuffs() {
  const float dt = eng::world().deltaTime();
  for (auto it = lsBuff.begin(); it != lsBuff.end();) {
    if (it->id == 5) {
      it->timer += dt;
      if (it->timer > it->goTime) {
        // Running out only removes the mark and its picture; no life is taken here. erase already
        // returns the next entry, so continue has to skip the ++it below.
        delEff(it->EffID);
        it = lsBuff.erase(it);
        continue;
      }
    }
    ++it;
  }
}

// Id 0 is taken as no effect attached. The pass also drops references whose object is already
// gone.
void ShuijingManager::delEff(int id) {
  if (id == 0) return;
  std::erase_if(lsEffs, [id](const ObjRef& e) {
    if (!e) return true;
    if (e->instanceId() != id) return false;
    e->destroy();
    return true;
  });
}
