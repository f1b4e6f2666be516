#pragma once
// What the two stand-alone monster prototypes share (RenmaAMove, the
// centaur, and BianfuCtrl, the bat): a reduced monster record, a random end
// point beside the crystal, the clip states, the knock-back flight and the
// fixed damage of the hits they take. They never hit back. No battle code
// creates them; a scene object may carry one.
#include <string>

#include "battle/records/AttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

namespace eng { class ClipPlayer; }

class GuaiProto : public eng::Component {
 public:
  // The numbers in which the centaur and the bat differ.
  struct Kind {
    float speed;
    Vector3 endOffset;     // from the crystal to the centre of the end arc
    float endRadius;       // the arc's radius
    float modelScale;
    float barScale;        // < 0: keep xueCao_per
    const char* idleClip;  // clip of state 0
    int attackDone, skillState, skillDone, deathState, deadState;
    float jituiAngl, jituiPer, jituiSpeed, jituiA;  // skill 3 and jitui()
    float jifeiAngl, jifeiPer, jifeiSpeed, jifeiA;  // skill 2 and jifei()
    bool locks;            // follows and engages the knight
    float arriveDistance;  // at the end point from this close
    bool stopsWhileFlying;
  };

  int _state = 0;
  bool dead = false;
  bool ifLockTarget = false;
  int l = 1;  // which hero to follow
  float speed = 0;
  int priceZhao = 5;
  float attackRange = 1;
  float searchRange = 5;
  float attackCd = 1;
  float skillCd = 5;
  float timePlus = 0;  // attack countdown
  Vector3 endPostion;
  eng::Ref<eng::SceneObject> lockHero;
  Vector3 guaiDir{1, 0, 1};
  float xueCao_per = 0.5f;
  std::string heroTag;
  eng::Ref<eng::SceneObject> qsObj;  // the followed hero
  eng::Ref<eng::SceneObject> xuetiao, hong;  // health bar and its fill
  double hongLenth = 0;
  double _life_begin = 1000, _life_now = 1000;
  double life_per = 1, life_per_delt = 0;
  bool isFlying = false;
  float angl = 18;
  float jitui_per = 0.1f;
  float timeD = 0;
  float moveSpeed = 0;
  float moveSpeed_set = 36;
  float speed_a = 0;
  float speed_a_set = -500;
  float speed_g_set = -500;
  float xSpeed = 18;
  float ySpeed = 0;
  Vector3 lastPos;

  explicit GuaiProto(const Kind& k) : kind_(k) {}
  void awake() override;
  void start() override;
  void update() override;

  void beDamaged(eng::SceneObject* sender, const AttackArgsPtr& e);
  void jifei();
  void jitui();
  void movetoTarget() {}
  static std::string tagOfHero(int l);

 protected:
  const Kind& kind_;

 private:
  void runClipStates();
  void fly(float dt);
  void behave(float dt);
  void walkTo(Vector3 p, float dt);
  void countdown(float dt);
  void startFlight(float an, float per, float sp, float a);
  void takeLife(double amount);
  void releaseKnight();
  bool clipPlaying() const;
  void play(const std::string& clip, bool loop, float clipSpeed);
  eng::Ref<eng::ClipPlayer> anim;
};
