#pragma once
// The content build's placeholder sounds: a short synthesised clip for every clip path of the
// sound table, so every sound key plays something until recorded clips replace them.
//
// What a clip sounds like follows from its folder, and its pitch and length from a hash of its
// path, so the same path always gives the same bytes:
//   Audio/BGM/...                   music: a looping pentatonic phrase over a bass, 2-4 s,
//                                   silent at both ends so the loop joins without a click
//   Audio/UI/...                    a bright blip, 0.12-0.2 s
//   Audio/Map/...                   a rising triangle chirp, 0.25-0.35 s
//   Audio/Fight, Skill, Enemy/...   a falling chirp with a breath of noise, 0.2-0.35 s
//   Audio/Hit/...                   a thump under a noise burst, 0.12-0.2 s
//   anything else                   a plain tone, 0.3 s
// Clips are 16-bit mono PCM WAV at 22050 Hz.
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class ClipKind { Music, Interface, Map, Fight, Hit, Other };

struct SynthClip {
  int sampleRate = 22050;
  std::vector<std::int16_t> samples;
  float seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }
};

ClipKind KindOfClip(std::string_view clipPath);
SynthClip SynthesizeClip(std::string_view clipPath);
// RIFF/WAVE bytes of a 16-bit mono PCM clip.
std::vector<std::uint8_t> EncodeWav(const SynthClip& clip);

// The program: `clip_tool <SoundTemplate.tsv> <resources-dir>` checks the table and writes
// <resources-dir>/<ClipPath>.wav for every clip path in it (a file that already holds the
// same bytes is left alone). Returns 0 on success, 1 when the table is refused or a file
// cannot be written, 2 on a usage error.
int RunClipTool(std::span<const std::string> args, std::ostream& out, std::ostream& err);
