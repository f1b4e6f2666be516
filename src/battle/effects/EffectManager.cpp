/*
 * Turns effect ids into copies of named templates, or into entries of the world's flash list when
 * the template is simple enough. The get methods return the new object for the caller to place,
 * while the show and flash methods place it themselves. A flash call first asks for the cached
 * look of the template; if there is none, it falls back to a full copy with the same name. Ids out
 * of range or without a template do nothing or give null. One instance is shared and survives
 * scene loads.
 */
#include "battle/effects/EffectManager.h"

#include <typeinfo>

#include "battle/director/battle_access.h"
#include "battle/effects/UseOnceEff.h"
#include "data/SingtonData.h"
#include "engine/clip.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"

eng::Ref<EffectManager> EffectManager::Instance;

namespace {
using Field = std::string EffectManager::*;

// Effect ids 1-58 by the field they copy; 24 and 40 are decided in code.
const Field kEffct[59] = {
    nullptr,                        // 0
    &EffectManager::beiji1,         &EffectManager::eff_kongju,    &EffectManager::xuanwo_fang,
    &EffectManager::xuanwo_shou,    &EffectManager::xuanwo_bao,    &EffectManager::buff_add_fang,
    &EffectManager::buff_add_gong,  &EffectManager::buff_add_hp,   &EffectManager::huo_dan,
    &EffectManager::eff_huo_dan,    &EffectManager::huo_dan_chuan, &EffectManager::juji_lei,
    &EffectManager::juji_cibao,     &EffectManager::dan_crystl,    &EffectManager::dan_fu_cry,
    &EffectManager::dan_bao_cry,    &EffectManager::dan_fs,        &EffectManager::dan_fs_sk,
    &EffectManager::dan_fs_bao,     &EffectManager::eff_zhaohuan,  &EffectManager::eff_dan_gong,
    &EffectManager::eff_dan_mofa,   &EffectManager::eff_zhaobing,  nullptr,  // 24: by chapter
    &EffectManager::eff_zhao_none,  &EffectManager::eff_cry_up,    &EffectManager::sprite_zhao,
    &EffectManager::eff_zibao,      &EffectManager::dan_feijian,   &EffectManager::zhizhen,
    nullptr, nullptr, nullptr, nullptr, nullptr,  // 31-35: the gold bubbles
    &EffectManager::dan_fs_sk2,     &EffectManager::dan_danmu,     &EffectManager::dan_fengmo,
    &EffectManager::jiao_shou,      nullptr,  // 40: none
    &EffectManager::csk_gunmu,      &EffectManager::csk_bingdong,  &EffectManager::csk_qiang,
    &EffectManager::csk_jianci,     &EffectManager::csk_luolei,    &EffectManager::csk_leibao,
    &EffectManager::csk_kuangbao,   &EffectManager::csk_dujing,    &EffectManager::csk_dubao,
    &EffectManager::csk_majing,     &EffectManager::csk_mabibao,   &EffectManager::juji_zhao,
    &EffectManager::juji_dai,       &EffectManager::juji_touch,    &EffectManager::dan_bao,
    &EffectManager::juji_lockDan,   &EffectManager::juji_lock,     &EffectManager::dan_fsQiubao,
};

// Copy names of ids 1-58: the names of their fields.
const char* const kFieldNames[59] = {
    "",             "beiji1",        "eff_kongju",    "xuanwo_fang",  "xuanwo_shou",  "xuanwo_bao",
    "buff_add_fang", "buff_add_gong", "buff_add_hp",  "huo_dan",      "eff_huo_dan",  "huo_dan_chuan",
    "juji_lei",     "juji_cibao",    "dan_crystl",    "dan_fu_cry",   "dan_bao_cry",  "dan_fs",
    "dan_fs_sk",    "dan_fs_bao",    "eff_zhaohuan",  "eff_dan_gong", "eff_dan_mofa", "eff_zhaobing",
    "",             "eff_zhao_none", "eff_cry_up",    "sprite_zhao",  "eff_zibao",    "dan_feijian",
    "zhizhen",      "",              "",              "",             "",             "",
    "dan_fs_sk2",   "dan_danmu",     "dan_fengmo",    "jiao_shou",    "",             "csk_gunmu",
    "csk_bingdong", "csk_qiang",     "csk_jianci",    "csk_luolei",   "csk_leibao",   "csk_kuangbao",
    "csk_dujing",   "csk_dubao",     "csk_majing",    "csk_mabibao",  "juji_zhao",    "juji_dai",
    "juji_touch",   "dan_bao",       "juji_lockDan",  "juji_lock",    "dan_fsQiubao"};

// Copy names of ids 59-74, which have names of their own.
const char* const kOwnNames[16] = {"liuxinghit", "liuxinghit", "liuxinghit", "jianta", "liannu", "mota",
                                   "paota",      "dujian",     "pojia",      "paodan", "modan",  "liuxinghit",
                                   "liuxinghit", "liuxinghit", "liuxinghit", "liuxinghit"};

eng::SceneObject* copyOf(const std::string& templ, const std::string& name) {
  if (templ.empty()) return nullptr;
  eng::SceneObject* o = eng::world().instantiate(templ);
  if (o) o->name = name;
  return o;
}
}  // namespace

