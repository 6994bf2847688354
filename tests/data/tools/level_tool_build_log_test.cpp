// The level tool as the content build runs it over the shipped levels: the build log gets the
// tool's problems only, no line per level.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/paths.hpp"
#include "engine/platform/temp_directory.hpp"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as written. A file that cannot be opened reads as empty text.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(LevelToolBuildLog, CompilingTheShippedLevelsPrintsNothing) {
  engine::TempDirectory scratch;
  const fs::path levels = GRIDBLADE_SOURCE_LEVELS_DIR;
  std::string sources;
  int count = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(levels)) {
    const std::string name = entry.path().filename().string();
    // The manifest lies in the same directory and goes to the tool through its own option, so the
    // name prefix keeps it out of the sources.
    if (name.starts_with("level") && entry.path().extension() == ".json") {
      sources += " '" + entry.path().string() + "'";
      ++count;
    }
  }
  // Silence over an empty directory would prove nothing, so several levels must have been found.
  ASSERT_GT(count, 1);
  const fs::path out = scratch.path() / "stdout", err = scratch.path() / "stderr";
  const fs::path streaming = scratch.path() / "streaming";
  // The single quotes keep a path with spaces together as one shell word.
  const std::string command = std::string("'") + GRIDBLADE_LEVEL_TOOL + "' --manifest '" +
                              (levels / "manifest.json").string() + "' --tables '" +
                              engine::DiscoverPaths().resources().string() + "' --out '" + streaming.string() + "'" +
                              sources + " >'" + out.string() + "' 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, and the exit code in it has a meaning only after a normal
  // exit.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << ReadFile(err);
  EXPECT_EQ(ReadFile(out), "");
  EXPECT_EQ(ReadFile(err), "");
  // A compiled level on disk shows that the tool did its work and was not merely quiet.
  EXPECT_TRUE(fs::exists(streaming / "LevelData" / "level10000.lmd"));
}

}  // namespace
