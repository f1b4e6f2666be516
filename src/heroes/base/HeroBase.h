#pragma once
// The base of every friendly unit that fights as a body: the hero classes and
// the soldier component cry_bing.
#include <memory>
#include <string>
#include <vector>

#include "battle/records/AttackEventArgs.h"
#include "battle/records/BuffBean.h"
#include "battle/records/EnemyAttackEventArgs.h"
#include "data/GameData.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"

class EffectManager;
class SpawnManager;
class AudioManager;
class UIManager;
class SingtonData;
class HeroData;
namespace eng { class ClipPlayer; }

class HeroBase : public eng::Component {
 public:
  int herLv = 0;
  eng::Ref<EffectManager> effMgr;
  eng::Ref<SpawnManager> spm;
  eng::Ref<AudioManager> audio_m;
  eng::Ref<UIManager> ui_m;
  SingtonData* single = nullptr;  // the process-wide data object
  // Skill channel: the director's receiveSkillMessage subscribes to it.
  eng::Event<AttackArgsPtr> OnDamagedHandler;
  GameData::NpcTp npt = GameData::NpcTp::hero;
  GameData::HeroType ht = GameData::HeroType::Nobody;
  eng::Ref<eng::SceneObject> changeHero, leftHero, rightHero, lfLock, rtLock;
  int skLv1 = 0, skLv2 = 0, skLv3 = 0;
  bool canBd1 = false, canBd2 = false;
  bool isGod = false;
  bool ifZuzhou = false;  // cursed
  bool Selected = false;
  eng::Ref<eng::SceneObject> taoquan;  // selection ring
  bool isToRight = false;
  Vector3 herPos;
  eng::Ref<eng::SceneObject> zhizhen;  // move-order marker, parked off the field between orders
  Vector3 heroDir;
  Vector2 heroDir2D;
  int foucusCount = 0;  // monsters engaged with the unit
  int foucusCount_set = 0;
  float mainSkillCd = 0;
  float mainSkillTimer = 0;
  float offAddTimer = 0;
  GameData::QishiState _state = GameData::QishiState::Idle;
  const HeroData* herData = nullptr;
  Vector3 TogoThere;
  bool isOnline = false;  // on the field
  bool isbeCtrl = false;
  bool isbeFei = false;
  bool dead = false;
  bool isMainSking = false;
  float attackCd = 1;
  float bd_sk2_CD = 0, bd_sk1_CD = 0;
  double _life_begin = 0;
  double _life_now = 0;
  double life_per = 1;
  int gong = 0, wfang = 0, mfang = 0, baoji = 8;
  eng::Ref<eng::SceneObject> xuetiao, hong;
  Vector3 xueCaoPer, herScale, changScale;
  bool ifLockTarget = false;
  eng::Ref<eng::SceneObject> lockHero;
  eng::Ref<eng::SceneObject> guadian;
  float soTimer = 0;
  bool ifBuffOn = false;
  int jianqiZJ = 0;
  std::vector<BuffBean> lsBuff;
  std::vector<eng::Ref<eng::SceneObject>> lsEffs;
  int deadStep = 0;
  float reborn_CD = 35, reborn_Timer = 0;
  eng::Ref<eng::ClipPlayer> anim;  // the body's clip player, found at start
  bool canMove = true;             // not held by a clip-bound action

  // ---- the body's clips and the actions bound to them (HeroBase_clips.cpp)
  // Plays clip on the body; spd < 0 keeps the player's speed.
  void play(const std::string& clip, bool loop, float spd = -1);
  bool clipOn() const;  // a clip is playing
  bool playing(const std::string& clip) const;
  const std::string& lastClip() const;
  // Starts an action bound to a clip (an attack, a skill): held in place, the
  // clip from its start, the moment's timer at 0, then the state `wait`.
  void startClip(GameData::QishiState wait, const std::string& clip, float spd, float& momentTimer);
  // Where a clip moment's timer waits once its moment has passed.
  static constexpr float kMomentParked = -10;
  // A moment inside a clip (the strike of an attack, the cast of a skill):
  // the timer counts up from the clip's start (set to 0 there); true once, on
  // the step it passes `moment`, and the timer is parked at `park`. The park
  // is also how long a clip that never ends waits before the moment comes again.
  static bool clipMoment(float& timer, float moment, float dt, float park = kMomentParked);
  // The end of a clip-bound action: once the clip is over, free to move and in
  // state `next`. True when it ended.
  bool endWithClip(GameData::QishiState next);
  // The main skill is over: no lock, free to move, Idle.
  void endMainSkill();

