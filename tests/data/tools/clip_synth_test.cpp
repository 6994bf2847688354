// The content build's placeholder clips: valid WAV the engine reads, lengths by kind, the same
// bytes every time, and the tool over a sound table.
#include "content/tools/clip_synth.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/wav_reader.hpp"
#include "engine/platform/temp_directory.hpp"

namespace {

namespace fs = std::filesystem;

TEST(ClipSynth, EveryKindIsA16BitMonoWavOfItsLength) {
  struct Case {
    const char* path;
    ClipKind kind;
    // Bounds on the clip length; equal values demand one fixed length.
    float minSeconds, maxSeconds;
  };
  const Case cases[] = {
      {"Audio/BGM/homeBgm", ClipKind::Music, 2.0f, 4.0f},   {"Audio/BGM/bossBgm", ClipKind::Music, 2.0f, 4.0f},
      {"Audio/UI/click", ClipKind::Interface, 0.12f, 0.2f}, {"Audio/Map/move", ClipKind::Map, 0.25f, 0.35f},
      {"Audio/Fight/Swing", ClipKind::Fight, 0.2f, 0.35f},  {"Audio/Skill/attack01", ClipKind::Fight, 0.2f, 0.35f},
      {"Audio/Enemy/bat_bite", ClipKind::Fight, 0.2f, 0.35f}, {"Audio/Hit/BossHit_Y", ClipKind::Hit, 0.12f, 0.2f},
      {"Sounds/other", ClipKind::Other, 0.3f, 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(KindOfClip(c.path), c.kind);
    const SynthClip clip = SynthesizeClip(c.path);
    // The bytes are read back by the engine's own header reader, so a WAV that the engine could
    // not parse fails here.
    const std::vector<std::uint8_t> bytes = EncodeWav(clip);
    std::string error;
    std::optional<engine::WavInfo> info = engine::ReadWavHeader(bytes, &error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->bitsPerSample, 16);
    EXPECT_EQ(info->sampleRate, 22050);
    // The slack covers rounding to whole samples; one sample at 22050 Hz lasts about 0.045 ms.
    EXPECT_GE(info->length, c.minSeconds - 0.001f);
    EXPECT_LE(info->length, c.maxSeconds + 0.001f);
    // Counts samples beyond about 6% of the 16-bit range. More than a twentieth must pass: a 0.3
    // second clip has 6615 samples, so at least 331.
    int loud = 0;
    for (std::int16_t s : clip.samples) loud += std::abs(s) > 2000 ? 1 : 0;
    EXPECT_GT(loud, static_cast<int>(clip.samples.size()) / 20) << "it is heard";
    EXPECT_LT(std::abs(clip.samples.front()), 200) << "no click at the start";
    EXPECT_LT(std::abs(clip.samples.back()), 200) << "no click at the end (a loop joins quietly)";
    EXPECT_EQ(EncodeWav(SynthesizeClip(c.path)), bytes) << "the same path gives the same bytes";
  }
  // Both paths are interface clips, so the sound must depend on the path itself and not just on
  // its kind.
  EXPECT_NE(SynthesizeClip("Audio/UI/click").samples, SynthesizeClip("Audio/UI/gold").samples)
      << "keys sound apart";
}

// Runs the clip tool inside the test process, with its table and output in a temporary directory.
class ClipToolTest : public ::testing::Test {
 protected:
  // Returns the tool's exit code. The temporary stream closes at the end of its statement, so the
  // table is complete on disk before the tool opens it. Both output streams are emptied first, so
  // later checks see the text of the latest run.
  int Run(const std::string& table, const fs::path& out) {
    const fs::path file = dir_.path() / "SoundTemplate.tsv";
    std::ofstream(file, std::ios::binary) << table;
    const std::string args[] = {file.string(), out.string()};
    out_.str("");
    err_.str("");
    return RunClipTool(args, out_, err_);
  }
  engine::TempDirectory dir_;
  std::ostringstream out_, err_;
};

TEST_F(ClipToolTest, WritesOneWavPerClipPathAndLeavesUnchangedFilesAlone) {
  // Three rows but two distinct paths: click and click2 share a clip, which is counted and written
  // once.
  const std::string table =
      "key\tClipPath\tDelay\tvolume\tIsLoop\n"
      "homeBgm\tAudio/BGM/homeBgm\t0\t0.6\tTrue\n"
      "click\tAudio/UI/click\t0\t0.8\tFalse\n"
      "click2\tAudio/UI/click\t0\t0.5\tFalse\n";
  const fs::path out = dir_.path() / "resources";
  ASSERT_EQ(Run(table, out), 0) << err_.str();
  EXPECT_TRUE(fs::exists(out / "Audio/BGM/homeBgm.wav"));
  EXPECT_TRUE(fs::exists(out / "Audio/UI/click.wav"));
  EXPECT_NE(out_.str().find("2 clips (2 written)"), std::string::npos) << out_.str();
  // The files from the first run already hold the same bytes, so the tool writes none of them
  // again.
  ASSERT_EQ(Run(table, out), 0);
  EXPECT_NE(out_.str().find("2 clips (0 written)"), std::string::npos) << out_.str();
}

TEST_F(ClipToolTest, RefusesABadTableAndPathsOutsideTheResources) {
  const fs::path out = dir_.path() / "resources";
  EXPECT_EQ(Run("key\tClipPath\tDelay\tvolume\tIsLoop\nx\tAudio/x\tsoon\t1\tFalse\n", out), 1);
  EXPECT_FALSE(err_.str().empty());
  // Joined to the output directory, this path would land beside it as outside.wav, which is the
  // file looked for below.
  EXPECT_EQ(Run("key\tClipPath\tDelay\tvolume\tIsLoop\nx\t../outside\t0\t1\tFalse\n", out), 1);
  EXPECT_NE(err_.str().find("not a clip path"), std::string::npos) << err_.str();
  EXPECT_FALSE(fs::exists(dir_.path() / "outside.wav"));
  // A wrong number of arguments exits with 2, apart from the 1 used for a refused table.
  const std::string none[] = {"only-one"};
  EXPECT_EQ(RunClipTool(none, out_, err_), 2);
}

}  // namespace
