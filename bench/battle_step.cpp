// One 0.02 s step of a crowded "Battle2": 500 monsters (or the argument's
// number, for the growth with the crowd) walking and fighting
// (their own searches, reach tests and hit intake), 60 soldiers choosing and
// fighting their targets, 1000 sword waves testing hits against the live
// monster list every step, all through the game's own code. Beside it, the
// same searches and hit tests over plain arrays; the ratio is printed as a
// counter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <vector>

#include "battle/director/HeroHandlMSG.h"
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/director/battle_start.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "enemies/EneBeDam.h"
#include "enemies/GuaiCtrl.h"
#include "engine/world.h"
#include "heroes/knight/Jianqi.h"
#include "heroes/units/cry_bing.h"
#include "platform/files.h"
#include "platform/random.h"
#include "scenes/scenes.h"

namespace {
long g_allocs = 0;
}  // namespace

// Counting replacements of the global allocation functions (malloc-backed).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  ++g_allocs;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {
constexpr int kUnits = 60, kShots = 1000;
int g_monsters = 500;  // set by the case's argument
constexpr float kUnitRange = 4.5f, kShotRadius = 0.5f;

// Keeps the field full of sword waves: one that reached the near edge comes
// round again at the far side with a clean hit list (before the waves move,
// as it was made first). Their flight and hits are the real sword wave's.
struct ShotLoop : eng::Component {
  std::vector<eng::Ref<Jianqi>> shots;
  std::vector<size_t> seen;  // hit-list sizes last step, for counting hits
  long hits = 0;
  void update() override {
    seen.resize(shots.size());
    for (size_t i = 0; i < shots.size(); ++i) {
      Jianqi* j = shots[i].get();
      if (!j) continue;
      hits += long(j->guaiIDList.size() - seen[i]);
      auto& p = j->obj().localPosition;
      if (p.x < -6) {
        p.x = 12;
        j->guaiIDList.clear();
      }
      seen[i] = j->guaiIDList.size();
    }
  }
};

float frand(float a, float b) { return plat::randomRange(a, b); }

void buildBattle() {
  const auto dir = std::filesystem::temp_directory_path() / "cg-bench-battle";
  std::filesystem::remove_all(dir);
  plat::setDataDir(dir.string());
  plat::seedRandom(7);
  eng::resetWorld();
  SingtonData::destroyInstanceForTests();
  auto& w = eng::world();
  scenes::registerAll(w);
  battle::BattleChoice c;
  std::string err;
  battle::parseBattleChoice("1-2", c, err);
  battle::prepareBattle(c, err);
  w.loadScene(scenes::kBattleScene);
  w.step();
  SpawnManager* sp = battle::spawnMgr();
  for (int i = 0; i < g_monsters; ++i) {
    auto* o = w.instantiate("slHuang", {frand(-3, 11), frand(-3, 3.5f), 0});
    auto* g = o->get<GuaiCtrl>();
    g->initSetByType(GameData::GuaiType::SlameHg);
    g->_life_begin = g->_life_now = 1e12;  // they fight all run long
    g->speed = g->speedStar = 0.4f;
    g->attackRange = 1.3f;
    g->searchRange = 4.5f;
    g->attackCd = 1;
    sp->guaiStructList.push_back({o->ref(), GameData::GuaiType::SlameHg});
  }
  for (int i = 0; i < kUnits; ++i) {
    auto* o = w.create("bing_jian");
    o->tag = "Bing";
    o->localPosition = {frand(-4, 4), frand(-3, 3.5f), 0};
    auto* b = o->add<cry_bing>();
    b->ht = GameData::HeroType::Bing_jian;
    b->isOnline = true;
    b->_life_begin = b->_life_now = 1e12;
    o->add<HeroHandlMSG>();
    sp->heroListOnline.push_back({o->ref(), GameData::HeroType::Bing_jian});
  }
  auto args = std::make_shared<AttackEventArgs>(1, GameData::HeroType::Bing_jian, nullptr, 1, 10, Vector3{}, true,
                                                "Bing_jian英雄施放了技能1", nullptr);
  auto* loop = w.create("shot_loop")->add<ShotLoop>();
  for (int i = 0; i < kShots; ++i) {
    auto* o = w.instantiate("jianqi", {frand(-6, 12), frand(-3, 3.5f), 0});
    auto* j = o->get<Jianqi>();
    j->speed = 3;  // flies left at 3 a second
    j->args = args;
    j->guaiIDList.reserve(64);
    loop->shots.push_back(j->ref<Jianqi>());
  }
  for (int i = 0; i < 60; ++i) w.step();  // routes chosen, first locks made
}

// ---- the same work over plain arrays ----
struct RefMonster {
  float x, y, life;
  int lock = -1;
};
struct RefUnit {
  float x, y;
  int count = 0, target = -1;
};
struct RefShot {
  float x, y;
  std::vector<int> struck;
};

