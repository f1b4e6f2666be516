/*
 * Translates SDL events into entries of the engine's input queue. feedInput takes the event, flips
 * pointer positions with toScreen and maps keys through keyFor; its result tells the caller
 * whether the event was taken. Nothing is acted on here, only queued.
 */
#include "sdl/events.h"

#include "sdl/look.h"

namespace sdlfront {

eng::Key keyFor(SDL_Keycode k) {
  switch (k) {
    // Android's back button counts as Escape.
    case SDLK_ESCAPE: case SDLK_AC_BACK: return eng::Key::Escape;
    case SDLK_RETURN: case SDLK_KP_ENTER: return eng::Key::Enter;
    case SDLK_BACKSPACE: return eng::Key::Backspace;
    case SDLK_LEFT: return eng::Key::Left;
    case SDLK_RIGHT: return eng::Key::Right;
    case SDLK_HOME: return eng::Key::Home;
    case SDLK_END: return eng::Key::End;
    case SDLK_DELETE: return eng::Key::Delete;
    case SDLK_F11: return eng::Key::F11;
    case SDLK_SPACE: return eng::Key::Space;
    default: return eng::Key::None;
  }
}

bool feedInput(const SDL_Event& e, eng::Input& in, int screenH) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Other mouse buttons are left to the caller, as is any key that keyFor maps to None.
      if (e.button.button != SDL_BUTTON_LEFT) return false;
      in.queuePointerDown(toScreen(float(e.button.x), float(e.button.y), screenH));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT) return false;
      in.queuePointerUp(toScreen(float(e.button.x), float(e.button.y), screenH));
      return true;
    case SDL_MOUSEMOTION:
      in.queuePointerMove(toScreen(float(e.motion.x), float(e.motion.y), screenH));
      return true;
    case SDL_TEXTINPUT:
      in.queueText(e.text.text);
      return true;
    case SDL_KEYDOWN: {
      eng::Key k = keyFor(e.key.keysym.sym);
      if (k == eng::Key::None) return false;
      // Held keys repeat only where repeating means something (editing text).
      bool repeats = k == eng::Key::Backspace || k == eng::Key::Delete || k == eng::Key::Left || k == eng::Key::Right;
      // A repeat of a key such as Enter or F11 is reported as taken but not queued, so holding it
      // acts once.
      if (e.key.repeat && !repeats) return true;
      in.queueKey(k);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace sdlfront
