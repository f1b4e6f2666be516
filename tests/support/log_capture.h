#pragma once
// Collects the log lines written while it lives.
#include <string>
#include <vector>

#include "platform/log.h"

namespace cgtest {

class LogCapture {
 public:
  LogCapture() {
    plat::setLogCapture([this](plat::LogLevel, std::string_view t) { lines.emplace_back(t); });
  }
  ~LogCapture() { plat::setLogCapture(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Lines holding every one of the given pieces.
  int count(std::initializer_list<std::string> pieces) const {
    int n = 0;
    for (const std::string& l : lines) {
      bool all = true;
      for (const std::string& p : pieces) all = all && l.find(p) != std::string::npos;
      n += all;
    }
    return n;
  }
  std::string all() const {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
  }

  std::vector<std::string> lines;
};

}  // namespace cgtest
