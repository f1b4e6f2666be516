// Buffs and debuffs on a monster: control effects that stop it, value
// effects over time, speed changes, armour and shield breaks, and their marks.
#include <algorithm>

#include "battle/effects/EffectManager.h"
#include "battle/director/SpawnManager.h"
#include "data/CommonSet.h"
#include "enemies/GuaiCtrl.h"
#include "engine/clip.h"
#include "engine/world.h"

namespace {
using GT = GameData::GuaiType;
using GS = GameData::GuaiState;
using BT = GameData::BigBuffTp;
// Value buffs therefore last a number of updates, not seconds: a goTime of 5 runs out after about
// 250 updates at whatever frame rate.
constexpr float kValueTick = 0.02f;  // value buffs advance by this per frame
constexpr int kGone = -1;
}  // namespace

// The mark's id is written into bf, so this has to run before bf is copied into lsBuff; otherwise
// the stored buff could not remove its mark. When no mark can be made, EffID stays as it was.
eng::SceneObject* GuaiCtrl::addMark(int markId, eng::SceneObject* anchor, float h, bool record, BuffBean* bf) {
  EffectManager* em = effMager.get();
  if (!em) return nullptr;
  eng::SceneObject* mark = em->getBuff(markId);
  if (!mark) return nullptr;
  if (anchor) mark->setParent(anchor, false);
  mark->localPosition = {0, h, -2};
  if (record) {
    lsEffs.push_back(mark->ref());
    if (bf) bf->EffID = mark->instanceId();
  }
  return mark;
}

void GuaiCtrl::delEff(int id) {
  // Id 0 stands for no mark. The clean-up below still runs for it.
  if (id != 0)
    for (auto& r : lsEffs)
      if (auto* o = r.get(); o && o->instanceId() == id) o->destroy();
  // Marks that are gone (destroyed here or by their own template) leave the list.
  std::erase_if(lsEffs, [](const eng::Ref<eng::SceneObject>& r) {
    auto* o = r.get();
    return !o || o->destroyRequested();
  });
}

// The buff comes by value because addMark fills in EffID on this copy before it is stored.
void GuaiCtrl::handBuffs(BuffBean bf) {
  // Control and value buffs do not stack: a new one with the same id replaces the old one and its
  // mark. The other kinds skip this, so two armour breaks are held side by side.
  if (bf.buffTp == BT::Ctrl || bf.buffTp == BT::Ins) {
    bool undoSpeed = false;
    for (auto& old : lsBuff)
      if (old.id == bf.id) {
        delEff(old.EffID);
        undoSpeed |= old.id == 17;
      }
    std::erase_if(lsBuff, [&](const BuffBean& old) { return old.id == bf.id; });
    // A replaced slow gives its change back before the new one applies.
    if (undoSpeed) speed = speedStar;
  }
  const Vector3 here = obj().localPosition + Vector3{1, 0, 0};
  switch (bf.buffTp) {
    case BT::Ctrl:
      switch (bf.id) {
        case 1: addMark(16, gd_up.get(), 0, true, &bf); break;
        case 2: addMark(10, guadian.get(), 0, true, &bf); break;
        case 3: addMark(8, guadian.get(), 0, true, &bf); break;
        case 4: addMark(9, gd_up.get(), 0.4f, true, &bf); break;
        // Control 5 also halts the state and the animation, which updateBuffs has to release when
        // the time is up.
        case 5: {
          if (auto* m = addMark(4, guadian.get(), 0, true, &bf)) m->localScale = m->localScale * effScal;
          isbeCtrl = true;
          _state = GS::Waiting;
          if (auto* a = anim.get()) a->stop();
          if (_gt == GT::Bianfu) {
            // This type is killed shortly after instead. The buff is never stored, so no timer
            // will lift the control.
            delKillBf(bf.EffID);
            return;
          }
          break;
        }
        case 6: addMark(11, gd_up.get(), 0, true, &bf); break;
        // Returns before the flag and the list are touched, so an unknown id cannot leave the
        // monster held.
        default: return;  // control ids without a kind
      }
      isbeCtrl = true;
      lsBuff.push_back(bf);
      break;
    case BT::Ins:
      switch (bf.id) {
        case 11:
          // A running buff is left to the ticks in updateBuffs. Otherwise the amount lands now,
          // negated for a gain because handle_damage treats a negative amount as healing.
          if (bf.isGoing) lsBuff.push_back(bf);
          else handle_damage(bf.isInsAdd ? -bf.ins : bf.ins, true, here);
          break;
        case 17:
          if (bf.isGoing) {
            addMark(6, guadian.get(), 0, true, &bf);
            // Percent changes count from speedStar, flat ones from the current speed. With both at
            // 2, a loss of 0.4 gives 1.2 as a percentage and 1.6 as a flat step.
            if (bf.isInsAdd && bf.isInsPer) speed = speedStar * (1 + bf.ins);
            else if (bf.isInsAdd) speed = speed + bf.ins;
            else if (bf.isInsPer) speed = speedStar * (1 - bf.ins);
            else speed = speed - bf.ins;
            lsBuff.push_back(bf);
          } else {
            // An instant change is not stored, so no timer gives it back.
            speed = bf.isInsAdd ? speed + speed * bf.ins : speed - speed * bf.ins;
          }
          speed = std::max(speed, 0.0f);  // a slow stops a monster, never turns it back
          break;
        case 18:
          addMark(13, gd_up.get(), 0.5f, true, &bf);
          lsBuff.push_back(bf);
          break;
        case 19:
          addMark(5, guadian.get(), 0, true, &bf);
          lsBuff.push_back(bf);
          handle_damage(float(bf.onceDam), true, here);
          break;
        default:
          break;
      }
      break;
    case BT::other:
      if (bf.id == 21) {
        // The counter goes up once per stored break and down once when that break ends. beDamaged
        // asks just whether it is above 0, so a second break prolongs the bonus without raising
        // it.
        ++pojia;
        addMark(12, guadian.get(), 0, true, &bf);
        lsBuff.push_back(bf);
      } else if (bf.id == 22 && _gt == GT::FengJuRen_dun) {
        if (auto* sp = spm.get()) sp->dunJuChange(instanceId(), obj().localPosition, _life_begin, _life_now);  // the monster component's id
      }
      break;
    case BT::Fei:
      break;
  }
}

