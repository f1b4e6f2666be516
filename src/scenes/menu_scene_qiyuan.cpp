// The blessing screen's content in its frame "Canvas/qiyuan": three wishes,
// the lucky-coin draw with its dialog, and the reward panel.
#include <string>

#include "data/GameData.h"
#include "economy/QiyMgr.h"
#include "economy/qyGood.h"
#include "engine/screen_dim.h"
#include "engine/ui.h"
#include "menu/UISetting.h"
#include "scenes/menu_scene_kit.h"

namespace scenes::menu {
using eng::SceneObject;
using eng::Vec2;

namespace {
const eng::Color kCell{0.2f, 0.24f, 0.34f, 1}, kGold{1, 0.85f, 0.35f, 1}, kDim{1, 1, 1, 0.75f};

using kit::onTap;
using kit::text;
using kit::blueButton;
// Fills the two refs passed in with the digit texts and returns the row that holds them, so the
// caller can keep the row and its digits in separate fields. The colon and the tail are fixed text
// and no ref to them is kept.
SceneObject* clock(const std::string& name, SceneObject* parent, Vec2 pos, eng::Ref<SceneObject>& fen,
                   eng::Ref<SceneObject>& miao) {
  auto* o = eng::makeUI(name, parent, pos, {220, 28});
  fen = text("fen", o, "00", 20, {-48, 0}, {30, 28}, kGold);
  text("colon", o, ":", 20, {-30, 0}, {12, 28}, kGold);
  miao = text("miao", o, "00", 20, {-12, 0}, {30, 28}, kGold);
  text("tail", o, "后可许愿", 16, {48, 0}, {90, 28}, kDim);
  return o;
}

// One wish column. The name becomes the cell's object name, which buildQiyuan later searches for,
// and fn is the QiyMgr method its button calls.
struct WishCol { const char* name; const char* title; const char* info; const char* btn; void (QiyMgr::*fn)(); };

// q and mgr are the same component: q is used now to fill its fields, while mgr is the ref the tap
// handlers hold. The other panel builders here take the same pair.
void prizePanel(SceneObject* box, QiyMgr& q, eng::Ref<QiyMgr> mgr) {
  auto* p = panel("showGet", box, {0, 0}, {1160, 640}, {0.05f, 0.06f, 0.1f, 1});
  // Makes the panel itself take taps, so they don't fall through to the wish buttons it covers.
  p->get<eng::Image>()->raycastTarget = true;
  text("title", p, "恭喜获得", 32, {0, 200}, {400, 44}, kGold);
  // Slots 0-9 on two rows; the patterns of 1 to 5 prizes use 1, 3, 5, 7, 9
  // on the top row and 2, 4, 6, 8 below.
  const Vec2 pos[10] = {{0, -260}, {0, 60}, {-110, -90}, {-200, 60}, {110, -90},
                        {200, 60}, {-330, -90}, {-400, 60}, {330, -90}, {400, 60}};
  // The index ties everything together: slot i stands at pos[i] and goes to lsShow[i], so
  // reordering pos changes where a prize appears. Neighbours are 200 apart on the top row (slots
  // 3, 1, 5 at -200, 0, 200) and 220 apart below.
  for (int i = 0; i < 10; ++i) {
    auto* c = panel("slot" + std::to_string(i), p, pos[i], {110, 110}, {1, 1, 1, 1});
    c->add<qyGood>();
    // No ref to this text is kept, so it can only be reached through the slot by its name.
    text("num", c, "", 20, {0, -70}, {140, 28});
    q.lsShow[size_t(i)] = c->ref();
  }
  onTap(blueButton("btnOk", p, "收下", {0, -230}, {180, 54}), mgr, &QiyMgr::chaShowGet);
  q.showGet = p->ref();
}

// Builds the dialog for choosing how many coins to put in. The amount lives in QiyMgr: the minus
// and plus buttons only call it, and txtLcuk is the text it can write the number to.
void coinDialog(SceneObject* box, QiyMgr& q, eng::Ref<QiyMgr> mgr) {
  auto* p = panel("cirform", box, {0, 0}, {560, 340}, {0.1f, 0.12f, 0.18f, 1});
  p->get<eng::Image>()->raycastTarget = true;
  // At 560x340 the dialog leaves the screen around it in view, so it gets a dimmer. The two
  // 1160x640 panels have none.
  p->add<eng::ScreenDim>()->alpha = 0.55f;
  text("title", p, "幸运币抽奖", 28, {0, 130}, {400, 40}, kGold);
  q.txtLcukShow = text("txtLcukShow", p, "", 18, {0, 85}, {400, 28}, kDim);
  text("hint", p, "投入越多，奖励越丰厚", 16, {0, 55}, {400, 24}, kDim);
  onTap(blueButton("btnDel", p, "－", {-120, 0}, {70, 56}), mgr, &QiyMgr::delNum);
  q.txtLcuk = text("txtLcuk", p, "0", 32, {0, 0}, {120, 50}, kGold);
  onTap(blueButton("btnAdd", p, "＋", {120, 0}, {70, 56}), mgr, &QiyMgr::addNum);
  onTap(blueButton("btnYes", p, "确定", {-90, -110}, {150, 54}), mgr, &QiyMgr::clYesCfm);
  onTap(button("btnNo", p, "取消", {90, -110}, {150, 54}, {0.75f, 0.25f, 0.2f, 1}), mgr, &QiyMgr::chaCirform);
  q.cirform = p->ref();
}
// The help panel: the rules of the wishes and the draw.
void helpPanel(SceneObject* box, QiyMgr& q, eng::Ref<QiyMgr> mgr) {
  auto* p = panel("msgShow", box, {0, 0}, {1160, 640}, {0.04f, 0.05f, 0.09f, 0.9f});
  p->get<eng::Image>()->raycastTarget = true;
  // The card is only a background. The texts and the button are children of the panel, added after
  // the card so that they lie on top of it.
  panel("card", p, {0, 0}, {760, 460}, {0.1f, 0.12f, 0.2f, 0.99f}, "界面/通用界面/奖励弹窗");
  text("title", p, "祈愿说明", 30, {0, 180}, {400, 44}, kGold);
  // These counts, waits and amounts are plain text, repeated in the column infos of buildQiyuan. A
  // change to the rules has to be made in both places.
  static const char* lines[] = {"钻石祈愿：免费获得50钻石，每天36次，每次间隔2分钟",
                                "物品祈愿：免费获得一件随机物品，每天36次，每次间隔2分钟",
                                "高级祈愿：观看视频获得250钻石和一件随机物品，每天5次，间隔4分钟",
                                "幸运币抽奖：投入的幸运币越多，奖励越丰厚",
                                "祈愿次数每天6:00重置"};
  // The bound must match the number of strings in lines. The rows go down by 50 from 110, so the
  // fifth is at -90, which still clears the button at -170.
  for (int i = 0; i < 5; ++i) {
    auto t = text("line" + std::to_string(i + 1), p, lines[i], 19, {0, 110 - float(i) * 50}, {680, 40});
    if (auto* x = t->get<eng::Text>()) x->align = eng::Text::Align::Left;
  }
  onTap(blueButton("btnOk", p, "知道了", {0, -170}, {180, 54}), mgr, &QiyMgr::chaMsg);
  q.msgShow = p->ref();
}
}  // namespace

// Fills the qiyuan frame, which must already exist with a child named "box". With an empty ref it
// returns quietly and no QiyMgr is added. The columns and the coin bar come first and the three
// panels last, so that the panels lie over them.
void buildQiyuan(Menu& m) {
  SceneObject* root = m.ui->qiyuan.get();
  if (!root) return;
  auto* box = root->find("box");
  auto* q = root->add<QiyMgr>();
  eng::Ref<QiyMgr> mgr = q->ref<QiyMgr>();
  const WishCol cols[3] = {{"zuan", "钻石祈愿", "免费获得50钻石\n每天36次，间隔2分钟", "许愿", &QiyMgr::clZuan},
                           {"wu", "物品祈愿", "免费获得随机物品\n每天36次，间隔2分钟", "许愿", &QiyMgr::clWu},
                           {"gao", "高级祈愿", "看视频得250钻石\n和一件随机物品\n每天5次，间隔4分钟", "看视频许愿", &QiyMgr::clGao}};
  // These five arrays run parallel to cols: entry i of each is the QiyMgr field that column i
  // fills. The third column uses the Ad fields for its clock. A new or moved column needs the same
  // change in all of them and in kIcons.
  eng::Ref<SceneObject>* btns[3] = {&q->btnZuan, &q->btnWu, &q->btnGao};
  eng::Ref<SceneObject>* tms[3] = {&q->tmObj1, &q->tmObj2, &q->tmObjAd};
  eng::Ref<SceneObject>* fens[3] = {&q->tmfenZuan, &q->tmfenWu, &q->fenAd};
  eng::Ref<SceneObject>* miaos[3] = {&q->tmmiaoZuan, &q->tmmiaoWu, &q->miaoAd};
  eng::Ref<SceneObject>* lefts[3] = {&q->txtZuanLeft, &q->txtWuLeft, &q->txtGaoLeft};
  for (int i = 0; i < 3; ++i) {
    const WishCol& c = cols[i];
    // The centres are -380, 0 and 380. With cells 340 wide, that leaves a gap of 40 between
    // columns.
    auto* o = panel(c.name, box, {-380 + 380.0f * i, 60}, {340, 360}, kCell);
    text("title", o, c.title, 26, {0, 150}, {300, 36}, kGold);
    // What each wish gives: diamonds, an item (the shop's chests), or both
    // (the golden chest); a gold coin here read as a gold prize.
    static const char* const kIcons[3] = {"", "UI/shop/boxVedio", "UI/shop/boxShen"};
    // The diamond icon's path comes from GameData, so kIcons[0] is never read and only keeps the
    // indexes in step.
    if (i == 0)
      panel("icon", o, {0, 75}, {90, 90}, {1, 1, 1, 1}, GameData::uiPos_coin_zuan);
    else
      panel("icon", o, {0, 75}, {96, 80}, {1, 1, 1, 1}, kIcons[i]);
    text("info", o, c.info, 17, {0, -10}, {320, 80}, kDim);
    *lefts[i] = text("left", o, "", 16, {0, -62}, {300, 24}, kDim);
    auto* b = blueButton("btn", o, c.btn, {0, -110}, {200, 54});
    *btns[i] = b->ref();
    onTap(b, mgr, c.fn);
    *tms[i] = clock("tm", o, {0, -155}, *fens[i], *miaos[i])->ref();
  }
  // An extra text beside the third column's title, apart from its "left" text. It must come after
  // the loop, because the cell is found by the name given there.
  q->txtGao = text("txtGao", box->find("gao"), "", 16, {130, 150}, {40, 24}, kDim);
  auto* luck = panel("luck", box, {0, -220}, {1100, 90}, kCell);
  q->txtLuck = text("txtLuck", luck, "幸运币：0", 22, {-380, 0}, {260, 34}, kGold);
  text("info", luck, "投入幸运币抽取金币、钻石或装备", 18, {0, 0}, {420, 30}, kDim);
  onTap(blueButton("btnToubi", luck, "投币抽奖", {400, 0}, {200, 54}), mgr, &QiyMgr::clToubi);
  onTap(button("btnMsg", box, "?", {120, 270}, {44, 44}, {0.25f, 0.5f, 0.85f, 1}), mgr, &QiyMgr::clMsg);
  prizePanel(box, *q, mgr);
  coinDialog(box, *q, mgr);
  helpPanel(box, *q, mgr);
}

}  // namespace scenes::menu
