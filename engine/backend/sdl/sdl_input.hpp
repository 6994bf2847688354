#pragma once
// The window's events as the world hears them: the left mouse button is the one finger
// (press, drag, release), the wheel scrolls, keys go by their KeyCode (Escape and the
// Android back key are the phone's back key), focus is ApplicationFocus, minimising and
// restoring are ApplicationPause, closing the window is RequestQuit.
//
// Mouse positions arrive in the renderer's logical pixels (SDL scales them when a logical
// size is set), top-left origin; the world's screen has its origin at the lower-left.
#include <utility>

#include <SDL.h>

#include "engine/core/math.hpp"
#include "engine/ui/input.hpp"

namespace engine {

class World;

// KeyCode::None for keys the game has no name for.
KeyCode KeyCodeFromSdl(SDL_Keycode key);

class SdlEventRouter {
 public:
  explicit SdlEventRouter(World& world) : world_(world) {}

  void Apply(const SDL_Event& event);
  bool minimized() const { return minimized_; }
  // Whether the window's picture was lost or resized since the last call (it must be drawn
  // again even if the frame did not change).
  bool TakeRedraw() { return std::exchange(redraw_, false); }

 private:
  Vec2 ToScreen(int x, int y) const;
  void Pause(bool paused);

  World& world_;
  bool pressed_ = false;
  bool minimized_ = false;
  bool paused_ = false;
  bool redraw_ = true;
  Vec2 lastPosition_;
};

}  // namespace engine
