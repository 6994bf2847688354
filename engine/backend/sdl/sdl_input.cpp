/*
 * Translates SDL events into pointer, key, scroll, focus, pause and quit calls on the world. The
 * router remembers the held button, the last pointer position and the minimised and paused states,
 * so that repeated or unmatched events do not reach the world twice. The host reads the minimised
 * state and the redraw flag after the events are applied, to decide whether to draw.
 */
#include "engine/backend/sdl/sdl_input.hpp"

#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"

namespace engine {

KeyCode KeyCodeFromSdl(SDL_Keycode key) {
  // Letters, digits and function keys are mapped by offset, so KeyCode must keep each run
  // consecutive and in SDL's order: SDLK_d is A + 3.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    default: return KeyCode::None;
  }
}

// On a screen 1280 high, row 0 becomes 1279.5 and row 1279 becomes 0.5.
Vec2 SdlEventRouter::ToScreen(int x, int y) const {
  float height = static_cast<float>(world_.Get<Screen>().height());
  // Pixel centres: row 0 at the top is y = height - 0.5 from the bottom.
  return {static_cast<float>(x) + 0.5f, height - static_cast<float>(y) - 0.5f};
}

// Minimising and entering the background can both ask for a pause; the world hears only real
// changes.
void SdlEventRouter::Pause(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  world_.ApplicationPause(paused);
}

void SdlEventRouter::Apply(const SDL_Event& e) {
  Input& input = world_.Get<Input>();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      lastPosition_ = ToScreen(e.button.x, e.button.y);
      pressed_ = true;
      input.PushPointerDown(lastPosition_);
      break;
    case SDL_MOUSEBUTTONUP:
      // A release without a known press is dropped, such as one arriving after a loss of focus
      // already lifted the pointer.
      if (e.button.button != SDL_BUTTON_LEFT || !pressed_) break;
      lastPosition_ = ToScreen(e.button.x, e.button.y);
      pressed_ = false;
      input.PushPointerUp(lastPosition_);
      break;
    case SDL_MOUSEMOTION:
      // Tracked with or without the button held, since the wheel scrolls at this position.
      lastPosition_ = ToScreen(e.motion.x, e.motion.y);
      input.PushPointerMove(lastPosition_);
      break;
    case SDL_MOUSEWHEEL:
      input.PushScroll(lastPosition_, {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // The system's auto-repeat is left out: a held key is pushed down once.
      if (e.key.repeat) break;
      KeyCode key = KeyCodeFromSdl(e.key.keysym.sym);
      if (key == KeyCode::None) break;
      if (e.type == SDL_KEYDOWN)
        input.PushKeyDown(key);
      else
        input.PushKeyUp(key);
      break;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: redraw_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: world_.ApplicationFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // Whatever was held is let go: the finger lifts where it was.
          input.Clear();
          // Clearing pressed_ makes the real button release, if it still comes, be ignored, so one
          // press gets one lift.
          if (pressed_) {
            pressed_ = false;
            input.PushPointerUp(lastPosition_);
          }
          world_.ApplicationFocus(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimized_ = true;
          Pause(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          redraw_ = true;
          // A window can be shown or maximised without having been minimised; only a minimised one
          // resumes the world.
          if (minimized_) {
            minimized_ = false;
            Pause(false);
          }
          break;
        case SDL_WINDOWEVENT_CLOSE:
          if (!world_.quitRequested()) world_.RequestQuit();
          break;
        default: break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND: Pause(true); break;
    case SDL_APP_DIDENTERFOREGROUND: Pause(false); break;
    case SDL_QUIT:
      // SDL also sends this after the last window's close event, so both places check before
      // asking to quit.
      if (!world_.quitRequested()) world_.RequestQuit();
      break;
    default: break;
  }
}

}  // namespace engine