void GuaiCtrl::updateBuffs() {
  const float dt = eng::world().deltaTime();
  const bool paused = dt <= 0;  // fixed-tick timers hold while the game is paused
  // Buffs that end are marked with id -1 and dropped after the walk.
  const size_t n = lsBuff.size();
  // The count is fixed beforehand, so a buff added during the walk waits for the next update; the
  // second test covers a list that has become shorter.
  for (size_t i = 0; i < n && i < lsBuff.size(); ++i) {
    BuffBean& b = lsBuff[i];
    switch (b.buffTp) {
      case BT::Ctrl:
        // Set again on each pass, because the end of another control buff clears the flag below.
        isbeCtrl = true;
        b.timer += dt;
        // Control 4 does not hold the monster still but drives it towards +x on each update while
        // guaiDir points to -x.
        if (b.id == 4) {
          _state = GS::Move;
          _dir = {1, 0};
          MoveByVector2d(speed, _dir);
          guaiDir = {-1, 0, 0};
          upDir();
        }
        if (lsBuff[i].timer > lsBuff[i].goTime) {
          delEff(lsBuff[i].EffID);
          isbeCtrl = false;
          // Control 5 is the one that put the state to Waiting in handBuffs, so its end must bring
          // it back to Idle.
          if (lsBuff[i].id == 5) _state = GS::Idle;
          lsBuff[i].id = kGone;
        }
        break;
      case BT::Ins: {
        if (paused) break;
        if (b.id == 17) {
          b.timer += kValueTick;
          if (b.timer > b.goTime) {
            delEff(b.EffID);
            lsBuff[i].id = kGone;
            // The speed returns to speedStar, not to its value before the buff, so an earlier
            // instant change is lost too.
            speed = speedStar;
          }
          break;
        }
        if (b.id != 11 && b.id != 18 && b.id != 19) break;
        b.timer += kValueTick;
        b.pertimer += kValueTick;
        if (b.pertimer > b.perTm) {
          b.pertimer = 0;
          float dam;
          // Buff 11 can be a share of full life or a plain amount, and a gain turns negative. For
          // 18 and 19 ins is a share of full life: 0.01 of 300 takes 3 per tick.
          if (b.id == 11) dam = (b.isInsPer ? b.ins * float(_life_begin) : b.ins) * (b.isInsAdd ? -1.0f : 1.0f);
          else dam = b.ins * float(_life_begin);
          handle_damage(dam, true, obj().localPosition + Vector3{1, 0, 0});
        }
        // Read again by index: handle_damage can run the whole kill branch, and a push_back on the
        // way would leave b pointing at moved storage.
        BuffBean& after = lsBuff[i];
        if (after.timer > after.goTime) {
          // handBuffs gives buff 11 no mark, so there is nothing to remove.
          if (after.id != 11) delEff(after.EffID);
          lsBuff[i].id = kGone;
        }
        break;
      }
      case BT::other:
        if (b.id != 21) break;
        b.timer += dt;
        if (b.timer > b.goTime) {
          --pojia;
          delEff(b.EffID);  // the mark goes with the break
          lsBuff[i].id = kGone;
        }
        break;
      case BT::Fei:
        break;
    }
  }
  std::erase_if(lsBuff, [](const BuffBean& b) { return b.id == kGone; });
}

// Clears everything hanging under guadian, which includes the buff marks anchored there.
void GuaiCtrl::changeToCtrl() {
  if (auto* g = guadian.get())
    for (auto& ch : g->children()) ch->destroy();
  guaiDir = {1, 0, 0};
}

// After 0.1 the monster takes its full starting life as magic damage, which the armour rules in
// handle_damage leave uncut. The mark goes after the blow.
void GuaiCtrl::delKillBf(int id) {
  delay(0.1f, [this, id] {
    handle_damage(float(_life_begin), true, obj().localPosition + Vector3{1, 0, 0});
    delEff(id);
  });
}
