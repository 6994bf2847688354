// The level_tool program as the build runs it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/gzip.hpp"
#include "engine/platform/paths.hpp"
#include "engine/platform/temp_directory.hpp"
#include "tests/level/level_test_support.hpp"

namespace {

namespace fs = std::filesystem;

// Runs the built level_tool through the shell and judges it by its exit status, its messages on
// stderr and the files it leaves behind. Run puts the shipped manifest before the given arguments,
// throws stdout away and loads stderr into errors_ for the checks that follow. Fixtures are mostly
// copied into a temporary directory under a level<id>.json name, because the tool takes sources by
// that name, and compiled output goes below the same directory. The manifest test builds its own
// command line, since Run has the shipped manifest fixed in it.
class LevelToolProgram : public ::testing::Test {
 protected:
  // Runs the tool with the shipped manifest; the exit status, with stderr in `errors_`.
  int Run(const std::string& arguments) {
    // The same file serves each run of a test and the redirection truncates it, so errors_ has to
    // be checked before the next Run.
    const fs::path err = dir_.path() / "stderr.txt";
    const std::string command = std::string(GRIDBLADE_LEVEL_TOOL) + " --manifest " + Manifest() + " " + arguments +
                                " >/dev/null 2>" + err.string();
    const int status = std::system(command.c_str());
    errors_ = Read(err);
    // std::system gives a wait status, not an exit code, so it is unpacked first. The -1 stands
    // for a run that did not end by exiting, and matches neither the 0 nor the 1 that the tests
    // expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  static std::string Manifest() { return (fs::path(GRIDBLADE_SOURCE_LEVELS_DIR) / "manifest.json").string(); }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Two compiled files are compared by their unpacked bytes, so differences in the gzip wrapping
  // do not count. A failed inflate is recorded as a test failure before the empty result is
  // returned; otherwise two unreadable files would compare equal.
  static engine::Bytes Inflated(const fs::path& path) {
    const std::string stored = Read(path);
    engine::Result<engine::Bytes> bytes = engine::Inflate(engine::AsBytes(stored));
    EXPECT_TRUE(bytes.ok()) << path;
    return bytes.ok() ? *bytes : engine::Bytes();
  }

  engine::TempDirectory dir_;
  std::string errors_;
};

TEST_F(LevelToolProgram, CompilesDecompilesAndCompilesBackToTheSameFile) {
  fs::copy_file(level_test::FixturePath("valid_small.json"), dir_.path() / "level42.json");
  const fs::path out = dir_.path() / "streaming";
  ASSERT_EQ(Run("--out " + out.string() + " " + (dir_.path() / "level42.json").string()), 0) << errors_;
  EXPECT_NE(errors_.find("level_tool: tables not available: cross-checks skipped"), std::string::npos);
  const fs::path compiled = out / "LevelData" / "level42.lmd";
  ASSERT_TRUE(fs::exists(compiled));

  const fs::path decompiled = dir_.path() / "level43.json";
  ASSERT_EQ(Run("--decompile " + compiled.string() + " " + decompiled.string()), 0) << errors_;
  ASSERT_EQ(Run("--out " + out.string() + " " + decompiled.string()), 0) << errors_;
  EXPECT_EQ(Inflated(out / "LevelData" / "level43.lmd"), Inflated(compiled));
}

TEST_F(LevelToolProgram, ChecksAgainstTheCompiledTablesWhenGivenThem) {
  fs::copy_file(level_test::FixturePath("broken_pass_level.json"), dir_.path() / "level45.json");
  const std::string resources = engine::DiscoverPaths().resources().string();
  EXPECT_EQ(Run("--tables " + resources + " --check " + (dir_.path() / "level45.json").string()), 1);
  EXPECT_NE(errors_.find("passLevel leads to level 20001, which has no row in LevelInfoTemplate"), std::string::npos)
      << errors_;
  // The note must be absent here, which shows that the tables were really loaded for this run.
  EXPECT_EQ(errors_.find("cross-checks skipped"), std::string::npos) << errors_;
  // Without the tables the same level passes, with the note.
  EXPECT_EQ(Run("--check " + (dir_.path() / "level45.json").string()), 0) << errors_;
  EXPECT_NE(errors_.find("level_tool: tables not available: cross-checks skipped"), std::string::npos);
}

TEST_F(LevelToolProgram, ABrokenLevelFailsWithItsMessagesAndWritesNothing) {
  fs::copy_file(level_test::FixturePath("broken_door_key.json"), dir_.path() / "level44.json");
  const fs::path out = dir_.path() / "streaming";
  EXPECT_EQ(Run("--out " + out.string() + " " + (dir_.path() / "level44.json").string()), 1);
  EXPECT_NE(errors_.find("level44.json: objects[4] (id 5): door key \"03\" is not obtainable"), std::string::npos)
      << errors_;
  // A sound level 44 would land here, as level42.lmd does in the first test.
  EXPECT_FALSE(fs::exists(out / "LevelData" / "level44.lmd"));
}

TEST_F(LevelToolProgram, RefusesSourcesNotNamedAfterALevelAndBrokenStoredFiles) {
  // The same content compiles in the first test under the name level42.json, so the refusal is due
  // to the name alone.
  EXPECT_EQ(Run("--check " + level_test::FixturePath("valid_small.json").string()), 1);
  EXPECT_NE(errors_.find("a level source is named level<id>.json"), std::string::npos) << errors_;

  const fs::path junk = dir_.path() / "level9.lmd";
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the tool opens it.
  std::ofstream(junk) << "not a level";
  EXPECT_EQ(Run("--decompile " + junk.string()), 1);
  EXPECT_NE(errors_.find("refused: not a readable gzip stream"), std::string::npos) << errors_;
}

TEST_F(LevelToolProgram, ABrokenManifestStopsTheTool) {
  const fs::path manifest = dir_.path() / "manifest.json";
  std::ofstream(manifest) << R"({"templates": {"1_1_Road": {"class": "Bridge"}}})";
  const fs::path err = dir_.path() / "err.txt";
  const std::string command = std::string(GRIDBLADE_LEVEL_TOOL) + " --manifest " + manifest.string() + " --check " +
                              level_test::FixturePath("valid_small.json").string() + " 2>" + err.string();
  const int status = std::system(command.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string errors = Read(err);
  EXPECT_NE(errors.find("template '1_1_Road' left out: unknown class 'Bridge'"), std::string::npos) << errors;
  EXPECT_NE(errors.find("level_tool: the manifest is refused"), std::string::npos) << errors;
}

}  // namespace
