// Hero-side hits on a monster: one row per attacker kind and skill says which
// effect shows, which hop starts, how much damage lands and where; the few
// rules a row cannot hold (level thresholds, chances, crystal levels) sit in
// one switch below the table.
#include <algorithm>
#include <cmath>

#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "enemies/GuaiCtrl.h"
#include "engine/world.h"
#include "heroes/base/HeroBase.h"
#include "platform/log.h"

namespace {
using HT = GameData::HeroType;
using GT = GameData::GuaiType;

// Who the kill is booked to, and the base damage of the hit.
enum class Who : uint8_t { self, nobody, unchanged };
// The choice also decides whether skill levels are read: beDamaged loads L1 to L3 just for
// attackers on G, so an extra rule that tests them needs that base.
enum class Base : uint8_t {
  G,        // record damage, +20 % (truncated) while armour-broken
  B,        // record damage as it is
  D,        // crystal: G as a float
  card,     // the soldier card's attack
  none,     // fixed damage in the row; gong untouched
};
// When a piece of the row applies: alive means life above 0 at that moment,
// bar means the monster has a health bar.
enum class When : uint8_t { never, always, alive, barAlive };
// Each kind except none writes lastPos, markBar on its condition, because the jitui and jifei
// presets leave it alone.
enum class Hop : uint8_t {
  none,
  mark,      // only records lastPos
  markBar,   // records lastPos when the monster has a health bar
  small,     // jitui_xt
  big,       // jitui_dt
  smallBig,  // small below skill-1 level 3, big from 3
  steep,     // jitui_xxt
  knockUp,   // jifei_dt, always to +x
  steepPlus, // jitui_xxt, always to +x
  push,      // away from the hitter, small hop, endPos set
  toP,       // moved onto the hit point, then a small hop
  toPRand,   // moved near the hit point
};
// The order matters: the value is cast to int and passed to skillCoef as the skill number, so C2
// must stay 2.
enum class Coef : uint8_t { one, C1, C2, C3 };
// P is the hit point, Oplus a point one unit to +x of the monster. For the shielded giant Oplus
// lies behind the shield, so a physical blow there lands at half strength.
enum class At : uint8_t { P, Oplus };
// With any, the row adds no test and handle_damage decides alone. behindOnly drops blows from the
// front, and skip31 drops the damage from either side.
enum class Shield : uint8_t { any, behindOnly, skip31 };  // the shielded giant (31)
// hitExtra receives this as an int and casts it back, so a new value also needs a case in its
// switch.
enum class Ex : uint8_t {
  none, qs2, qs3, qs4, dl3, dl31, dl41, tl2, tl4, tj4, yg1, yg2, yg4, jj2, jj3, jj4,
  fs2, fs3, zj3, sj3, sj4, sj5, sj6, sj7,
};

// The card id is read just for Base::card and is 0 elsewhere.
struct Attacker {
  HT ht;
  Who who;
  Base base;
  int card;  // soldier card id for Base::card
};

// One hit is found by attacker and skill. Among heroes the skill id runs one ahead of the saved
// level it uses: skill 2 goes with C1 and L1, skill 3 with C2 and L2, skill 4 with C3 and L3.
struct HitRow {
  HT ht;
  int skill;
  int effect;  // showEffect type, 0 none
  When effWhen;
  Hop hop;
  Coef coef;
  // With a base the damage is amount times coef times mult times base, so Xiaolong's amount of 10
  // turns a record damage of 12 into 120.
  float amount;  // factor on the base, or the fixed damage for Base::none
  bool magic;
  At at;
  When dmgWhen;
  Shield shield;
  Ex extra;
};

// An attacker kind that is not listed here cannot hurt a monster through beDamaged. Xiaolong
// leaves whoKill as it was, so its kill stays with whoever was booked before.
constexpr Attacker kAttackers[] = {
    {HT::Qishi, Who::self, Base::G, 0},        {HT::Dilong, Who::self, Base::G, 0},
    {HT::Tianlong, Who::self, Base::G, 0},     {HT::Xiaolong, Who::unchanged, Base::B, 0},
    {HT::Tiejuren, Who::self, Base::G, 0},     {HT::Guiwu, Who::self, Base::none, 0},
    {HT::Yuangu, Who::self, Base::G, 0},       {HT::Jujishou, Who::self, Base::G, 0},
    {HT::Fashi, Who::self, Base::G, 0},        {HT::Zhongjian, Who::self, Base::G, 0},
    {HT::ZhuShui, Who::nobody, Base::D, 0},    {HT::FuShui, Who::nobody, Base::none, 0},
    {HT::Bing_jian, Who::nobody, Base::card, 1}, {HT::Bing_juren, Who::nobody, Base::card, 6},
    {HT::Bing_gong, Who::nobody, Base::card, 3}, {HT::Bing_qiang, Who::nobody, Base::card, 2},
    {HT::Bing_yeman, Who::nobody, Base::card, 5}, {HT::Bing_mofa, Who::nobody, Base::card, 4},
    {HT::Card_tower, Who::nobody, Base::B, 0},
};

// PH and MG fill the magic column, which goes to handle_damage and decides whether the armour
// rules apply.
constexpr bool PH = false, MG = true;
constexpr When N = When::never, A = When::always, L = When::alive, BL = When::barAlive;

// clang-format off
constexpr HitRow kRows[] = {
  // ht            sk  eff effWhen hop            coef       amount magic at        dmgWhen shield          extra
  {HT::Qishi,       1, 1,  BL, Hop::none,      Coef::one, 1,     PH, At::P,     BL, Shield::any,        Ex::none},
  {HT::Qishi,       2, 0,  N,  Hop::smallBig,  Coef::C1,  1,     PH, At::P,     L,  Shield::any,        Ex::qs2},
  {HT::Qishi,       3, 0,  N,  Hop::small,     Coef::C2,  1,     PH, At::P,     L,  Shield::any,        Ex::qs3},
  {HT::Qishi,       4, 0,  N,  Hop::push,      Coef::C3,  1,     PH, At::P,     L,  Shield::any,        Ex::qs4},
  {HT::Qishi,       6, 0,  N,  Hop::knockUp,   Coef::one, 1,     PH, At::P,     N,  Shield::any,        Ex::none},
  {HT::Dilong,      1, 1,  BL, Hop::none,      Coef::one, 1,     PH, At::P,     BL, Shield::behindOnly, Ex::none},
  {HT::Dilong,      3, 1,  A,  Hop::small,     Coef::C2,  1,     PH, At::P,     L,  Shield::any,        Ex::dl3},
  {HT::Dilong,      4, 0,  N,  Hop::toPRand,   Coef::one, 1,     PH, At::P,     N,  Shield::any,        Ex::none},
  {HT::Dilong,     31, 1,  A,  Hop::small,     Coef::one, 1,     PH, At::Oplus, L,  Shield::any,        Ex::dl31},
  {HT::Dilong,     41, 0,  N,  Hop::toP,       Coef::C3,  1,     PH, At::P,     L,  Shield::any,        Ex::dl41},
  {HT::Tianlong,    1, 1,  BL, Hop::markBar,   Coef::one, 1,     MG, At::P,     BL, Shield::any,        Ex::none},
  {HT::Tianlong,    2, 0,  N,  Hop::none,      Coef::one, 1,     MG, At::P,     N,  Shield::any,        Ex::tl2},
  {HT::Tianlong,    4, 0,  N,  Hop::small,     Coef::C3,  1,     MG, At::P,     L,  Shield::any,        Ex::tl4},
  {HT::Xiaolong,    1, 4,  BL, Hop::markBar,   Coef::one, 10,    MG, At::P,     BL, Shield::any,        Ex::none},
  {HT::Tiejuren,    1, 1,  L,  Hop::none,      Coef::one, 1,     PH, At::P,     L,  Shield::any,        Ex::none},
  {HT::Tiejuren,    2, 1,  L,  Hop::none,      Coef::C1,  1,     PH, At::Oplus, L,  Shield::any,        Ex::none},
  {HT::Tiejuren,    4, 0,  N,  Hop::big,       Coef::C3,  1,     PH, At::P,     L,  Shield::any,        Ex::tj4},
  {HT::Guiwu,       1, 0,  N,  Hop::none,      Coef::one, 66,    PH, At::P,     A,  Shield::any,        Ex::none},
  {HT::Yuangu,      1, 1,  L,  Hop::none,      Coef::one, 1,     PH, At::P,     L,  Shield::skip31,     Ex::yg1},
  {HT::Yuangu,      2, 1,  L,  Hop::none,      Coef::C1,  1,     PH, At::P,     L,  Shield::any,        Ex::yg2},
  {HT::Yuangu,      3, 1,  L,  Hop::none,      Coef::C2,  1,     PH, At::P,     L,  Shield::any,        Ex::none},
  {HT::Yuangu,      4, 0,  N,  Hop::push,      Coef::C3,  1,     PH, At::P,     L,  Shield::any,        Ex::yg4},
  {HT::Jujishou,    1, 6,  L,  Hop::none,      Coef::one, 1,     PH, At::P,     L,  Shield::behindOnly, Ex::none},
  {HT::Jujishou,    2, 6,  L,  Hop::none,      Coef::C1,  1,     PH, At::P,     L,  Shield::any,        Ex::jj2},
  {HT::Jujishou,    3, 6,  L,  Hop::none,      Coef::C2,  1,     PH, At::P,     L,  Shield::any,        Ex::jj3},
  {HT::Jujishou,    4, 6,  L,  Hop::none,      Coef::C3,  1,     PH, At::P,     L,  Shield::any,        Ex::jj4},
  {HT::Fashi,       1, 7,  L,  Hop::none,      Coef::one, 1,     MG, At::P,     L,  Shield::any,        Ex::none},
  {HT::Fashi,       2, 7,  L,  Hop::none,      Coef::C1,  1,     MG, At::P,     L,  Shield::any,        Ex::fs2},
  {HT::Fashi,       3, 7,  L,  Hop::small,     Coef::C2,  1,     MG, At::P,     L,  Shield::any,        Ex::fs3},
  {HT::Zhongjian,   1, 1,  L,  Hop::none,      Coef::one, 1,     PH, At::P,     L,  Shield::skip31,     Ex::none},
  {HT::Zhongjian,   3, 1,  L,  Hop::none,      Coef::C2,  1,     PH, At::P,     L,  Shield::any,        Ex::zj3},
  {HT::ZhuShui,     1, 4,  A,  Hop::none,      Coef::one, 1,     MG, At::P,     A,  Shield::any,        Ex::none},
  {HT::ZhuShui,     2, 4,  A,  Hop::none,      Coef::one, 1,     MG, At::P,     A,  Shield::any,        Ex::none},
  {HT::ZhuShui,     3, 4,  A,  Hop::mark,      Coef::one, 1,     MG, At::P,     N,  Shield::any,        Ex::sj3},
  {HT::ZhuShui,     4, 8,  A,  Hop::none,      Coef::one, 1,     MG, At::Oplus, A,  Shield::any,        Ex::sj4},
  {HT::ZhuShui,     5, 4,  A,  Hop::none,      Coef::one, 1,     MG, At::P,     A,  Shield::any,        Ex::sj5},
  {HT::ZhuShui,     6, 9,  A,  Hop::none,      Coef::one, 1,     MG, At::Oplus, A,  Shield::any,        Ex::sj6},
  {HT::ZhuShui,     7, 4,  A,  Hop::steepPlus, Coef::one, 1,     MG, At::P,     A,  Shield::any,        Ex::sj7},
  {HT::ZhuShui,    11, 0,  N,  Hop::none,      Coef::one, 99999, MG, At::P,     A,  Shield::any,        Ex::none},
  {HT::FuShui,      1, 4,  A,  Hop::none,      Coef::one, 116,   MG, At::P,     A,  Shield::any,        Ex::none},
  {HT::Bing_jian,   1, 1,  A,  Hop::none,      Coef::one, 1,     PH, At::P,     A,  Shield::skip31,     Ex::none},
  {HT::Bing_juren,  1, 1,  A,  Hop::none,      Coef::one, 1,     PH, At::P,     A,  Shield::skip31,     Ex::none},
  {HT::Bing_gong,   1, 1,  A,  Hop::none,      Coef::one, 1,     PH, At::P,     A,  Shield::skip31,     Ex::none},
  {HT::Bing_qiang,  1, 1,  A,  Hop::none,      Coef::one, 1,     PH, At::P,     A,  Shield::skip31,     Ex::none},
  {HT::Bing_yeman,  1, 1,  A,  Hop::none,      Coef::one, 1,     PH, At::P,     A,  Shield::any,        Ex::none},
  {HT::Bing_mofa,   1, 1,  A,  Hop::none,      Coef::one, 1,     MG, At::P,     A,  Shield::any,        Ex::none},
  {HT::Card_tower,  1, 1,  A,  Hop::none,      Coef::one, 1,     PH, At::P,     A,  Shield::any,        Ex::none},
  {HT::Card_tower,  2, 1,  A,  Hop::none,      Coef::one, 1,     PH, At::P,     A,  Shield::any,        Ex::none},
  {HT::Card_tower,  3, 1,  A,  Hop::none,      Coef::one, 1,     MG, At::P,     A,  Shield::any,        Ex::none},
  {HT::Card_tower,  4, 1,  A,  Hop::none,      Coef::one, 1,     MG, At::P,     A,  Shield::any,        Ex::none},
};
// clang-format on

const Attacker* findAttacker(HT ht) {
  for (const auto& a : kAttackers)
    if (a.ht == ht) return &a;
  return nullptr;
}

// The first match wins, so a second row for the same attacker and skill would never be reached.
// Null means the skill has no row, such as skill 5 of Qishi.
const HitRow* findRow(HT ht, int skill) {
  for (const auto& r : kRows)
    if (r.ht == ht && r.skill == skill) return &r;
  return nullptr;
}

bool chance(int n) { return CommonSet::byPersent(n); }
}  // namespace