EffectManager::EffectManager() {
  for (int i = 0; i < 5; ++i) paoGold[i] = "paoGold_" + std::to_string(i + 1);
  for (int i = 0; i < 8; ++i) cardMd[i] = "cardMd_" + std::to_string(i + 1);
  // The array begins at id 58, so eff[1] is eff_59 and the last, eff[16], is eff_74.
  for (int i = 0; i < 17; ++i) eff[i] = "eff_" + std::to_string(i + 58);
  for (int i = 0; i < 18; ++i) buffEff[i] = "buffEff" + std::to_string(i + 1);
  for (int i = 0; i < 36; ++i) eff2[i] = "eff2_" + std::to_string(i + 1);
}

// The first instance stays; a later one destroys its own object and returns before it can be
// registered or kept across loads.
void EffectManager::awake() {
  if (Instance && Instance.get() != this) {
    obj().destroy();
    return;
  }
  Instance = ref<EffectManager>();
  obj().keepAcrossLoads();
}

// The test matters for a rejected duplicate: its destruction must not clear the reference to the
// instance still in use.
void EffectManager::onDestroy() {
  if (Instance.get() == this) Instance.reset();
}

// Finds the template and the copy name for an id, and returns false when there is nothing to show.
// The special ranges are tested before the table is used, because kEffct holds null member
// pointers for 24 and 31 to 35, and reading through one is undefined.
bool EffectManager::effctSlot(int type, int sceneNum, std::string& templ, std::string& copyName) const {
  if (type < 1 || type > 74 || type == 40) return false;
  if (type >= 59) {
    // The two tables have different offsets: type 60 gives eff[2], which is eff_60, and
    // kOwnNames[1].
    templ = eff[type - 58];
    copyName = kOwnNames[type - 59];
  } else if (type == 24) {
    const bool two = sceneNum == 2;
    templ = two ? eff_cry_bao2 : eff_cry_bao;
    copyName = two ? "eff_cry_bao2" : "eff_cry_bao";
  } else if (type >= 31 && type <= 35) {
    templ = paoGold[type - 31];
    copyName = "paoGold_" + std::to_string(type - 30);
  } else {
    templ = this->*kEffct[type];
    copyName = kFieldNames[type];  // the field's name, whatever template it points at
  }
  return !templ.empty();
}

eng::SceneObject* EffectManager::getEffct(int type) {
  SingtonData* d = battle::data();
  std::string templ, name;
  if (!effctSlot(type, d ? d->sceneNum : 1, templ, name)) return nullptr;
  return copyOf(templ, name);
}

// eff2 holds 36 names, but only ids 1 to 33 are served here and in flashEff2.
eng::SceneObject* EffectManager::getEff2(int type) {
  if (type < 1 || type > 33) return nullptr;
  return copyOf(eff2[type - 1], "eff2_" + std::to_string(type));
}

eng::SceneObject* EffectManager::getBuff(int bfId) {
  if (bfId < 1 || bfId > 18) return nullptr;
  return copyOf(buffEff[bfId - 1], "buffEff");
}

// Every id from 7 to 20 gets a copy of the same template, cardMd[6]; only 7 and 12 set a scale,
// the others keep the template's own.
eng::SceneObject* EffectManager::getModel(int id) {
  if (id < 7 || id > 20) return nullptr;
  eng::SceneObject* o = copyOf(cardMd[6], "cardMd_7");
  if (!o) return nullptr;
  if (id == 7) o->localScale = {1.3f, 1.3f, 1.3f};
  else if (id == 12) o->localScale = {1, 1, 1};
  return o;
}

void EffectManager::showEffect(Vector3 pos, int eff_type) {
  struct Placed {
    Field field;
    const char* name;
  };
  // Entry 0 is a placeholder that makes eff_type the index; the range test below keeps its null
  // field from being read.
  static const Placed kPlaced[8] = {{nullptr, ""},
                                    {&EffectManager::beiji1, "beiji_1"},
                                    {&EffectManager::shengbo, "shengbo"},
                                    {&EffectManager::huoyan, "huoyan"},
                                    {&EffectManager::dan_bao, "dan_bao"},
                                    {&EffectManager::huomo_bao, "huomo_bao"},
                                    {&EffectManager::eff_huo_dan, "eff_huo_dan"},
                                    {&EffectManager::dan_fs_bao, "dan_fs_bao"}};
  if (eff_type < 1 || eff_type > 7) return;
  eng::SceneObject* o = copyOf(this->*kPlaced[eff_type].field, kPlaced[eff_type].name);
  if (!o) return;
  o->setPosition(pos);
  if (eff_type == 1) o->localScale = {-0.5f, 0.5f, 0.5f};
}

