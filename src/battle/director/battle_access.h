#pragma once
// The battle's managers, found by their tags for the current step (the world
// remembers each while it lives); null when absent. Never keep the pointers
// across steps.
class SpawnManager;
class ShuijingManager;
class UIManager;
class EffectManager;
class AudioManager;
class cam_shake;
class CamManager;
class SingtonData;

namespace battle {

SpawnManager* spawnMgr();
ShuijingManager* crystal();
UIManager* ui();
EffectManager* effects();
AudioManager* sound();
cam_shake* shake();
CamManager* camera();
// The data object when it exists.
SingtonData* data();

}  // namespace battle
