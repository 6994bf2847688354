/*
 * Hashes a frame's draw lists, field by field and in a fixed order, into one 64-bit number.
 * DigestFrame feeds in the world first and then the interface, handing images and texts to
 * AddImage and AddText. A new field that changes what is painted must be added here too, or frames
 * that differ only in it get the same digest.
 */
#include "engine/backend/sdl/frame_digest.hpp"

#include <cstring>
#include <string_view>

#include "engine/backend/sdl/shape_geometry.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace engine {

namespace {

// FNV-1a over the bytes of each value.
class Digest {
 public:
  void Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      hash_ ^= p[i];
      hash_ *= 1099511628211ull;
    }
  }
  // The raw bytes are hashed, padding included, so Vec2, Color and Rect go through Add member by
  // member instead.
  template <class T>
  void Value(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    Bytes(&value, sizeof value);
  }
  void Text(std::string_view text) {
    // The length goes first to keep neighbouring strings apart: "ab", "c" and "a", "bc" would
    // otherwise feed in the same bytes.
    Value(text.size());
    Bytes(text.data(), text.size());
  }
  void Add(Vec2 v) { Value(v.x), Value(v.y); }
  void Add(const Color& c) { Value(c.r), Value(c.g), Value(c.b), Value(c.a); }
  void Add(const Rect& r) { Value(r.x), Value(r.y), Value(r.width), Value(r.height); }
  std::uint64_t hash() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

void AddImage(Digest& d, const Image& image) {
  // The sprite counts by its address; its pixels are not read.
  d.Value(image.sprite().get());
  d.Value(image.preserveAspect);
  d.Value(image.type);
  for (const ConvexRegion& region : FillRegions(image)) {
    // The plane count marks where one region ends and the next begins.
    d.Value(region.size());
    for (const HalfPlane& plane : region) d.Add(plane.normal), d.Value(plane.offset);
  }
}

void AddText(Digest& d, const Text& text) {
  d.Text(text.text);
  d.Text(text.font);
  d.Value(text.fontSize), d.Value(text.fontStyle), d.Value(text.alignment), d.Value(text.verticalOverflow);
  d.Value(text.outline), d.Add(text.outlineColor), d.Add(text.outlineDistance), d.Add(text.color);
  // The same string can break into different lines, so the laid-out ranges are hashed as well as
  // the text.
  TextBlock block = text.Layout();
  d.Value(block.lineHeight);
  for (const TextLine& line : block.lines) d.Value(line.begin), d.Value(line.end);
}

}  // namespace

std::uint64_t DigestFrame(const WorldDrawList& world, const std::vector<UiDrawItem>& ui) {
  Digest d;
  d.Add(world.background);
  d.Value(world.backdrop.size());
  for (const BackdropStop& stop : world.backdrop) d.Value(stop.at), d.Add(stop.color);
  d.Value(world.items.size());
  for (const WorldDrawItem& item : world.items) {
    d.Value(item.kind);
    for (Vec2 c : item.corners) d.Add(c);
    d.Value(item.shape), d.Add(item.color), d.Value(item.hasBorder), d.Add(item.border);
    d.Text(item.glyph), d.Value(item.glyphPixels);
    d.Value(item.size), d.Value(item.endSize), d.Add(item.endColor);
  }
  d.Value(ui.size());
  for (const UiDrawItem& item : ui) {
    d.Value(item.graphic);
    for (Vec2 c : item.corners) d.Add(c);
    d.Add(item.screenRect), d.Add(item.color), d.Value(item.clipped), d.Add(item.clipRect), d.Value(item.pixelScale);
    // Only the content that is set adds to the digest; the fields above are hashed for either
    // kind.
    if (item.image) AddImage(d, *item.image);
    if (item.text) AddText(d, *item.text);
  }
  return d.hash();
}

}  // namespace engine
