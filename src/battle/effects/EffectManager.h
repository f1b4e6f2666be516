#pragma once
// Effects, projectiles and buff marks by numeric id. Each call makes a fresh
// copy from a template (valid for this step; keep a Ref); null when the id has
// none, and callers must check. One manager lives across scene loads.
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/Vec.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace eng { class SceneObject; }

class EffectManager : public eng::Component {
 public:
  static eng::Ref<EffectManager> Instance;

  // Template fields: each holds the name of a registered template. The scene
  // may point a field at another template; the names are the defaults.
  std::string ef_jianqi = "ef_jianqi", beiji1 = "beiji1", beiji2 = "beiji2", shengbo = "shengbo",
              huoyan = "huoyan", dan_bao = "dan_bao", huomo_bao = "huomo_bao", eff_kongju = "eff_kongju",
              xuanwo_fang = "xuanwo_fang", xuanwo_shou = "xuanwo_shou", xuanwo_bao = "xuanwo_bao",
              buff_mabi = "buff_mabi", buff_add_hp = "buff_add_hp", buff_add_gong = "buff_add_gong",
              buff_add_fang = "buff_add_fang", huo_dan = "huo_dan", eff_huo_dan = "eff_huo_dan",
              huo_dan_chuan = "huo_dan_chuan", juji_lei = "juji_lei", juji_zhao = "juji_zhao",
              juji_dai = "juji_dai", juji_touch = "juji_touch", juji_lockDan = "juji_lockDan",
              juji_lock = "juji_lock", juji_cibao = "juji_cibao", dan_crystl = "dan_crystl",
              dan_fu_cry = "dan_fu_cry", dan_bao_cry = "dan_bao_cry", dan_fs = "dan_fs", dan_fs_sk = "dan_fs_sk",
              dan_fs_bao = "dan_fs_bao", eff_zhaohuan = "eff_zhaohuan", eff_zhao_none = "eff_zhao_none",
              eff_dan_gong = "eff_dan_gong", eff_dan_mofa = "eff_dan_mofa", eff_zhaobing = "eff_zhaobing",
              eff_cry_bao = "eff_cry_bao", eff_cry_bao2 = "eff_cry_bao2", eff_cry_up = "eff_cry_up",
              sprite_zhao = "sprite_zhao", eff_zibao = "eff_zibao", dan_feijian = "dan_feijian",
              zhizhen = "zhizhen", dan_fs_sk2 = "dan_fs_sk2";
  std::array<std::string, 5> paoGold;  // paoGold_1 .. paoGold_5
  std::string dan_danmu = "dan_danmu", dan_fengmo = "dan_fengmo";
  std::array<std::string, 8> cardMd;  // cardMd_1 .. cardMd_8
  std::string jiao_shou = "jiao_shou", csk_gunmu = "csk_gunmu", csk_bingdong = "csk_bingdong",
              csk_qiang = "csk_qiang", csk_jianci = "csk_jianci", csk_luolei = "csk_luolei",
              csk_leibao = "csk_leibao", csk_kuangbao = "csk_kuangbao", csk_dujing = "csk_dujing",
              csk_dubao = "csk_dubao", csk_majing = "csk_majing", csk_mabibao = "csk_mabibao";
  std::array<std::string, 17> eff;      // eff_58 .. eff_74 (index 0 is eff_58)
  std::array<std::string, 18> buffEff;  // buffEff1 .. buffEff18
  std::array<std::string, 36> eff2;     // eff2_1 .. eff2_36
  std::string dan_fsQiubao = "dan_fsQiubao";

  EffectManager();
  void awake() override;
  void onDestroy() override;

  eng::SceneObject* getEffct(int type);
  eng::SceneObject* getEff2(int type);
  eng::SceneObject* getBuff(int bfId);
  eng::SceneObject* getModel(int id);
  void showEffect(Vector3 pos, int eff_type);
  // The same effects as hit flashes: an effect whose copy would only play its
  // clip once and go becomes a flat flash of the world (no object); any other
  // is made as a copy and placed at pos.
  void flashEffct(int type, Vector3 pos);
  void flashEff2(int type, Vector3 pos);
  void flashPlaced(Vector3 pos, int eff_type);
  void reBuilPool() {}

  // Template and copy name of effect id `type` in scene `sceneNum`; false for
  // ids without an effect (40, and outside 1-74).
  bool effctSlot(int type, int sceneNum, std::string& templ, std::string& copyName) const;
  // Every template name held in the fields, in declaration order.
  std::vector<std::string> templateNames() const;

 private:
  // Flash look of template `templ` shown as `copyName`, or -1 when a copy of
  // it does more than play its clip once (found once, by building one copy).
  long flashLook(const std::string& templ, const std::string& copyName);
  bool flash(const std::string& templ, const std::string& copyName, Vector3 pos, eng::Vec2 scale);
  std::unordered_map<std::string, long> flashLooks_;
};
