// Camera, managers and the sound object of the battle scene.
#include "battle/effects/AudioManager.h"
#include "battle/effects/CamManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/effects/cam_shake.h"
#include "data/GameData.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/world.h"
#include "scenes/battle_scene_parts.h"
#include "scenes/scene_common.h"

namespace scenes {
namespace {
eng::SceneObject* tagged(eng::World& w, const char* name, const std::string& tag) {
  auto* o = w.create(name);
  o->tag = tag;
  return o;
}

eng::AudioSource* music(eng::SceneObject* o, const char* clip) {
  auto* s = o->add<eng::AudioSource>();
  s->clip = clip;
  return s;
}
}  // namespace

void buildBattleManagers(eng::World& w) {
  auto* cam = addCamera(w);
  // Framed for this screen from the start; CamManager keeps to the same frame.
  const CamManager::Frame f = CamManager::current();
  cam->localPosition = {f.x, f.y, -10};
  cam->get<eng::Camera>()->orthographicSize = f.size;
  cam->get<eng::Camera>()->background = {0.08f, 0.1f, 0.12f, 1};
  cam->add<CamManager>();
  cam->add<cam_shake>();
  addCommonSet(w);
  tagged(w, "EffectManager", GameData::tagEff)->add<EffectManager>();

  // The three music sources first and in this order; effects play on a
  // source of their own, whose clip is the menu music.
  auto* au = tagged(w, "AudioManager", GameData::tagAudio);
  music(au, "bgm1");
  music(au, "bgm2");
  music(au, "bgmBoss");
  auto* fx = w.create("effectmusic", au);
  music(fx, "bgmMenu")->loop = true;
  auto* am = au->add<AudioManager>();
  am->effectmusic = fx->get<eng::AudioSource>();
  am->bgm1 = "bgm1";
  am->bgm2 = "bgm2";
  am->bgmBoss = "bgmBoss";

  tagged(w, "SpawnManager", GameData::tagSpwan)->add<SpawnManager>();
}

}  // namespace scenes
