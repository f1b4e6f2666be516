/*
 * Looks up the battle's managers by tag through the world's cached search and returns the wanted
 * component of the object found. Each accessor differs only in its tag and type, while the data
 * object comes from its singleton instead.
 */
#include "battle/director/battle_access.h"

#include "battle/effects/AudioManager.h"
#include "battle/effects/CamManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/crystal/ShuijingManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/hud/UIManager.h"
#include "battle/effects/cam_shake.h"
#include "data/GameData.h"
#include "data/SingtonData.h"
#include "engine/world.h"

namespace battle {
namespace {
template <class T>
T* byTag(const std::string& tag) {
  auto* o = eng::world().findWithTagCached(tag);
  // An object already marked for destruction counts as absent, so callers get null during teardown
  // as well as when the tag or component is missing.
  return o && !o->destroyRequested() ? o->get<T>() : nullptr;
}
}  // namespace

SpawnManager* spawnMgr() { return byTag<SpawnManager>(GameData::tagSpwan); }
ShuijingManager* crystal() { return byTag<ShuijingManager>(GameData::tagShuij); }
UIManager* ui() { return byTag<UIManager>(GameData::tagUi); }
EffectManager* effects() { return byTag<EffectManager>(GameData::tagEff); }
AudioManager* sound() { return byTag<AudioManager>(GameData::tagAudio); }
cam_shake* shake() { return byTag<cam_shake>(GameData::tagMainCamera); }
CamManager* camera() { return byTag<CamManager>(GameData::tagMainCamera); }
// Asks hasInstance first, so getInstance is not reached while there is no data object.
SingtonData* data() { return SingtonData::hasInstance() ? &SingtonData::getInstance() : nullptr; }

}  // namespace battle
