/*
 * Exercises file access below three roots, resources, streaming assets and persistent data,
 * against a small tree written to a temporary directory. The fixture builds the tree before each
 * test and captures the log, because how a failure is reported matters as much as the value
 * returned. Reads give nullopt on failure and writes give false, while the log tells a refused
 * path, a missing file and bad JSON apart. Resource texts are cached, so tests that change a file
 * on disk must clear the cache to see the change.
 */
#include "engine/platform/resources.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/temp_directory.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Write(paths_.resources() / "UI/Prefabs/SettlementPanel.json", R"({"name":"SettlementPanel"})");
    Write(paths_.resources() / "Tables/Empty.txt", "");
    Write(paths_.resources() / "Both.txt", "text");
    Write(paths_.resources() / "Both.json", "[1]");
    Write(paths_.resources() / "Levels.json", "[]");
    // A folder sharing its name with Levels.json, to check that a lookup of "Levels" skips the
    // folder.
    fs::create_directories(paths_.resources() / "Levels");
    Write(paths_.resources() / "Broken.json", R"({"name": )");
    // The explicit length is needed because the data begins with a null byte, which would
    // otherwise end the string at once.
    Write(paths_.resources() / "Data/map.bytes", std::string("\x00\x01\xff", 3));
    // One level above the resources folder, so "../secret" would find it if the path were not
    // refused.
    Write(paths_.content / "secret.txt", "outside the resources");
    Write(paths_.streaming / "LevelData/level1.lmd", std::string("\x1f\x8b\x08", 3));
  }

  static void Write(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the full text is on disk before
    // a test reads it.
    std::ofstream(file, std::ios::binary) << text;
  }

  // Order matters here: the paths come from the directory, and the capture and resources both use
  // the log. Destruction runs in reverse, so the directory outlives everything that refers to it.
  TempDirectory dir_;
  Paths paths_ = Paths::Under(dir_.path());
  Log log_;
  LogCapture capture_{log_};
  Resources resources_{paths_, log_};
};

TEST_F(ResourcesTest, MissingIsNulloptAndEmptyIsEmptyText) {
  // An empty file is a successful load, so callers must test the optional and not whether the text
  // is empty.
  std::optional<std::string> empty = resources_.LoadText("Tables/Empty");
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(*empty, "");
  EXPECT_TRUE(resources_.Exists("Tables/Empty"));
  EXPECT_TRUE(capture_.lines().empty());

  EXPECT_FALSE(resources_.Exists("Tables/Missing"));
  EXPECT_TRUE(capture_.lines().empty()) << "Exists probes quietly";
  // Unlike Exists, a load that finds nothing writes a log line.
  EXPECT_EQ(resources_.LoadText("Tables/Missing"), std::nullopt);
  EXPECT_EQ(resources_.LoadJson("Tables/Missing"), std::nullopt);
  EXPECT_TRUE(capture_.Contains("resource not found: 'Tables/Missing'"));
}

// An extension is added to the name but does not replace one already there, so
// "SettlementPanel.txt" does not lead to the .json file. A match has to be a file, which is why
// the folder "UI/Prefabs" is not found.
TEST_F(ResourcesTest, FindsAPathAsGivenOrWithTheContentExtensions) {
  struct Case {
    const char* path;
    const char* file;  // below resources; empty: not found
  } cases[] = {
      {"UI/Prefabs/SettlementPanel", "UI/Prefabs/SettlementPanel.json"},
      {"UI/Prefabs/SettlementPanel.json", "UI/Prefabs/SettlementPanel.json"},
      {"Both", "Both.txt"},               // .txt before .json
      {"Levels", "Levels.json"},          // a folder of that name is not a resource
      {"Data/map", "Data/map.bytes"},
      {"UI/Prefabs", ""},
      {"UI/Prefabs/SettlementPanel.txt", ""},
      {"../secret", ""},                  // exists, but outside the resources
  };
  for (const auto& c : cases) {
    std::optional<fs::path> found = resources_.Find(c.path);
    if (*c.file == '\0') {
      EXPECT_EQ(found, std::nullopt) << c.path;
    } else {
      EXPECT_EQ(found, paths_.resources() / c.file) << c.path;
    }
  }
  EXPECT_EQ(resources_.LoadBytes("Data/map"), (Bytes{0x00, 0x01, 0xff}));
}

TEST_F(ResourcesTest, JsonParsesOrLogsThePathAndYieldsNothing) {
  std::optional<nlohmann::json> panel = resources_.LoadJson("UI/Prefabs/SettlementPanel");
  ASSERT_TRUE(panel.has_value());
  EXPECT_EQ((*panel)["name"], "SettlementPanel");

  EXPECT_EQ(resources_.LoadJson("Broken"), std::nullopt);
  // One failure must give exactly one line, and it names the path as the caller wrote it.
  ASSERT_EQ(capture_.lines().size(), 1u);
  const LogLine& line = capture_.lines()[0];
  EXPECT_EQ(line.source, LogSource::Engine);
  EXPECT_EQ(line.level, LogLevel::Error);
  EXPECT_NE(line.text.find("'Broken'"), std::string::npos) << line.text;
  EXPECT_NE(line.text.find("not valid JSON"), std::string::npos) << line.text;
}

