#pragma once
// A picture in memory, as captures and photo files come back: RGBA, 8 bits a channel, rows
// from the bottom up (the screen's lower-left origin). A texture made without alpha keeps
// every alpha at 255 and is written to files without it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.hpp"

enum class TextureFormat { RGBA32, RGB24 };

struct Texture2D {
  int width = 0;
  int height = 0;
  TextureFormat format = TextureFormat::RGBA32;
  std::vector<std::uint8_t> pixels;  // width * height * 4

  Texture2D() = default;
  Texture2D(int w, int h, TextureFormat f = TextureFormat::RGBA32);

  bool empty() const { return width <= 0 || height <= 0; }
  engine::Color GetPixel(int x, int y) const;  // clamped to the edges
  void SetPixel(int x, int y, engine::Color color);
  // The picture sampled between pixel centres: u, v in 0..1 across the whole texture.
  engine::Color GetPixelBilinear(float u, float v) const;
};

using TexturePtr = std::shared_ptr<Texture2D>;

// A new texture of the source's format, each pixel the source sampled bilinearly at the
// same relative position (pixel centre to pixel centre). Null for a missing or empty source
// or a size below 1.
TexturePtr ScaleBilinear(const Texture2D* source, int targetWidth, int targetHeight);

// The lower-left `width` x `height` part of `source` (clamped to it).
TexturePtr CropLowerLeft(const Texture2D& source, int width, int height);
