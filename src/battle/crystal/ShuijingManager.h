#pragma once
// The crystal (shuijing): lives, levels, the crystal menu and upgrade, the
// level-4 bolt, hits, shield, defeat and rebirth, the death mark, and the four
// summoning circles (fazhen) around it.
#include <map>
#include <string>
#include <vector>

#include "battle/records/AttackEventArgs.h"
#include "battle/records/BuffBean.h"
#include "battle/records/EnemyAttackEventArgs.h"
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
  using ObjRef = eng::Ref<eng::SceneObject>;
  using HeroType = GameData::HeroType;

  eng::Ref<SpawnManager> spm;
  eng::Ref<EffectManager> effMgr;
  eng::Ref<AudioManager> audio_m;
  eng::Ref<UIManager> ui_game;
  SingtonData* singlData = nullptr;
  bool isgod = false;   // invulnerable: hits cost no life
  bool isdead = false;  // destroyed; set 0.6 s after the last life is lost
  int cry_lv = 1;
  ObjRef cry_mod_lv1, cry_mod_lv2, cry_mod_lv3, cry_mod_lv4;  // models of scenes 1 and 9
  ObjRef cry_sc2_lv1, cry_sc2_lv2, cry_sc2_lv3, cry_sc2_lv4;  // models of the other scenes
  ObjRef bingLogo1, bingLogo2, bingLogo3;  // card pictures in the menu
  ObjRef up_jian;   // arrow on the upgrade button
  ObjRef lockup;    // lock over the upgrade button
  ObjRef cry_jian;  // arrow above the crystal
  int CardID_1 = 0, CardID_2 = 0, CardID_3 = 0;
  int sj_life_begin = 5;
  int sj_life_now = 5;  // monsters target the crystal only while above 0
  // Lives lost, by the monster kind that struck: how a battle was lost reads
  // off it (the scripted player's report).
  std::map<GameData::GuaiType, int> livesTakenBy;
  HeroType ht = HeroType::ZhuShui;
  float gongtimer = 0;
  float gong_cd = 0;
  // Crystal skill periods and timers.
  float danCd = 1.2f, danTimer = 0, shanCd = 2.5f, shanTimer = 0, huodianCd = 2.6f, huoDTimer = 0;
  float huoCd = 2, huoTimer = 0, fengCd = 10, fengTimer = 8, boCd = 2, boTimer = 0;
  int gong = 0;
  float gongRange = 26;
  ObjRef targetObj;
  ObjRef dunShuj, zhaoShuj;  // shield pictures
  ObjRef effJiasu;           // slow aura
  ObjRef effFeng;            // wind
  int soDunNum = 0;          // shield charges
  float dunTimer = 0;
  float quanTimer = 0;
  ObjRef cry_quan;  // the crystal menu
  ObjRef cry_up;    // its upgrade button, with a text child for the price
  int price_upCry = 0;
  std::string thisTag;
  // Summoning circles (fazhen): 1 and 2 heroes, 3 and 4 turrets; youquan are their menus.
  ObjRef fazhen1, fazhen2, youquan1, youquan2, herologo1, herologo2;
  bool ifZhaoOneHero = false;
  int priceZh_hero = 0;
  ObjRef fazhen3, fazhen4, youquan3, youquan4;
  ObjRef lockzhen1, lockzhen2, lockzhen3, lockzhen4;
  // Object templates are held by their registered names.
  std::string wuta, mota;  // physical and magic turret templates in use
  std::string wuta1, mota1, wuta2, mota2;
  bool ifZhaoOneTa = false;
  int priceZh_ta = 0;
  ObjRef shotDian;
  std::string dianMgr = "sk_dian", HdianMgr = "sk_hdian";  // lightning templates
  Vector3 hpMidPos;
  std::vector<ObjRef> hpList;  // life pips shown
  std::string hpPrefab, hpPrefab1, hpPrefab2;  // pip templates
  float deltLenth = 0.25f;
  ObjRef scenObj1, scenObj2, nodeCry1, nodeCry2;
  std::vector<BuffBean> lsBuff;
  std::vector<ObjRef> lsEffs;
  int boLv = 0, danLv = 0, huoLv = 0, laserLv = 0, huodianlv = 0, fenglv = 0;
  bool canHuo = false, canBo = false, canDan = false, canLaser = false, canHdian = false, canFeng = false;

  void start() override;
  void update() override;

  // ---- entry points
  void beDamaged(eng::SceneObject* sender, const EnemyArgsPtr& e);
  void ReBorn();
  void handBuffs(BuffBean bf);
  void addHp30();
  void synBingCardData();
  void upShowCry();
  void initByScene();
  void initHpImg(int hpNum);
  void upHpByLife(int now, int all);
  void upShowBing();
  void handlCryUp();
  void castAttack();
  AttackArgsPtr getNowArgs(int ski_Id, ObjRef traget, int dam) const;
  void updateBuffs();
  void delEff(int id);
  // The price each level's upgrade shows (80, 110, 150, 150).
  static int upgradePrice(int level);
  static int maxLivesAt(int level);
  static float pipHeight(int level);

  // ---- tutorial steps (ShuijingManager_teach.cpp)
  void teachShowCry();
  void teachUpCry();
  void teachFsShow();
  void teachFsZhao();
  void teachJjShow();
  void teachJjZhao();
  void dlMainSk(int which);

  // ---- summoning circles (ShuijingManager_circles.cpp)
  void zhaohuan(HeroType ht, int pos);
  void zhaohuanHero(Vector3 pos, HeroType ht, int logoPos);
  void delayShowTa(bool upta, bool magic, Vector3 pos);
  void delayHide(float tim, ObjRef obj);
  // True when the name is a circle or one of its entries.
  bool handleCircleTap(const std::string& name);

  // ---- crystal skills and bonuses (ShuijingManager_skills.cpp)
  void doBySanone(int _id);
  void upBo();
  void upDan();
  void soDunQuan();
  void upDian();
  void upHuodan();
  void upHDian();
  void upFeng();
  void castKill(eng::SceneObject* tar);
  void castKill(const ObjRef& tar) { castKill(tar.get()); }
  // Gives the level-4 bolt (effect 14) its target and hit record.
  void aimBolt(eng::SceneObject* bolt, ObjRef target, AttackArgsPtr args);
  // The seven per-frame skill steps in their order.
  void upSkills();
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
  AttackArgsPtr getDianArgs(int ski_Id, int dam);
  AttackArgsPtr getBoArgs(int ski_Id, eng::Ref<eng::SceneObject> traget, int dam);
  AttackArgsPtr getZhuiArgs(int ski_Id, eng::Ref<eng::SceneObject> traget, int dam, bool ifBuff);
  // The heroes the hero bonuses reach: on the field, soldiers left out.
  static std::vector<HeroBase*> sanoneHeroes();
  // The skills' target search; overwrites targetObj.
  eng::SceneObject* findSkillTarget();

 private:
  void skillSteps();
  void handleTap();
  void crystalTap();
  void tapCircleHero(int which);
  void tapCircleTower(int which);
  void tapHeroEntry(int which);
  void tapTowerEntry(bool upta, bool magic);
  void delShot(float tim, ObjRef obj);
  void setUpgradeLabel(const std::string& sprite, int price);
  void hideAllModels();
  bool scene2() const;
  HeroType loadout(size_t i) const;
  eng::SceneObject* self() const { return owner(); }
};
