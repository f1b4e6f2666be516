// The save reader on any text: parse, read over a first-run-like record,
// check the masked triples, write back.
#include <cstdint>
#include <string>

#include "data/SaveData.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::setLogLevel(plat::LogLevel::Off);
  // The same limited parse as the game's start: deep or many-keyed texts are refused.
  plat::Json j;
  std::string why;
  if (!plat::parseJsonText(std::string(reinterpret_cast<const char*>(data), size), j, why) || !j.is_object())
    return 0;
  SaveData rec;
  rec.timeDataDay = "1654332252";
  rec.lsDropCai.assign(14, 0);
  readSaveJson(j, rec);
  rec.maskMismatches();
  plat::Json back = rec;
  (void)back.dump(-1, ' ', false, plat::Json::error_handler_t::replace);
  return 0;
}
