#include "auto_player.h"

#include "mode_play.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "battle/crystal/ShuijingManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/director/battle_names.h"
#include "battle/director/battle_start.h"
#include "battle/hud/UIManager.h"
#include "cards/card_rules.h"
#include "cards/sanOneMgr.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "enemies/GuaiBase.h"
#include "engine/camera.h"
#include "engine/clip.h"
#include "engine/world.h"
#include "heroes/base/HeroBase.h"
#include "platform/files.h"
#include "platform/json_io.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "scenes/scenes.h"

namespace autoplay {
namespace {
using HT = GameData::HeroType;
constexpr int kThinkSteps = 10;         // the player looks every 0.2 s
constexpr float kStallSeconds = 60;     // no kill, no life lost and nobody worn down for this long
constexpr float kGroupRange = 3.0f;     // a main skill is worth it on monsters this close
constexpr int kGroupSize = 3;
constexpr float kGuardRange = 5.0f;     // the lead hero leaves the crystal only when nothing is this close
constexpr float kDoorRange = 4.0f;      // a monster this close to the crystal is worth a card at once
constexpr float kBurrowWatch = 7.0f;    // an underground burrower this close to the crystal draws a soldier
constexpr float kBurrowGuard = 8.0f;    // ... and this close, a hero into its way

// What the player waits to see after a tap, and how long it may take.
enum class Expect { none, menuOpen, summon, turret, upgrade, skill, call, selected, moving, prompt, offer, cardUp, cardPlaced };

// What a new player taps to get through the tutorial prompts, the ring of a
// panel before the panel itself (paths under "Canvas/").
const char* const kPrompts[] = {
    "showTchNe1",      "showTchNe2/btnSure", "teach2/quan",   "teachSk/quan",   "teach1/quan",
    "teach1/bg",       "teach5",             "teach8/tourange", "teach8/quan",  "teach6/quan",
    "teach12/quan2",   "teach12/quan",       "teach12/bg",    "teach4/quan",    "teach10",
    "showTchNe61/quan", "tchNe6_2/noSee",    "tchNe63/quan"};

bool knownPrompt(const std::string& path) {
  for (const char* name : kPrompts)
    if (path == std::string("Canvas/") + name) return true;
  return false;
}

class AutoPlayer {
 public:
  AutoPlayer(const BattleCase& c, BattleOutcome& out) : c_(c), out_(out) {}
  void run();

 private:
  eng::World& w() { return eng::world(); }
  SingtonData& sd() { return SingtonData::getInstance(); }
  bool tap(const std::string& path);
  void think();
  bool confirm();
  bool trySummon();
  bool tryTurret();
  bool tryUpgrade();
  bool trySkill();
  bool tryCall();
  bool tryMove();
  bool tryGuard();
  bool order(HeroBase* hb, Vector3 to);
  eng::SceneObject* burrowerNear(float range) const;
  bool tryPrompt();
  bool tryOffer();
  bool tryCard();
  const sanOneMgr* offer();
  bool tapWorld(Vector3 at);
  int monstersNear(Vector3 at, float range) const;
  HeroBase* heroOf(HT kind) const;
  void noteProgress();
  bool wornDown();

