#pragma once
// Common base of the hit records a notification carries. Records are shared
// (std::shared_ptr) because projectiles keep them for their whole flight and
// one area hit hands the same record to many receivers; receivers never modify them.
#include <memory>

struct EventArgs {
  virtual ~EventArgs() = default;
};
