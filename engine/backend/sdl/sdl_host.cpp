/*
 * Opens a window with its renderer and drives a world in it, one Step at a time. A Step feeds
 * SDL's events to the router, advances the world, collects the frame and paints it if needed,
 * calls the hook, presents and sleeps. The flag drawn_ ties these together: it decides whether to
 * present, and SaveFrame may set it by painting a frame that Step had left out.
 */
#include "engine/backend/sdl/sdl_host.hpp"

#include <algorithm>
#include <system_error>

#include <SDL_image.h>

#include "engine/backend/sdl/sdl_frame_renderer.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"

namespace engine {

namespace {

constexpr int kDefaultFrameRate = 60;    // when the game sets none and there is no vsync
constexpr int kMinimizedFrameRate = 10;  // nothing to draw: just keep time going
constexpr float kScreenShare = 0.92f;    // of the desktop a first window may take
constexpr std::uint64_t kRefreshMs = 1000;  // an unchanged picture is still redrawn this often

// A variable set to an empty string counts as unset.
bool Set(const EnvironmentLookup& lookup, const char* name) {
  auto v = lookup(name);
  return v && !v->empty();
}

}  // namespace

bool SdlHost::DisplayAvailable(const EnvironmentLookup& lookup) {
  return Set(lookup, "SDL_VIDEODRIVER") || Set(lookup, "DISPLAY") || Set(lookup, "WAYLAND_DISPLAY");
}

SdlHost::SdlHost(World& world, const SdlHostOptions& options) : world_(world), options_(options), events_(world) {}

std::unique_ptr<SdlHost> SdlHost::Open(World& world, const SdlHostOptions& options, std::string* error) {
  // Plain new, since the constructor is private and make_unique could not reach it. If Create
  // fails half-way, the destructor frees whatever was made by then.
  std::unique_ptr<SdlHost> host(new SdlHost(world, options));
  std::string why;
  if (!host->Create(&why)) {
    if (error) *error = why;
    return nullptr;
  }
  return host;
}

bool SdlHost::Create(std::string* error) {
  // Left to itself SDL tries Wayland first and complains on X11 desktops: name the one there is.
  if (!Set(ProcessEnvironment, "SDL_VIDEODRIVER")) {
    // With both displays set, X11 wins. The hint has to be in place before the video subsystem
    // starts below.
    if (Set(ProcessEnvironment, "DISPLAY"))
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    else if (Set(ProcessEnvironment, "WAYLAND_DISPLAY"))
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
  }
  runtime_ = std::make_unique<SdlRuntime>(SDL_INIT_VIDEO | SDL_INIT_EVENTS, true, true);
  if (!runtime_->ok()) {
    *error = runtime_->error();
    return false;
  }

  const int lw = options_.logicalWidth, lh = options_.logicalHeight;
  float scale = 1;
  SDL_Rect usable;
  // Only a desktop too small for the logical size shrinks the window. For 720 x 1280 on a usable
  // 1920 x 1040 the factors are 2.453 and 0.7475; the smaller gives a window of 538 x 956.
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && (usable.w < lw || usable.h < lh))
    scale = std::min(kScreenShare * static_cast<float>(usable.w) / static_cast<float>(lw),
                     kScreenShare * static_cast<float>(usable.h) / static_cast<float>(lh));
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(1, static_cast<int>(static_cast<float>(lw) * scale)),
                             std::max(1, static_cast<int>(static_cast<float>(lh) * scale)),
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    *error = std::string("no window: ") + SDL_GetError();
    return false;
  }
  if (!options_.softwareRenderer)
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Reached with no renderer either because software was asked for or because the accelerated one
  // could not be made.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    *error = std::string("no renderer: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info;
  // Read back rather than assumed, as the renderer obtained may not wait for the display; Pace
  // relies on this.
  vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  // SDL scales the picture to the window, keeps its aspect with bars, and maps the mouse back.
  SDL_RenderSetLogicalSize(renderer_, lw, lh);
  world_.Get<Screen>().SetSize(lw, lh);
  frame_ = std::make_unique<SdlFrameRenderer>(renderer_, world_.log(), options_.fonts);
  return true;
}

SdlHost::~SdlHost() {
  // The frame renderer's textures belong to the SDL renderer, so it goes first, then the renderer,
  // then its window. The runtime is a member and outlives this body.
  frame_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool SdlHost::Step(const AfterFrame& afterFrame) {
  std::uint64_t start = SDL_GetPerformanceCounter();
  SDL_Event e;
  while (SDL_PollEvent(&e)) events_.Apply(e);
  world_.Frame();
  bool goOn = !world_.quitRequested();
  if (!events_.minimized()) {
    const bool changed = frame_->Collect(world_);
    // Taken on its own line so the flag is cleared even when the frame changed; inside the ||
    // below it could be skipped and force another redraw next frame.
    const bool lost = events_.TakeRedraw();
    drawn_ = changed || lost || SDL_GetTicks64() - lastDrawn_ >= kRefreshMs;
    if (drawn_) Draw();
    if (afterFrame && !afterFrame(*this)) goOn = false;
    // Tested again after the hook, because SaveFrame may have painted meanwhile.
    if (drawn_) SDL_RenderPresent(renderer_);
  } else if (afterFrame && !afterFrame(*this)) {
    goOn = false;
  }
  if (goOn) Pace(start);
  return goOn;
}

void SdlHost::Draw() {
  frame_->Paint(world_);
  drawn_ = true;
  lastDrawn_ = SDL_GetTicks64();
}

void SdlHost::Run(const AfterFrame& afterFrame) {
  while (Step(afterFrame)) {
  }
}

// Sleeps for what is left of the frame's time, counted from before the events were read. At 60
// frames a second with 5 ms spent, 11.67 ms remain and the delay is 11 ms. Minimised, the game's
// own target is ignored; with vsync and no target there is no sleep, as presenting already waits.
void SdlHost::Pace(std::uint64_t frameStart) {
  int fps = world_.time().targetFrameRate;
  if (events_.minimized())
    fps = kMinimizedFrameRate;
  else if (fps <= 0)
    fps = vsync_ ? 0 : kDefaultFrameRate;
  if (fps <= 0) return;
  double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
  double left = 1.0 / fps - spent;
  if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

// Must run before the present, after which SDL no longer guarantees the back buffer's contents.
bool SdlHost::SaveFrame(const std::filesystem::path& path) {
  // An unchanged frame was not painted into the renderer: paint it to read it back.
  if (!drawn_) Draw();
  // The whole window, bars included: read with the logical scaling off, then put it back.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_RenderSetLogicalSize(renderer_, 0, 0);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  bool ok = surface && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, surface->pixels, surface->pitch) == 0;
  // Put back whether or not the read worked, since later frames and mouse positions depend on it.
  SDL_RenderSetLogicalSize(renderer_, options_.logicalWidth, options_.logicalHeight);
  std::error_code ignored;
  // A failure here is ignored because saving the PNG then fails and is reported.
  if (ok && path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  ok = ok && IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) world_.log().EngineError("could not save the window's frame to " + path.string() + ": " + SDL_GetError());
  if (surface) SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine
