/*
 * Turns every distinct clip path of the sound table into a WAV file computed from the path alone.
 * RunClipTool parses the table and refuses it as a whole before anything is written, then passes
 * each path through SynthesizeClip and EncodeWav. SynthesizeClip hashes the path, lets the folder
 * choose a generator (Music, Chirp or Hit), and turns the generator's float wave into 16-bit
 * samples. There is no shared state: the hash is the one source of variation, so a change to the
 * hash, the noise or the order of draws changes the generated files.
 */
#include "content/tools/clip_synth.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "content/tools/tsv_table.hpp"
#include "data/config/table_registry.hpp"

namespace {

constexpr int kSampleRate = 22050;
constexpr float kTwoPi = 6.28318530718f;

std::uint32_t Fnv1a(std::string_view text) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

// A small deterministic noise source.
class Noise {
 public:
  // Setting the low bit keeps the state from being zero, a value the shifts and xors in Next would
  // never leave. Seeds 6 and 7 therefore give the same stream.
  explicit Noise(std::uint32_t seed) : state_(seed | 1u) {}
  float Next() {  // -1..1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The low 16 bits run from 0 to 65535, and 65535 / 32767.5 - 1 is exactly 1, so both ends of
    // the range can occur.
    return static_cast<float>(state_ & 0xffffu) / 32767.5f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

// Picks in [lo, hi] from some bits of the hash.
float Pick(std::uint32_t hash, int shift, float lo, float hi) {
  // Eight bits from shift upward choose the place: 0 gives lo, 255 gives hi. With 660 to 1320, a
  // byte of 51 gives 792. Callers use shift 0 for pitch and 8 for length, so the two draw on
  // separate bits.
  return lo + (hi - lo) * static_cast<float>((hash >> shift) & 0xffu) / 255.0f;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

int SampleCount(float seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

// Short fades at both ends, so no clip starts or stops with a click.
void FadeEnds(std::vector<float>& wave) {
  // 5 ms is 110 samples. The cap at half the wave keeps the two ramps from overlapping, and a wave
  // of no or one sample gets a fade of 0, which skips the loop and its division.
  const int fade = std::min<int>(SampleCount(0.005f), static_cast<int>(wave.size()) / 2);
  for (int i = 0; i < fade; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(fade);
    wave[static_cast<size_t>(i)] *= g;
    wave[wave.size() - 1 - static_cast<size_t>(i)] *= g;
  }
}

std::vector<float> Music(std::uint32_t hash) {
  const float seconds = 2.0f + static_cast<float>(hash % 3u);  // 2, 3 or 4 s
  const int notes = 8;
  const float noteSeconds = seconds / notes;
  // The key lies 0 to 4 semitones above 220 Hz, so at most about 277 Hz.
  const float base = 220.0f * std::pow(2.0f, static_cast<float>((hash >> 4) % 5u) / 12.0f);
  static constexpr int kScale[] = {0, 2, 4, 7, 9, 12};
  Noise pick(hash);
  std::vector<float> wave(static_cast<size_t>(SampleCount(seconds)), 0.0f);
  const int perNote = SampleCount(noteSeconds);
  for (int n = 0; n < notes; ++n) {
    // Next() can return exactly 1, so the factor stays just under 3: the largest product is 5.998,
    // which truncates to 5, the last index of kScale. A factor of 3 could read past the end.
    const int degree = kScale[static_cast<int>((pick.Next() + 1.0f) * 2.999f)];
    const float freq = base * std::pow(2.0f, static_cast<float>(degree) / 12.0f);
    // The bass sits an octave below the key for the first four notes and a fifth above that for
    // the rest.
    const float bass = base * 0.5f * (n < notes / 2 ? 1.0f : std::pow(2.0f, 7.0f / 12.0f));
    for (int i = 0; i < perNote; ++i) {
      const size_t at = static_cast<size_t>(n * perNote + i);
      // perNote is rounded, so eight notes can overrun the clip: at 2 s a note is 5512.5 samples,
      // rounded to 5513, and 8 * 5513 = 44104 against 44100 in the wave.
      if (at >= wave.size()) break;
      const float t = static_cast<float>(i) / kSampleRate;
      const float attack = std::min(1.0f, t / 0.01f);
      const float release = std::min(1.0f, (noteSeconds - t) / 0.02f);
      const float env = attack * std::max(0.0f, release) * std::exp(-3.0f * t / noteSeconds);
      const float tone = std::sin(kTwoPi * freq * t) + 0.3f * std::sin(kTwoPi * 2.0f * freq * t);
      const float low = std::sin(kTwoPi * bass * t) * attack * std::max(0.0f, release);
      // Both parts start each note at zero and fade out at its end, so neighbouring notes join
      // without a jump. The sum stays below 0.32 * 1.3 + 0.18, about 0.6 of full scale.
      wave[at] = 0.32f * env * tone + 0.18f * low;
    }
  }
  return wave;
}

std::vector<float> Chirp(float seconds, float from, float to, float decay, float noise, bool triangle,
                         std::uint32_t seed) {
  std::vector<float> wave(static_cast<size_t>(SampleCount(seconds)));
  Noise hiss(seed);
  float phase = 0;
  for (size_t i = 0; i < wave.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const float u = t / seconds;
    // The phase is summed step by step because the frequency moves: each sample advances it by the
    // current frequency, so the sweep really runs from `from` to `to`.
    phase += kTwoPi * (from + (to - from) * u) / kSampleRate;
    if (phase > kTwoPi) phase -= kTwoPi;
    // asin(sin(phase)) folds the phase into a triangle between -pi/2 and pi/2, and the factor 2/pi
    // scales that to -1..1.
    const float s = triangle ? (2.0f / 3.14159265f) * std::asin(std::sin(phase)) : std::sin(phase);
    const float env = std::exp(-decay * u);
    // The weights of tone and noise add up to 1, so the peak stays within 0.6 for a noise share
    // from 0 to 1. With a share of 0 the seed has no effect on the result.
    wave[i] = 0.6f * env * ((1.0f - noise) * s + noise * hiss.Next());
  }
  return wave;
}

std::vector<float> Hit(float seconds, std::uint32_t seed) {
  std::vector<float> wave(static_cast<size_t>(SampleCount(seconds)));
  Noise hiss(seed);
  float smooth = 0;
  for (size_t i = 0; i < wave.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const float u = t / seconds;
    smooth += 0.35f * (hiss.Next() - smooth);  // a one-pole low-pass: a duller burst
    // The falling term is multiplied by t as well, so the pitch heard, the slope of the phase,
    // goes from 140 Hz down to 140 - 120 = 20 Hz at the end.
    const float thump = std::sin(kTwoPi * (140.0f - 60.0f * u) * t);
    wave[i] = 0.7f * std::exp(-6.0f * u) * (0.6f * smooth + 0.5f * thump);
  }
  return wave;
}

}  // namespace

// The match is case-sensitive and includes the slash after the folder, so "Audio/UI" alone is
// Other.
ClipKind KindOfClip(std::string_view path) {
  if (StartsWith(path, "Audio/BGM/")) return ClipKind::Music;
  if (StartsWith(path, "Audio/UI/")) return ClipKind::Interface;
  if (StartsWith(path, "Audio/Map/")) return ClipKind::Map;
  if (StartsWith(path, "Audio/Fight/") || StartsWith(path, "Audio/Skill/") || StartsWith(path, "Audio/Enemy/"))
    return ClipKind::Fight;
  if (StartsWith(path, "Audio/Hit/")) return ClipKind::Hit;
  return ClipKind::Other;
}

SynthClip SynthesizeClip(std::string_view clipPath) {
  const std::uint32_t h = Fnv1a(clipPath);
  std::vector<float> wave;
  switch (KindOfClip(clipPath)) {
    case ClipKind::Music:
      wave = Music(h);
      break;
    case ClipKind::Interface: {
      const float f = Pick(h, 0, 660.0f, 1320.0f);
      wave = Chirp(Pick(h, 8, 0.12f, 0.2f), f, f * 1.25f, 5.0f, 0.0f, false, h);
      break;
    }
    case ClipKind::Map: {
      const float f = Pick(h, 0, 260.0f, 420.0f);
      wave = Chirp(Pick(h, 8, 0.25f, 0.35f), f, f * 2.5f, 2.5f, 0.0f, true, h);
      break;
    }
    case ClipKind::Fight: {
      const float f = Pick(h, 0, 700.0f, 1100.0f);
      wave = Chirp(Pick(h, 8, 0.2f, 0.35f), f, f * 0.22f, 3.5f, 0.3f, false, h);
      break;
    }
    case ClipKind::Hit:
      wave = Hit(Pick(h, 8, 0.12f, 0.2f), h);
      break;
    case ClipKind::Other:
      // The pitch is fixed and there is no noise, so all paths of this kind get identical samples.
      wave = Chirp(0.3f, 440.0f, 440.0f, 3.0f, 0.0f, false, h);
      break;
  }
  FadeEnds(wave);
  SynthClip clip;
  clip.sampleRate = kSampleRate;
  clip.samples.reserve(wave.size());
  for (float v : wave) {
    // Clamping comes before the scaling, since a value beyond 1 would not fit in 16 bits.
    const float c = std::clamp(v, -1.0f, 1.0f);
    clip.samples.push_back(static_cast<std::int16_t>(std::lround(c * 32767.0f)));
  }
  return clip;
}

std::vector<std::uint8_t> EncodeWav(const SynthClip& clip) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(44 + clip.samples.size() * 2);
  auto text = [&](const char* four) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(four[i]));
  };
  // Writing the low byte first by shifting gives the little-endian order WAV requires on any host.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    bytes.push_back(static_cast<std::uint8_t>(v));
    bytes.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  const std::uint32_t dataSize = static_cast<std::uint32_t>(clip.samples.size() * 2);
  text("RIFF");
  // The RIFF size leaves out its own 8 leading bytes. For 100 samples dataSize is 200, this field
  // is 236 and the file has 244 bytes.
  u32(36 + dataSize);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(clip.sampleRate));
  u32(static_cast<std::uint32_t>(clip.sampleRate * 2));
  u16(2);
  u16(16);
  text("data");
  u32(dataSize);
  for (std::int16_t s : clip.samples) u16(static_cast<std::uint16_t>(s));
  return bytes;
}

