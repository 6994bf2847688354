/*
 * Holds the pixel storage of a texture and the operations that read, write, sample, scale and crop
 * it. Channels are stored as bytes and handed out as floats in 0..1, so reads divide by 255 and
 * writes go through a clamp and a rounding. Scaling builds a target and fills it pixel by pixel
 * through the bilinear sampler, which relies on the clamping reads at the borders. Cropping copies
 * the stored bytes row by row instead.
 */
#include "engine/world/texture.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// Negative sizes become 0. The pixel count reads the clamped members, not the arguments, so width
// and height must stay declared before pixels.
Texture2D::Texture2D(int w, int h, TextureFormat f)
    : width(std::max(w, 0)), height(std::max(h, 0)), format(f),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {
  if (format == TextureFormat::RGB24)
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
}

Color Texture2D::GetPixel(int x, int y) const {
  if (empty()) return {0, 0, 0, 0};
  x = std::clamp(x, 0, width - 1);
  y = std::clamp(y, 0, height - 1);
  // The index is widened before multiplying so large textures do not overflow int. In a texture 4
  // wide, pixel (2, 1) starts at byte (1 * 4 + 2) * 4 = 24.
  const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, Color color) {
  // Unlike GetPixel, a position outside is dropped, not moved to the edge.
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  p[0] = ToByte(color.r);
  p[1] = ToByte(color.g);
  p[2] = ToByte(color.b);
  p[3] = format == TextureFormat::RGB24 ? 255 : ToByte(color.a);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  // Pixel centres lie at half positions, hence the -0.5: with a width of 4, u = 0.125 gives x = 0,
  // exactly the first pixel.
  const float x = u * static_cast<float>(width) - 0.5f;
  const float y = v * static_cast<float>(height) - 0.5f;
  // Floor, not truncation, keeps the fractions in 0..1 left of the first centre: u = 0 gives x =
  // -0.5, x0 = -1 and fx = 0.5. GetPixel then clamps column -1 to 0, so the edge colour repeats.
  const float x0 = std::floor(x), y0 = std::floor(y);
  const int ix = static_cast<int>(x0), iy = static_cast<int>(y0);
  const float fx = x - x0, fy = y - y0;
  const Color bottom = Mix(GetPixel(ix, iy), GetPixel(ix + 1, iy), fx);
  const Color top = Mix(GetPixel(ix, iy + 1), GetPixel(ix + 1, iy + 1), fx);
  return Mix(bottom, top, fy);
}

std::vector<Color> Texture2D::GetPixels() const {
  std::vector<Color> out;
  out.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out.push_back(GetPixel(x, y));
  return out;
}

bool Texture2D::SetPixels(std::span<const Color> colors) {
  if (colors.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return false;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) SetPixel(x, y, colors[static_cast<std::size_t>(y) * width + x]);
  return true;
}

void ResampleInto(const Texture2D& source, Texture2D& target) {
  if (source.empty() || target.empty()) return;
  for (int y = 0; y < target.height; ++y) {
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(target.height);
    for (int x = 0; x < target.width; ++x) {
      // Samples at the centre of the target pixel: for a target 4 wide, x = 1 gives u = 1.5 / 4 =
      // 0.375.
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(target.width);
      target.SetPixel(x, y, source.GetPixelBilinear(u, v));
    }
  }
}

TexturePtr ScaleBilinear(const Texture2D* source, int targetWidth, int targetHeight) {
  if (!source || source->empty() || targetWidth < 1 || targetHeight < 1) return nullptr;
  auto scaled = std::make_shared<Texture2D>(targetWidth, targetHeight, source->format);
  ResampleInto(*source, *scaled);
  return scaled;
}

// Both textures store the bottom row first, so copying from row 0 keeps the lower part. The row
// offsets differ because each texture has its own width.
TexturePtr CropLowerLeft(const Texture2D& source, int width, int height) {
  width = std::clamp(width, 0, source.width);
  height = std::clamp(height, 0, source.height);
  auto cropped = std::make_shared<Texture2D>(width, height, source.format);
  for (int y = 0; y < height; ++y)
    std::copy_n(&source.pixels[static_cast<std::size_t>(y) * source.width * 4], static_cast<std::size_t>(width) * 4,
                &cropped->pixels[static_cast<std::size_t>(y) * width * 4]);
  return cropped;
}

}  // namespace engine