  const BattleCase& c_;
  BattleOutcome& out_;
  ModePlayer mode_{c_, out_};  // the defence line and the card row
  Expect expect_ = Expect::none;
  std::string next_;       // the entry to tap once its menu is open
  Expect nextExpect_ = Expect::none;
  int expectGold_ = 0, expectLevel_ = 0, expectEnergy_ = 0, expectWave_ = 0, expectUnits_ = 0;
  int waitSteps_ = 0;
  float lastProgress_ = 0;
  int lastDead_ = -1, lastWave_ = 0, lastLives_ = 0;
  int turretBuilt_ = 0;
  eng::Ref<eng::SceneObject> mover_;  // the hero being given a move order
  Vector3 moveTo_{};
  Vector3 cardAt_{};
  int cardSlot_ = 0;
  std::set<std::string> stuckPrompts_;  // prompts a tap did not close
  std::map<int, double> lowestLife_;    // by monster or hero instance id: the lowest life seen
  bool cardFree_ = false;
  float lastMove_ = -100;
  float lastGuard_ = -100;
  bool guardOrder_ = false;  // the move under way puts a hero in a burrower's way
};

bool AutoPlayer::tapWorld(Vector3 at) {
  eng::Camera* cam = w().mainCamera();
  if (!cam) return false;
  eng::Vec3 p = cam->worldToScreenPoint({at.x, at.y, at.z});
  w().input().queueTap({p.x, p.y});
  return true;
}

bool AutoPlayer::tap(const std::string& path) {
  eng::SceneObject* target = w().find(path);
  if (!target || !target->activeInHierarchy()) return false;
  eng::Camera* cam = target->isUI() ? nullptr : w().mainCamera();
  eng::Vec3 at = cam ? cam->worldToScreenPoint(target->position()) : eng::Vec3(target->screenRect().center());
  w().input().queueTap({at.x, at.y});
  return true;
}

HeroBase* AutoPlayer::heroOf(HT kind) const {
  SpawnManager* sp = battle::spawnMgr();
  if (!sp) return nullptr;
  for (auto& h : sp->heroListOnline)
    if (h.heroType == kind)
      if (eng::SceneObject* o = h.obj.get())
        if (HeroBase* hb = o->get<HeroBase>(); hb && hb->isOnline && !hb->dead && hb->_life_now > 0) return hb;
  return nullptr;
}

int AutoPlayer::monstersNear(Vector3 at, float range) const {
  SpawnManager* sp = battle::spawnMgr();
  int n = 0;
  if (sp)
    for (auto& g : sp->guaiStructList)
      if (eng::SceneObject* o = g.obj.get()) {
        GuaiBase* gb = o->get<GuaiBase>();
        if (!gb || !gb->alive() || gb->ifDown) continue;
        Vector3 p = o->position();
        if (std::hypot(p.x - at.x, p.y - at.y) < range) ++n;
      }
  return n;
}

// True once the last tap shows its effect; false while waiting. A tap that
// shows nothing within a second is counted as refused.
bool AutoPlayer::confirm() {
  if (!mode_.confirm()) return false;
  if (expect_ == Expect::none) return true;
  ShuijingManager* sj = battle::crystal();
  bool done = false;
  switch (expect_) {
    case Expect::menuOpen:
      if (eng::SceneObject* o = w().find(next_); o && o->activeInHierarchy()) {
        const Expect e = nextExpect_;
        const std::string entry = next_;
        expect_ = Expect::none;
        if (tap(entry)) {
          expect_ = e;
          waitSteps_ = 0;
          return false;
        }
        ++out_.refused;
        return true;
      }
      break;
    case Expect::summon:
    case Expect::turret:
      done = sd().zhaoGold < expectGold_;
      if (done) (expect_ == Expect::summon ? out_.summons : out_.turrets) += 1;
      if (done && expect_ == Expect::turret) ++turretBuilt_;
      break;
    case Expect::upgrade:
      done = sj && sj->cry_lv > expectLevel_;
      if (done) ++out_.upgrades;
      break;
    case Expect::skill:
      done = sd().douNum < expectEnergy_;
      if (done) ++out_.skills;
      break;
    case Expect::call:
      done = sd().nowWave > expectWave_;
      if (done) ++out_.calls;
      break;
    case Expect::selected:
      if (HeroBase* hb = mover_ ? mover_->get<HeroBase>() : nullptr; hb && hb->Selected) {
        expect_ = Expect::none;
        if (tapWorld(moveTo_)) {
          expect_ = Expect::moving;
          waitSteps_ = 0;
          return false;
        }
        return true;
      }
      break;
    case Expect::moving:
      if (HeroBase* hb = mover_ ? mover_->get<HeroBase>() : nullptr)
        done = hb->_state == GameData::QishiState::SeletGo;
      if (done) ++(guardOrder_ ? out_.guards : out_.moves);
      break;
    case Expect::prompt:
      if (eng::SceneObject* o = w().find(next_); !o || !o->activeInHierarchy()) {
        done = true;
        ++out_.prompts;
      }
      break;
    case Expect::offer:
      if (const sanOneMgr* m = offer(); !m || m->state() == sanOneMgr::State::hidden) {
        done = true;
        ++out_.offers;
      }
      break;
    case Expect::cardUp:
      if (UIManager* ui = battle::ui(); ui && ui->Sel_rank == cardSlot_ && ui->ifClickCard) {
        expect_ = Expect::none;
        if (tapWorld(cardAt_)) {
          expect_ = Expect::cardPlaced;
          expectGold_ = sd().zhaoGold;
          cardFree_ = sd().mysaveData.ifFst_zhao;
          waitSteps_ = 0;
          return false;
        }
        return true;
      }
      break;
    case Expect::cardPlaced:
      done = sd().zhaoGold < expectGold_ || (cardFree_ && !sd().mysaveData.ifFst_zhao);
      if (done) ++out_.cards;
      break;
    case Expect::none: break;
  }
  if (done) {
    expect_ = Expect::none;
    return true;
  }
  if (++waitSteps_ > 50) {
    if (expect_ == Expect::selected || expect_ == Expect::moving) {
      ++out_.refusedMoves;  // a tap that landed on a monster or a menu
      expect_ = Expect::none;
      return true;
    }
    // A known prompt may need several taps (typing first, then closing); only
    // a guessed panel that ignores taps is given up.
    if (expect_ == Expect::prompt && !knownPrompt(next_)) stuckPrompts_.insert(next_);
    ++out_.refused;
    expect_ = Expect::none;
    return true;
  }
  return false;
}

bool AutoPlayer::trySummon() {
  ShuijingManager* sj = battle::crystal();
  if (!sj) return false;
  const int price = sj->ifZhaoOneHero ? 100 : 40;
  if (sd().zhaoGold < price) return false;
  for (int n = 1; n <= 2; ++n) {
    const bool locked = n == 1 ? sd().lockZhen1 : sd().lockZhen2;
    if (locked || sd().ls_hero_WtOn.size() <= size_t(n) || sd().ls_hero_WtOn[size_t(n)] == HT::Nobody) continue;
    const std::string circle = "shuijing/fazhen" + std::to_string(n);
    eng::SceneObject* fz = w().find(circle);
    if (!fz || !fz->activeInHierarchy()) continue;
    if (!tap(circle)) continue;
    expect_ = Expect::menuOpen;
    next_ = circle + "/youquan" + std::to_string(n) + "/hero_" + std::to_string(n);
    nextExpect_ = Expect::summon;
    expectGold_ = sd().zhaoGold;
    waitSteps_ = 0;
    return true;
  }
  return false;
}

bool AutoPlayer::tryTurret() {
  ShuijingManager* sj = battle::crystal();
  if (!sj) return false;
  const int price = sj->ifZhaoOneTa ? 80 : 60;
  if (sd().zhaoGold < price) return false;
  for (int n = 3; n <= 4; ++n) {
    const bool locked = n == 3 ? sd().lockZhen3 : sd().lockZhen4;
    if (locked) continue;
    const std::string circle = "shuijing/fazhen" + std::to_string(n);
    eng::SceneObject* fz = w().find(circle);
    if (!fz || !fz->activeInHierarchy()) continue;
    if (!tap(circle)) continue;
    // One physical and one magic turret, against both kinds of defence.
    const std::string ta = n == 3 ? "ta1" : "ta2";
    expect_ = Expect::menuOpen;
    next_ = circle + "/youquan" + std::to_string(n) + "/" + ta + (n == 3 ? "_jian" : "_fa");
    nextExpect_ = Expect::turret;
    expectGold_ = sd().zhaoGold;
    waitSteps_ = 0;
    return true;
  }
  return false;
}

bool AutoPlayer::tryUpgrade() {
  ShuijingManager* sj = battle::crystal();
  if (!sj || sj->cry_lv >= 4 || sd().lockUpCry) return false;
  if (sd().roundMod == GameData::RoundMod::kapai) return false;
  if (sd().zhaoGold < ShuijingManager::upgradePrice(sj->cry_lv)) return false;
  if (!tap("shuijing")) return false;
  expect_ = Expect::menuOpen;
  next_ = "shuijing/cry_quan/cry_up";
  nextExpect_ = Expect::upgrade;
  expectLevel_ = sj->cry_lv;
  waitSteps_ = 0;
  return true;
}

bool AutoPlayer::trySkill() {
  if (sd().douNum < 30) return false;
  for (int slot = 1; slot <= 3; ++slot) {
    if (sd().ls_hero_WtOn.size() < size_t(slot)) break;
    HeroBase* hb = heroOf(sd().ls_hero_WtOn[size_t(slot - 1)]);
    if (!hb || hb->isMainSking || hb->isbeCtrl) continue;
    const bool group = monstersNear(hb->owner()->position(), kGroupRange) >= kGroupSize;
    const bool hurt = hb->_life_now < 0.35 * hb->_life_begin && monstersNear(hb->owner()->position(), kGroupRange) > 0;
    if (!group && !hurt) continue;
    if (!tap("Canvas/panalRtDown/skill" + std::to_string(slot))) continue;
    expect_ = Expect::skill;
    expectEnergy_ = sd().douNum;
    waitSteps_ = 0;
    return true;
  }
  return false;
}

// The early call pays 5 gold a monster left: safe while the field is thin and
// the heroes are well.
bool AutoPlayer::tryCall() {
  SpawnManager* sp = battle::spawnMgr();
  if (!sp || sp->pendingGroups() > 0) return false;
  eng::SceneObject* btn = w().find("Canvas/PanelTop/ButtonNX");
  if (!btn || !btn->activeInHierarchy()) return false;
  int alive = 0;
  for (auto& g : sp->guaiStructList)
    if (eng::SceneObject* o = g.obj.get())
      if (GuaiBase* gb = o->get<GuaiBase>(); gb && gb->alive()) ++alive;
  ShuijingManager* sj = battle::crystal();
  const bool livesOk = sj && sj->sj_life_now >= std::max(2, sj->sj_life_begin - 1);
  if (alive > 3 || !livesOk) return false;
  HeroBase* lead = sd().ls_hero_WtOn.empty() ? nullptr : heroOf(sd().ls_hero_WtOn[0]);
  if (!lead || lead->_life_now < 0.6 * lead->_life_begin) return false;
  if (!tap("Canvas/PanelTop/ButtonNX")) return false;
  expect_ = Expect::call;
  expectWave_ = sd().nowWave;
  waitSteps_ = 0;
  return true;
}

// Monsters that stand off (casters out of reach) while nothing threatens the
// crystal: send the idle lead hero to the nearest.
bool AutoPlayer::tryMove() {
  const float now = float(w().time().frameCount) * eng::Time::kStep;
  if (now - lastMove_ < 3 || sd().ls_hero_WtOn.empty() || !sd().canHeroMove) return false;
  HeroBase* hb = heroOf(sd().ls_hero_WtOn[0]);
  // A main skill ends with the lock dropped but the last target still named:
  // only a held lock means the hero is busy.
  if (!hb || hb->isMainSking || hb->isbeCtrl || hb->ifLockTarget) return false;
  if (hb->_state == GameData::QishiState::SeletGo) return false;
  SpawnManager* sp = battle::spawnMgr();
  ShuijingManager* sj = battle::crystal();
  if (!sp || !sj) return false;
  if (sd().roundMod == GameData::RoundMod::basic && burrowerNear(kBurrowGuard)) return false;  // wait for it at home
  const Vector3 home = sj->owner()->position();
  const Vector3 me = hb->owner()->position();
  eng::SceneObject* best = nullptr;
  float bestD = 1e9f;
  for (auto& g : sp->guaiStructList)
    if (eng::SceneObject* o = g.obj.get()) {
      GuaiBase* gb = o->get<GuaiBase>();
      if (!gb || !gb->alive() || gb->ifDown) continue;
      Vector3 p = o->position();
      if (std::hypot(p.x - home.x, p.y - home.y) < kGuardRange) return false;  // the crystal needs guarding
      const float d = std::hypot(p.x - me.x, p.y - me.y);
      if (d < 2.0f) return false;  // one is already at hand
      if (d < bestD) bestD = d, best = o;
    }
  if (!best) return false;
  Vector3 p = best->position();
  // Stop a little short: the tap must land on the ground, not on the monster.
  const float dx = me.x - p.x, dy = me.y - p.y, len = std::max(0.01f, std::hypot(dx, dy));
  moveTo_ = {p.x + dx / len * 0.9f, p.y + dy / len * 0.9f, 0};
  // A monster past the field's edge (a laser burrower firing from the right)
  // has no ground under it: go to the last ground on the way.
  for (int i = 0; i < 60 && !CommonSet::inScene(moveTo_); ++i)
    moveTo_ = {moveTo_.x + dx / len * 0.25f, moveTo_.y + dy / len * 0.25f, 0};
  lastMove_ = now;
  guardOrder_ = false;
  return order(hb, moveTo_);
}

// Select the hero, then tap the ground it is to walk to.
bool AutoPlayer::order(HeroBase* hb, Vector3 to) {
  moveTo_ = to;
  mover_ = hb->owner()->ref();
  if (hb->Selected) {
    if (!tapWorld(moveTo_)) return false;
    expect_ = Expect::moving;
  } else {
    if (!tapWorld(hb->owner()->position())) return false;
    expect_ = Expect::selected;
  }
  waitSteps_ = 0;
  return true;
}

// The nearest underground burrower within range of the crystal.
eng::SceneObject* AutoPlayer::burrowerNear(float range) const {
  SpawnManager* sp = battle::spawnMgr();
  ShuijingManager* sj = battle::crystal();
  if (!sp || !sj) return nullptr;
  const Vector3 home = sj->owner()->position();
  eng::SceneObject* best = nullptr;
  for (auto& g : sp->guaiStructList)
    if (eng::SceneObject* o = g.obj.get()) {
      GuaiBase* gb = o->get<GuaiBase>();
      if (!gb || !gb->alive() || !gb->ifDown || gb->_gongType != 9) continue;
      const Vector3 p = o->position();
      const float d = std::hypot(p.x - home.x, p.y - home.y);
      if (d < range) range = d, best = o;
    }
  return best;
}

// A burrower surfaces at the first unit in its way, or else at the crystal,
// where each bite is a life: put the hero nearest its way across it.
bool AutoPlayer::tryGuard() {
  const float now = float(w().time().frameCount) * eng::Time::kStep;
  // The defence line's bar puts its own units in the way.
  if (now - lastGuard_ < 2 || !sd().canHeroMove || sd().roundMod != GameData::RoundMod::basic) return false;
  eng::SceneObject* b = burrowerNear(kBurrowGuard);
  ShuijingManager* sj = battle::crystal();
  if (!b || !sj) return false;
  const Vector3 home = sj->owner()->position(), p = b->position();
  // Far enough out that the burrower meets the hero before it sees the crystal.
  const float dx = p.x - home.x, dy = p.y - home.y, len = std::max(0.01f, std::hypot(dx, dy));
  const float out = std::max(2.5f, len * 0.4f);
  const Vector3 at = {home.x + dx / len * out, home.y + dy / len * out, 0};
  if (!CommonSet::inScene(at)) return false;
  HeroBase* best = nullptr;
  float bestD = 1e9f;
  for (HT h : sd().ls_hero_WtOn)
    if (HeroBase* hb = heroOf(h)) {
      const Vector3 q = hb->owner()->position();
      const float d = std::hypot(q.x - at.x, q.y - at.y);
      if (d < 1.2f) return false;  // one stands there already
      if (hb->isMainSking || hb->isbeCtrl || hb->ifLockTarget || hb->_state == GameData::QishiState::SeletGo) continue;
      if (d < bestD) bestD = d, best = hb;
    }
  if (!best) return false;
  lastGuard_ = now;
  guardOrder_ = true;
  return order(best, at);
}

// The known prompts first, then any shown Canvas panel named like one (the
// prompt set changes as the tutorial grows); one that does not close on a tap
// is not tapped again.
bool AutoPlayer::tryPrompt() {
  std::vector<std::string> paths;
  for (const char* name : kPrompts) paths.push_back(std::string("Canvas/") + name);
  if (eng::SceneObject* canvas = w().find("Canvas"))
    for (eng::SceneObject* ch : canvas->children()) {
      const std::string& n = ch->name;
      if (n.rfind("teach", 0) == 0 || n.rfind("showTch", 0) == 0 || n.rfind("tch", 0) == 0)
        paths.push_back("Canvas/" + n);
    }
  for (const std::string& path : paths) {
    if (stuckPrompts_.count(path)) continue;
    // A panel moved out of view (PanelNe62 after its tap) waits for its next step.
    const eng::SceneObject* o = w().find(path);
    if (!o || !o->isUI()) continue;
    const eng::Vec2 at = o->screenRect().center();
    if (at.x < 0 || at.y < 0 || at.x > float(w().screenWidth()) || at.y > float(w().screenHeight())) continue;
    if (!tap(path)) continue;
    expect_ = Expect::prompt;
    next_ = path;
    waitSteps_ = 0;
    return true;
  }
  return false;
}

const sanOneMgr* AutoPlayer::offer() {
  eng::SceneObject* panel = w().find("Canvas/sanOneUI");
  return panel ? panel->get<sanOneMgr>() : nullptr;
}

// The bonus offer pauses the battle: take the first card shown.
bool AutoPlayer::tryOffer() {
  const sanOneMgr* m = offer();
  if (!m || !m->takesTaps()) return false;
  for (int i = 1; i <= 3; ++i) {
    if (!tap("Canvas/sanOneUI/soBean" + std::to_string(i))) continue;
    expect_ = Expect::offer;
    waitSteps_ = 0;
    return true;
  }
  return false;
}

// A hand card (basic rounds): soldiers stand in the way of the monster
// nearest the crystal, spells land on it; press the slot, then the field.
bool AutoPlayer::tryCard() {
  UIManager* ui = battle::ui();
  ShuijingManager* sj = battle::crystal();
  SpawnManager* sp = battle::spawnMgr();
  if (!ui || !sj || !sp || sd().roundMod != GameData::RoundMod::basic) return false;
  const Vector3 home = sj->owner()->position();
  eng::SceneObject* near = nullptr;
  eng::SceneObject* burrow = nullptr;  // underground, on its way to the crystal
  float nearD = 1e9f, burrowD = kBurrowWatch;
  for (auto& g : sp->guaiStructList)
    if (eng::SceneObject* o = g.obj.get()) {
      GuaiBase* gb = o->get<GuaiBase>();
      if (!gb || !gb->alive()) continue;
      const Vector3 p = o->position();
      const float d = std::hypot(p.x - home.x, p.y - home.y);
      if (gb->ifDown) {
        if (d < burrowD) burrowD = d, burrow = o;
      } else if (d < nearD) {
        nearD = d, near = o;
      }
    }
  // A burrower surfaces at the first unit in its way: a soldier before the
  // crystal takes the bites the crystal's lives would.
  const bool guard = burrow && burrowD < nearD;
  if (!guard && (!near || nearD > 12)) return false;  // nothing on its way yet
  // Coins go to the crystal's next level first (more lives, a stronger bolt):
  // cards bought one by one would keep them short of its price for good. A
  // monster at the door is served at once.
  const int saving = sj->cry_lv < 4 && !sd().lockUpCry ? ShuijingManager::upgradePrice(sj->cry_lv) : 0;
  const bool door = guard || nearD < kDoorRange;
  const bool cooling[3] = {ui->ifStart_card1, ui->ifStart_card2, ui->ifStart_card3};
  for (int n = 1; n <= std::min(3, ui->showNum); ++n) {
    const int id = n == 1 ? ui->CardID_1 : n == 2 ? ui->CardID_2 : ui->CardID_3;
    if (id <= 0 || cooling[n - 1]) continue;
    const bool free = n == 1 && sd().mysaveData.ifFst_zhao && CommonSet::cardType(id) == GameData::CardType::bing;
    if (!free && sd().zhaoGold < cards::priceOf(id)) continue;
    if (!free && !door && sd().zhaoGold - cards::priceOf(id) < saving) continue;
    const bool soldier = CommonSet::cardType(id) == GameData::CardType::bing;
    if (guard && !soldier && (!near || nearD > 12)) continue;  // a spell does not reach underground
    const Vector3 p = (guard && soldier ? burrow : near)->position();
    Vector3 at = p;
    if (soldier) {
      // A little short of the monster, on the crystal's side.
      const float dx = home.x - p.x, dy = home.y - p.y, len = std::max(0.01f, std::hypot(dx, dy));
      const float back = std::min(1.2f, len * 0.5f);
      at = {p.x + dx / len * back, p.y + dy / len * back, 0};
    }
    if (!CommonSet::inScene(at)) continue;
    if (!tap("Canvas/panalCard3/card" + std::to_string(n))) continue;
    cardSlot_ = n;
    cardAt_ = at;
    expect_ = Expect::cardUp;
    waitSteps_ = 0;
    return true;
  }
  return false;
}

// A monster's life below the lowest it had is progress too: the last of a wave
// worn down by the turrets while a healer tops it up, or a boss walking the
// long way to the crystal under fire, is slow, not stuck.
bool AutoPlayer::wornDown() {
  SpawnManager* sp = battle::spawnMgr();
  if (!sp) return false;
  bool lower = false;
  for (auto& g : sp->guaiStructList)
    if (eng::SceneObject* o = g.obj.get())
      if (GuaiBase* gb = o->get<GuaiBase>(); gb && gb->alive()) {
        const double life = gb->_life_now;
        auto [it, fresh] = lowestLife_.try_emplace(o->instanceId(), life);
        if (!fresh && life < it->second) {
          it->second = life;
          lower = true;
        }
      }
  // So is a hero worn down: a reaper striking from hiding and vanishing again
  // ends the battle slowly, through the heroes.
  for (auto& h : sp->heroListOnline)
    if (eng::SceneObject* o = h.obj.get())
      if (HeroBase* hb = o->get<HeroBase>(); hb && !hb->dead && hb->_life_now > 0) {
        auto [it, fresh] = lowestLife_.try_emplace(o->instanceId(), hb->_life_now);
        if (!fresh && hb->_life_now < it->second) {
          it->second = hb->_life_now;
          lower = true;
        }
      }
  return lower;
}

void AutoPlayer::noteProgress() {
  ShuijingManager* sj = battle::crystal();
  const float now = float(w().time().frameCount) * eng::Time::kStep;
  const int lives = sj ? sj->sj_life_now : 0;
  const int dead = sd().guaiDieNumWave;
  const bool worn = wornDown();
  if (dead != lastDead_ || sd().nowWave != lastWave_ || lives < lastLives_ || worn) lastProgress_ = now;
  if (lives < lastLives_ && getenv("CG_AUTOPLAY_TRACE")) {
    SpawnManager* sp = battle::spawnMgr();
    const Vector3 home = sj ? sj->owner()->position() : Vector3{};
    const bool everyone = getenv("CG_AUTOPLAY_TRACE")[0] == '2';  // also the shooters far off
    fprintf(stderr, "t=%.1f life %d wave %d gold %d:", now, lives, sd().nowWave, sd().zhaoGold);
    if (sp)
      for (auto& g : sp->guaiStructList)
        if (eng::SceneObject* o = g.obj.get())
          if (GuaiBase* gb = o->get<GuaiBase>(); gb && gb->alive()) {
            const Vector3 p = o->position();
            const float d = std::hypot(p.x - home.x, p.y - home.y);
            if (d < 13 || everyone) fprintf(stderr, " %s@%.1f", o->name.c_str(), d);
          }
    for (HT h : sd().ls_hero_WtOn)
      if (HeroBase* hb = heroOf(h)) {
        const Vector3 p = hb->owner()->position();
        fprintf(stderr, " hero%d:%d/%d@%.1f", int(h), int(hb->_life_now), int(hb->_life_begin),
                std::hypot(p.x - home.x, p.y - home.y));
      }
    fprintf(stderr, "\n");
  }
  if (dead > lastDead_ && sd().nowWave == lastWave_) out_.kills += dead - lastDead_;
  else if (sd().nowWave != lastWave_) out_.kills += dead;
  lastDead_ = dead;
  lastWave_ = sd().nowWave;
  lastLives_ = lives;
}

void AutoPlayer::think() {
  // Heroes first, then turrets, then the crystal (lives and its bolt); the
  // skills whenever a group stands at a hero; the call when all is calm.
  if (tryOffer()) return;
  if (tryPrompt()) return;
  if (mode_.think()) return;
  if (trySkill()) return;
  if (tryGuard()) return;
  if (trySummon()) return;
  if (tryTurret()) return;
  if (tryUpgrade()) return;
  if (tryCard()) return;
  if (tryCall()) return;
  tryMove();
}

void AutoPlayer::run() {
  const long limit = long(c_.maxSeconds / eng::Time::kStep);
  lastLives_ = battle::crystal() ? battle::crystal()->sj_life_now : 0;
  for (long step = 0; step < limit; ++step) {
    w().step();
    SpawnManager* sp = battle::spawnMgr();
    if (!sp) continue;
    noteProgress();
    const BattleResult r = sp->result();
    if (r != BattleResult::none) {
      out_.result = r == BattleResult::victory ? "victory" : "defeat";
      break;
    }
    const float now = float(w().time().frameCount) * eng::Time::kStep;
    if (now - lastProgress_ > kStallSeconds) {
      ++out_.stalls;
      out_.result = "stall";
      if (getenv("CG_AUTOPLAY_TRACE")) {
        // What is left on the field when nothing happens any more.
        fprintf(stderr, "t=%.1f stall in wave %d, pending groups %d:", now, sd().nowWave, sp->pendingGroups());
        for (auto& g : sp->guaiStructList)
          if (eng::SceneObject* o = g.obj.get())
            if (GuaiBase* gb = o->get<GuaiBase>(); gb && gb->alive())
              fprintf(stderr, " %s@(%.1f,%.1f)%s", o->name.c_str(), o->position().x, o->position().y,
                      gb->ifDown ? " down" : "");
        fprintf(stderr, "\n");
      }
      break;
    }
    if (!confirm()) continue;
    if (step % kThinkSteps == 0) think();
  }
  ShuijingManager* sj = battle::crystal();
  out_.livesLeft = sj ? std::max(0, sj->sj_life_now) : 0;
  out_.maxLives = sj ? sj->sj_life_begin : 0;
  // By table id, as the report names them; the few kinds no table spawns count under 8, as the id map has it.
  if (sj)
    for (auto [kind, n] : sj->livesTakenBy) out_.livesTakenBy[CommonSet::getIdByGT(kind)] += n;
  out_.waveReached = sd().nowWave;
  out_.allWave = sd().allWave;
  out_.seconds = float(w().time().frameCount) * eng::Time::kStep;
  if (out_.result == "none") {
    out_.result = "stall";
    ++out_.stalls;
  }
}

void setLevels(const BattleCase& c, SingtonData& sd) {
  if (c.freshSave) return;
  auto& sv = sd.mysaveData;
  sv.lsHandHeroCfg.assign(c.heroes.begin(), c.heroes.end());
  while (sv.lsHandHeroCfg.size() < 3) sv.lsHandHeroCfg.push_back(HT::Nobody);
  sv.lsHandHeroCfg.resize(3);
  for (HT h : c.heroes)
    if (std::find(sv.lsUnlockHero.begin(), sv.lsUnlockHero.end(), h) == sv.lsUnlockHero.end())
      sv.lsUnlockHero.push_back(h);
  // Past the first round the tutorial's loadout no longer applies.
  if (c.round > 1 || c.scene > 1) sv.unlock_sc1_lv1 = std::max(sv.unlock_sc1_lv1, c.round - 1);
  for (size_t i = 0; i < c.heroes.size(); ++i) {
    const HT h = c.heroes[i];
    SavedHeroMsg& m = sd.s_dataObj(h);
    m.unLock = true;
    const int lv = i < c.heroLevels.size() ? c.heroLevels[i] : c.heroLevel;
    if (lv > 0) m.hero_lv = lv;
    if (c.skillLevel > 0) m.skill_1_lv = m.skill_2_lv = m.skill_3_lv = c.skillLevel;
  }
  if (!c.cards.empty()) {
    sv.lsHandCardCfg = c.cards;
    for (int id : c.cards) {
      if (std::find(sv.lsUnlockCard.begin(), sv.lsUnlockCard.end(), id) == sv.lsUnlockCard.end())
        sv.lsUnlockCard.push_back(id);
      sd.sCardObj(id).lv = std::max(1, c.cardLevel);
    }
  }
}
}  // namespace

std::string BattleOutcome::json() const {
  plat::Json j = {{"result", result}, {"livesLeft", livesLeft}, {"maxLives", maxLives},
                  {"waveReached", waveReached}, {"allWave", allWave}, {"seconds", seconds},
                  {"stalls", stalls}, {"kills", kills}, {"summons", summons}, {"turrets", turrets},
                  {"upgrades", upgrades}, {"skills", skills}, {"calls", calls}, {"moves", moves}, {"guards", guards}, {"prompts", prompts}, {"offers", offers}, {"cards", cards},
                  {"refused", refused}, {"refusedMoves", refusedMoves}, {"mode", mode}, {"builds", builds},
                  {"cardPlays", cardPlays}};
  plat::Json by = plat::Json::object();
  for (auto [id, n] : livesTakenBy) by[std::to_string(id)] = n;
  j["livesTakenBy"] = by;
  if (!error.empty()) j["error"] = error;
  return j.dump();
}

BattleOutcome playBattle(const BattleCase& c, const std::string& dataDir) {
  BattleOutcome out;
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
  std::filesystem::create_directories(dataDir, ec);
  plat::setDataDir(dataDir);
  plat::setSettings(plat::loadSettings(plat::dataDir()));
  if (auto clips = plat::loadTextResource("clips")) eng::ClipLibrary::instance().load(*clips);
  plat::seedRandom(c.seed);
  eng::resetWorld();
  SingtonData::destroyInstanceForTests();
  scenes::registerAll(eng::world());
  battle::BattleChoice choice;
  choice.sceneNum = c.scene;
  choice.roundNum = c.round;
  choice.degree = GameData::EasyLv(std::clamp(c.degree, 1, 3) - 1);
  choice.mode = modeOf(c);
  out.mode = battle::roundModName(choice.mode);
  SingtonData& sd = SingtonData::getInstance();
  setLevels(c, sd);
  stockSave(c, sd);
  std::string err;
  if (!battle::prepareBattle(choice, err)) {
    out.result = "error";
    out.error = err;
    return out;
  }
  handLoadout(c, sd);
  eng::world().loadScene(scenes::kBattleScene);
  AutoPlayer(c, out).run();
  eng::resetWorld();
  SingtonData::destroyInstanceForTests();
  std::filesystem::remove_all(dataDir, ec);
  return out;
}

}  // namespace autoplay
