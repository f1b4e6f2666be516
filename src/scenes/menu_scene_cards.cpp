// The card screen in the "kapai" frame: 19 tiles on the left, the selected
// card's information panel and its buttons on the right, the build and
// finish-now dialogs and the short-of hints on top.
#include <string>

#include "data/CommonSet.h"
#include "data/GameData.h"
#include "data/SingtonData.h"
#include "engine/text_join.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "menu/CardBean.h"
#include "menu/CardMgr.h"
#include "menu/UISetting.h"
#include "scenes/menu_scene_kit.h"

namespace scenes::menu {
using eng::SceneObject;
using eng::Vec2;
using kit::text;

namespace {
// Tiles are 8 apart both ways (136 - 128 and 128 - 120). The fifth column ends at x = -468 + 4 *
// 136 + 64 = 140, and the information panel begins at 360 - 185 = 175; a wider grid would run
// under it.
constexpr Vec2 kTile{128, 120};
constexpr float kGapX = 136, kGapY = 128;
constexpr Vec2 kGridTopLeft{-468, 190};  // centre of tile 1
constexpr Vec2 kInfoAt{360, -25};       // centre of the information panel
constexpr Vec2 kInfoSize{370, 550};
const eng::Color kGrey{0.45f, 0.45f, 0.48f, 1};

// Builds one card's tile and fills the fields of its CardBean. The ids start at 1, and the bean
// ends up in the manager's list at index id - 1 as long as the tiles are built in ascending order.
void buildTile(CardMgr& mgr, SceneObject* grid, int id) {
  const int k = id - 1;
  // Five tiles to a row, filled from the left and downwards: id 7 gives k = 6, column 1, row 1, so
  // the centre is (-468 + 136, 190 - 128) = (-332, 62).
  const Vec2 at{kGridTopLeft.x + kGapX * float(k % 5), kGridTopLeft.y - kGapY * float(k / 5)};
  auto* o = kit::tile("card" + std::to_string(id), grid, at, kTile);
  auto* b = o->add<CardBean>();
  b->id = id;
  b->mgr = mgr.ref<CardMgr>();
  b->kuang = kit::selectFrame(o, kTile)->ref();

  // The name sits under the picture, not on it.
  // Rows from the top: level and stock, picture, name, fragments, and the
  // build timer along the foot, each clear of the next.
  b->logo = panel("logo", o, {0, 18}, {44, 44}, {0.85f, 0.8f, 0.7f, 1}, CommonSet::getCdYesLg(id))->ref();
  // Card data is keyed by id * 100, so card 7 is looked up under 700.
  text("name", o, SingtonData::getInstance().getCardData(id * 100, GameData::zd_cd_name), 14, {0, -14}, {120, 18});
  b->lvTxt = text("lv", o, "", 15, {-28, 48}, {70, 20}, {1, 0.9f, 0.6f, 1});
  panel("stockBg", o, {24, 48}, {40, 20}, {0, 0, 0, 0.45f});
  b->buidNum = text("buidNum", o, "0", 15, {24, 48}, {40, 20});
  b->upLogo = text("upLogo", o, "↑", 22, {44, 12}, {24, 30}, {0.3f, 1, 0.4f, 1});
  // Round, as every red dot of the menu.
  b->yuan = panel("yuan", o, {55, 50}, {18, 18}, {0.95f, 0.15f, 0.1f, 1}, "界面/通用界面/红点")->ref();

  // The rows below the picture touch without slack: name from -5 to -23, fragments from -23 to
  // -43, timer from -43 to -59, with the tile's edge at -60. Enlarging one means moving the
  // others.
  auto* sp = eng::makeUI("upTxtSp", o, {0, -33}, {120, 20});
  b->spLogo = panel("spLogo", sp, {-46, 0}, {18, 18}, {0.6f, 0.8f, 1, 1}, CommonSet::getCdSpLogo(id))->ref();
  b->spAll = text("spAll", sp, "0", 15, {-14, 0}, {46, 20});
  auto slash = text("slash", sp, "/", 15, {10, 0}, {12, 20});
  b->spUpNeed = text("spUpNeed", sp, "0", 15, {32, 0}, {46, 20});
  // The fragments owned and needed read as one count beside the fragment icon.
  auto* count = makeText("count", sp, "", 15, {10, 0}, {92, 20});
  count->owner()->add<eng::TextJoin>()->part(b->spAll->get<eng::Text>()).words(" ").part(slash->get<eng::Text>())
      .words(" ").part(b->spUpNeed->get<eng::Text>());
  b->upTxtSp = sp->ref();
  // Takes the same place as upTxtSp, so the two are readable only when one of them is hidden.
  b->upTxtLock = text("upTxtLock", o, "可解锁", 16, {0, -33}, {120, 20}, {0.4f, 1, 0.5f, 1});

  auto* tm = panel("timerNode", o, {0, -51}, {90, 16}, {0, 0, 0, 0.5f});
  b->tm_fen = text("tm_fen", tm, "00", 13, {-14, 0}, {26, 16}, {0.5f, 1, 1, 1});
  text("colon", tm, ":", 13, {0, 0}, {8, 16}, {0.5f, 1, 1, 1});
  b->tm_miao = text("tm_miao", tm, "00", 13, {14, 0}, {26, 16}, {0.5f, 1, 1, 1});
  b->timerNode = tm->ref();

  // The buttons and the how-to text show in the information panel's action
  // row while the tile is selected; they belong to the tile.
  const Vec2 row{kInfoAt.x - at.x, kInfoAt.y - 222 - at.y};
  auto* up = button("btnUp", o, "升级", {row.x - 120, row.y}, {104, 50});
  b->btnUp = up->ref();
  b->btnUpTxt = up->getInChildren<eng::Text>(true)->owner()->ref();
  // The higher bound is tested first: ids 11 and up read 生产, 7 to 10 read 建造, and 1 to 6 read 招募.
  auto* b1 = button("btnBuid1", o, id >= 11 ? "生产" : id >= 7 ? "建造" : "招募", {row.x, row.y}, {104, 50},
                    {0.22f, 0.45f, 0.8f, 1});
  b->btnBuid1 = b1->ref();
  b->btnBuid2 = button("btnBuid2", o, "立即完成", {row.x + 120, row.y}, {104, 50}, {0.8f, 0.35f, 0.5f, 1})->ref();
  b->btnDelet = button("btnDelet", o, "取消一个", {row.x + 120, row.y + 56}, {104, 40}, {0.6f, 0.3f, 0.25f, 1})->ref();
  // Shares its line with btnDelet: this text ends 50 right of the row's centre and the button
  // begins at 68, so both can show together.
  b->howLockTxt = text("howLockTxt", o, "", 18, {row.x - 60, row.y + 56}, {220, 30}, {1, 0.75f, 0.5f, 1});

  eng::Ref<CardBean> br = b->ref<CardBean>();
  kit::onTap(o, br, [](CardBean& c) { c.onClickDown(); });
  kit::onTap(up, br, [](CardBean& c) { c.clUpCard(); });
  kit::onTap(b1, br, [](CardBean& c) { c.clBuid(); });
  kit::onTap(b->btnBuid2.get(), br, [](CardBean& c) { c.clBuidNow(); });
  kit::onTap(b->btnDelet.get(), br, [](CardBean& c) { c.clDelet(); });
  // All 19 tiles put these in the same places, so they start hidden; with two tiles' sets active
  // they would cover each other.
  for (auto* x : {b->btnUp.get(), b1, b->btnBuid2.get(), b->btnDelet.get(), b->howLockTxt.get()}) x->setActive(false);
  mgr.lsCardBeans.push_back(br);
}

// A column of label / value rows; returns the value objects.
void statRows(SceneObject* p, std::vector<eng::Ref<SceneObject>>& out, const std::string& prefix, bool speed) {
  static const char* labels[] = {"生命", "攻击", "物防", "魔防", "攻速", "移速", "目标"};
  static const char* incs[] = {"每级生命", "每级攻击", "每级物防", "每级魔防"};
  // Sized first because the slots are written by index: 0 to 6 hold the values, 7 to 10 the gains
  // per level. kStats must be at least 11.
  out.assign(CardMgr::kStats, {});
  float y = 70;
  for (int i = 0; i < 7; ++i) {
    auto* row = eng::makeUI(std::string("row") + std::to_string(i), p, {0, y}, {340, 26});
    const std::string name = prefix + CardMgr::kStatNames[i];
    text("label", row, labels[i], 17, {-120, 0}, {80, 24}, {0.8f, 0.85f, 1, 1});
    out[size_t(i)] = text(name, row, "", 17, {-30, 0}, {120, 24});
    // Only the first four stats have a gain per level; stat 2 has its value in out[2] and its gain
    // in out[9].
    if (i < 4) {
      text("incLabel", row, incs[i], 15, {65, 0}, {80, 24}, {0.7f, 0.75f, 0.85f, 1});
      out[size_t(7 + i)] =
          text(prefix + CardMgr::kStatNames[7 + i], row, "", 16, {135, 0}, {60, 24}, {0.4f, 1, 0.5f, 1});
    }
    // Without speed, row 5 is hidden and y stays at -65, so row 6 moves up into its place instead
    // of standing at -92. The hidden value object still exists, so out[5] is filled either way.
    if (i == 5 && !speed) row->setActive(false);
    else y -= 27;
  }
}

// Fills the manager's fields for the information panel: the heading, one picture per card and
// three alternative detail panels.
void buildInfo(CardMgr& mgr, SceneObject* box) {
  auto* info = panel("info", box, kInfoAt, kInfoSize, {0.17f, 0.2f, 0.3f, 1});
  mgr.cdname = text("cdname", info, "", 26, {-40, 245}, {240, 36}, {1, 0.9f, 0.6f, 1});
  mgr.lvBig = text("lvBig", info, "Lv.1", 22, {120, 245}, {100, 36}, {0.5f, 1, 0.6f, 1});
  auto* models = eng::makeUI("models", info, {0, 150}, {100, 100});
  mgr.upEffObj = eng::makeUI("upEffObj", info, {0, 150}, {10, 10})->ref();
  // The pictures lie on top of each other, so all start hidden. They are added in id order: card
  // id has index id - 1, as in lsCardBeans.
  for (int id = 1; id <= 19; ++id) {
    auto* m = panel("model" + std::to_string(id), models, {0, 0}, {96, 96}, {0.9f, 0.85f, 0.75f, 1},
                    CommonSet::getCdYesLg(id));
    m->setActive(false);
    mgr.lsCardModels.push_back(m->ref());
  }
  // The three detail panels share one rectangle, which is why all are switched off at the end;
  // whichever is shown has the space to itself.
  auto kindPanel = [&](const char* name) { return eng::makeUI(name, info, {0, -30}, {360, 260}); };

  auto* bing = kindPanel("insBing");
  statRows(bing, mgr.insB, "insB_", true);
  auto* bl = panel("insB_atkLogo", bing, {-150, -128}, {26, 26}, {1, 0.6f, 0.3f, 1});
  text("atkName", bl, "物理伤害", 17, {70, 0}, {110, 24});
  mgr.insB_atkLogo = bl->ref();
  mgr.insBing = bing->ref();

  auto* ta = kindPanel("insTa");
  statRows(ta, mgr.insT, "insT_", false);
  auto* tl = panel("insT_atkLogo", ta, {-150, -128}, {26, 26}, {1, 0.6f, 0.3f, 1});
  text("atkName", tl, "物理伤害", 17, {70, 0}, {110, 24});
  mgr.insT_atkLogo = tl->ref();
  mgr.insTa = ta->ref();

  auto* sk = kindPanel("insSkill");
  text("dmgLabel", sk, "伤害", 18, {-120, 70}, {80, 26}, {0.8f, 0.85f, 1, 1});
  mgr.insSk_damage = text("insSk_damage", sk, "200", 18, {-40, 70}, {80, 26});
  mgr.insSk_per = text("insSk_per", sk, "*1", 18, {40, 70}, {80, 26}, {0.4f, 1, 0.5f, 1});
  mgr.insSk_atkLogo = panel("insSk_atkLogo", sk, {120, 70}, {26, 26}, {0.6f, 0.4f, 1, 1},
                            GameData::uiPos_ins_IMG_mg)->ref();
  mgr.insSk_info = text("insSk_info", sk, "", 17, {0, 0}, {330, 90});
  mgr.insSk_infoUp = text("insSk_infoUp", sk, "", 16, {0, -70}, {330, 26}, {0.4f, 1, 0.5f, 1});
  mgr.insSkill = sk->ref();
  bing->setActive(false), ta->setActive(false), sk->setActive(false);
}

// A dialog holds the screen: its veil over the whole box swallows the taps
// meant for the tiles behind it; the card and its controls are the veil's children.
SceneObject* dialog(SceneObject* box, const std::string& name, const std::string& title, Vec2 size) {
  auto* d = panel(name, box, {0, 0}, box->size, {0, 0, 0, 0.5f});
  // panel() turns raycastTarget off, so the veil and the card each have to turn it on again to
  // catch taps.
  d->get<eng::Image>()->raycastTarget = true;
  panel("card", d, {0, 0}, size, {0.1f, 0.12f, 0.2f, 0.98f})->get<eng::Image>()->raycastTarget = true;
  // Placed from the veil's centre, which is also the card's: a card 300 high has its title at 150
  // - 36 = 114, always 36 below the top edge.
  text("title", d, title, 28, {0, size.y / 2 - 36}, {size.x - 40, 40}, {1, 0.9f, 0.6f, 1});
  d->setActive(false);
  return d;
}

// Builds the quantity dialog, the finish-now dialog and the hints, all hidden. They are made after
// the tiles so that they draw over them.
void buildDialogs(CardMgr& mgr, SceneObject* box) {
  eng::Ref<CardMgr> r = mgr.ref<CardMgr>();
  auto* cfm = dialog(box, "buidCfm", "生产数量", {460, 300});
  // Made with panel() because button() takes no sprite; the tap target and the Button are
  // therefore added by hand, here and for btnPlus.
  auto* minus = panel("btnDele", cfm, {-110, 30}, {60, 60}, kGrey, GameData::posJianHui);
  minus->get<eng::Image>()->raycastTarget = true, minus->add<eng::Button>();
  text("sign", minus, "－", 30, {0, 0}, {60, 60});
  auto* plus = panel("btnPlus", cfm, {110, 30}, {60, 60}, kGrey, GameData::posAdd);
  plus->get<eng::Image>()->raycastTarget = true, plus->add<eng::Button>();
  text("sign", plus, "＋", 30, {0, 0}, {60, 60});
  mgr.texNum = text("texNum", cfm, "1", 30, {0, 30}, {120, 40});
  panel("goldIcon", cfm, {-40, -30}, {28, 28}, {1, 0.8f, 0.2f, 1}, GameData::uiPos_coin_gold);
  mgr.texGold = text("texGold", cfm, "0", 24, {30, -30}, {120, 32}, {1, 0.85f, 0.3f, 1});
  auto* ok = button("btnCfm", cfm, "确定", {-80, -100}, {130, 52}, {0.25f, 0.68f, 0.3f, 1});
  auto* no = button("btnNo", cfm, "取消", {80, -100}, {130, 52}, {0.75f, 0.25f, 0.2f, 1});
  kit::onTap(minus, r, [](CardMgr& c) { c.clBtnDele(); });
  kit::onTap(plus, r, [](CardMgr& c) { c.clBtnPlus(); });
  kit::onTap(ok, r, [](CardMgr& c) { c.btnCfmBuid(); });
  kit::onTap(no, r, [](CardMgr& c) { c.clCfmNo(); });
  mgr.btnPlus = plus->ref(), mgr.btnDele = minus->ref(), mgr.buidCfm = cfm->ref();

  auto* now = dialog(box, "buidNow", "立即完成", {460, 280});
  text("ask", now, "花费钻石立即完成全部生产？", 20, {0, 40}, {420, 30});
  panel("zuanIcon", now, {-40, -10}, {28, 28}, {0.95f, 0.3f, 0.35f, 1}, GameData::uiPos_coin_zuan);
  mgr.zuanTex = text("zuanTex", now, "0", 24, {30, -10}, {120, 32}, {1, 0.6f, 0.6f, 1});
  auto* yes = button("btnYes", now, "确定", {-80, -90}, {130, 52}, {0.25f, 0.68f, 0.3f, 1});
  auto* no2 = button("btnNo", now, "取消", {80, -90}, {130, 52}, {0.75f, 0.25f, 0.2f, 1});
  kit::onTap(yes, r, [](CardMgr& c) { c.clBuidYes(); });
  kit::onTap(no2, r, [](CardMgr& c) { c.clbuidNo(); });
  mgr.buidNow = now->ref();

  // Makes a hidden message and returns its ref. Both hints use the same place, so they are meant
  // to be seen one at a time.
  auto hint = [&](const char* name, const char* s) {
    auto* h = panel(name, box, {0, 60}, {220, 44}, {0, 0, 0, 0.7f});
    text("Text", h, s, 22, {0, 0}, {220, 40}, {1, 0.5f, 0.4f, 1});
    h->setActive(false);
    return h->ref();
  };
  mgr.buzu_gold = hint("buzu_gold", "金币不足");
  mgr.buzu_zuan = hint("buzu_zuan", "钻石不足");
  // Lies over the middle button of the action row, (360, -247) in the box, and reaches 8 past it
  // at the sides and 5 above and below. It takes no taps itself, so the button beneath stays
  // usable.
  mgr.showNe4 = panel("showNe4", box, {kInfoAt.x, kInfoAt.y - 222}, {120, 60}, {1, 0.9f, 0.3f, 0.35f})->ref();
  mgr.showNe4->setActive(false);
}
}  // namespace

void buildCards(Menu& m) {
  SceneObject* root = m.ui->kapai.get();
  // The kapai frame has to exist before this runs; without it no card screen is built. Its child
  // "box", made by frame(), is the parent of everything below.
  if (!root) return;
  auto* box = root->find("box");
  auto* mgr = root->add<CardMgr>();
  buildInfo(*mgr, box);  // first: the tiles' buttons draw over it
  // The grid stays at the box's centre so that tile positions are also box positions. buildTile()
  // relies on this to place its buttons in the information panel; moving the grid would shift them
  // out of it.
  auto* grid = eng::makeUI("cards", box, {0, 0}, {10, 10});
  for (int id = 1; id <= 19; ++id) buildTile(*mgr, grid, id);
  buildDialogs(*mgr, box);
}

}  // namespace scenes::menu
