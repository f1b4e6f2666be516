#pragma once
// Quitting the application: game code asks, the main loop ends at the next step.
namespace plat {

void requestQuit();
bool quitRequested();
// Clears the request (tests, or a loop that starts again).
void resetQuitRequest();

}  // namespace plat
