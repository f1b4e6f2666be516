// Set-up of a monster by its kind: clips, ranges, timers, attack kind, and the
// stats from the monster and round tables scaled by difficulty.
#include <cmath>

#include "battle/effects/AudioManager.h"
#include "battle/director/battle_access.h"
#include "data/CommonSet.h"
#include "data/row_ids.h"
#include "data/SingtonData.h"
#include "enemies/GuaiCtrl.h"
#include "enemies/monster_templates.h"
#include "platform/log.h"

namespace {
using GT = GameData::GuaiType;
using EG = GameData::EasyGT;

// Clip names for one kind. The first five are needed by every kind; a null in the rest means the
// kind has no such clip, and initSetByType then leaves that member unchanged.
struct Clips {
  const char *idle, *move, *skill, *attack, *death;
  const char *skill2 = nullptr, *skill3 = nullptr, *skill4 = nullptr, *vanish = nullptr, *appear = nullptr;
};

// The values are matched by position, so a new field in Clips must go at the end or every row
// shifts. Where idle and move share one name, updateState lets the clip run on when the monster
// stops or starts walking.
Clips clipsOf(GT gt) {
  switch (gt) {
    case GT::SlameHg: case GT::SlameLv: case GT::SlameRed: case GT::SlameHg_xiao: case GT::SlameLv_xiao:
    case GT::SlameRed_xiao: case GT::SlameHg_big: case GT::SlameLv_big: case GT::SlameRed_big:
    case GT::SlameHg_sup: case GT::SlameRed_sup: case GT::FengMo:
      return {"待机和移动", "待机和移动", "攻击", "攻击", "死亡"};
    case GT::zhizhu_xiao: return {"待机", "移动", "自爆", "攻击", "自爆"};
    case GT::Bianfu: case GT::BianfuBig: case GT::BianfuTou: case GT::BianfuTu:
      return {"移动", "移动", "攻击", "攻击", "死亡"};
    case GT::BianfuShi: return {"待机", "待机", "预警", "爆炸", "爆炸"};
    case GT::Danmu: case GT::DanmuTou:
      // The three nulls hold the places of skill2 to skill4, so that the last two names reach
      // vanish and appear.
      return {"待机和移动", "待机和移动", "投弹攻击", "攻击", "死亡", nullptr, nullptr, nullptr, "消失", "出现"};
    case GT::FengJuRen: return {"待机", "待机", "攻击", "攻击", "死亡"};
    case GT::FengJuRen_dun: return {"待机", "待机", "蓄力", "攻击", "死亡", "盾牌破裂"};
    case GT::Huoqiu: case GT::HuoqiuJu: case GT::HuoqiuHei: return {"移动", "移动", "自爆", "自爆", "自爆"};
    case GT::RedChao:
      return {"待机", "待机", "召唤", "召唤", "死亡自爆", nullptr, nullptr, nullptr, "死亡抖动", "出现"};
    case GT::Zuandi: return {"待机", "移动", "攻击", "攻击", "死亡", nullptr, nullptr, nullptr, "钻入地面", "钻出地面"};
    case GT::ZuandiLaser:
      return {"待机", "待机", "蓄力", "攻击", "死亡", nullptr, nullptr, nullptr, "钻入地面", "钻出地面"};
    case GT::ZuandiGai: return {"待机", "移动", "攻击", "攻击", "死亡", nullptr, nullptr, nullptr, "钻入地面", "地下移动"};
    case GT::Sishen: return {"待机", "待机", "攻击", "攻击", "死亡", nullptr, nullptr, nullptr, "消失", "出现"};
    case GT::SishenGu: return {"待机", "待机", "禁锢", "攻击", "死亡", nullptr, nullptr, nullptr, "消失", "出现"};
    case GT::HuomoGong: case GT::HuomoFire: case GT::HuomoXue: return {"待机", "待机", "攻击", "攻击", "死亡"};
    case GT::BossFenmo: return {"待机", "待机", "技能1", "普攻", "死亡", "技能2"};
    case GT::BossZuandi:
      return {"待机", "移动", "弹幕三连射", "攻击", "死亡", "召唤小蜘蛛", "地下召唤小蜘蛛", "背盖分身", "钻入地面",
              "钻出地面"};
    default: return {"待机", "移动", "技能", "攻击", "死亡"};
  }
}

// One row of settings for a kind, also filled by position. gongType matters most, because it
// decides which branch updateByKind and setByLuxian take.
struct Numbers {
  float timeIdle, timeAttack, atkRange, searchRange, atkCd, skCd, barX, barY, effScal;
  EG easy;
  int gongType;
};

// Melee kinds search 4.5 units around and strike at 1 to 2, while kinds meant to act from afar get
// 14.1 and 14.5.
Numbers numbersOf(GT gt) {
  switch (gt) {
    case GT::SlameHg: case GT::SlameLv: case GT::SlameRed:
      return {0.55f, 1.1f, 1.3f, 4.5f, 1, 5, 0.5f, 0.3f, 1, EG::jin, 1};
    case GT::SlameHg_xiao: case GT::SlameLv_xiao: case GT::SlameRed_xiao:
      return {0.6f, 1.1f, 1.1f, 4.5f, 1, 5, 0.5f, 0.4f, 1, EG::jin, 1};
    case GT::SlameHg_big: case GT::SlameLv_big: case GT::SlameRed_big:
      return {0.55f, 1.5f, 1.7f, 4.5f, 0.5f, 5, 0.5f, 0.3f, 2, EG::jin, 1};
    case GT::SlameHg_sup: case GT::SlameRed_sup: return {0.55f, 1.2f, 1.7f, 4.5f, 0.5f, 5, 0.5f, 0.3f, 2, EG::jin, 1};
    case GT::zhizhu_xiao: return {0.6f, 1.1f, 1.1f, 4.5f, 1, 5, 0.5f, 0.5f, 1, EG::jin, 1};
    case GT::Bianfu: case GT::BianfuTu: return {0.95f, 1.1f, 1.4f, 4.5f, 1, 5, 0.55f, 0.4f, 1, EG::fly, 1};
    case GT::BianfuBig: return {0.95f, 1.1f, 1.4f, 4.5f, 1, 5, 0.55f, 0.4f, 2, EG::fly, 1};
    case GT::BianfuTou: return {0.95f, 1.1f, 1.4f, 4.5f, 1, 5, 0.6f, 0.5f, 1, EG::fly, 1};
    case GT::BianfuShi: return {0.55f, 1.1f, 1.4f, 4.5f, 1, 5, 0.4f, 0.4f, 1, EG::jin, 4};
    case GT::Renma_b: return {0.95f, 1.1f, 1.4f, 4.5f, 1, 5, 0.5f, 0.5f, 1, EG::jin, 1};
    case GT::FengMo: return {0.95f, 1.1f, 14.1f, 14.5f, 1, 5, 0.7f, 0.5f, 1, EG::yuan, 2};
    case GT::Danmu: return {1.95f, 1.1f, 14.1f, 14.5f, 1, 1.5f, 0.65f, 0.5f, 1, EG::yuan, 2};
    case GT::DanmuTou: return {0.95f, 1.1f, 14.1f, 14.5f, 1, 1.5f, 0.65f, 0.5f, 1, EG::yuan, 2};
    case GT::FengJuRen: return {0.9f, 0.9f, 1.8f, 4.5f, 1, 5, 0.5f, 0.5f, 2, EG::jin, 1};
    case GT::FengJuRen_dun: return {0.9f, 0.9f, 1.8f, 4.5f, 1, 5, 0.5f, 0.6f, 2, EG::jin, 1};
    case GT::Huoqiu: case GT::HuoqiuJu: case GT::HuoqiuHei:
      return {0.55f, 1.1f, 1.3f, 4.5f, 1, 5, 0.5f, 0.5f, 1, EG::jin, 3};
    case GT::RedChao: return {1.1f, 1.1f, 14.1f, 14.5f, 1, 4.5f, 0.7f, 0.6f, 1, EG::noMove, 5};
    case GT::Zuandi: return {1.1f, 1.1f, 1.5f, 4.5f, 0.5f, 5, 0.8f, 0.5f, 2, EG::jin, 9};
    case GT::ZuandiLaser: return {0.95f, 1.1f, 14.1f, 14.5f, 1, 7, 0.3f, 0.3f, 1, EG::randMove, 7};
    case GT::ZuandiGai: return {1.1f, 1.1f, 1.5f, 4.5f, 0.5f, 5, 1, 1, 1, EG::randMove, 9};
    case GT::Sishen: return {1.15f, 1.4f, 14.1f, 14.5f, 1, 5, 0.25f, 0.2f, 1, EG::jin, 7};
    case GT::SishenGu: return {1.25f, 1.5f, 14.1f, 14.5f, 1, 5, 0.25f, 0.2f, 1, EG::yuan, 2};
    case GT::HuomoGong: case GT::HuomoFire: case GT::HuomoXue:
      return {0.95f, 1.1f, 14.1f, 14.5f, 1, 8, 1, 1, 1, EG::yuan, 2};
    case GT::BossFenmo: return {0.95f, 1, 1.6f, 6.5f, 1, 5, 1.2f, 0.8f, 1, EG::jin, 1};
    case GT::BossZuandi: return {0.95f, 1, 1.6f, 6.5f, 1, 5, 0.4f, 0.4f, 2, EG::jin, 8};
    // A kind without a row of its own becomes a plain melee walker with attack kind 1.
    default: return {1.15f, 1.1f, 1.4f, 4.5f, 1, 5, 0.5f, 0.5f, 1, EG::jin, 1};
  }
}

bool hasSkill(GT gt) {
  const int k = int(gt);
  // These are raw enum values, so inserting or moving an entry in GuaiType changes who has a
  // skill. GuaiCtrl::update tests the same range 39 to 43 and has to stay in step.
  return k == 26 || (k >= 28 && k <= 31) || k == 35 || k == 37 || (k >= 39 && k <= 43);
}

// A round factor read as a single-precision number; empty or 0 reads as 1.
float roundFactor(const std::string& cell) {
  const float f = CommonSet::strToFlo(cell);
  return f == 0 ? 1.0f : f;
}
}  // namespace

