/*
 * Writes a snapshot of the running battle into the engine's JSON dump. Once registered, the writer
 * copies the round data from the singleton, then adds what the spawn manager and the crystal can
 * tell, and finally the monsters, friendly units, shots and cards. It reads live objects through
 * references that may have expired, so each is checked before use. Enum values go out as names
 * from battle_names.
 */
#include "battle/director/battle_dump.h"

#include "battle/crystal/ShuijingManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/director/battle_names.h"
#include "cards/card_dump.h"
#include "data/SingtonData.h"
#include "enemies/GuaiCtrl.h"
#include "engine/app.h"
#include "engine/world.h"
#include "heroes/base/HeroBase.h"
#include "heroes/units/fu_crystle.h"
#include "heroes/base/unit_dump.h"
#include "data/scene_names.h"

namespace battle {
namespace {

// Keeps only the ids, in list order; a buff held twice appears twice, and no buffs give an empty
// array.
plat::Json buffIds(const std::vector<BuffBean>& buffs) {
  plat::Json a = plat::Json::array();
  for (auto& b : buffs) a.push_back(b.id);
  return a;
}

plat::Json position(const eng::SceneObject& o) {
  Vector3 p = o.position();
  return {p.x, p.y, p.z};
}

// The turrets of tower circles 3 and 4 that stand.
plat::Json turrets(SingtonData& sd) {
  plat::Json a = plat::Json::array();
  const eng::Ref<eng::SceneObject>* slots[2] = {&sd.ta1, &sd.ta2};
  for (int i = 0; i < 2; ++i) {
    eng::SceneObject* t = slots[i]->get();
    // An empty slot is skipped, not written as null. If only ta2 stands, the array has one entry
    // and its "slot" is 2, so readers should go by that field and not by the index.
    if (!t) continue;
    const fu_crystle* fc = t->get<fu_crystle>();
    // A turret without the fu_crystle component is still listed, with isMagic false and hits 0.
    a.push_back({{"slot", i + 1}, {"isMagic", fc && fc->isMagic}, {"hits", fc ? fc->hits : 0},
                 {"position", position(*t)}});
  }
  return a;
}

void writeSection(eng::World& w, plat::Json& root) {
  // Outside the battle scene, or before the data object exists, the root gets no "battle" key at
  // all.
  if (w.activeScene() != scenes::kBattleScene || !SingtonData::hasInstance()) return;
  SingtonData& sd = SingtonData::getInstance();
  plat::Json b = plat::Json::object();
  b["sceneNum"] = sd.sceneNum;
  b["roundNum"] = sd.roundNum;
  b["roundMod"] = roundModName(sd.roundMod);
  b["degree"] = int(sd.degree);
  b["nowWave"] = sd.nowWave;
  b["allWave"] = sd.allWave;
  b["guaiNumWave"] = sd.guaiNumWave;
  b["guaiDieNumWave"] = sd.guaiDieNumWave;
  b["zhaoGold"] = sd.zhaoGold;
  b["douNum"] = sd.douNum;
  // What the pre-battle panel handed over: heroes, circle locks, card hand, buildings.
  plat::Json loadout = plat::Json::array();
  // Always writes three entries: two chosen heroes give their names and then "Nobody", and heroes
  // past the third are left out.
  for (size_t i = 0; i < 3; ++i)
    loadout.push_back(heroTypeName(i < sd.ls_hero_WtOn.size() ? sd.ls_hero_WtOn[i] : GameData::HeroType::Nobody));
  b["loadout"] = loadout;
  b["circleLocks"] = {sd.lockZhen1, sd.lockZhen2, sd.lockZhen3, sd.lockZhen4};
  b["cardConfig"] = sd.mysaveData.lsHandCardCfg;
  b["buildingConfig"] = sd.lsBdCfg;

  SpawnManager* spm = spawnMgr();
  // Without a spawn manager the result reads "none" and the pendingGroups key is missing, which
  // tells that case from a battle still undecided.
  const BattleResult r = spm ? spm->result() : BattleResult::none;
  b["result"] = r == BattleResult::victory ? "victory" : r == BattleResult::defeat ? "defeat" : "none";
  if (spm) b["pendingGroups"] = spm->pendingGroups();

  if (ShuijingManager* sj = crystal()) {
    b["crystal"] = {{"level", sj->cry_lv},   {"lives", sj->sj_life_now}, {"maxLives", sj->sj_life_begin},
                    {"isgod", sj->isgod},    {"dead", sj->isdead}};
  }
  b["turrets"] = turrets(sd);

  plat::Json monsters = plat::Json::array();
  plat::Json units = plat::Json::array();
  if (spm) {
    for (auto& g : spm->guaiStructList) {
      eng::SceneObject* o = g.obj.get();
      // Expired references are skipped, so this array can be shorter than guaiStructList.
      if (!o) continue;
      plat::Json m = {{"kind", guaiTypeName(g.guiaType)}, {"name", o->name}, {"position", position(*o)}};
      // Life, state and buffs appear only when the component is there; kind, name and position are
      // written regardless.
      if (auto* gc = o->get<GuaiCtrl>()) {
        m["life"] = gc->_life_now;
        m["maxLife"] = gc->_life_begin;
        m["state"] = guaiStateName(gc->_state);
        m["buffs"] = buffIds(gc->lsBuff);
      }
      monsters.push_back(std::move(m));
    }
    for (auto& h : spm->heroListOnline) {
      eng::SceneObject* o = h.obj.get();
      if (!o) continue;
      plat::Json u = {{"kind", heroTypeName(h.heroType)}, {"name", o->name}, {"position", position(*o)}};
      if (auto* hb = o->get<HeroBase>()) {
        u["life"] = hb->_life_now;
        u["maxLife"] = hb->_life_begin;
        u["state"] = qishiStateName(hb->_state);
        u["buffs"] = buffIds(hb->lsBuff);
        u["isOnline"] = hb->isOnline;
      }
      units.push_back(std::move(u));
    }
  }
  // Written even without a spawn manager, as empty arrays, so both keys exist whenever the section
  // does.
  b["monsters"] = std::move(monsters);
  b["units"] = std::move(units);
  b["heroShots"] = heroes::shotTallyJson();
  cards::dumpInto(b);
  root["battle"] = std::move(b);
}

}  // namespace

void registerDumpSection() {
  // The flag outlives scene changes, so repeated calls do not add the writer again and write the
  // section twice.
  static bool done = false;
  if (done) return;
  done = true;
  eng::addDumpWriter(writeSection);
}

}  // namespace battle
