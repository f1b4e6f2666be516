/*
 * Holds one atomic quit flag; exchange() lets only the first request since a reset be logged.
 */
#include "platform/app_control.h"

#include <atomic>

#include "platform/log.h"

namespace plat {
namespace {
std::atomic<bool> g_quit{false};
}

void requestQuit() {
  if (!g_quit.exchange(true)) logInfo("quit requested");
}
bool quitRequested() { return g_quit; }
void resetQuitRequest() { g_quit = false; }

}  // namespace plat
