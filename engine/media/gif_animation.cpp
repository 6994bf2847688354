/*
 * Turns the bytes of a GIF into full-screen RGBA pictures by replaying its records in file order
 * over one canvas. Extension records set the timing, transparency and disposal of the image that
 * follows. Each image is read as colour indices, clipped and painted onto the canvas, then copied
 * out as a frame, after which its disposal prepares the canvas for the next. Limits are checked
 * before the buffers they govern grow, and any failure drops the frames gathered so far.
 */
#include "engine/media/gif_animation.hpp"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace engine {

namespace {

// The read position giflib advances through its callback; `at` never passes the end of `bytes`, so
// the remaining size cannot wrap.
struct MemoryReader {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

// At the end of the data this returns fewer bytes than wanted, down to 0, which giflib treats as a
// failed read. Truncated input thus surfaces as an error from the decoding calls.
int ReadFromMemory(GifFileType* gif, GifByteType* out, int wanted) {
  auto* reader = static_cast<MemoryReader*>(gif->UserData);
  if (wanted <= 0) return 0;
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(wanted), reader->bytes.size() - reader->at);
  if (n > 0) std::memcpy(out, reader->bytes.data() + reader->at, n);
  reader->at += n;
  return static_cast<int>(n);
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};

std::string GifError(const char* what, int code) {
  const char* text = GifErrorString(code);
  return std::string("GIF: ") + what + (text ? std::string(" (") + text + ")" : std::string());
}

// The frame's own pixels, de-interlaced: rows of `width` colour indices from the top.
bool ReadRaster(GifFileType* gif, int width, int height, bool interlaced, std::vector<GifByteType>& raster) {
  // Sizes the shared buffer for this frame and clears what the previous one left.
  raster.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  auto row = [&](int y) { return raster.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width); };
  if (!interlaced) {
    for (int y = 0; y < height; ++y)
      if (DGifGetLine(gif, row(y), width) != GIF_OK) return false;
    return true;
  }
  // Interlaced rows arrive in four passes. For a height of 10 the order is 0, 8, then 4, then 2,
  // 6, then 1, 3, 5, 7, 9, so every row is written exactly once.
  static constexpr int kStart[] = {0, 4, 2, 1};
  static constexpr int kStep[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int y = kStart[pass]; y < height; y += kStep[pass])
      if (DGifGetLine(gif, row(y), width) != GIF_OK) return false;
  return true;
}

}  // namespace

