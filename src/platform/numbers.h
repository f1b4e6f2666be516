#pragma once
// Strict whole numbers for command lines and specs: decimal digits only, a
// leading '-' only where the range holds negatives; no blanks, no '+', no
// overflow, nothing after the digits.
#include <charconv>
#include <string_view>

namespace plat {

inline bool parseWhole(std::string_view s, long long lo, long long hi, long long& out) {
  if (s.empty() || (s[0] == '-' && lo >= 0)) return false;
  long long v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return false;
  out = v;
  return true;
}

}  // namespace plat
