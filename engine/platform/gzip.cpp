#include "engine/platform/gzip.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace engine {

namespace {

constexpr int kAutoDetectGzipOrZlib = 15 + 32;
constexpr int kGzipWindow = 15 + 16;
constexpr std::size_t kChunk = 64 * 1024;
constexpr uInt kMaxZlibChunk = std::numeric_limits<uInt>::max();

struct InflateStream {
  z_stream z{};
  bool open = false;
  ~InflateStream() {
    if (open) inflateEnd(&z);
  }
};

std::string ZlibMessage(const z_stream& z, int code) {
  return z.msg != nullptr ? std::string(z.msg) : "zlib error " + std::to_string(code);
}

// Grows `out` by `extra` bytes without letting its capacity pass `cap`.
void AppendCapped(Bytes& out, const std::uint8_t* data, std::size_t extra, std::size_t cap) {
  std::size_t needed = out.size() + extra;
  if (needed > out.capacity()) out.reserve(std::min(cap, std::max(needed, out.capacity() * 2)));
  out.insert(out.end(), data, data + extra);
}

// deflate expands at most about 1032 to 1; no honest stream inflates past this.
constexpr std::size_t kMaxDeflateRatio = 1032;

// The room to reserve at the start: a gzip stream's trailer states its size (mod 2^32), which
// saves the regrowth of the output. Only a hint: held under the cap and under what the input
// could honestly inflate to; the output is checked as it comes in either way.
std::size_t OutputSizeHint(std::span<const std::uint8_t> data, std::size_t maxSize) {
  if (data.size() < 18 || data[0] != 0x1f || data[1] != 0x8b) return 0;
  const std::uint8_t* trailer = data.data() + data.size() - 4;
  const std::size_t stated = std::size_t{trailer[0]} | std::size_t{trailer[1]} << 8 | std::size_t{trailer[2]} << 16 |
                             std::size_t{trailer[3]} << 24;
  return std::min({stated, maxSize, data.size() * kMaxDeflateRatio});
}

}  // namespace

Result<Bytes> Inflate(std::span<const std::uint8_t> data, std::size_t maxSize) {
  if (data.empty()) return Fail("gzip: empty input");

  InflateStream stream;
  if (inflateInit2(&stream.z, kAutoDetectGzipOrZlib) != Z_OK) return Fail("gzip: cannot start zlib");
  stream.open = true;
  z_stream& z = stream.z;

  Bytes out;
  out.reserve(OutputSizeHint(data, maxSize));
  std::array<std::uint8_t, kChunk> chunk;
  std::size_t consumed = 0;  // input handed to zlib so far
  for (;;) {
    if (z.avail_in == 0 && consumed < data.size()) {
      std::size_t n = std::min<std::size_t>(data.size() - consumed, kMaxZlibChunk);
      z.next_in = const_cast<Bytef*>(data.data() + consumed);
      z.avail_in = static_cast<uInt>(n);
      consumed += n;
    }
    z.next_out = chunk.data();
    z.avail_out = static_cast<uInt>(chunk.size());
    int code = inflate(&z, Z_NO_FLUSH);
    std::size_t produced = chunk.size() - z.avail_out;
    if (produced > maxSize - out.size())
      return Fail("gzip: output larger than the cap of " + std::to_string(maxSize) + " bytes");
    AppendCapped(out, chunk.data(), produced, maxSize);

    if (code == Z_STREAM_END) {
      std::size_t left = z.avail_in + (data.size() - consumed);
      if (left == 0) return out;
      // Another gzip member may follow; anything else is garbage after the stream.
      std::size_t at = data.size() - left;
      if (left < 2 || data[at] != 0x1f || data[at + 1] != 0x8b)
        return Fail("gzip: " + std::to_string(left) + " unexpected bytes after the stream");
      if (inflateReset(&z) != Z_OK) return Fail("gzip: cannot restart zlib");
      continue;
    }
    if (code == Z_NEED_DICT) return Fail("gzip: stream needs a preset dictionary");
    if (code == Z_DATA_ERROR) return Fail("gzip: corrupt data (" + ZlibMessage(z, code) + ")");
    if (code == Z_MEM_ERROR) return Fail("gzip: out of memory");
    if (code != Z_OK && code != Z_BUF_ERROR) return Fail("gzip: " + ZlibMessage(z, code));
    // All input used, room left for output, and still no end of stream: the input stops short.
    bool inputLeft = z.avail_in > 0 || consumed < data.size();
    if (!inputLeft && z.avail_out > 0) return Fail("gzip: truncated input");
    if (code == Z_BUF_ERROR && z.avail_in > 0) return Fail("gzip: stream makes no progress");
  }
}

Bytes Gzip(std::span<const std::uint8_t> data, int level) {
  z_stream z{};
  if (deflateInit2(&z, level, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  Bytes out;
  std::array<std::uint8_t, kChunk> chunk;
  std::size_t consumed = 0;
  int code = Z_OK;
  do {
    if (z.avail_in == 0 && consumed < data.size()) {
      std::size_t n = std::min<std::size_t>(data.size() - consumed, kMaxZlibChunk);
      z.next_in = const_cast<Bytef*>(data.data() + consumed);
      z.avail_in = static_cast<uInt>(n);
      consumed += n;
    }
    int flush = consumed == data.size() ? Z_FINISH : Z_NO_FLUSH;
    z.next_out = chunk.data();
    z.avail_out = static_cast<uInt>(chunk.size());
    code = deflate(&z, flush);
    out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - z.avail_out));
  } while (code != Z_STREAM_END && code != Z_STREAM_ERROR);
  deflateEnd(&z);
  if (code != Z_STREAM_END) return {};
  return out;
}

}  // namespace engine