  // Hero messages (4 main skill, 5 deselect, 6 select, 7/8 attacker count);
  // each hero class answers its own codes.
  virtual void doByMSG(int msgID);
  // A heal the hero earns when one of its own skills lands on a monster (the
  // knight's leap, its main skill, from level 4); the monster calls it, others ignore it.
  virtual void addHpByMain(int) {}

  // ---- operations the battle calls
  void beDamaged(eng::SceneObject* sender, const EnemyArgsPtr& e);
  void handBuffs(BuffBean bf);
  void addFang(float ins, float gt);
  void addGong(float ins, float gt);
  void addHpDL();
  void todoByType(int type, int lv);
  void soGgong10();
  void soGgSped10();
  void soGBao10();
  void soGgCd10();
  void soFHp10();
  void soFFang20();
  void soFKillGod();

  // ---- set-up, facing, damage and death (HeroBase.cpp)
  void initByType(GameData::HeroType kind);
  // The first frame every hero class shares: parts, data, clip player playing
  // the idle clip, Idle and unselected, scales and place, then initByType.
  void startAs(GameData::HeroType kind, const std::string& idleClip);
  // Facing and draw depth (z = 0.15 y - 0.2), with the regeneration bonus tick.
  virtual void updateDir();
  void soneHpPer105();
  void handle_damage(int damage);
  void handle_dead();
  void playDeadEff(GameData::HeroType kind);
  // The death steps every hero class runs each frame while dead.
  void deathSteps(float clipSpeed);
  void delayOut();
  void offAddHp();
  // Applies a heal of a share of the maximum while below it, capped, refreshed.
  void healShare(double share);

  // ---- buffs and bonuses (HeroBase_buffs.cpp)
  void updateBuffs();
  void delEff(int id);
  void addHot(float gt, float ins);
  void addGod();
  void soGTem20();
  // Invulnerability by source: each keeps its own expiry; isGod is their union.
  enum class GodSrc { buff, shield, kill, mainSkill, count };
  void setGod(GodSrc src, bool on);
  void godFor(GodSrc src, float seconds, eng::Ref<eng::SceneObject> eff);
  eng::SceneObject* effectOnAnchor(int effId, Vector3 local);

  // ---- control, selection, swap and skill channel (HeroBase_control.cpp)
  std::shared_ptr<AttackEventArgs> getNowArgs(int ski_Id);
  std::shared_ptr<AttackEventArgs> getNowArgs(int ski_Id, int sklv);
  std::shared_ptr<AttackEventArgs> getNowArgs(int ski_Id, Vector3 skiPos);
  void DoItNow(bool flag, int ski_Id);
  void DoItNow(bool flag, int ski_Id, int sklv);
  void DoItNow(bool flag, int ski_Id, Vector3 skiPos);
  void damOneEnem(eng::SceneObject* obj, const AttackArgsPtr& e);
  void handClick();
  virtual void seletHandle(bool ifsel, bool ifTao);
  void zhaohuan(Vector3 pos, GameData::HeroType _ht);
  void HideChanBtn();
  void auMoveto(Vector3 temp);
  // The swap button belongs to this hero's own swap panel.
  bool ownsButton(const eng::SceneObject* button) const;
  // A swap to this kind may go ahead: it exists, is alive and is not on the field.
  static bool canSwapTo(GameData::HeroType kind);
  void setShown(const eng::Ref<eng::SceneObject>& o, bool shown);
  bool isShown(const eng::Ref<eng::SceneObject>& o) const;
  // Scene-supplied children found by name under the unit's object.
  void findParts();
  // The marker stays only while the hero walks the order it marks.
  void lateUpdate() override;
  void onDestroy() override;
  void parkMarker();
  // Turns towards p: the facing and draw depth follow.
  void face(Vector3 p);
  void clearLock();
  // 0.6 s after arriving at a move target the hero looks for monsters again.
  void startLook();

 protected:
  // Amounts the running buffs 3 and 4 added, taken back exactly at their end.
  int addedWfang_ = 0, addedMfang_ = 0, addedGong_ = 0;
  double godUntil_[int(GodSrc::count)] = {};  // game time; < 0 held until cleared
  bool godOn_[int(GodSrc::count)] = {};
};