// State of one hit while its row runs.
struct GuaiCtrl::HitCtx {
  // A reference into the record beDamaged is handling, so this context must not outlive that call.
  const AttackEventArgs& e;
  // These stay 0 for crystal, soldier and tower hits.
  int L1, L2, L3;      // saved skill levels of the attacker
  int J;               // crystal skill level
  float base;          // G, B, D or the card attack
  // Lets the pass after the damage still apply its buffs when this very hit took the last life.
  bool aliveBefore;    // alive when the damage step began
  // Overrides base, coef and mult together, but the result still goes through the armour rules.
  bool fullLife = false;  // the damage becomes the whole life
  float mult = 1;      // extra factor on the damage
  bool skipDamage = false;
};

// Reads the factor for the saved level of the same skill. Skills count from 1 and the data column
// from 0, so k 2 pairs skill_2_lv with column 1.
float GuaiCtrl::skillCoef(GameData::HeroType ht, int k) const {
  const auto& sd = SingtonData::getInstance();
  return CommonSet::strToFlo(sd.getSkillData(ht, skillLevel(ht, k), k - 1, GameData::sk_zd_xishu));
}

int GuaiCtrl::skillLevel(GameData::HeroType ht, int k) const {
  auto& msg = SingtonData::getInstance().s_dataObj(ht);
  // Any k other than 1 or 2 reads the third level, so a wrong k goes unnoticed.
  return k == 1 ? msg.skill_1_lv : k == 2 ? msg.skill_2_lv : msg.skill_3_lv;
}

