#include "platform/app.h"

namespace eng {
// Replaced by the SDL2 back end.
std::unique_ptr<Backend> makeWindowBackend(const AppOptions&) { return nullptr; }
}  // namespace eng
