// The pre-battle panel's card slots (the saved hand) and the card pool.
#include <string>

#include "data/CommonSet.h"
#include "data/GameData.h"
#include "scenes/menu_scene_war_kit.h"

namespace scenes::menu::war {
using eng::SceneObject;
using eng::Vec2;

// Builds eight slots in two rows of four and records them in WarConfig in slot order. Tap handlers
// get the slot number counted from 1, while lsCardWton counts from 0.
void buildCardSlots(WarConfig& w, WRef wr, SceneObject* box) {
  auto* sel = eng::makeUI("selCard", box, {230, -100}, {600, 200});
  w.selCard = sel->ref();
  text("lblCard", sel, "出战卡牌", 20, {-200, 95}, {200, 30}, kGold);
  for (int i = 0; i < 8; ++i) {
    // For i = 5 the column is 1 and the row is the second, giving x = -225 + 150 = -75 and y =
    // -60.
    const Vec2 p{-225 + float(i % 4) * 150, i < 4 ? 30.0f : -60.0f};
    auto* c = button("card" + std::to_string(i + 1), sel, "", p, {72, 72}, {1, 1, 1, 1});
    c->get<eng::Image>()->sprite = GameData::logoPosAdd;
    const int slot = i + 1;
    onTap(c, wr, [slot](WarConfig& cfg) { cfg.cl_pos_Card(slot); });
    w.lsCardWton.push_back(c->ref());
    // The first slot has no lock, so lsLockCardImg is one entry shorter than lsCardWton: its index
    // 0 belongs to slot 2, and index j to slot j + 2.
    if (i > 0) {
      auto* l = lockMark("lockCard" + std::to_string(i + 1), sel, {72, 72}, "未解锁");
      l->localPosition = {p.x, p.y, 0};
      // A lock mark is a bare panel that blocks taps, so it needs a button of its own before a tap
      // on it can reach clLockCard.
      l->add<eng::Button>();
      onTap(l, wr, [slot](WarConfig& cfg) { cfg.clLockCard(slot); });
      w.lsLockCardImg.push_back(l->ref());
    }
  }
}

void buildCardPool(WarConfig& w, WRef wr, SceneObject* root) {
  auto* pool = cover("showBing", root, {1040, 520});
  w.showBing = pool->ref();
  auto* box = pool->find("box");
  text("title", box, "选择出战卡牌", 26, {0, 220}, {400, 40}, kGold);
  for (int id = 1; id <= 19; ++id) {
    // Card ids start at 1, but the grid and both lists start at 0, so card 19 has k = 18: column
    // 4, row 2, at x = 140, y = -190. Its level text and lock are found at index 18.
    const int k = id - 1;
    const Vec2 p{-420 + float(k % 7) * 140, 110 - float(k / 7) * 150};
    auto* b = button("pool" + std::to_string(id), box, "", p, {96, 96}, {1, 1, 1, 1});
    b->get<eng::Image>()->sprite = CommonSet::getCardLogo(id);
    onTap(b, wr, [id](WarConfig& c) { c.cl_poolCard(id); });
    w.lsCardShowLv.push_back(text("lv", b, "Lv.1", 16, {0, -62}, {110, 24}));
    w.lsCardShowLock.push_back(lockMark("lock", b, {96, 96}, "未解锁")->ref());
  }
  on(button("btnClose", box, "关闭", {450, 220}, {100, 46}, {0.75f, 0.25f, 0.2f, 1}), wr, &WarConfig::chaCardPanel);
}

// The card-slot dialog: what the slot costs, and that it opens with the next card.
void buildSlotDialog(WarConfig& w, WRef wr, SceneObject* root) {
  auto* d = cover("sureUnlock", root, {560, 320});
  auto* box = d->find("box");
  w.txtSlot = text("txtSlot", box, "开启卡槽", 28, {0, 110}, {500, 40}, kGold);
  panel("zuan", box, {-40, 45}, {44, 44}, {1, 1, 1, 1}, GameData::uiPos_coin_zuan);
  w.txtZuan = text("txtZuan", box, "200", 28, {30, 45}, {100, 40});
  text("note", box, "解锁新卡牌后卡槽自动开启\n暂不支持用钻石购买", 20, {0, -25}, {500, 64}, {1, 1, 1, 0.8f});
  on(button("btnYes", box, "确定", {-110, -110}, {160, 56}), wr, &WarConfig::clSureYes);
  on(button("btnNo", box, "取消", {110, -110}, {160, 56}, {0.75f, 0.25f, 0.2f, 1}), wr, &WarConfig::clSureNo);
  w.sureUnlock = d->ref();
}

// The caller picks which WarConfig method the button runs. The hint comes back hidden, because
// cover switches it off, and the caller must store its reference to show it later.
SceneObject* hint(const std::string& name, SceneObject* root, const std::string& say, WRef wr,
                  void (WarConfig::*close)()) {
  auto* tip = cover(name, root, {560, 260});
  makeText("txt", tip->find("box"), say, 24, {0, 40}, {520, 80});
  on(button("btnOk", tip->find("box"), "知道了", {0, -70}, {160, 56}), wr, close);
  return tip;
}

}  // namespace scenes::menu::war
