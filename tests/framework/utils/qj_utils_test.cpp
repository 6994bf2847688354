// The switches, the debounce, the language and streaming-asset texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/world.hpp"
#include "engine/platform/services.hpp"
#include "engine/platform/temp_directory.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/audio/sound_2d.hpp"
#include "framework/utils/kesto_utils.hpp"
#include "framework/utils/qj_utils.hpp"

namespace {

using engine::World;

// ---------------------------------------------------------------- debounce

struct ClickStep {
  double at;  // real seconds since start-up
  bool accepted;
};

TEST(QJUtilsCanClick, AcceptsOnlyStrictlyAfterTheWaitSinceTheLastAcceptedOne) {
  // 0.6 is more than 0.5 after 0; 0.3 is refused and does not restart the wait; 1.2 is more
  // than 0.5 after 0.6.
  const ClickStep kSteps[] = {{0.0, true}, {0.3, false}, {0.6, true}, {1.2, true}};
  World world;
  double now = 0;
  for (const ClickStep& step : kSteps) {
    // Advances real time by the gap to the previous step: 0.3, 0.3, then 0.6. The first step runs
    // no frame, so the key is accepted at time 0 simply because it has no record yet. Had the
    // refusal at 0.3 restarted the wait, the click at 0.6 would be only 0.3 after it and would
    // fail.
    if (step.at > now) world.Frame(step.at - now);
    now = step.at;
    EXPECT_EQ(QJUtils::CanClick("k", 0.5f), step.accepted) << "at " << step.at;
  }
}

TEST(QJUtilsCanClick, RunsOnRealTimeWithKeysApartAndAMapPerClass) {
  World world;
  world.SetTimeScale(0);
  EXPECT_TRUE(QJUtils::CanClick("k", 0.5f));
  EXPECT_TRUE(QJUtils::CanClick("other", 0.5f)) << "each key has its own record";
  EXPECT_TRUE(KestoUtils::CanClick("k", 0.5f)) << "KestoUtils keeps a map of its own";
  EXPECT_TRUE(QJUtils::CanClick(0.5f)) << "the default key";
  // The call without a key has just been recorded under this name, so asking for the name
  // explicitly meets that record and is refused.
  EXPECT_FALSE(QJUtils::CanClick("_default_", 0.5f));
  // A quarter has an exact binary form, so two such frames add up to 0.5 without rounding and the
  // next check really tests the boundary.
  world.Frame(0.25);
  world.Frame(0.25);
  EXPECT_FALSE(QJUtils::CanClick("k", 0.5f)) << "exactly 0.5 s is not more than 0.5 s";
  world.Frame(0.1);
  EXPECT_TRUE(QJUtils::CanClick("k", 0.5f)) << "the game clock stands still, real time does not";
  EXPECT_TRUE(KestoUtils::CanClick("k", 0.5f));
}

TEST(QJUtilsCanClick, EachWorldStartsWithNoRecords) {
  {
    World first;
    EXPECT_TRUE(QJUtils::CanClick("k", 10.0f));
    // Shows that the record exists while the first world lives. The inner scope then ends that
    // world before the second is built, so acceptance there means the record did not outlast it.
    EXPECT_FALSE(QJUtils::CanClick("k", 10.0f));
  }
  World second;
  EXPECT_TRUE(QJUtils::CanClick("k", 10.0f));
}

// ---------------------------------------------------------------- switches

TEST(QJUtilsSwitches, MusicAndSoundReadTrueWhenMutedAndEveryWriteToggles) {
  World world;
  EXPECT_FALSE(QJUtils::IsOpenMusicEffect());
  EXPECT_FALSE(QJUtils::IsOpenSoundEffect());

  // The argument does not choose the state here: starting from false, the first write of true
  // gives true and the second gives false.
  QJUtils::SetIsOpenMusicEffect(true);
  EXPECT_TRUE(QJUtils::IsOpenMusicEffect());
  EXPECT_TRUE(Sound2D::IsBackgroundMute());
  EXPECT_EQ(world.prefs().GetInt("IsBackgroundMute"), 1);
  QJUtils::SetIsOpenMusicEffect(true);
  EXPECT_FALSE(QJUtils::IsOpenMusicEffect()) << "writing the same value twice toggles back";
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(world.prefs().GetInt("IsBackgroundMute", -1), 0);

  QJUtils::SetIsOpenSoundEffect(false);
  EXPECT_TRUE(QJUtils::IsOpenSoundEffect()) << "false toggles too";
  EXPECT_TRUE(SampleSound2D::IsSoundEffectMute());
  QJUtils::SetIsOpenSoundEffect(false);
  EXPECT_FALSE(QJUtils::IsOpenSoundEffect());
  EXPECT_FALSE(QJUtils::IsOpenMusicEffect()) << "the switches are independent";
}

TEST(QJUtilsSwitches, VibrationIsOnUntilSwitchedOffAndSavesAtOnce) {
  World world;
  EXPECT_FALSE(QJUtils::IsOpenVibrateEffect()) << "absent reads as on";
  QJUtils::SetIsOpenVibrateEffect(true);
  EXPECT_TRUE(QJUtils::IsOpenVibrateEffect());
  // The flag is stored inverted: writing true stores 0 and writing false stores 1, while an absent
  // key reads like 1.
  EXPECT_EQ(world.prefs().GetInt("is_vibrate_on", -1), 0);
  // No frame has run since the write, so an empty pending list can only come from the setter
  // itself.
  EXPECT_EQ(world.prefs().pendingCount(), 0u) << "saved at once, not at the frame end";
  QJUtils::SetIsOpenVibrateEffect(true);
  EXPECT_TRUE(QJUtils::IsOpenVibrateEffect()) << "this switch stores what is written";
  QJUtils::SetIsOpenVibrateEffect(false);
  EXPECT_FALSE(QJUtils::IsOpenVibrateEffect());
  EXPECT_EQ(world.prefs().GetInt("is_vibrate_on", -1), 1);

  // Writes the preference past the setter while it holds 1, so the getter has to follow the stored
  // value and not a remembered one.
  world.prefs().SetInt("is_vibrate_on", 0);
  EXPECT_TRUE(QJUtils::IsOpenVibrateEffect()) << "the start-up's Android default reads as off";
}

// ---------------------------------------------------------------- language

struct LanguageCase {
  const char* tag;
  const char* name;
};

// Tags match in either letter case and with '-' or '_' as separator ("EN_gb", "zh_SG"). For
// Chinese the script or region decides: Hant, TW and HK give the traditional name, the others
// listed the plain one. An unlisted language such as "xx-YY" gives "unknown".
const LanguageCase kLanguages[] = {
    {"zh-CN", "chinese"},   {"zh", "chinese"},       {"zh-Hans-CN", "chinese"}, {"zh_SG", "chinese"},
    {"zh-TW", "chinesetraditional"}, {"zh-Hant", "chinesetraditional"}, {"zh-HK", "chinesetraditional"},
    {"en", "english"},      {"en-US", "english"},    {"EN_gb", "english"},      {"ja-JP", "japanese"},
    {"ko", "korean"},       {"de-DE", "german"},     {"pt-BR", "portuguese"},   {"nb-NO", "norwegian"},
    {"xx-YY", "unknown"},   {"", "unknown"},
};

TEST(QJUtilsLanguage, DeviceTagsMapToLowerCaseNames) {
  World world;
  for (const LanguageCase& c : kLanguages) {
    // The tag changes inside one living world, so both classes have to read it again on each call;
    // a name kept from the first case would fail the next.
    world.services().language = c.tag;
    EXPECT_EQ(QJUtils::GetLanguage(), c.name) << c.tag;
    EXPECT_EQ(KestoUtils::GetLanguage(), c.name) << c.tag;
  }
}

TEST(QJUtilsLanguage, TheTestDeviceIsSimplifiedChinese) {
  World world;
  EXPECT_EQ(QJUtils::GetLanguage(), "chinese");
}

// ---------------------------------------------------------------- streaming assets

class StreamingAssets : public ::testing::Test {
 protected:
  StreamingAssets() {
    std::filesystem::create_directories(paths_.streaming / "Config");
    Write(paths_.streaming / "Config" / "iap products.json", "{\"ids\":[1]}");
    Write(paths_.streaming / "empty.txt", "");
    // Lies two levels above the streaming root, so an escaping path names a file that exists and a
    // refusal cannot be mistaken for a missing file.
    Write(folder_.path() / "outside.txt", "secret");
  }
  static void Write(const std::filesystem::path& file, std::string_view text) {
    // The temporary stream closes at the end of this statement, so the content is on disk before a
    // test reads it.
    std::ofstream(file, std::ios::binary) << text;
  }