// The order is booking, base damage, row, effect, hop, first pass of the extra rule, damage,
// second pass. Each step can change life or position for the ones that follow.
void GuaiCtrl::beDamaged(eng::SceneObject* /*sender*/, const AttackArgsPtr& ep) {
  if (ifDown || !ep) return;
  const AttackEventArgs& e = *ep;
  const Attacker* at = findAttacker(e.hType);
  if (!at) return;
  // Booked before any damage, because killBranch reads whoKill when the life runs out. It is kept
  // even if the skill turns out to have no row.
  if (at->who == Who::self) whoKill = e.hType;
  else if (at->who == Who::nobody) whoKill = HT::Nobody;

  const int B = e.skill_damage;
  // The bonus is cut to a whole number: 57 gives 11.4, so 11 is added and G is 68.
  const int G = B + (pojia > 0 ? int(float(B) * 0.2f) : 0);
  float base = 0;
  switch (at->base) {
    case Base::G: gong = G; base = float(G); break;
    case Base::B: gong = B; base = float(B); break;
    case Base::D: gong = G; base = float(B) + (pojia > 0 ? float(int(float(B) * 0.2f)) : 0.0f); break;
    // The soldier card's own attack replaces the damage carried by the record.
    case Base::card: gong = SingtonData::getInstance().card_Obj(at->card).atk; base = float(gong); break;
    case Base::none: break;
  }
  const HitRow* row = findRow(e.hType, e.skill_ID);
  if (!row) return;

  const bool heroKind = at->base == Base::G;
  HitCtx c{e, 0, 0, 0, e.sjskLv, base, false};
  if (heroKind) {
    c.L1 = skillLevel(e.hType, 1);
    c.L2 = skillLevel(e.hType, 2);
    c.L3 = skillLevel(e.hType, 3);
  }
  float coef = 1;
  // gong_per is written just when the row names a factor; otherwise it keeps its value from an
  // earlier hit.
  if (row->coef != Coef::one) {
    coef = skillCoef(e.hType, int(row->coef));
    gong_per = coef;
  }
  // Life is looked at on each call, not once per hit, so a monster killed by the first pass fails
  // the alive test for the damage.
  auto holds = [this](When w) {
    switch (w) {
      case When::never: return false;
      case When::always: return true;
      case When::alive: return _life_now > 0;
      case When::barAlive: return bool(xuetiao) && _life_now > 0;
    }
    return false;
  };

  if (row->effect && holds(row->effWhen)) showEffect(row->effect);

  const int side = e.skill_ToRight ? 1 : 0;
  // Kept from before the hop, because toP and toPRand move the monster and the shield test needs
  // the side it was struck from.
  const Vector3 own = obj().localPosition;
  switch (row->hop) {
    case Hop::none: break;
    case Hop::mark: lastPos = own; break;
    case Hop::markBar: if (xuetiao) lastPos = own; break;
    case Hop::small: lastPos = own; jitui_xt(side); break;
    case Hop::big: lastPos = own; jitui_dt(side); break;
    case Hop::smallBig:
      lastPos = own;
      // At level 2 the monster makes the small hop, from level 3 the big one.
      if (c.L1 < 3) jitui_xt(side);
      else jitui_dt(side);
      break;
    case Hop::steep: lastPos = own; jitui_xxt(side); break;
    // The side of the blow is not used here: this hop goes to +x.
    case Hop::knockUp: lastPos = own; jifei_dt(1); break;
    case Hop::steepPlus: lastPos = own; jitui_xxt(1); break;
    case Hop::push: {
      // Points from the hit point to the monster: struck at (2, -1) while standing at (5, 3), the
      // offset (3, 4) becomes (0.6, 0.8).
      feiDir = Vector2{own.x - e.skill_pos.x, own.y - e.skill_pos.y}.normalized();
      lastPos = own;
      jitui_xt(side);
      // Depth follows height, so y feeds both y and z. With a tuiLength of 2 and a direction of
      // (0.6, 0.8) the end lies (1.2, 1.6, 1.6) away.
      endPos = own + Vector3{feiDir.x, feiDir.y, feiDir.y} * tuiLength;
      break;
    }
    case Hop::toP:
      obj().localPosition = e.skill_pos;
      // Taken after the move, so the hop starts from the hit point. toPRand does the reverse and
      // keeps the old place.
      lastPos = obj().localPosition;
      jitui_xt(side);
      break;
    case Hop::toPRand:
      lastPos = own;
      obj().localPosition = e.skill_pos + CommonSet::getRandDir3();
      break;
  }

  // Read after the hop and before the first pass, which may itself deal damage.
  c.aliveBefore = _life_now > 0;
  hitExtra(int(row->extra), true, c);

  if (!c.skipDamage && holds(row->dmgWhen)) {
    bool shieldOk = true;
    if (_gt == GT::FengJuRen_dun) {
      if (row->shield == Shield::skip31) shieldOk = false;
      else if (row->shield == Shield::behindOnly) shieldOk = e.skill_pos.x > own.x;
    }
    if (shieldOk) {
      // Oplus uses the position after the hop, not the stored one.
      const Vector3 where = row->at == At::P ? e.skill_pos : obj().localPosition + Vector3{1, 0, 0};
      float dmg;
      // A physical full-life blow is not sure to kill: with a full life of 500, FengJuRen loses
      // 100.
      if (c.fullLife) dmg = float(_life_begin);
      else if (at->base == Base::none) dmg = row->amount;
      else dmg = row->amount * coef * c.mult * c.base;
      handle_damage(dmg, row->magic, where);
    }
  }
  // Runs even when the damage was held back or the monster has died, so a rule that cares has to
  // test for it.
  hitExtra(int(row->extra), false, c);
}