// Resource errors are logged as engine lines, which the game's switch does not drop.
TEST_F(ResourcesTest, EngineLinesSurviveTheGameLogSwitch) {
  log_.SetEnabled(false);
  EXPECT_EQ(resources_.LoadJson("Broken"), std::nullopt);
  EXPECT_TRUE(capture_.Contains("not valid JSON"));
}

TEST_F(ResourcesTest, RefusedPathsAreLoggedAndReadNothing) {
  // The target exists, so the empty result comes from the refusal and not from a missing file; the
  // log text confirms it.
  EXPECT_EQ(resources_.LoadText("../secret"), std::nullopt);
  EXPECT_TRUE(capture_.Contains("refused resource path '../secret'"));
  EXPECT_EQ(resources_.ReadStreamingText("../secret.txt"), std::nullopt);
  EXPECT_TRUE(capture_.Contains("refused streaming asset path '../secret.txt'"));
  EXPECT_EQ(resources_.ReadPersistentText("../content/secret.txt"), std::nullopt);
  EXPECT_EQ(resources_.LoadText("/etc/hostname"), std::nullopt);
}

TEST_F(ResourcesTest, TextsAreCachedUntilCleared) {
  EXPECT_EQ(resources_.LoadText("Both"), "text");
  // Writes straight to disk, past the resources object, so its cache does not learn of the change
  // and the next load still gives the old text.
  Write(paths_.resources() / "Both.txt", "changed");
  EXPECT_EQ(resources_.LoadText("Both"), "text");
  resources_.ClearCache();
  EXPECT_EQ(resources_.LoadText("Both"), "changed");
}

TEST_F(ResourcesTest, StreamingAssetsReadBelowTheirRoot) {
  EXPECT_EQ(resources_.ReadStreamingBytes("LevelData/level1.lmd"), (Bytes{0x1f, 0x8b, 0x08}));
  EXPECT_TRUE(resources_.StreamingExists("LevelData/level1.lmd"));
  // A folder does not count as an existing asset.
  EXPECT_FALSE(resources_.StreamingExists("LevelData"));
  EXPECT_EQ(resources_.ReadStreamingBytes("LevelData/level9.lmd"), std::nullopt);
  // A missing streaming asset is logged, whereas a missing persistent file is not.
  EXPECT_TRUE(capture_.Contains("streaming asset not found: 'LevelData/level9.lmd'"));
}

TEST_F(ResourcesTest, PersistentWritesReplaceAtomicallyAndLeaveNoTemporaries) {
  EXPECT_EQ(resources_.ReadPersistentText("saves/slot1.json"), std::nullopt);
  EXPECT_TRUE(capture_.lines().empty()) << "no save yet is not worth a log line";

  ASSERT_TRUE(resources_.WritePersistentText("saves/slot1.json", "first"));
  ASSERT_TRUE(resources_.WritePersistentText("saves/slot1.json", "second"));
  EXPECT_EQ(resources_.ReadPersistentText("saves/slot1.json"), "second");
  EXPECT_TRUE(resources_.PersistentExists("saves/slot1.json"));
  // An empty file is written and then read back as empty bytes, not as nullopt.
  ASSERT_TRUE(resources_.WritePersistent("empty.bin", {}));
  EXPECT_EQ(resources_.ReadPersistentBytes("empty.bin"), Bytes{});

  std::vector<std::string> names;
  // Lists the whole folder after two writes, so a temporary file left beside the save would appear
  // as an extra name.
  for (const auto& entry : fs::directory_iterator(paths_.persistent / "saves"))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"slot1.json"});

  EXPECT_TRUE(resources_.DeletePersistent("saves/slot1.json"));
  EXPECT_FALSE(resources_.PersistentExists("saves/slot1.json"));
  EXPECT_EQ(resources_.PersistentPath("prefs.db"), paths_.persistent / "prefs.db");
}

TEST_F(ResourcesTest, PersistentWritesFailCleanly) {
  EXPECT_FALSE(resources_.WritePersistentText("../content/resources/Both.txt", "overwritten"));
  EXPECT_TRUE(capture_.Contains("refused persistent path"));
  // Makes the next load read the file itself, so an overwritten file could not hide behind cached
  // text.
  resources_.ClearCache();
  EXPECT_EQ(resources_.LoadText("Both"), "text");

  ASSERT_TRUE(resources_.WritePersistentText("file", "x"));
  // The refusal above is already captured; clearing it lets the count below cover just the failed
  // write.
  capture_.Clear();
  EXPECT_FALSE(resources_.WritePersistentText("file/inside", "y"));  // a file where a folder must be
  ASSERT_EQ(capture_.lines().size(), 1u);
  EXPECT_EQ(capture_.lines()[0].level, LogLevel::Error);
  // The failed write must leave the file that stood in its way unchanged.
  EXPECT_EQ(resources_.ReadPersistentText("file"), "x");
}

}  // namespace
}  // namespace engine
