#pragma once
// How each ranged monster and boss fires its projectile: position, fields,
// launch sound and registration in the data object's live list. The monster
// behaviour calls these at the moment its clip fires.
namespace eng { class SceneObject; class World; }
class GuaiCtrl;

namespace enemyshots {

eng::SceneObject* fireFengmo(GuaiCtrl& g);   // FengMo: a wind blade at its locked unit
void fireDanmu(GuaiCtrl& g);                 // Danmu: three bullets at 170°, 180°, 190°
eng::SceneObject* fireDantou(GuaiCtrl& g);   // DanmuTou: one arcing shell
eng::SceneObject* fireLock(GuaiCtrl& g);     // SishenGu: homing bolt on its locked unit
eng::SceneObject* fireTegong(GuaiCtrl& g);   // HuomoGong: bolt that strikes only the crystal
eng::SceneObject* fireShao(GuaiCtrl& g);     // HuomoFire: fire shot at its unit's position
// HuomoXue: heal shot at `wounded` (the monster's getNoHp); none when null.
eng::SceneObject* fireAddHp(GuaiCtrl& g, eng::SceneObject* wounded);
eng::SceneObject* fireBossDan(GuaiCtrl& g);   // BossFenmo, first skill
eng::SceneObject* fireBossJian(GuaiCtrl& g);  // BossFenmo, second skill
void fireZuandiRing(GuaiCtrl& g);             // BossZuandi: ten slow wind blades, 36° apart

// Stand-in templates of the projectiles (the scene's own templates win).
void registerTemplates(eng::World& w);

}  // namespace enemyshots