// The rules of a row that depend on levels, chances or the crystal level.
// `before` runs ahead of the damage and may change it; the other pass after.
void GuaiCtrl::hitExtra(int exId, bool before, HitCtx& c) {
  const Ex ex = Ex(exId);
  const Vector3 P = c.e.skill_pos;
  switch (ex) {
    case Ex::none: break;
    case Ex::qs2:
      // The level is tested first, so no chance is rolled below level 6.
      if (before && c.L1 >= 6 && chance(40)) stun(3);
      break;
    case Ex::qs3:
      if (before) {
        // The base was worked out before this pass, so the break strengthens the hits that follow,
        // not this one.
        if (c.L2 >= 4) armourBreak();
      } else if (!(c.L2 == 1 && chance(50))) {
        stun(1.5f);
      }
      break;
    case Ex::qs4:
      if (!before || _life_now <= 0) break;
      if (c.L3 >= 4) {
        // The knight may have left the battle since it struck.
        if (auto* k = eng::world().findWithTag(GameData::heroTagQishi))
          if (auto* q = k->get<HeroBase>()) q->addHpByMain(gong);
      }
      // Ahead of the damage, so dunJuChange receives the life as it stood before this blow.
      if (c.L3 >= 6) shieldBreak();
      c.fullLife = chance(c.L3 == 7 ? 40 : 20);
      break;
    case Ex::dl3:
      if (!before) stun(3);
      break;
    case Ex::dl31:
      if (!before && c.L2 == 7 && !chance(50)) flatSlow();
      break;
    case Ex::dl41:
      if (before) break;
      stun(c.L3 < 4 ? 2.0f : 3.0f);
      // Comes last because tunshi destroys the monster; nothing after it in this hit touches the
      // object again.
      if (c.L3 == 7 && chance(10)) tunshi();
      break;
    case Ex::tl2:
      if (before) break;
      // 5 for levels 1 and 2, 7 for levels 3 to 5, 9 from level 6.
      ctrlBuff(4, c.L1 < 3 ? 5.0f : c.L1 < 6 ? 7.0f : 9.0f);
      if (c.L1 >= 4) {
        BuffBean bf;
        bf.initIns(11, true, 10, false, true, 0.01f, 1, 10);
        handBuffs(bf);
      }
      break;
    case Ex::tl4:
      if (before) {
        // If this extra blow kills, the row's ordinary damage is dropped by its alive test. Being
        // magic, it ignores both armour rules.
        if (c.L3 == 7 && chance(10)) handle_damage(float(_life_begin), true, P);
      } else if (c.L3 >= 4) {
        burn(0.02f, 10);
      }
      break;
    case Ex::tj4:
      if (!before && c.L3 == 7) flatSlow();
      break;
    case Ex::yg1:
      if (before && _life_now > 0 && _gt != GT::FengJuRen_dun) plat::logDebug("ZZZZZZZZZZZZZZZ   远古 普攻");
      break;
    case Ex::yg2:
      // Tests the life before the damage, so the shield break and stun also follow a blow that
      // killed.
      if (before || !c.aliveBefore) break;
      if (c.L1 >= 4) shieldBreak();
      if (c.L1 == 7) stun(3);
      break;
    case Ex::yg4:
      if (before || !c.aliveBefore) break;
      if (c.L3 >= 4) shieldBreak();
      if (c.L3 == 7) stun(3);
      break;
    case Ex::jj2:
      if (!before && c.aliveBefore && c.L1 >= 4) burn(0.01f, 10);
      break;
    case Ex::jj3:
      // Below level 4 the chance is 10, from level 4 it is 20.
      if (before && _life_now > 0) c.fullLife = chance(c.L2 < 4 ? 10 : 20);
      break;
    case Ex::jj4:
      // 30 at level 7, 10 below level 4 and 20 in between.
      if (before && _life_now > 0) c.fullLife = chance(c.L3 == 7 ? 30 : c.L3 < 4 ? 10 : 20);
      break;
    case Ex::fs2:
      if (before) break;
      if (c.L1 >= 4) flatSlow();
      if (c.L1 == 7) ctrlBuff(6, 5);
      break;
    case Ex::fs3:
      if (!before && c.L2 == 7) ctrlBuff(6, 5);
      break;
    case Ex::zj3:
      // Comes on top of the saved skill factor: level 1 leaves it at 1.0, level 7 makes it 1.6.
      if (before) c.mult = float(c.L2 - 1) * 0.1f + 1;
      else if (c.L2 == 7) stun(3);
      break;
    case Ex::sj3:
      // Level 6 and above shows the effect only; the row deals no damage itself.
      if (!before || c.J > 5) break;
      {
        const int side = c.e.skill_ToRight ? 1 : 0;
        // The row's mark hop has already stored lastPos, so just the push is started here.
        if (c.J == 5) jitui_xt(side);
        else jitui_xxt(side);
        // From crystal level 1 the blow is half as strong again: a base of 80 gives 120.
        handle_damage(c.J == 0 ? c.base : 1.5f * c.base, true, P);
        if (c.J == 5 && chance(10)) handle_damage(float(_life_begin), true, P);
      }
      break;
    case Ex::sj4:
      // Bound to crystal level 5 exactly; a higher level does not roll for it.
      if (!before && c.J == 5 && chance(20)) ctrlBuff(2, 3);
      break;
    case Ex::sj5:
      if (before) {
        // Set in the first pass, since mult is read when the damage is worked out between the two.
        if (c.J == 5) c.mult = 1.5f;
      } else if (c.J >= 1) {
        BuffBean bf;
        bf.initIns(18, true, 5, false, true, 0.05f, 1, 0);
        handBuffs(bf);
      }
      break;
    case Ex::sj6:
      if (!before && c.J == 5 && chance(20)) burn(0.01f, 10);
      break;
    case Ex::sj7:
      if (!before && c.J >= 1) stun(1);
      break;
  }
}

