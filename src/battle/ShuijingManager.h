#pragma once
// The crystal (shuijing): lives, levels, shield, crystal skills, defeat.
#include <vector>

#include <string>

#include "battle/AttackEventArgs.h"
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
class HeroBase;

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

  // ---- crystal skills and bonuses (ShuijingManager_skills.cpp)
  float danCd = 1.2f, danTimer = 0, shanCd = 2.5f, shanTimer = 0, huodianCd = 2.6f, huoDTimer = 0;
  float huoCd = 2, huoTimer = 0, fengCd = 10, fengTimer = 8, boCd = 2, boTimer = 0;
  eng::Ref<eng::SceneObject> dunShuj, zhaoShuj;  // shield pictures
  eng::Ref<eng::SceneObject> effJiasu;           // slow-aura picture
  eng::Ref<eng::SceneObject> effFeng;            // wind picture
  eng::Ref<eng::SceneObject> shotDian;           // muzzle of the skills
  std::string dianMgr = "sk_dian", HdianMgr = "sk_hdian";  // lightning templates
  int soDunNum = 0;  // shield charges
  float dunTimer = 0, quanTimer = 0;
  int boLv = 0, danLv = 0, huoLv = 0, laserLv = 0, huodianlv = 0, fenglv = 0;
  bool canHuo = false, canBo = false, canDan = false, canLaser = false, canHdian = false, canFeng = false;

  // The seven per-frame skill steps in their order.
  void upSkills();
  void upBo();
  void upDan();
  void soDunQuan();
  void upDian();
  void upHuodan();
  void upHDian();
  void upFeng();
  void castBo();
  void castDan();
  void shotZhuid();
  void dian();
  void castDian();
  void castHuo();
  void huo(float angl, float spd);
  void huodian();
  void castHdian();
  void feng();
  void castFeng();
  void jiansuGuai();
  void castKill(eng::SceneObject* tar);
  AttackArgsPtr getDianArgs(int ski_Id, int dam);
  AttackArgsPtr getBoArgs(int ski_Id, eng::Ref<eng::SceneObject> traget, int dam);
  AttackArgsPtr getZhuiArgs(int ski_Id, eng::Ref<eng::SceneObject> traget, int dam, bool ifBuff);
  // The heroes the hero bonuses reach: on the field, soldiers left out.
  static std::vector<HeroBase*> sanoneHeroes();
  // The skills' target search; overwrites targetObj.
  eng::SceneObject* findSkillTarget();
  // Pips for (now, all); the crystal's own drawing.
  void upHpByLife(int, int) {}
};
