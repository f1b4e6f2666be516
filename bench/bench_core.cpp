// Speed of the engine step and of reading the tables.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "data/ExcelData.h"
#include "platform/resources.h"
#include "engine/sprite.h"
#include "engine/world.h"

namespace {
struct Mover : eng::Component {
  void update() override { obj().localPosition.x += eng::world().deltaTime(); }
};

// One step with N objects that each update and carry a sprite; a battle has a few hundred.
void BM_WorldStep(benchmark::State& st) {
  eng::resetWorld();
  for (int i = 0; i < st.range(0); ++i) {
    auto* o = eng::world().create("unit");
    o->add<Mover>();
    o->add<eng::SpriteRenderer>();
    if (i % 4 == 0) o->add<Mover>()->delay(1e6f, [] {});
  }
  for (auto _ : st) eng::world().step();
  st.SetItemsProcessed(st.iterations() * st.range(0));
  eng::resetWorld();
}
BENCHMARK(BM_WorldStep)->Arg(100)->Arg(500)->Arg(2000);

// Parsing the largest table, as start-up does.
void BM_ParseRoundTable(benchmark::State& st) {
  auto text = plat::loadTextResource("Text/roundCfg");
  if (!text) {
    st.SkipWithError("no roundCfg table");
    return;
  }
  for (auto _ : st) benchmark::DoNotOptimize(ExcelData::parse("roundCfg", *text));
  st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(text->size()));
}
BENCHMARK(BM_ParseRoundTable);

// The sixteen tables' texts, as start-up reads them; false when one is missing.
bool tableTexts(benchmark::State& st, std::vector<std::pair<std::string, std::string>>& texts, int64_t& bytes) {
  static const char* const kNames[] = {"CardData", "EquipsData", "guaiData",  "heroData",  "kapaiData",  "languageConfig",
                                       "paoCfg",   "qianData",   "roundCfg",  "roundData", "sanOneData", "shopConfig",
                                       "shopDay",  "skillData",  "stsData",   "upGold"};
  bytes = 0;
  for (const char* n : kNames) {
    auto text = plat::loadTextResource(std::string("Text/") + n);
    if (!text) {
      st.SkipWithError((std::string("no table ") + n).c_str());
      return false;
    }
    bytes += int64_t(text->size());
    texts.emplace_back(n, std::move(*text));
  }
  return true;
}

// Parsing all sixteen tables, as start-up does (the text already read).
void BM_ParseTables(benchmark::State& st) {
  std::vector<std::pair<std::string, std::string>> texts;
  int64_t bytes = 0;
  if (!tableTexts(st, texts, bytes)) return;
  for (auto _ : st)
    for (const auto& [name, text] : texts) benchmark::DoNotOptimize(ExcelData::parse(name, text));
  st.SetBytesProcessed(int64_t(st.iterations()) * bytes);
}
BENCHMARK(BM_ParseTables);

// Parsing them and then reading every cell of every column once: the whole
// cost when the game reads all of a table (columns become strings on first use).
void BM_ParseTablesReadAll(benchmark::State& st) {
  std::vector<std::pair<std::string, std::string>> texts;
  int64_t bytes = 0;
  if (!tableTexts(st, texts, bytes)) return;
  for (auto _ : st)
    for (const auto& [name, text] : texts) {
      const ConfigTable t = ExcelData::parse(name, text);
      size_t sum = 0;
      for (const auto& [key, col] : t.columns)
        for (const auto& [id, cell] : col) sum += cell.size();
      benchmark::DoNotOptimize(sum);
    }
  st.SetBytesProcessed(int64_t(st.iterations()) * bytes);
}
BENCHMARK(BM_ParseTablesReadAll);
}  // namespace
