#pragma once
// The renderer drawing into a software surface with no display at all: pictures of a world
// as RGB pixels or a PNG file, for tests and for looking at screens headless. The surface is
// RGB888 and drawn by SDL's software renderer, so pixels come out the same on every machine.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/backend/sdl/font_settings.hpp"
#include "engine/backend/sdl/sdl_runtime.hpp"
#include "engine/backend/sdl/world_style_table.hpp"
#include "engine/core/math.hpp"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Log;
class World;
class SdlFrameRenderer;

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  constexpr bool operator==(const Rgb&) const = default;
};

// A picture, rows from the top, three bytes a pixel.
struct RgbImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;

  bool empty() const { return rgb.empty(); }
  // (x, y) from the top-left corner; black outside.
  Rgb At(int x, int yFromTop) const;
  // At an engine screen point (origin lower-left, y up), as UI and camera points are given.
  Rgb AtScreen(Vec2 screen) const;
};

Rgb ToRgb(Color c);  // rounded as the renderer rounds

class OffscreenRenderer {
 public:
  explicit OffscreenRenderer(Log& log, FontSettings fonts = FontSettings::FromEnvironment());
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  // Draws the world as it stands now into the surface, at its Screen's size; false if SDL
  // could not draw. Without the interface: the main camera's view alone.
  bool Render(World& world, bool withInterface = true);
  // The same, read back as pixels; empty if SDL could not draw.
  RgbImage RenderToPixels(World& world, bool withInterface = true);
  // The same written as a PNG (folders made as needed); false, logged, when it fails.
  bool RenderToPng(World& world, const std::filesystem::path& path);

  // Styles for world objects instead of the resource or built-in table.
  void SetWorldStyles(WorldStyleTable styles);

  // The frame renderer of the current surface (null before the first picture).
  SdlFrameRenderer* frameRenderer() const { return frame_.get(); }

 private:
  bool Prepare(int width, int height);
  void Release();

  SdlRuntime runtime_;
  Log& log_;
  FontSettings fonts_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlFrameRenderer> frame_;
  std::optional<WorldStyleTable> styles_;
};

// One picture with a renderer made for it, logging to the world's log.
RgbImage RenderToPixels(World& world);
bool RenderToPng(World& world, const std::filesystem::path& path);

// Writes RGB pixels as a PNG; false, logged, when it fails.
bool SaveRgbPng(const RgbImage& image, const std::filesystem::path& path, Log& log);

}  // namespace engine
