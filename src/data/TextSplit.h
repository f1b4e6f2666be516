#pragma once
// Splitting at one character with empty pieces kept (a trailing separator
// gives an empty last piece), as table lines and list cells are read.
#include <string_view>
#include <vector>

inline std::vector<std::string_view> splitKeep(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  size_t from = 0;
  for (;;) {
    size_t at = s.find(sep, from);
    if (at == std::string_view::npos) {
      out.push_back(s.substr(from));
      return out;
    }
    out.push_back(s.substr(from, at - from));
    from = at + 1;
  }
}