// Turns a fresh object into a monster of the given kind. _gt is set first because the table lookup
// further down reads it; the clips and numbers come next, and the stats last, since they can end
// in an immediate death.
void GuaiCtrl::initSetByType(int gtInt) {
  const GT gt = GT(gtInt);
  _gt = gt;
  npT = GameData::NpcTp::guai;
  effScal = 1;

  const Clips c = clipsOf(gt);
  aniType_idle = c.idle;
  aniType_move = c.move;
  aniType_skill = c.skill;
  aniType_attack = c.attack;
  aniType_death = c.death;
  if (c.skill2) aniType_skill2 = c.skill2;
  if (c.skill3) aniType_skill3 = c.skill3;
  if (c.skill4) aniType_skill4 = c.skill4;
  if (c.vanish) aniType_not = c.vanish;
  if (c.appear) aniType_yes = c.appear;

  const Numbers n = numbersOf(gt);
  time_idle = n.timeIdle;
  time_attack = n.timeAttack;
  attackRange = n.atkRange;
  searchRange = n.searchRange;
  attackCd = n.atkCd;
  skillCd = n.skCd;
  xueCao_per = n.barX;
  xueCao_per_y = n.barY;
  if (auto* b = xuetiao.get())
    if (auto* h = hong.get()) fitLifeBar(*b, *h, xueCao_per, xueCao_per_y);
  effScal = n.effScal;
  _easyGT = n.easy;
  _gongType = n.gongType;
  haveAtk = false;
  haveSK = hasSkill(gt);
  switch (gt) {
    // kaSkCD is how far into the skill clip, in seconds, updateState fires the skill. Kinds not
    // named in this switch keep the value they already had.
    case GT::SlameHg_sup: case GT::SlameRed_sup: kaSkCD = 0.3f; break;
    case GT::BianfuTou:
      ifTou = false;
      // A random x between 0 and 5 at which updateMelee makes its single throw: a draw of 23 means
      // once x falls below 2.3.
      touLent = float(CommonSet::getRandInt(0, 50)) * 0.1f;
      break;
    case GT::FengMo: case GT::Danmu: case GT::DanmuTou: case GT::ZuandiLaser:
    case GT::HuomoGong: case GT::HuomoFire: case GT::HuomoXue:
      kaSkCD = 0.1f;
      break;
    case GT::RedChao: kaSkCD = 0.2f; skillTimer = 0; break;
    case GT::Sishen: kaSkCD = 0.1f; skillTimer = 1; break;
    case GT::SishenGu: kaSkCD = 0.4f; break;
    case GT::BossFenmo: skillCd2 = 6; kaSkCD = 0.55f; kaSkCD2 = 0.6f; kaAtkCD = 0.6f; break;
    case GT::BossZuandi: skillCd2 = 6; kaSkCD = 0.55f; kaSkCD2 = 0.6f; break;
    default: break;
  }
  // These kinds begin underground, and update keeps their life bar hidden as long as ifDown is
  // set.
  if (gt == GT::Zuandi || gt == GT::ZuandiLaser || gt == GT::BossZuandi) ifDown = true;

  pos_effct = gt == GT::HuoqiuJu ? Vector3{-0.1f, 0.5f, 0} : Vector3{-0.1f, 0.35f, 0};
  // upDir later writes this one number to all three axes and puts a minus on x to mirror the
  // model. It must therefore be read while the x scale is still positive, or the model would also
  // be turned upside down.
  if (owner()) model_per = obj().localScale.x;

  setStatsFromTables();
  // Keeps the speed as it came from the tables, before anything in battle changes it.
  speedStar = speed;
  // A monster without life cannot fight: it dies at once.
  if (_life_now <= 0 && !dead) handle_dead();
}

