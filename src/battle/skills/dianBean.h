#pragma once
// The crystal's chain lightning (dian = electricity): strikes a few monsters
// in range at once in a random order, draws the chain through them and
// removes itself after 2 s.
#include <string>
#include <vector>

#include "battle/records/AttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class SpawnManager;
class AudioManager;

class dianBean : public eng::Component {
 public:
  eng::Ref<SpawnManager> spm;
  eng::Ref<AudioManager> audio_m;
  std::string dianPre = "sk_dianlian";  // segment template, 2 units long
  eng::Ref<eng::SceneObject> shotDian;
  float gongRange = 0;
  int sklv = 0;
  int maxD = 0;  // monsters struck
  float lifeTm = 0;
  std::vector<Vector3> lsDianPos;
  std::vector<Vector2> lsDianDir;
  std::vector<float> lsDianScl;
  std::vector<Vector3> lsPosTem;
  std::vector<Vector2> lsDirTem;
  std::vector<float> lsSclTem;
  std::vector<eng::Ref<eng::SceneObject>> lsDianTars;
  std::vector<Vector3> lsSelPos;
  std::vector<eng::Ref<eng::SceneObject>> lsTarSel;
  AttackArgsPtr args;

  // Does the whole strike at once, from the shot point's current position.
  void doInit(float goRag, int lv, eng::Ref<eng::SceneObject> shot, const AttackArgsPtr& arg);
  void update() override;

  static int jumpsForLevel(int lv);
  static void shuffle(std::vector<eng::Ref<eng::SceneObject>>& list);
  void dian(Vector3 star, int lv);
  // Lays one link out as equal segments of at most `delt` into the *Tem lists.
  void setPosLs(Vector3 star, Vector3 end, float delt);
  // Chooses and strikes; false when no monster is in range.
  bool lockdianTar();
};
