/*
 * Draws a world into a software surface and hands the result back as RGB bytes or a PNG. Each
 * picture goes through Render, which has Prepare reuse or rebuild the surface, SDL renderer and
 * frame renderer for the current Screen size, then draws and flushes. The read-back and PNG paths
 * take their pixels from that same surface, so they depend on Render having succeeded first.
 * Styles are kept apart from the frame renderer and handed to each new one.
 */
#include "engine/backend/sdl/offscreen.hpp"

#include <cmath>
#include <cstring>
#include <system_error>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/sdl/sdl_frame_renderer.hpp"
#include "engine/backend/sdl/sdl_painter.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"

namespace engine {

Rgb RgbImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  // Three bytes a pixel, no row padding: in an image 4 wide, (1, 2) starts at (2 * 4 + 1) * 3 =
  // 27.
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
  return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

Rgb RgbImage::AtScreen(Vec2 p) const {
  // Flips y: in an image 100 high, y = 0.5 reads row 99, the bottom one. Floor rather than a plain
  // cast keeps -0.5 outside the image (row 100, so black) instead of pulling it onto the edge.
  return At(static_cast<int>(std::floor(p.x)), height - 1 - static_cast<int>(std::floor(p.y)));
}

Rgb ToRgb(Color c) {
  SDL_Color s = ToSdlColor(c);
  return {s.r, s.g, s.b};
}

OffscreenRenderer::OffscreenRenderer(Log& log, FontSettings fonts)
    : runtime_(0, true, true), log_(log), fonts_(std::move(fonts)) {
  // A failed start is only logged; the object stays usable and Render then returns false.
  if (!runtime_.ok()) log_.EngineError("offscreen renderer: " + runtime_.error());
}

OffscreenRenderer::~OffscreenRenderer() { Release(); }

void OffscreenRenderer::Release() {
  // Goes from user to used: the frame renderer works through the SDL renderer, which draws into
  // the surface. Nulling the pointers lets this run again harmlessly from Prepare or the
  // destructor.
  frame_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
}

void OffscreenRenderer::SetWorldStyles(WorldStyleTable styles) {
  // Kept as well as passed on, since a change of size makes a new frame renderer that needs them
  // again.
  styles_ = std::move(styles);
  if (frame_) frame_->SetWorldStyles(*styles_);
}

bool OffscreenRenderer::Prepare(int width, int height) {
  if (surface_ && surface_->w == width && surface_->h == height) return true;
  // A new size needs a new surface, and the renderer's textures die with the old renderer.
  Release();
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (!surface_) {
    log_.EngineError(std::string("offscreen renderer: no surface: ") + SDL_GetError());
    return false;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    log_.EngineError(std::string("offscreen renderer: no software renderer: ") + SDL_GetError());
    // A surface left behind would match the size test on the next call, which would report success
    // with no frame renderer.
    Release();
    return false;
  }
  frame_ = std::make_unique<SdlFrameRenderer>(renderer_, log_, fonts_, surface_);
  if (styles_) frame_->SetWorldStyles(*styles_);
  return true;
}

bool OffscreenRenderer::Render(World& world, bool withInterface) {
  const Screen& screen = world.Get<Screen>();
  if (!runtime_.ok() || !Prepare(screen.width(), screen.height())) return false;
  frame_->Render(world, withInterface);
  // SDL queues draw commands; without the flush the surface could be read before they are carried
  // out.
  SDL_RenderFlush(renderer_);
  return true;
}

RgbImage OffscreenRenderer::RenderToPixels(World& world, bool withInterface) {
  RgbImage image;
  if (!Render(world, withInterface)) return image;
  image.width = surface_->w;
  image.height = surface_->h;
  image.rgb.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3);
  SDL_LockSurface(surface_);
  for (int y = 0; y < image.height; ++y) {
    // The pitch is in bytes and may exceed width * 4, so rows are stepped by it, in 32-bit units.
    const auto* row = static_cast<const std::uint32_t*>(surface_->pixels) + static_cast<size_t>(y) * (surface_->pitch / 4);
    std::uint8_t* out = image.rgb.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width) * 3;
    for (int x = 0; x < image.width; ++x) {
      // For example 0x00336699 gives the bytes 0x33, 0x66, 0x99.
      std::uint32_t p = row[x];  // RGB888: 0x00RRGGBB
      out[x * 3] = static_cast<std::uint8_t>(p >> 16);
      out[x * 3 + 1] = static_cast<std::uint8_t>(p >> 8);
      out[x * 3 + 2] = static_cast<std::uint8_t>(p);
    }
  }
  SDL_UnlockSurface(surface_);
  return image;
}

bool OffscreenRenderer::RenderToPng(World& world, const std::filesystem::path& path) {
  if (!Render(world)) return false;
  std::error_code error;
  // The error is not looked at here: if the folder could not be made, the save below fails and is
  // logged.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    log_.EngineError("offscreen renderer: could not write " + path.string() + ": " + IMG_GetError());
    return false;
  }
  return true;
}

RgbImage RenderToPixels(World& world) { return OffscreenRenderer(world.log()).RenderToPixels(world); }

bool RenderToPng(World& world, const std::filesystem::path& path) {
  return OffscreenRenderer(world.log()).RenderToPng(world, path);
}

bool SaveRgbPng(const RgbImage& image, const std::filesystem::path& path, Log& log) {
  if (image.empty()) return false;
  SdlRuntime runtime(0, false, true);
  // The surface borrows the image's bytes without copying, so rgb must hold width * height * 3 of
  // them and outlive it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgb.data()), image.width,
                                                            image.height, 24, image.width * 3, SDL_PIXELFORMAT_RGB24);
  if (!surface) {
    log.EngineError(std::string("could not wrap pixels for ") + path.string() + ": " + SDL_GetError());
    return false;
  }
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) log.EngineError("could not write " + path.string() + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine
