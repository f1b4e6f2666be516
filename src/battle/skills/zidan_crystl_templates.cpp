/*
 * Registers a template for each skill object, a plain coloured shape plus its behaviour component,
 * and builds the crystal's hidden pictures and muzzle. Names the world already knows are left
 * untouched, so calling registerSkillTemplates again adds nothing. buildCrystalSkills needs the
 * tagged crystal with its ShuijingManager to exist first and otherwise does nothing.
 */
#include "battle/skills/zidan_crystl_templates.h"

#include "battle/skills/DiboCtrl.h"
#include "battle/crystal/ShuijingManager.h"
#include "battle/skills/ZhuiZong.h"
#include "battle/skills/dianBean.h"
#include "battle/skills/dianlian.h"
#include "battle/skills/hDianBean.h"
#include "battle/skills/sjHuodan.h"
#include "battle/skills/soKillDan.h"
#include "battle/skills/zidan_crystl.h"
#include "battle/skills/zidan_crystl_shared.h"
#include "engine/clip.h"
#include "engine/world.h"
#include "heroes/knight/Jianqi.h"
#include "heroes/dragons/Xiaolong.h"
#include "heroes/shots/dan_xl.h"
#include "heroes/shots/huixuandao.h"
#include "heroes/shots/longjuan.h"
#include "heroes/shots/qiZjAtk.h"

namespace {
template <class T>
void reg(eng::World& w, const char* name, float sw, float sh, float r, float g, float b, bool circle = false) {
  if (w.hasTemplate(name)) return;  // the scene's own template wins
  // Captures by copy because the stored builder can run after reg has returned.
  w.registerTemplate(name, [=](eng::SceneObject& root) {
    skillfx::shape(root, sw, sh, r, g, b, circle);
    root.add<T>();
  });
}
}  // namespace

void registerSkillTemplates(eng::World& w) {
  reg<zidan_crystl>(w, "sk_zidan", 0.3f, 0.3f, 0.5f, 0.9f, 1, true);
  reg<ZhuiZong>(w, "sk_zhuizong", 0.35f, 0.2f, 0.7f, 0.6f, 1);
  reg<DiboCtrl>(w, "sk_dibo", 0.8f, 0.4f, 0.8f, 0.7f, 0.3f);
  reg<soKillDan>(w, "sk_kill", 0.4f, 0.25f, 1, 0.2f, 0.2f);
  reg<sjHuodan>(w, "sk_huodan", 0.35f, 0.35f, 1, 0.45f, 0.1f, true);
  reg<dianBean>(w, "sk_dian", 0.1f, 0.1f, 0.6f, 0.8f, 1);
  reg<hDianBean>(w, "sk_hdian", 0.1f, 0.1f, 1, 0.5f, 0.2f);
  // Written out because reg adds only a shape and one component, while this segment also needs a
  // clip player. dianlian::start plays the clip "Sprite", and its end removes the segment, so the
  // clip name and templateName must match the library entry.
  if (!w.hasTemplate("sk_dianlian")) {
    eng::ClipLibrary::instance().set("sk_dianlian", "Sprite", {0.4f, {}});
    w.registerTemplate("sk_dianlian", [](eng::SceneObject& root) {
      // The width of 2 matches the segment length stated at dianBean::dianPre; dianlian::doInit
      // multiplies the x scale on top of it.
      skillfx::shape(root, 2, 0.12f, 0.7f, 0.85f, 1);
      root.add<eng::ClipPlayer>()->templateName = "sk_dianlian";
      root.add<dianlian>();
    });
  }
  // Hero-side projectiles and the little dragon: flight and hits are the hero side's.
  reg<Jianqi>(w, "jianqi", 0.3f, 0.6f, 0.9f, 0.9f, 1);
  // Same behaviour component as "jianqi"; only the name and the shape differ.
  reg<Jianqi>(w, "mini_dl", 0.5f, 0.3f, 0.4f, 0.8f, 0.4f);
  reg<longjuan>(w, "longjuan", 0.6f, 0.9f, 0.7f, 0.9f, 0.9f);
  reg<huixuandao>(w, "huixuan", 0.5f, 0.5f, 0.8f, 0.8f, 0.8f, true);
  reg<dan_xl>(w, "dan_xl", 0.3f, 0.2f, 1, 0.6f, 0.3f);
  reg<qiZjAtk>(w, "sk_qiZjAtk", 0.4f, 0.15f, 0.9f, 0.9f, 0.6f);
  reg<Xiaolong>(w, "xiaolong", 0.7f, 0.5f, 0.3f, 0.7f, 0.3f);
}

void buildCrystalSkills(eng::World& w) {
  auto* sjObj = w.findWithTag(GameData::tagShuij);
  auto* sj = sjObj ? sjObj->get<ShuijingManager>() : nullptr;
  if (!sj) return;
  // Makes an inactive child of the crystal, so the offset is relative to it and the picture stays
  // unseen until something activates it. Capturing by reference works because the lambda is used
  // only within this call.
  auto picture = [&](const char* name, Vector3 local, float sw, float sh, float r, float g, float b) {
    auto* o = w.create(name, sjObj);
    o->localPosition = local;
    skillfx::shape(*o, sw, sh, r, g, b, true);
    o->setActive(false);
    return o;
  };
  sj->dunShuj = picture("dunShuj", {0, 0.2f, -0.1f}, 1.8f, 2.2f, 0.5f, 0.8f, 1);
  sj->zhaoShuj = picture("zhaoShuj", {0, 0.2f, -0.2f}, 2.0f, 2.4f, 0.7f, 0.9f, 1);
  sj->effJiasu = picture("effJiasu", {0, -0.6f, 0.1f}, 9, 2.5f, 0.4f, 0.6f, 0.9f);
  auto* feng = picture("effFeng", {0, 0, -0.3f}, 8, 3, 0.8f, 1, 0.9f);
  eng::ClipLibrary::instance().set("effFeng", "Sprite", {0.8f, {}});
  auto* clip = feng->add<eng::ClipPlayer>();
  clip->templateName = "effFeng";
  // Plays once and hides itself for the next pulse.
  clip->onComplete = [f = feng->ref()](const std::string&) {
    // The handle is resolved when the clip ends, so a picture that is gone by then is skipped.
    if (auto* o = f.get()) o->setActive(false);
  };
  // Has no shape: it only marks a point 0.3 to the right of and 1.2 above the crystal's origin.
  auto* muzzle = w.create("shotDian", sjObj);
  muzzle->localPosition = {0.3f, 1.2f, 0};
  sj->shotDian = muzzle;
}
