/*
 * Keeps track of redeemed gift codes as hashes in the save. Checking and marking both go through
 * hashOf, so a code is found again by equal text. Older saves, which listed the codes still
 * unused, are turned into such hashes by working out which codes are absent.
 */
#include "data/gift_codes.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "data/SaveData.h"

namespace gift {

std::string hashOf(const std::string& code) {
  // FNV-1a over a salted text: enough to keep codes out of the file in clear.
  std::uint64_t h = 1469598103934665603ull;
  // Changing this prefix would change each hash, and codes already redeemed would no longer be
  // found.
  for (char c : "cg-gift-code:" + code) {
    // The cast keeps bytes above 127 from being sign-extended where char is signed.
    h ^= std::uint8_t(c);
    h *= 1099511628211ull;
  }
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

bool redeemed(const SaveData& s, const std::string& code) {
  const std::string h = hashOf(code);
  return std::find(s.duihuanUsed.begin(), s.duihuanUsed.end(), h) != s.duihuanUsed.end();
}

void markRedeemed(SaveData& s, const std::string& code) {
  if (!redeemed(s, code)) s.duihuanUsed.push_back(hashOf(code));
}

namespace {
// The old list as strings; other entries are ignored.
std::vector<std::string> oldList(const plat::Json& list) {
  std::vector<std::string> out;
  for (const auto& e : list)
    if (e.is_string()) out.push_back(e.get<std::string>());
  return out;
}
}  // namespace

bool convertOldLists(const plat::Json& file, SaveData& s, const std::vector<std::string>& codes6,
                     const std::vector<std::string>& codes7) {
  if (!file.is_object() || file.contains("duihuanUsed")) return false;
  bool any = false;
  for (auto [key, codes] : {std::pair{"duihuan1", &codes6}, std::pair{"duihuan2", &codes7}}) {
    auto it = file.find(key);
    // A missing list is skipped, not taken as empty: an empty array marks all its codes as
    // redeemed.
    if (it == file.end() || !it->is_array()) continue;
    any = true;
    const std::vector<std::string> left = oldList(*it);
    for (const std::string& c : *codes)
      if (std::find(left.begin(), left.end(), c) == left.end()) markRedeemed(s, c);
  }
  return any;
}

}  // namespace gift