// Loads the base values, applies the round factors and then the difficulty. Without the data
// singleton it returns at once and every stat keeps its earlier value.
void GuaiCtrl::setStatsFromTables() {
  if (!SingtonData::hasInstance()) return;
  SingtonData& sd = SingtonData::getInstance();
  sington = &sd;
  const int mid = CommonSet::getIdByGT(_gt);
  priceZhao = CommonSet::strToInt(sd.getGuaiData(mid, "drop"));
  isMagic = CommonSet::strToInt(sd.getGuaiData(mid, "isMagic")) != 0;
  // Attack comes from one of two columns, chosen by the magic flag, so isMagic has to be read
  // first.
  herGong = CommonSet::strToInt(sd.getGuaiData(mid, isMagic ? "mag_atk" : "atk"));
  _life_begin = CommonSet::strToInt(sd.getGuaiData(mid, "hp"));
  speed_set = float(CommonSet::strToInt(sd.getGuaiData(mid, "speed")));
  // The table holds whole numbers: 50 becomes 1 unit per second.
  speed = speed_set * 0.02f;
  _life_now = _life_begin;
  if (sd.roundMod == GameData::RoundMod::fangxian) priceZhao /= 2;

  const int row = rowid::round(sd.sceneNum, sd.roundNum);
  const float hpAdd = roundFactor(sd.getRdData(row, "hp_add"));
  const float atkAdd = roundFactor(sd.getRdData(row, "atk_add"));
  // Truncation happens at each stage, not once at the end. An attack of 15 with a factor of 1.3
  // becomes 19, and hard then makes it 38, not 39.
  herGong = int(atkAdd * float(herGong));                   // single precision, truncated
  _life_begin = std::trunc(_life_begin * double(hpAdd));  // double precision, truncated
  _life_now = _life_begin;
  setByDegree();

  if (_gt == GT::BossFenmo || _gt == GT::BossZuandi)
    if (auto* a = battle::sound()) a->playBgm(10);
}

// Multiplies whatever the stats are now, so a second call would scale them again.
// setStatsFromTables avoids that by reloading the base values first.
void GuaiCtrl::setByDegree() {
  if (!SingtonData::hasInstance()) return;
  sington = &SingtonData::getInstance();
  switch (sington->degree) {
    case GameData::EasyLv::diyu:
      // Both life values are set together so the monster starts with full life: 100 becomes 580.
      // Attack uses its own smaller factor, so 19 becomes 64.
      _life_begin = _life_now = std::trunc(_life_begin * double(5.8f));
      herGong = int(float(herGong) * 3.4f);
      break;
    case GameData::EasyLv::hard:
      _life_begin = _life_now = _life_begin * 3;
      herGong = herGong * 2;
      break;
    case GameData::EasyLv::com:
      break;
  }
}