  // The order of these four members matters: the paths come from the folder, the world from the
  // paths, and the log capture from the world. Destruction runs backwards, so the capture goes
  // before the world it listens to, and the folder goes last.
  engine::TempDirectory folder_{"gridblade-streaming"};
  engine::Paths paths_ = engine::Paths::Under(folder_.path());
  World world_{engine::Services::ForTests(paths_), std::make_unique<engine::ManualClock>()};
  engine::LogCapture log_{world_.log()};
};

TEST_F(StreamingAssets, ReadsTheWholeTextOfAFileBelowTheRoot) {
  EXPECT_EQ(QJUtils::ReadStreamingAssets("Config/iap products.json"), "{\"ids\":[1]}");
}

TEST_F(StreamingAssets, MissingAndEmptyFilesYieldNothing) {
  EXPECT_EQ(QJUtils::ReadStreamingAssets("Config/none.json"), std::nullopt);
  // An empty file gives no value at all, not an empty string, so a caller cannot tell it from a
  // missing one by the result.
  EXPECT_EQ(QJUtils::ReadStreamingAssets("empty.txt"), std::nullopt);
}

TEST_F(StreamingAssets, PathsThatWouldLeaveTheRootAreRefused) {
  ASSERT_TRUE(std::filesystem::exists(paths_.streaming / ".." / ".." / "outside.txt"));
  // Besides climbing and absolute paths, the list holds odd spellings of a file that exists: a
  // doubled slash and a backslash are refused too, not tidied up.
  const std::string kEscapes[] = {"../../outside.txt", "Config/../../../outside.txt", "/etc/hostname",
                                  (folder_.path() / "outside.txt").string(), "", "Config//iap products.json",
                                  "Config\\iap products.json"};
  for (const std::string& path : kEscapes) {
    // Cleared for each path, so a line found below belongs to this refusal and not to an earlier
    // one.
    log_.Clear();
    EXPECT_EQ(QJUtils::ReadStreamingAssets(path), std::nullopt) << path;
    EXPECT_FALSE(log_.lines().empty()) << "a refusal is reported: " << path;
  }
}

}  // namespace
