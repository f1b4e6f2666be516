#pragma once
// Redeemed gift codes. The codes themselves are settings (settings.json); the
// save keeps only a hash of each code redeemed, so reading the save file does
// not give codes away, and a data reset (which empties the list) makes every
// code work again.
#include <string>
#include <vector>

#include "platform/json_io.h"

struct SaveData;

namespace gift {

// 16 hex digits; the same for the same code on every machine.
std::string hashOf(const std::string& code);
bool redeemed(const SaveData& s, const std::string& code);
void markRedeemed(SaveData& s, const std::string& code);

// Saves written before the hashes listed the codes not yet redeemed
// ("duihuan1", "duihuan2"). When the file has those lists and no hashes, every
// code of `codes6` / `codes7` missing from its list is recorded as redeemed.
// Returns true when it converted.
bool convertOldLists(const plat::Json& file, SaveData& s, const std::vector<std::string>& codes6,
                     const std::vector<std::string>& codes7);

}  // namespace gift