// Decides once per template and copy name whether a light flash can stand in for a full copy, and
// returns the look's id or -1. The first call builds and destroys a real copy to inspect it; later
// calls read flashLooks_.
long EffectManager::flashLook(const std::string& templ, const std::string& copyName) {
  // The newline keeps the two parts apart: without it, ab with c and a with bc would share an
  // entry.
  const std::string key = templ + '\n' + copyName;
  if (auto it = flashLooks_.find(key); it != flashLooks_.end()) return it->second;
  long id = -1;
  eng::World& w = eng::world();
  // One copy shows what the template builds: a shape, a clip and the one-shot
  // behaviour, nothing else and no children, is a plain flash.
  if (eng::SceneObject* o = w.instantiate(templ)) {
    auto* sr = o->get<eng::SpriteRenderer>();
    auto* clip = o->get<eng::ClipPlayer>();
    auto* once = o->get<UseOnceEff>();
    // The typeid test is stricter than the cast above, since a class derived from UseOnceEff would
    // pass the cast but could behave differently. The count of three leaves no room for a
    // component besides the ones already fetched.
    const bool plain = sr && clip && once && typeid(*once) == typeid(UseOnceEff) && sr->sprite.empty() &&
                       sr->visible && o->components().size() == 3 && o->childCount() == 0;
    if (plain) {
      eng::FlashLook l;
      l.name = copyName;
      l.picture = "sprites/" + (o->templateName().empty() ? templ : o->templateName());
      // The object's scale is folded into the size, so size 2 at scale 0.5 is stored as 1.
      l.size = {sr->size.x * o->localScale.x, sr->size.y * o->localScale.y};
      l.color = sr->color;
      l.circle = sr->circle;
      l.sortingOrder = sr->sortingOrder;
      // Playing time is clip length over speed: a length of 0.6 at speed 2 lasts 0.3.
      l.life = eng::ClipLibrary::instance().get(clip->templateName, once->aniType_show).length / clip->speed;
      id = long(w.flashes().look(key, [&] { return l; }));
    }
    o->destroy();
  }
  // A refusal is stored too, so a template that is not plain, or could not be instantiated, is not
  // tried again.
  flashLooks_[key] = id;
  return id;
}

// False means nothing was shown and the caller must make a full copy itself.
bool EffectManager::flash(const std::string& templ, const std::string& copyName, Vector3 pos, eng::Vec2 scale) {
  const long look = flashLook(templ, copyName);
  if (look < 0) return false;
  eng::world().flashes().add(uint32_t(look), pos, scale, eng::world().time().time);
  return true;
}

void EffectManager::flashEffct(int type, Vector3 pos) {
  SingtonData* d = battle::data();
  std::string templ, name;
  if (!effctSlot(type, d ? d->sceneNum : 1, templ, name)) return;
  if (flash(templ, name, pos, {1, 1})) return;
  if (eng::SceneObject* o = copyOf(templ, name)) o->setPosition(pos);
}

void EffectManager::flashEff2(int type, Vector3 pos) {
  if (type < 1 || type > 33) return;
  const std::string name = "eff2_" + std::to_string(type);
  if (flash(eff2[type - 1], name, pos, {1, 1})) return;
  if (eng::SceneObject* o = getEff2(type)) o->setPosition(pos);
}

void EffectManager::flashPlaced(Vector3 pos, int eff_type) {
  // Effect 1 is shown at half size, mirrored; the others as built.
  static const char* const kPlaced[8] = {"", "beiji_1", "shengbo", "huoyan", "dan_bao", "huomo_bao", "eff_huo_dan",
                                         "dan_fs_bao"};
  // The order must match kPlaced here and the table in showEffect, which takes over when no flash
  // is possible.
  const std::string* fields[8] = {nullptr, &beiji1, &shengbo, &huoyan, &dan_bao, &huomo_bao, &eff_huo_dan, &dan_fs_bao};
  if (eff_type < 1 || eff_type > 7) return;
  const eng::Vec2 scale = eff_type == 1 ? eng::Vec2{-0.5f, 0.5f} : eng::Vec2{1, 1};
  // The empty test keeps an empty template name out of instantiate; showEffect then does nothing,
  // as copyOf returns null.
  if (!fields[eff_type]->empty() && flash(*fields[eff_type], kPlaced[eff_type], pos, scale)) return;
  showEffect(pos, eff_type);
}

std::vector<std::string> EffectManager::templateNames() const {
  std::vector<std::string> out;
  // Null entries are skipped here; the two templates of 24 and the gold bubbles are added below
  // from their own fields. Empty or repeated names are not filtered out.
  for (int i = 1; i <= 58; ++i)
    if (kEffct[i]) out.push_back(this->*kEffct[i]);
  for (const std::string* s : {&ef_jianqi, &beiji2, &shengbo, &huoyan, &huomo_bao, &buff_mabi, &eff_cry_bao,
                               &eff_cry_bao2})
    out.push_back(*s);
  out.insert(out.end(), paoGold.begin(), paoGold.end());
  out.insert(out.end(), cardMd.begin(), cardMd.end());
  out.insert(out.end(), eff.begin(), eff.end());
  out.insert(out.end(), buffEff.begin(), buffEff.end());
  out.insert(out.end(), eff2.begin(), eff2.end());
  return out;
}
