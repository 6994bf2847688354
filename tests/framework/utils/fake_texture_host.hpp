/*
 * Renders synthetic textures and round-trips them through a plain byte form, so picture code can
 * run without a graphics device. Render records each culling mask in a vector the test owns, and
 * DecodeImage undoes what EncodePng wrote.
 */
#pragma once
// A stand-in renderer for picture tests.
#include <cstring>
#include <vector>

#include "framework/utils/texture_host.hpp"

// Draws a picture whose red channel counts the pixels; its "PNG" is the size and the pixels.
class FakeTextureHost final : public TextureHost {
 public:
  explicit FakeTextureHost(std::vector<int>& masks) : masks_(masks) {}

  TexturePtr Render(engine::Camera&, int width, int height, int cullingMask) override {
    masks_.push_back(cullingMask);
    auto texture = std::make_shared<Texture2D>(width, height);
    for (int i = 0; i < width * height; ++i) {
      // The count wraps at 256. Pixel 5 holds red 5, at byte 5 * 4 = 20.
      texture->pixels[i * 4] = static_cast<std::uint8_t>(i);
      // Half alpha lets a test tell kept alpha from alpha forced to 255.
      texture->pixels[i * 4 + 3] = 128;
    }
    return texture;
  }
  std::optional<engine::Bytes> EncodePng(const Texture2D& texture) override {
    engine::Bytes bytes(8);
    std::memcpy(bytes.data(), &texture.width, 4);
    std::memcpy(bytes.data() + 4, &texture.height, 4);
    bytes.insert(bytes.end(), texture.pixels.begin(), texture.pixels.end());
    return bytes;
  }
  TexturePtr DecodeImage(std::span<const std::uint8_t> bytes) override {
    if (bytes.size() < 8) return nullptr;
    int w = 0, h = 0;
    std::memcpy(&w, bytes.data(), 4);
    std::memcpy(&h, bytes.data() + 4, 4);
    auto texture = std::make_shared<Texture2D>(w, h);
    // The size must match exactly: 3 by 2 at four bytes a pixel needs 8 + 24 = 32 bytes.
    if (bytes.size() != 8 + texture->pixels.size()) return nullptr;
    std::copy(bytes.begin() + 8, bytes.end(), texture->pixels.begin());
    return texture;
  }

 private:
  // Borrowed, so the vector must be alive whenever Render runs.
  std::vector<int>& masks_;
};