Result<GifAnimation> DecodeGif(std::span<const std::uint8_t> bytes, const GifLimits& limits) {
  // Declared before `gif` so that it outlives the handle, which keeps a pointer to it.
  MemoryReader reader{bytes};
  int error = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, &ReadFromMemory, &error));
  if (!gif) return Fail(GifError("not a GIF file", error));
  const int width = gif->SWidth, height = gif->SHeight;
  if (width <= 0 || height <= 0 || width > limits.maxSide || height > limits.maxSide)
    return Fail("GIF: the picture is " + std::to_string(width) + " x " + std::to_string(height) +
                ", outside 1 .. " + std::to_string(limits.maxSide) + " a side");
  const std::size_t screenPixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);

  GifAnimation animation;
  animation.width = width;
  animation.height = height;
  Bytes canvas(screenPixels * 4, 0);  // starts transparent
  GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
  std::vector<GifByteType> raster;

  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &type) != GIF_OK) return Fail(GifError("damaged record", gif->Error));
    if (type == TERMINATE_RECORD_TYPE) break;
    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif.get(), &code, &block) != GIF_OK) return Fail(GifError("damaged extension", gif->Error));
      // block[0] is the byte count of the block and the data follows it, hence block + 1.
      if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4)
        DGifExtensionToGCB(block[0], block + 1, &control);
      // The remaining sub-blocks have to be consumed, whatever the extension, or the next record
      // type would be read from the middle of this one.
      while (block) {
        if (DGifGetExtensionNext(gif.get(), &block) != GIF_OK) return Fail(GifError("damaged extension", gif->Error));
      }
      continue;
    }
    if (type != IMAGE_DESC_RECORD_TYPE) return Fail("GIF: unknown record");
    if (DGifGetImageDesc(gif.get()) != GIF_OK) return Fail(GifError("damaged frame header", gif->Error));
    const GifImageDesc& desc = gif->Image;
    // Checked apart from the screen, because a frame may be larger than the screen and its raster
    // is allocated at the frame's own size.
    if (desc.Width <= 0 || desc.Height <= 0 || desc.Width > limits.maxSide || desc.Height > limits.maxSide)
      return Fail("GIF: a frame of " + std::to_string(desc.Width) + " x " + std::to_string(desc.Height));
    if (static_cast<int>(animation.frames.size()) >= limits.maxFrames)
      return Fail("GIF: more than " + std::to_string(limits.maxFrames) + " frames");
    // Counts whole screens, since each frame stores one however small its rectangle is. With the
    // default limits, 2048 x 2048 allows 12 frames, exactly 48 << 20 pixels, and the 13th fails.
    if ((animation.frames.size() + 1) * screenPixels > limits.maxTotalPixels)
      return Fail("GIF: the frames together exceed " + std::to_string(limits.maxTotalPixels) + " pixels");
    // A frame's own colour table takes precedence over the global one.
    const ColorMapObject* colours = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (!colours || !colours->Colors || colours->ColorCount <= 0) return Fail("GIF: a frame without colours");
    if (!ReadRaster(gif.get(), desc.Width, desc.Height, desc.Interlace, raster))
      return Fail(GifError("truncated frame", gif->Error));

    // Taken before drawing, and only when needed, as it copies the whole canvas.
    const Bytes before = control.DisposalMode == DISPOSE_PREVIOUS ? canvas : Bytes();
    // Draw the frame's part that lies on the screen; indices past the colour table and the
    // transparent index leave the screen as it was.
    const int x0 = std::max(desc.Left, 0), y0 = std::max(desc.Top, 0);
    const int x1 = std::min(desc.Left + desc.Width, width), y1 = std::min(desc.Top + desc.Height, height);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        // The raster is addressed relative to the frame, the canvas relative to the screen.
        const int index = raster[static_cast<std::size_t>(y - desc.Top) * static_cast<std::size_t>(desc.Width) +
                                 static_cast<std::size_t>(x - desc.Left)];
        if (index == control.TransparentColor || index >= colours->ColorCount) continue;
        const GifColorType& c = colours->Colors[index];
        std::uint8_t* px = canvas.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                            static_cast<std::size_t>(x)) * 4;
        px[0] = c.Red;
        px[1] = c.Green;
        px[2] = c.Blue;
        px[3] = 255;
      }
    // DelayTime is in hundredths of a second: 2 gives 0.02 s, while 0 and 1 give the default.
    const float delay = control.DelayTime >= 2 ? static_cast<float>(control.DelayTime) / 100.0f : kGifDefaultDelay;
    // The frame gets its own copy, so later drawing cannot change it.
    animation.frames.push_back({std::make_shared<const Bytes>(canvas), delay});

    // A frame wholly to the right of the screen has x1 below x0 (Left 120 on a width of 100 gives
    // 120 and 100), and the negative width would become a huge fill count.
    if (control.DisposalMode == DISPOSE_BACKGROUND && x1 > x0) {
      for (int y = y0; y < y1; ++y)
        std::fill_n(canvas.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                     static_cast<std::size_t>(x0)) * 4,
                    static_cast<std::size_t>(x1 - x0) * 4, std::uint8_t{0});
    } else if (control.DisposalMode == DISPOSE_PREVIOUS) {
      canvas = before;
    }
    // The control values apply to one image only; without the reset, a frame lacking its own would
    // inherit this delay, transparency and disposal.
    control = GraphicsControlBlock{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
  }
  if (animation.frames.empty()) return Fail("GIF: no frames");
  return animation;
}

}  // namespace engine
