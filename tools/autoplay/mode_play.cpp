#include "mode_play.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "battle/crystal/ShuijingManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/hud/UIManager.h"
#include "cards/BuidUIMgr.h"
#include "cards/CardMager.h"
#include "cards/Card_Drag2.h"
#include "cards/buidDrag.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "enemies/GuaiBase.h"
#include "engine/camera.h"
#include "engine/physics.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "heroes/base/HeroBase.h"
#include "menu/card_rules.h"
#include "menu/round_rules.h"

namespace autoplay {
namespace {
using RM = GameData::RoundMod;
using CT = GameData::CardType;
constexpr int kWaitSteps = 50;       // a tap shows its effect within a second or is refused
constexpr float kEmergency = 3.5f;   // a monster this close to the crystal: spend what helps
constexpr float kMargin = 0.3f;      // kept from the field's edges and the placement line
constexpr float kFront = 11.5f;      // soldiers stand at most this far right of the crystal

eng::World& w() { return eng::world(); }
SingtonData& sd() { return SingtonData::getInstance(); }
bool trace() { return getenv("CG_AUTOPLAY_TRACE") != nullptr; }
float now() { return float(w().time().frameCount) * eng::Time::kStep; }

bool tapUi(const std::string& path) {
  eng::SceneObject* o = w().find(path);
  if (!o || !o->activeInHierarchy()) return false;
  const eng::Vec2 at = o->screenRect().center();
  w().input().queueTap({at.x, at.y});
  return true;
}

bool screenOf(Vector3 p, eng::Vec2& out) {
  eng::Camera* cam = w().mainCamera();
  if (!cam) return false;
  const eng::Vec3 s = cam->worldToScreenPoint({p.x, p.y, p.z});
  out = {s.x, s.y};
  return true;
}

bool tapAt(Vector3 p) {
  eng::Vec2 s;
  if (!screenOf(p, s)) return false;
  w().input().queueTap(s);
  return true;
}

// A field point a tap reaches: inside the battle rectangle, not under the HUD.
bool reachable(Vector3 p) {
  eng::Vec2 s;
  return CommonSet::inScene(p) && screenOf(p, s) && !eng::uiPick(s);
}

// The bar's floor test: the tap must land on the floor, not on a unit.
bool onFloor(Vector3 p) {
  eng::SceneObject* hit = eng::raycastPoint({p.x, p.y});
  return hit && hit->tag == "diban";
}

Vector3 clampToField(Vector3 p, float maxX) {
  const auto& r = sd().warRect;
  p.x = std::clamp(p.x, r.x1 + kMargin, std::min(r.x2 - kMargin, maxX));
  p.y = std::clamp(p.y, r.y1 + kMargin, r.y2 - kMargin);
  p.z = 0;
  return p;
}

Vector3 home() {
  ShuijingManager* sj = battle::crystal();
  return sj ? sj->owner()->position() : Vector3{};
}

float dist(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The monsters a card can reach: alive, above ground, on the field.
std::vector<Vector3> targets() {
  std::vector<Vector3> out;
  if (SpawnManager* sp = battle::spawnMgr())
    for (auto& g : sp->guaiStructList)
      if (eng::SceneObject* o = g.obj.get()) {
        GuaiBase* gb = o->get<GuaiBase>();
        if (!gb || !gb->alive() || gb->ifDown) continue;
        const Vector3 p = o->position();
        if (CommonSet::inScene(p)) out.push_back(p);
      }
  return out;
}

struct Group {
  Vector3 centre{};
  int n = 0;
};

// The densest spot: the monster with most others within `r`, and their mean.
Group densest(const std::vector<Vector3>& ms, float r) {
  Group best;
  for (const Vector3& m : ms) {
    Vector3 sum{};
    int n = 0;
    for (const Vector3& o : ms)
      if (dist(m, o) < r) sum = sum + o, ++n;
    if (n > best.n) best = {Vector3{sum.x / float(n), sum.y / float(n), 0}, n};
  }
  return best;
}

// The monster nearest the crystal.
bool leader(const std::vector<Vector3>& ms, Vector3& out) {
  const Vector3 h = home();
  float bestD = 1e9f;
  for (const Vector3& m : ms)
    if (const float d = dist(m, h); d < bestD) bestD = d, out = m;
  return bestD < 1e9f;
}

Vector3 toward(Vector3 from, Vector3 to, float by) {
  const float dx = to.x - from.x, dy = to.y - from.y, len = std::max(0.01f, std::hypot(dx, dy));
  const float k = std::min(by, len) / len;
  return {from.x + dx * k, from.y + dy * k, 0};
}

bool isSoldier(GameData::HeroType t) { return int(t) >= 15 && int(t) <= 20; }

// A unit whose life is below `share` of its most: the heal's point.
bool hurtUnit(float share, Vector3& at) {
  SpawnManager* sp = battle::spawnMgr();
  if (!sp) return false;
  float worst = share;
  bool found = false;
  for (auto& h : sp->heroListOnline)
    if (eng::SceneObject* o = h.obj.get())
      if (HeroBase* hb = o->get<HeroBase>(); hb && !hb->dead && hb->_life_now > 0 && hb->_life_begin > 0) {
        const float s = float(hb->_life_now / hb->_life_begin);
        if (s < worst) worst = s, at = o->position(), found = true;
      }
  return found;
}

BuidUIMgr* bar() {
  eng::SceneObject* o = w().find("Canvas/panalCard5");
  return o && o->activeInHierarchy() ? o->get<BuidUIMgr>() : nullptr;
}

CardMager* row() {
  eng::SceneObject* o = w().find("Canvas/panalCard6");
  return o && o->activeInHierarchy() ? o->get<CardMager>() : nullptr;
}

buidDrag* barButton(int n) {
  BuidUIMgr* m = bar();
  if (!m || n < 1 || size_t(n) > m->lsBdBtnOn.size()) return nullptr;
  eng::SceneObject* o = m->lsBdBtnOn[size_t(n - 1)].get();
  return o ? o->get<buidDrag>() : nullptr;
}

Card_Drag2* rowSlot(int which) {
  CardMager* m = row();
  return m && which >= 1 && which <= 6 ? m->card_drag[size_t(which - 1)].get() : nullptr;
}
}  // namespace

RM modeOf(const BattleCase& c) { return c.basicRules ? RM::basic : menu::roundMode(c.scene, c.round); }

// The first defence-line round follows the card screen's tutorial, which makes
// nine sword soldiers and two thunder storms and puts them into the two open
// slots. Before a later one a player fills both cards up to the card screen's
// limit (a few hundred gold between rounds); the other slots cost diamonds.
std::vector<BuildStock> defaultLoadout(int scene, int round) {
  if (scene == 1 && round == 4) return {{1, 9}, {12, 2}};
  return {{1, cardrules::production(1).limit}, {12, cardrules::production(12).limit}};
}

void stockSave(const BattleCase& c, SingtonData& d) {
  if (modeOf(c) != RM::fangxian) return;
  const std::vector<BuildStock> load = c.buildings.empty() ? defaultLoadout(c.scene, c.round) : c.buildings;
  for (const BuildStock& b : load) {
    SavedCardMsg& m = d.sCardObj(b.id);
    m.yesBuid = b.units;
    m.lv = std::max(m.lv, 1);  // a card in stock has been unlocked
    if (std::find(d.mysaveData.lsUnlockCard.begin(), d.mysaveData.lsUnlockCard.end(), b.id) ==
        d.mysaveData.lsUnlockCard.end())
      d.mysaveData.lsUnlockCard.push_back(b.id);
  }
  // The in-battle deployment prompt belongs to the first defence-line round.
  if (!c.freshSave && !(c.scene == 1 && c.round == 4)) d.mysaveData.ifTchNe6 = false;
}

void handLoadout(const BattleCase& c, SingtonData& d) {
  if (d.roundMod != RM::fangxian) return;
  const std::vector<BuildStock> load = c.buildings.empty() ? defaultLoadout(c.scene, c.round) : c.buildings;
  d.lsBdCfg.clear();
  for (const BuildStock& b : load)
    if (d.sCardObj(b.id).yesBuid > 0 && d.lsBdCfg.size() < 5) d.lsBdCfg.push_back(b.id);
}

int ModePlayer::soldiersOnField() const {
  int n = 0;
  if (SpawnManager* sp = battle::spawnMgr())
    for (auto& h : sp->heroListOnline)
      if (isSoldier(h.heroType) && h.obj.get()) ++n;
  return n;
}

void ModePlayer::fail() {
  ++out_.refused;
  if (trace()) fprintf(stderr, "t=%.1f %s card %d refused\n", now(), button_ > 0 ? "play" : "?", cardId_);
  expect_ = Expect::none;
}

bool ModePlayer::confirm() {
  if (expect_ == Expect::none) return true;
  bool done = false;
  // A placed soldier card counts once its soldiers stand on the field; anything else at once.
  auto placed = [this](int& count) {
    if (CommonSet::cardType(cardId_) == CT::bing) {
      expect_ = Expect::soldiers;
      waitSteps_ = 0;
      return false;
    }
    ++count;
    return true;
  };
  switch (expect_) {
    case Expect::barUp:
      if (buidDrag* b = barButton(button_); b && b->ifSel) {
        expect_ = Expect::none;
        if (!tapAt(at_)) return fail(), true;
        expect_ = Expect::barPlaced;
        waitSteps_ = 0;
        return false;
      }
      break;
    case Expect::barPlaced:
      if (buidDrag* b = barButton(button_); b && b->stock() < stockBefore_) {
        if (!placed(out_.builds)) return false;
        done = true;
      }
      break;
    case Expect::barRest:
      if (buidDrag* b = barButton(button_); !b || !b->ifSel) done = true;
      break;
    case Expect::rowUp:
      if (CardMager* m = row(); m && m->ifClickCard) {
        Card_Drag2* d = rowSlot(button_);
        if (!d || m->Sel_rank != d->rank) break;
        expect_ = Expect::none;
        if (!tapAt(at_)) return fail(), true;
        expect_ = Expect::rowPlaced;
        waitSteps_ = 0;
        return false;
      }
      break;
    case Expect::rowPlaced:
      // A placed card is sent to the back of the row to wait.
      if (Card_Drag2* d = rowSlot(button_); d && d->step != 2) {
        if (!placed(out_.cardPlays)) return false;
        done = true;
      }
      break;
    case Expect::soldiers:
      if (soldiersOnField() > soldiersBefore_) {
        (sd().roundMod == RM::kapai ? out_.cardPlays : out_.builds) += 1;
        done = true;
      }
      break;
    case Expect::none: break;
  }
  if (done) {
    expect_ = Expect::none;
    return true;
  }
  if (++waitSteps_ > kWaitSteps) {
    fail();
    return true;
  }
  return false;
}

bool ModePlayer::soldierSpot(int id, float line, Vector3& at) {
  const std::vector<Vector3> ms = targets();
  const Vector3 h = home();
  const bool ranged = id == 3 || id == 4;
  Vector3 lead;
  Vector3 spot;
  if (leader(ms, lead)) {
    // In the way of the monster nearest the crystal; shooters stay further back.
    spot = toward(lead, h, ranged ? 4.0f : 1.5f);
    // Not out at the monsters' entry: mid-field, where the heroes fight too.
    spot.x = std::min(spot.x, h.x + kFront);
  } else {
    if (sd().roundMod != RM::kapai) return false;  // the bar's stock waits for monsters
    spot = {h.x + (ranged ? 3.0f : 5.5f), h.y, 0};  // a guard post in front of the crystal
  }
  // Soldiers placed one after another stand a little apart.
  static const float kSpread[] = {0, 1.2f, -1.2f, 0.6f, -0.6f, 1.8f, -1.8f};
  spot.y += kSpread[placed_ % 7];
  for (int tryN = 0; tryN < 8; ++tryN) {
    Vector3 p = clampToField(spot, line - kMargin);
    p.y += float((tryN + 1) / 2) * 0.5f * (tryN % 2 ? 1.0f : -1.0f);
    p = clampToField(p, line - kMargin);
    if (!reachable(p)) continue;
    if (sd().roundMod == RM::fangxian && !onFloor(p)) continue;
    at = p;
    return true;
  }
  return false;
}

bool ModePlayer::aim(int id, bool spare, float soldierLine, Vector3& at) {
  const CT kind = CommonSet::cardType(id);
  if (kind == CT::bing) return soldierSpot(id, soldierLine, at);
  const std::vector<Vector3> ms = targets();
  const Vector3 h = home();
  Vector3 lead;
  const bool haveLead = leader(ms, lead);
  const bool emergency = haveLead && dist(lead, h) < kEmergency;
  // The bar's tap must find the floor: try a little around the point.
  auto ok = [&](Vector3 p) {
    static const float kNudge[][2] = {{0, 0}, {0, 0.6f}, {0, -0.6f}, {-0.6f, 0}, {0.6f, 0}, {-0.6f, 0.6f}, {-0.6f, -0.6f}};
    for (const auto& n : kNudge) {
      const Vector3 q = clampToField({p.x + n[0], p.y + n[1], 0}, 1e9f);
      if (!reachable(q) || (sd().roundMod == RM::fangxian && !onFloor(q))) continue;
      at = q;
      return true;
    }
    return false;
  };
  if (kind == CT::tower) {
    // One card tower stands at a time: a second only replaces it.
    UIManager* ui = battle::ui();
    if (ui && ui->cardTa.get() && !spare) return false;
    return ok({h.x + 2, h.y, 0});
  }
  switch (id) {
    case 11: {  // heal: units within 4 of the ring, for 10 s; one ring at a time
      Vector3 p;
      if (now() - lastHeal_ < 9 && !spare) return false;
      if (!hurtUnit(spare ? 0.9f : 0.6f, p) || !ok(p)) return false;
      lastHeal_ = now();
      return true;
    }
    case 12:
    case 13:
    case 16: {  // thunder (3 around), freeze (2), spikes (2.5 for 10 s)
      const float r = id == 12 ? 3.0f : id == 13 ? 2.0f : 2.5f;
      const Group g = densest(ms, r);
      const int need = emergency ? 1 : spare ? 2 : id == 16 ? 3 : 4;
      if (g.n < need) return false;
      // Spikes stay put: a little ahead of the group, on its way in.
      return ok(id == 16 ? toward(g.centre, h, 0.8f) : g.centre);
    }
    case 14: {  // the log rolls right and hits what stands within 2 of its line
      int bestN = 0;
      Vector3 best{};
      for (const Vector3& m : ms) {
        int n = 0;
        float minX = m.x;
        for (const Vector3& o : ms)
          if (std::fabs(o.y - m.y) < 1.6f && o.x >= m.x - 0.5f) ++n, minX = std::min(minX, o.x);
        if (n > bestN) bestN = n, best = {minX - 0.6f, m.y, 0};
      }
      if (bestN < (emergency ? 1 : spare ? 2 : 3)) return false;
      return ok(best);
    }
    case 18:
    case 19: {  // traps wait in the path, a little ahead of the leading monster
      if (!haveLead) return false;
      const Group g = densest(ms, id == 18 ? 3.0f : 2.0f);
      if (g.n < (spare || emergency ? 1 : 2)) return false;
      return ok(toward(lead, h, 1.2f));
    }
    case 15: {  // the wall stops shots coming from the right
      if (!haveLead || (!spare && dist(lead, h) > 8)) return false;
      return ok(toward(h, lead, 1.5f));
    }
    default:  // no effect worth waiting for: only to free its place
      return spare && ok({h.x + 2, h.y, 0});
  }
}

// Every 5 s of a traced battle: what stands on the field.
static void fieldTrace() {
  static int lastSlot = -1;
  const int slot = int(now() / 5);
  if (!trace() || slot == lastSlot) return;
  lastSlot = slot;
  SpawnManager* sp = battle::spawnMgr();
  if (!sp) return;
  int units = 0;
  double life = 0, most = 0;
  std::string who;  // each unit standing: name, life share and distance from the crystal
  for (auto& h : sp->heroListOnline)
    if (eng::SceneObject* o = h.obj.get())
      if (HeroBase* hb = o->get<HeroBase>(); hb && !hb->dead && hb->_life_now > 0) {
        ++units, life += hb->_life_now, most += hb->_life_begin;
        char buf[96];
        const double share = 100 * hb->_life_now / std::max(1.0, double(hb->_life_begin));
        snprintf(buf, sizeof buf, " %s:%.0f%%@%.1f", o->name.c_str(), share, dist(o->position(), home()));
        who += buf;
      }
  const std::vector<Vector3> ms = targets();
  Vector3 lead;
  const float d = leader(ms, lead) ? dist(lead, home()) : -1;
  fprintf(stderr, "t=%.1f field: %d units at %.0f%% life, %d monsters on the field, nearest %.1f from the crystal;%s\n",
          now(), units, most > 0 ? 100 * life / most : 0.0, int(ms.size()), d, who.c_str());
}

bool ModePlayer::think() {
  fieldTrace();
  if (w().time().timeScale <= 0) return false;  // a prompt holds the battle
  if (sd().roundMod == RM::fangxian) return thinkBar();
  if (sd().roundMod == RM::kapai) return thinkRow();
  return false;
}

// The defence line: the stock lasts the whole battle, so each wave may use its
// share (all of it in the last wave). A monster at the crystal draws on a
// quarter more, not on everything: spent in an early rush, the stock is missing
// when the big last waves come.
bool ModePlayer::thinkBar() {
  BuidUIMgr* m = bar();
  if (!m || sd().mysaveData.ifTchNe6) return false;  // the tutorial drives the bar first
  const int n = int(m->lsBdBtnOn.size());
  if (startStock_.empty())
    for (int i = 1; i <= n; ++i) startStock_.push_back(barButton(i) ? barButton(i)->stock() : 0);
  const int wave = std::max(1, sd().nowWave), all = std::max(1, sd().allWave);
  const std::vector<Vector3> ms = targets();
  Vector3 lead;
  const bool danger = leader(ms, lead) && dist(lead, home()) < kEmergency;
  const bool last = wave >= all;
  SpawnManager* sp = battle::spawnMgr();
  // Nothing more to come: whatever is left in stock is spent on what stands.
  const bool endgame = last && sp && sp->pendingGroups() == 0;
  for (int i = 1; i <= n; ++i) {
    buidDrag* b = barButton(i);
    if (!b || b->stock() <= 0) continue;
    const int start = startStock_[size_t(i - 1)];
    const int used = start - b->stock();
    // The waves grow, the last most: the share rises with the cube of the wave
    // (measured: kept back this far, the stock holds the last waves best).
    const float part = float(wave) / float(all);
    const int share = last ? start : int(float(start) * part * part * part + 0.5f);
    const int reserve = danger ? std::max(1, (start + 2) / 4) : 0;
    if (used >= std::min(start, share + reserve)) continue;
    // A soldier for each monster on the field at most: the rest wait for the
    // groups still to come.
    if (CommonSet::cardType(b->id) == CT::bing && soldiersOnField() > int(ms.size()) && !danger) continue;
    Vector3 at;
    if (!aim(b->id, endgame || danger, BuidUIMgr::kSoldierLine, at)) continue;
    button_ = i;
    cardId_ = b->id;
    at_ = at;
    stockBefore_ = b->stock();
    soldiersBefore_ = soldiersOnField();
    waitSteps_ = 0;
    ++placed_;
    if (trace())
      fprintf(stderr, "t=%.1f wave %d build card %d at (%.1f,%.1f), stock %d\n", now(), wave, cardId_, at.x, at.y,
              stockBefore_);
    if (b->ifSel) {
      if (!tapAt(at)) return false;
      expect_ = Expect::barPlaced;
    } else {
      if (!tapUi("Canvas/panalCard5/buidBtn" + std::to_string(i))) return false;
      expect_ = Expect::barUp;
    }
    return true;
  }
  // A soldier button left raised keeps the heroes from taking move orders.
  for (int i = 1; i <= n; ++i)
    if (buidDrag* b = barButton(i); b && b->ifSel) {
      if (!tapUi("Canvas/panalCard5/buidBtn" + std::to_string(i))) return false;
      button_ = i;
      cardId_ = b->id;
      expect_ = Expect::barRest;
      waitSteps_ = 0;
      return true;
    }
  return false;
}

// The card row costs nothing: play what has a use now, front cards first; with
// the row nearly full hold nothing back, so new cards can come in.
bool ModePlayer::thinkRow() {
  CardMager* m = row();
  if (!m) return false;
  std::vector<Card_Drag2*> ready;
  for (auto& r : m->card_drag)
    if (Card_Drag2* d = r.get(); d && d->step == 2) ready.push_back(d);
  std::sort(ready.begin(), ready.end(), [](Card_Drag2* a, Card_Drag2* b) { return a->rank < b->rank; });
  const bool full = ready.size() >= 5;
  for (size_t k = 0; k < ready.size(); ++k) {
    Card_Drag2* d = ready[k];
    Vector3 at;
    const float line = d->cardID <= 6 ? m->placementLine(d->cardID) : 1e9f;
    if (!aim(d->cardID, full && k == 0, line, at)) continue;
    button_ = d->which;
    cardId_ = d->cardID;
    at_ = at;
    soldiersBefore_ = soldiersOnField();
    waitSteps_ = 0;
    ++placed_;
    if (trace())
      fprintf(stderr, "t=%.1f wave %d row card %d (rank %d) at (%.1f,%.1f)\n", now(), sd().nowWave, cardId_, d->rank,
              at.x, at.y);
    if (!tapUi("Canvas/panalCard6/card_" + std::to_string(d->which))) return false;
    expect_ = Expect::rowUp;
    return true;
  }
  return false;
}

}  // namespace autoplay