// ---- the buffs the rows hand over ----

void GuaiCtrl::ctrlBuff(int id, float seconds) {
  // handBuffs replaces a control with the same id, so a repeat restarts the time instead of adding
  // to it. A stun of 1 landing on one of 3 leaves 1.
  BuffBean bf;
  bf.initCtrl(id, true, seconds);
  handBuffs(bf);
}

void GuaiCtrl::stun(float seconds) { ctrlBuff(1, seconds); }

// Shares id 17 with the card slow, so either one replaces the other and the speed is reset to
// speedStar in between.
void GuaiCtrl::flatSlow() {
  BuffBean bf;
  bf.initIns(17, true, 5, false, false, 0.4f, 0, 0);
  handBuffs(bf);
}

// Each burn uses id 18, as does the crystal's buff in sj5, so a monster carries one of them at a
// time and the latest wins.
void GuaiCtrl::burn(float per, float goTime) {
  BuffBean bf;
  bf.initIns(18, true, goTime, false, true, per, 1, 10);
  handBuffs(bf);
}

// Not replaced but counted: each break keeps its own entry and timer in lsBuff.
void GuaiCtrl::armourBreak() {
  BuffBean bf;
  bf.initOther(21, true, 3);
  handBuffs(bf);
}

// Acts on the shielded giant alone and stores nothing in lsBuff; for other types handBuffs does
// nothing with it.
void GuaiCtrl::shieldBreak() {
  BuffBean bf;
  bf.initOther(22, false, 0);
  handBuffs(bf);
}
