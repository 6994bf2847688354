/*
 * Checks how audio clips are found by path: from clips and length tables added directly, or
 * through a loader that the library calls for paths it does not have. Found clips are kept and
 * shared, while misses are looked up again but warned about once. The last test passes hand-built
 * WAV bytes through the decoding loader.
 */
#include "engine/audio/audio_library.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"

namespace engine {
namespace {

TEST(AudioLibrary, NothingIsFoundWithoutALoader) {
  World world;
  LogCapture log(world.log());
  AudioLibrary& library = world.Get<AudioLibrary>();
  EXPECT_EQ(library.Load("Sound/click"), nullptr);
  EXPECT_EQ(library.Load("Sound/click"), nullptr);
  EXPECT_EQ(log.Count("audio clip not found: Sound/click"), 1) << "one warning per missing path";
}

TEST(AudioLibrary, AddedClipsAndLengthTables) {
  World world;
  LogCapture log(world.log());
  AudioLibrary& library = world.Get<AudioLibrary>();
  library.AddClip("Sound/click", 0.25f);
  // Entries are judged one by one: the text value is skipped with a warning that names its path,
  // the integer 1 counts as a length, and the result is the number accepted, 2.
  auto added = library.AddLengths(nlohmann::json{{"Sound/bgm", 30.5}, {"Sound/bad", "long"}, {"Sound/hit", 1}});
  EXPECT_EQ(added, 2);
  EXPECT_TRUE(log.Contains("Sound/bad"));
  ASSERT_TRUE(library.Load("Sound/click"));
  EXPECT_FLOAT_EQ(library.Load("Sound/click")->length, 0.25f);
  EXPECT_FLOAT_EQ(library.Load("Sound/bgm")->length, 30.5f);
  EXPECT_FLOAT_EQ(library.Load("Sound/hit")->length, 1.0f);
  // A length table supplies durations without sound data, so callers must not assume a found clip
  // has samples.
  EXPECT_FALSE(library.Load("Sound/hit")->hasSamples());
  EXPECT_EQ(library.Load("Sound/bad"), nullptr);
}

TEST(AudioLibrary, LoaderRunsOncePerPathAndMissesAreRetried) {
  World world;
  LogCapture log(world.log());
  AudioLibrary& library = world.Get<AudioLibrary>();
  int calls = 0;
  bool available = false;
  library.SetLoader([&](std::string_view path) -> std::shared_ptr<AudioClip> {
    ++calls;
    if (!available) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->length = 2;
    (void)path;
    return clip;
  });
  EXPECT_EQ(library.Load("Sound/a"), nullptr);
  available = true;
  auto a = library.Load("Sound/a");
  ASSERT_TRUE(a) << "a miss is not remembered";
  EXPECT_EQ(a->path, "Sound/a") << "the library names a clip its loader left unnamed";
  EXPECT_EQ(library.Load("Sound/a"), a) << "a found clip is shared";
  // One call for the miss and one for the hit; the last load is answered from the library.
  EXPECT_EQ(calls, 2);
}

TEST(AudioLibrary, WavLoaderDecodesBytesAndWarnsOnGarbage) {
  World world;
  LogCapture log(world.log());
  AudioLibrary& library = world.Get<AudioLibrary>();
  // 0.5 s of mono 8-bit silence at 1000 Hz.
  std::vector<std::uint8_t> wav = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E',
                                   'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0,
                                   0xE8, 3, 0, 0, 0xE8, 3, 0, 0, 1, 0, 8, 0,
                                   'd', 'a', 't', 'a', 0xF4, 1, 0, 0};
  // Appends the 500 bytes announced by the data chunk (0xF4 + 1 * 256). At 1000 one-byte samples
  // per second that is 0.5 s, and 128 is the midpoint of unsigned 8-bit audio.
  wav.resize(wav.size() + 500, 128);
  library.SetLoader(AudioLibrary::WavLoader(
      [&](std::string_view path) -> std::optional<std::vector<std::uint8_t>> {
        if (path == "Sound/ok") return wav;
        if (path == "Sound/garbage") return std::vector<std::uint8_t>{1, 2, 3};
        return std::nullopt;
      },
      &world));
  auto ok = library.Load("Sound/ok");
  ASSERT_TRUE(ok);
  EXPECT_FLOAT_EQ(ok->length, 0.5f);
  EXPECT_EQ(ok->samples.size(), 500u);
  // Bytes that were found but cannot be decoded give null like a missing clip, with a different
  // message.
  EXPECT_EQ(library.Load("Sound/garbage"), nullptr);
  EXPECT_TRUE(log.Contains("Sound/garbage unreadable"));
}

}  // namespace
}  // namespace engine
