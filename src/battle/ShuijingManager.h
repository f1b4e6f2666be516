#pragma once
// The crystal (shuijing): lives, levels, shield, crystal skills, defeat.
#include <vector>

#include "battle/BuffBean.h"
#include "battle/EnemyAttackEventArgs.h"
#include "data/GameData.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class SpawnManager;
class EffectManager;
class AudioManager;
class UIManager;
class SingtonData;

class ShuijingManager : public eng::Component {
 public:
  eng::Ref<SpawnManager> spm;
  eng::Ref<EffectManager> effMgr;
  eng::Ref<AudioManager> audio_m;
  eng::Ref<UIManager> ui_game;
  SingtonData* singlData = nullptr;
  bool isgod = false;
  bool isdead = false;
  int cry_lv = 1;
  int CardID_1 = 0, CardID_2 = 0, CardID_3 = 0;
  int sj_life_begin = 5;
  int sj_life_now = 5;  // monsters target the crystal only while above 0
  GameData::HeroType ht = GameData::HeroType::ZhuShui;
  int gong = 0;
  float gongRange = 26;
  eng::Ref<eng::SceneObject> targetObj;
  eng::Ref<eng::SceneObject> lockzhen1, lockzhen2, lockzhen3, lockzhen4, herologo1, herologo2;
  std::vector<BuffBean> lsBuff;
  std::vector<eng::Ref<eng::SceneObject>> lsEffs;

  void beDamaged(eng::SceneObject* sender, const EnemyArgsPtr& e);
  void ReBorn();
  void handBuffs(BuffBean bf);
  void doBySanone(int _id);
  void teachShowCry();
  void teachUpCry();
  void teachFsShow();
  void teachFsZhao();
  void teachJjShow();
  void teachJjZhao();
  void addHp30();
  void synBingCardData();
  void zhaohuanHero(Vector3 pos, GameData::HeroType ht, int logoPos);
};
