#pragma once
// A picture in memory: RGBA, 8 bits a channel, rows from the bottom up (the screen's
// lower-left origin). Captures and photo files come back as one; scripts write one pixel by
// pixel and hand it to a renderer's material. A texture made without alpha keeps every alpha
// at 255 and is written to files without it.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

enum class TextureFormat { RGBA32, RGB24 };
enum class FilterMode { Point, Bilinear };

struct Texture2D {
  int width = 0;
  int height = 0;
  TextureFormat format = TextureFormat::RGBA32;
  FilterMode filterMode = FilterMode::Bilinear;
  std::vector<std::uint8_t> pixels;  // width * height * 4
  // How often the pixels were handed over with Apply: a drawing backend re-uploads on a change.
  std::uint32_t appliedCount = 0;

  Texture2D() = default;
  Texture2D(int w, int h, TextureFormat f = TextureFormat::RGBA32);

  bool empty() const { return width <= 0 || height <= 0; }
  Color GetPixel(int x, int y) const;  // clamped to the edges
  void SetPixel(int x, int y, Color color);
  // The picture sampled between pixel centres: u, v in 0..1 across the whole texture.
  Color GetPixelBilinear(float u, float v) const;
  // Every pixel, row by row from the bottom; SetPixels takes them the same way and ignores
  // a list of the wrong length (nothing is written).
  std::vector<Color> GetPixels() const;
  bool SetPixels(std::span<const Color> colors);
  void Apply() { ++appliedCount; }
};

using TexturePtr = std::shared_ptr<Texture2D>;

// A new texture of the source's format, each pixel the source sampled bilinearly at the
// same relative position (pixel centre to pixel centre). Null for a missing or empty source
// or a size below 1.
TexturePtr ScaleBilinear(const Texture2D* source, int targetWidth, int targetHeight);
// The same into an existing texture of any size (nothing happens when either is empty).
void ResampleInto(const Texture2D& source, Texture2D& target);

// The lower-left `width` x `height` part of `source` (clamped to it).
TexturePtr CropLowerLeft(const Texture2D& source, int width, int height);

}  // namespace engine
