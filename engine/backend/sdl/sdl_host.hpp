#pragma once
// The desktop window: a portrait phone screen (720 x 1280 logical pixels), resizable, its
// picture scaled to fit and letterboxed, and the frame loop that runs a world in it:
//   events -> world.Frame() (the world's clock: SteadyClock on the desktop, capped at 0.2 s)
//   -> draw -> present -> sleep to honour time().targetFrameRate (unset: the display's
//   refresh where the renderer waits for it, else 60 frames a second).
// A frame that would paint exactly what is on the screen already is neither drawn nor
// presented (the window's picture is redrawn when it was exposed or resized, and once a
// second regardless), so an idle window costs little more than the game's own frame.
// The loop ends after the frame in which the world asked to quit (closing the window asks).
// The world's Screen is the logical size, so the game lays out for a phone whatever the
// window's size.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "engine/backend/sdl/font_settings.hpp"
#include "engine/backend/sdl/sdl_input.hpp"
#include "engine/backend/sdl/sdl_runtime.hpp"
#include "engine/platform/environment.hpp"

namespace engine {

class Log;
class World;
class SdlFrameRenderer;

struct SdlHostOptions {
  std::string title = "gridblade";
  int logicalWidth = 720;
  int logicalHeight = 1280;
  FontSettings fonts = FontSettings::FromEnvironment();
  // The software renderer draws the same pixels everywhere (slower, and no vsync).
  bool softwareRenderer = false;
};

class SdlHost {
 public:
  // Whether a window can be shown at all: SDL_VIDEODRIVER names a driver, or an X11 or
  // Wayland display is set. Says nothing and starts nothing.
  static bool DisplayAvailable(const EnvironmentLookup& lookup = ProcessEnvironment);

  // The window, or null with the reason in `error` (nothing is logged: the caller says it).
  static std::unique_ptr<SdlHost> Open(World& world, const SdlHostOptions& options, std::string* error = nullptr);
  ~SdlHost();
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // Runs after a frame is drawn, before it is presented (a screenshot taken there is the
  // frame the player sees); returning false ends the loop after this frame.
  using AfterFrame = std::function<bool(SdlHost&)>;

  // One frame of the loop by the world's clock; false once the loop should end.
  bool Step(const AfterFrame& afterFrame = nullptr);
  // Frames until the world quits (or `afterFrame` says stop).
  void Run(const AfterFrame& afterFrame = nullptr);

  // The frame shown, as PNG (call from `afterFrame`). False, logged, on failure.
  bool SaveFrame(const std::filesystem::path& path);

  World& world() { return world_; }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  SdlFrameRenderer& frameRenderer() { return *frame_; }
  bool vsync() const { return vsync_; }

 private:
  SdlHost(World& world, const SdlHostOptions& options);
  bool Create(std::string* error);
  void Pace(std::uint64_t frameStart);
  void Draw();

  World& world_;
  SdlHostOptions options_;
  std::unique_ptr<SdlRuntime> runtime_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlFrameRenderer> frame_;
  SdlEventRouter events_;
  bool vsync_ = false;
  bool drawn_ = false;            // this frame was painted into the renderer
  std::uint64_t lastDrawn_ = 0;  // SDL ticks of the last painted frame
};

}  // namespace engine
