#pragma once
// SDL input events to the engine's input queue: the left mouse button is the
// finger, window points are flipped to the engine's bottom-left origin.
#include <SDL.h>

#include "engine/input.h"

namespace sdlfront {

eng::Key keyFor(SDL_Keycode k);
// Queues what `e` means for the game; false when it is not an input event.
bool feedInput(const SDL_Event& e, eng::Input& in, int screenH);

}  // namespace sdlfront
