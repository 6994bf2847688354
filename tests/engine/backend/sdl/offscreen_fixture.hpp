#pragma once
// A world of phone size drawn by the offscreen renderer, with helpers to read its pixels.
// With GRIDBLADE_PICTURES_DIR set, every picture a test takes is also written there as
// <name>.png (scripts/pictures.sh collects them).
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/backend/sdl/offscreen.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/instantiate.hpp"

namespace engine::testing {

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

inline int ColourDistance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class OffscreenFixture : public ::testing::Test {
 protected:
  explicit OffscreenFixture(FontSettings fonts = FontSettings::FromEnvironment(), int width = 720, int height = 1280)
      : renderer(world.log(), std::move(fonts)) {
    world.Get<Screen>().SetSize(width, height);
  }

  GameObject* Build(const nlohmann::json& tmpl) {
    GameObject* o = Instantiate(world, tmpl);
    EXPECT_NE(o, nullptr);
    return o;
  }

  // Runs a frame (so layouts and cameras settle), then draws it.
  RgbImage Picture(const std::string& name) {
    world.Frame();
    RgbImage image = renderer.RenderToPixels(world);
    EXPECT_FALSE(image.empty());
    if (const char* dir = std::getenv("GRIDBLADE_PICTURES_DIR"); dir && *dir)
      SaveRgbPng(image, std::filesystem::path(dir) / (name + ".png"), world.log());
    return image;
  }

  // Pixels inside the screen rectangle that differ from `colour` by more than `tolerance`.
  static int CountUnlike(const RgbImage& image, Rect area, Rgb colour, int tolerance = 24) {
    int n = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
      for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
        if (ColourDistance(image.AtScreen({x + 0.5f, y + 0.5f}), colour) > tolerance) ++n;
    return n;
  }
  static int CountLike(const RgbImage& image, Rect area, Rgb colour, int tolerance = 24) {
    return static_cast<int>(area.width) * static_cast<int>(area.height) - CountUnlike(image, area, colour, tolerance);
  }

  World world;
  OffscreenRenderer renderer;
};

}  // namespace engine::testing