struct Reference {
  std::vector<RefMonster> m;
  std::vector<RefUnit> u;
  std::vector<RefShot> s;
  std::vector<std::pair<float, int>> byX;
  std::vector<int> near;
  Reference() {
    plat::seedRandom(7);
    for (int i = 0; i < g_monsters; ++i) m.push_back({frand(-3, 11), frand(-3, 3.5f), 1e12f});
    for (int i = 0; i < kUnits; ++i) u.push_back({frand(-4, 4), frand(-3, 3.5f)});
    for (int i = 0; i < kShots; ++i) {
      s.push_back({frand(-6, 12), frand(-3, 3.5f), {}});
      s.back().struck.reserve(64);
    }
  }
  // Out of line, so a profiler counts its instructions beside World::step's.
  [[gnu::noinline]] void step() {
    const float dt = 0.02f;
    // The game's planar distance, as CommonSet::GetDistance computes it.
    auto dist = [](float dx, float dy) { return std::sqrt(dx * dx + dy * dy); };
    for (auto& a : m) {
      if (a.lock < 0) {
        // rectangle search 2 ahead, 4.5 long, 0.8 high, nearest wins
        const float rx = a.x + 2;
        int best = -1;
        float bestD = 0;
        for (int j = 0; j < int(u.size()); ++j) {
          const auto& b = u[j];
          if (!(rx - 4.5f < b.x && b.x <= rx && std::fabs(b.y - a.y) < 0.8f) || b.count >= 1) continue;
          const float d = dist(b.x - a.x, b.y - a.y);
          if (best < 0 || d < bestD) best = j, bestD = d;
        }
        if (best >= 0) {
          a.lock = best;
          u[best].count = 1;
        } else {
          a.x -= 0.4f * dt;
        }
      } else {
        const auto& b = u[a.lock];
        const float rx = a.x + 1.5f;
        if (!(rx - 4.5f < b.x && b.x <= rx && std::fabs(b.y - a.y) < 0.8f)) {
          u[a.lock].count = -1;
          a.lock = -1;
        } else if (dist(b.x - a.x, b.y - a.y) >= 1.3f) {
          a.x += (b.x > a.x ? 0.4f : -0.4f) * dt;
        }
      }
    }
    for (auto& b : u) {
      int best = -1;
      float bestD = kUnitRange;
      for (int j = 0; j < int(m.size()); ++j) {
        const float d = dist(m[j].x - b.x, m[j].y - b.y);
        if (d < bestD) best = j, bestD = d;
      }
      b.target = best;
    }
    // The shots look only at monsters near them along x (sorted once a step),
    // in list order, as the sword waves do.
    byX.resize(m.size());
    for (int j = 0; j < int(m.size()); ++j) byX[size_t(j)] = {m[size_t(j)].x, j};
    std::sort(byX.begin(), byX.end());
    for (auto& sh : s) {
      sh.x -= 3 * dt;
      if (sh.x < -6) {
        sh.x = 12;
        sh.struck.clear();
      }
      near.clear();
      auto it = std::lower_bound(byX.begin(), byX.end(), std::pair{sh.x - kShotRadius, -1});
      for (; it != byX.end() && it->first <= sh.x + kShotRadius; ++it)
        if (std::fabs(m[size_t(it->second)].y - sh.y) < kShotRadius) near.push_back(it->second);
      std::sort(near.begin(), near.end());
      for (int j : near) {
        if (dist(m[j].x - sh.x, m[j].y - sh.y) >= kShotRadius) continue;
        if (std::find(sh.struck.begin(), sh.struck.end(), j) != sh.struck.end()) continue;
        sh.struck.push_back(j);
        m[j].life -= 10;
      }
    }
  }
};

// This thread's processor time: the machine is shared, wall time is not the step's own.
double cpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void BM_BattleStep(benchmark::State& st) {
  g_monsters = int(st.range(0));
  buildBattle();
  auto& w = eng::world();
  std::vector<double> times, cpu;
  long allocs = 0;
  long steps = 0;
  ShotLoop* loop = w.findComponent<ShotLoop>();
  const long hits0 = loop->hits;
  for (auto _ : st) {
    const long a0 = g_allocs;
    const double c0 = cpuMicros();
    const auto t0 = std::chrono::steady_clock::now();
    w.step();
    const auto t1 = std::chrono::steady_clock::now();
    cpu.push_back(cpuMicros() - c0);
    allocs += g_allocs - a0;
    ++steps;
    times.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  const size_t live = battle::spawnMgr()->guaiStructList.size();
  Reference ref;
  std::vector<double> refTimes, refCpu;
  for (long i = 0; i < steps; ++i) {
    const double c0 = cpuMicros();
    const auto t0 = std::chrono::steady_clock::now();
    ref.step();
    const auto t1 = std::chrono::steady_clock::now();
    refCpu.push_back(cpuMicros() - c0);
    refTimes.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  benchmark::DoNotOptimize(ref.m.data());
  const double med = median(times), refMed = median(refTimes);
  st.counters["median_us"] = med;
  st.counters["worst_us"] = *std::max_element(times.begin(), times.end());
  st.counters["allocs_step"] = double(allocs) / double(std::max(1L, steps));
  st.counters["ref_median_us"] = refMed;
  st.counters["ratio"] = med / refMed;
  // The same on processor time, steadier on a busy machine.
  st.counters["cpu_us"] = median(cpu);
  st.counters["ref_cpu_us"] = median(refCpu);
  st.counters["cpu_ratio"] = median(cpu) / median(refCpu);
  st.counters["monsters"] = double(live);
  st.counters["hits_step"] = double(loop->hits - hits0) / double(std::max(1L, steps));
  st.counters["objects"] = double(w.objectCount());
  eng::resetWorld();
  SingtonData::destroyInstanceForTests();
}
BENCHMARK(BM_BattleStep)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Iterations(300)->Unit(benchmark::kMicrosecond);
}  // namespace
