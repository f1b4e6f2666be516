#pragma once
// The monster component: set-up by kind (GuaiCtrl_setup.cpp) and the
// behaviour (state machine, targeting, damage, buffs, death) in the other
// GuaiCtrl_*.cpp files.
#include "battle/records/AttackEventArgs.h"
#include "battle/records/CardEventArgs.h"
#include "battle/records/EnemyAttackEventArgs.h"
#include "enemies/GuaiBase.h"

class ShuijingManager;

class GuaiCtrl : public GuaiBase {
 public:
  // ---- set-up (GuaiCtrl_setup.cpp)
  // Kind table, stat formula, difficulty; called by the creator after placing.
  void initSetByType(int gt);
  void initSetByType(GameData::GuaiType gt) { initSetByType(int(gt)); }
  void setByDegree();
  // Stats of the kind from guaiData and roundData (called by initSetByType).
  void setStatsFromTables();

  // ---- engine hooks (behaviour files)
  void start() override;   // initStart
  void update() override;  // per-frame step

  // ---- movement and state (monsters)
  void initStart();
  void updateState();
  void upDir();
  void delayLuxian();
  void setByLuxian();

  // ---- targeting and attacks (monsters)
  eng::SceneObject* getTarget();
  EnemyArgsPtr getNowArgs(int skiId);
  // Returns the object struck, or none.
  eng::SceneObject* castAttack(eng::SceneObject* thisObj, const EnemyArgsPtr& arg);

  // ---- damage taken (monsters)
  void beDamaged(eng::SceneObject* sender, const AttackArgsPtr& e);
  void beDamByCard(eng::SceneObject* sender, const CardArgsPtr& e);
  // Split-slime flights thrown to either side.
  void feiSlm_dt(int dir);
  void feiSlm_dt2(int dir);

  // ---- buffs (monsters)
  void handBuffs(BuffBean bf);
  void updateBuffs();

  // ---- death (monsters)
  void handle_dead();

  // ==== behaviour helpers ====
  // ---- movement (GuaiCtrl_move.cpp)
  void MovePoints(float spe, float _deltaTime, Vector3 togoThere);
  void MovetoAttackPos(float spe, float deltaTime, Vector3 endPos_);
  void MoveToPoint2D(float spe, float deltaTime, Vector3 thisPos);
  void MoveByVector2d(float sped, Vector2 dir);
  void MoveByVector2d2(float sped, Vector2 dir);
  static Vector2 getRandDir();
  static Vector3 getRandomEnd() { return {0, 1, 0}; }
  static Vector3 getChaoPos();
  void updateDeath();     // the death steps
  void updateFlight();    // one frame of the knock-back flight
  void updateMelee();     // attack kind 1
  void updateByKind();    // behaviour by _gongType
  void landFlight();
  void nextRoutePoint();  // the walker reached its route point
  // No live unit left on the field to fight (every hero dead or parked).
  bool noUnitToFight();
  void flightStep();   // one step of the knock-back flight, unbounded
  void standInField();  // ZuandiGai: idle, walking back into the battle rectangle first
  // The crystal lane for monsters that otherwise only cast or stand: walk to
  // the crystal and strike it. False when there is no crystal to go for.
  bool goForCrystal();
  // Kinds built later (casters, exploders, nest, bosses, reapers, burrowers):
  // defined in enemies/special/.
  void updateSpecialKind();
  void updateStateSpecial();
  void fireFirstSkill();
  void fireSecondSkill();
  void splitCheck();
  void castTou(Vector3 pos);
  bool canFly() const;
  void explodeAtEnd();  // the blast of the exploding kinds after their death clip

  // ---- targeting (GuaiCtrl_attack.cpp)
  bool inAttackPos(Vector3 endPos_) const;
  eng::SceneObject* getNoHp();
  void castSkill() {}
  // A unit of the field list that can still be looked at this frame, or null.
  static eng::SceneObject* liveUnit(const eng::Ref<eng::SceneObject>& r);
  static bool unitDead(eng::SceneObject* unit);
  static bool unitOnline(eng::SceneObject* unit);
  static bool unitMainSking(eng::SceneObject* unit);
  static GameData::NpcTp unitNpt(eng::SceneObject* unit);
  static void setUnitIns(eng::SceneObject* unit, int n);
  static int getUnitIns(eng::SceneObject* unit);
  static void hitUnit(eng::SceneObject* unit, eng::SceneObject* sender, const EnemyArgsPtr& e);

  // ---- damage (GuaiCtrl_damage.cpp, GuaiCtrl_hits.cpp)
  void handle_damage(float damage, bool isMagic_, Vector3 damPos);
  struct HitCtx;
  void hitExtra(int exId, bool before, HitCtx& c);
  void showzi(int ifhong, float zi, Vector3 pos);
  void showEffect(int type);
  void beAddHp();
  int damageValue() const { return 1; }
  void refreshBar();
  float skillCoef(GameData::HeroType ht, int k) const;
  int skillLevel(GameData::HeroType ht, int k) const;
  void setFei(GameData::JifeiType ft, float angle, float per, float mspeed, float acc, float gset, float xs);
  void jitui_xt(int dir);
  void jitui_xt_yun(int dir);
  void jitui_dt(int dir);
  void jitui_up(int dir);
  void jitui_xxt(int dir);
  void jitui_xxxt(int dir);
  void jitui_heng(int dir);
  void jitui_xie(int dir);
  void jifei_dt(int dir);
  void stun(float seconds);
  void ctrlBuff(int id, float seconds);
  void flatSlow();
  void burn(float per, float goTime);
  void armourBreak();
  void shieldBreak();

  // ---- buffs (GuaiCtrl_buffs.cpp)
  void delEff(int id);
  void changeToCtrl();
  void delKillBf(int id);
  eng::SceneObject* addMark(int markId, eng::SceneObject* anchor, float h, bool record, BuffBean* bf);

  // ---- death (GuaiCtrl_death.cpp)
  void killBranch();
  void countKill();
  void tunshi();
  void playDeadAud();
  // Once counted, a kill is never counted again (swallow after death, later hits).
  bool killCounted = false;
  // The crystal, found by its tag when first needed and again once it is gone.
  eng::Ref<ShuijingManager> shuij;
  ShuijingManager* crystalNow();

  // ==== special kinds (enemies/special/) ====
  void updateCaster();      // kind 2
  void updateRoller();      // kind 3
  void updateBomb();        // kind 4
  void updateNest();        // kind 5
  void updateReaper();      // kind 7
  void updateBurrower();    // kind 9
  void updateFenmo();       // the wind boss (kind 1)
  void updateBossZuandi();  // kind 8
  void stateCaster();       // states owned by kinds 2-5
  void stateReaper();       // states owned by kind 7
  void danmuJump();         // Danmu's move to another height
  void casterCastTest();
  // Blast of the exploding kinds: the locked target (when the crystal is within
  // 2 and `nearCrystal`), then the units within 2 of pos.
  void fuseBlast(Vector3 pos, bool nearCrystal);
  void fenmoAttackClip();
  // A ring of ten slow wind blades turned by angl degrees, after tm seconds.
  void castDanmu(int angl, float tm);
  void fireDanmuRing(int angl);
  Vector3 getZuanTo();
  void castGaosi();  // the reaper comes 2 s after marking its target
  void laserStrike();
  void unlockTarget();
};