namespace {

namespace fs = std::filesystem;

// The path is later joined to the output folder, where a leading "/" would replace that folder and
// ".." would climb out of it. Only whole parts are compared, so a name such as "..x" passes.
bool SafeRelative(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  for (const auto& part : fs::path(path))
    if (part == ".." || part == ".") return false;
  return true;
}

bool SameContents(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return old == bytes;
}

}  // namespace

int RunClipTool(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2) {
    err << "usage: clip_tool <SoundTemplate.tsv> <resources-dir>\n";
    return 2;
  }
  const fs::path tableFile = args[0];
  const fs::path outDir = args[1];
  std::ifstream in(tableFile, std::ios::binary);
  if (!in) {
    err << tableFile.string() << ": cannot be read\n";
    return 1;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  const TableInfo* info = FindTable("SoundTemplate");
  std::vector<std::string> errors;
  const TsvTable table = ReadTsvTable(*info, tableFile.string(), text, errors);
  auto refuse = [&] {
    for (const std::string& e : errors) err << e << "\n";
    return 1;
  };
  if (!errors.empty()) return refuse();
  size_t clipColumn = 0;
  // Cell 0 of a row is the key, so column i is found in cell i + 1.
  for (size_t i = 0; i < info->columns.size(); ++i)
    if (info->columns[i].name == "ClipPath") clipColumn = i + 1;
  // Rows that share a path collapse into one entry, so each file is made once and in sorted order.
  std::set<std::string> paths;
  for (const TsvRow& row : table.rows) {
    const std::string& path = row.cells[clipColumn];
    if (SafeRelative(path)) paths.insert(path);
    else errors.push_back(Where(table, row.line, clipColumn) + "not a clip path below the resources");
  }
  if (!errors.empty()) return refuse();

  int written = 0;
  for (const std::string& path : paths) {
    // The suffix is appended, not swapped in, so a path "a.b" becomes "a.b.wav".
    const fs::path file = outDir / (path + ".wav");
    const std::vector<std::uint8_t> bytes = EncodeWav(SynthesizeClip(path));
    if (SameContents(file, bytes)) continue;
    // The error code is not looked at here; a folder that could not be made shows up when the
    // stream below fails to open.
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream wav(file, std::ios::binary | std::ios::trunc);
    wav.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!wav) {
      err << file.string() << ": cannot be written\n";
      return 1;
    }
    ++written;
  }
  out << "clip_tool: " << paths.size() << " clips (" << written << " written) in " << outDir.string() << "\n";
  return 0;
}
