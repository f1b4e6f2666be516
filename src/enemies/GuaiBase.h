#pragma once
// The whole state of one monster (guai): kind, stats, health bar, flight
// values, timers, locked target and clip names. The behaviour lives in
// GuaiCtrl, the component every monster object carries.
#include <string>
#include <vector>

#include "battle/records/BuffBean.h"
#include "data/GameData.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class SingtonData;
class EffectManager;
class AudioManager;
class UIManager;
class SpawnManager;
namespace eng { class ClipPlayer; }

class GuaiBase : public eng::Component {
 public:
  GameData::GuaiType _gt = GameData::GuaiType::SlameHg;
  GameData::NpcTp npT = GameData::NpcTp::guai;
  GameData::GuaiState _state = GameData::GuaiState::Idle;
  GameData::JifeiType feiType = GameData::JifeiType::up;  // knock-back flight kind
  GameData::EasyGT _easyGT = GameData::EasyGT::jin;
  int _gongType = 1;  // attack kind 1-9: selects the behaviour branch
  bool ifBeLock = false;
  bool haveAtk = false;
  bool haveSK = false;
  bool ifDown = false;  // burrowed: cannot be targeted or hit
  bool dead = false;
  bool istoRight = false;
  bool ifNahan = false;  // war cry played
  float speed = 0;
  int pojia = 0;  // active armour breaks
  float speed_set = 0;
  float speedStar = 0;
  int priceZhao = 0;  // coins dropped on death
  bool isMagic = false;
  int herGong = 0;  // attack damage
  SingtonData* sington = nullptr;  // the process-wide data object (never a scene object)
  eng::Ref<EffectManager> effMager;
  eng::Ref<AudioManager> audio_m;
  eng::Ref<UIManager> uim;
  float effScal = 1;
  eng::Ref<SpawnManager> spm;
  std::vector<BuffBean> lsBuff;
  std::vector<eng::Ref<eng::SceneObject>> lsEffs;
  eng::Ref<eng::SceneObject> guadian, gd_xia, gd_up, bfChong;  // anchors; bfChong: BianfuTou's bomb
  bool ifTou = false;
  float touLent = 0;
  bool ifBooming = false;
  int stepAct = 0;
  int l = 0;
  eng::Ref<eng::SceneObject> xuetiao, hong;  // health bar root and fill
  double hongLenth = 0;
  double _life_begin = 0;
  double _life_now = 0;
  double life_per = 1;
  int gong = 72;
  float gong_per = 1;
  double life_per_delt = 0;
  GameData::HeroType whoKill = GameData::HeroType::Nobody;
  float xueCao_per = 0.5f;
  float model_per = 1;
  float xueCao_per_y = 0.5f;
  Vector3 xueCaoPer;
  Vector3 pos_effct;
  Vector2 _dir;
  bool isbeCtrl = false;  // no movement, no attack
  bool canMove = true;
  int rengCont = 2;  // splits left (super slimes)
  bool isbeFei = false;
  float moveSpeed = 0;
  float speed_a = 0;
  float speed_g = 0;
  float moveSpeed_set = 36;
  float speed_a_set = -500;
  float speed_g_set = -500;
  float xSpeed = 18;
  float ySpeed = 0;
  Vector3 sword;
  float jitui_per = 0.1f;
  float timeD = 0;
  float angl = 18;
  Vector2 feiDir;
  Vector3 endPos{1, 1, 1};
  float tuiLength = 4;
  Vector3 lastPos;
  int luxian = 0;  // route stage
  Vector3 TogoThere;
  Vector3 endPostion;
  float attackNum = 0;
  float attackCd = 1;
  float skillCd = 5;
  float skillCd2 = 0;
  float atkTimer = 0;
  float skillTimer = 0;
  float skillTimer2 = 0;
  float kaAtkCD = 0;
  float kaAtkTimer = 0;
  float kaSkCD = 0;
  float kaSkCD2 = 0;
  float kaSkTimer = 0;
  float kaSkTimer2 = 0;
  float tempTimer = 0;
  int danNum = 0;
  Vector3 guaiDir{1, 0, 1};
  float attackRange = 1.4f;
  float searchRange = 4.5f;
  float targetDistance = 0;
  bool inSeachRange = false;
  bool inAttackRange = false;
  bool ifLockTarget = false;
  eng::Ref<eng::SceneObject> lockHero;
  eng::Ref<eng::ClipPlayer> anim;
  std::string aniType_idle = "待机";
  std::string aniType_move = "移动";
  std::string aniType_skill = "技能";
  std::string aniType_skill2 = "技能2";
  std::string aniType_skill3 = "技能2";
  std::string aniType_skill4 = "技能2";
  std::string aniType_skill5 = "技能2";
  std::string aniType_attack = "攻击";
  std::string aniType_death = "死亡";
  std::string aniType_not = "消失";
  std::string aniType_yes = "出现";
  float time_idle = 1;
  float time_attack = 1;
  int deadStep = 0;  // 0 alive, 1 death started, 2 death clip playing

  bool alive() const { return _life_now > 0 && !dead; }
};
