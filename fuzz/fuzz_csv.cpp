// The table reader and the clip list on any text.
#include <cstdint>
#include <string>

#include "data/ExcelData.h"
#include "data/TableColumns.h"
#include "engine/clip.h"
#include "platform/log.h"

// An exception from the clip list is not caught, unlike a TableError from the tables, so it ends
// the run as a failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::setLogLevel(plat::LogLevel::Off);
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const char* name : {"heroData", "CardData", "upGold"}) {
    try {
      // A TableError here skips the remaining steps for this name only.
      ConfigTable t = ExcelData::parse(name, text);
      checkTableColumns(t);
      t.cell("hp", "1");
    } catch (const TableError&) {
    }
  }
  eng::ClipLibrary clips;
  clips.load(text);
  return 0;
}
