/*
 * Checks how relative names are joined to a root and how the program finds its content, streaming
 * and persistent folders. SafeJoin is tested as a pure text rule with one table of accepted paths
 * and one of refused ones. DiscoverPaths takes its environment through a lookup function, so the
 * tests supply a map instead of changing the real environment. Searching for an existing content
 * folder does need a disk, and uses a temporary directory.
 */
#include "engine/platform/paths.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/platform/temp_directory.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Dots are special only when "." or ".." makes up a whole component, so "..a", "b..", "..." and
// ".hidden" are ordinary names. Non-ASCII names pass through unchanged.
TEST(SafeJoinTest, JoinsPlainRelativePaths) {
  struct Case {
    const char* relative;
    const char* joined;
  } cases[] = {
      {"a", "/root/a"},
      {"UI/Prefabs/SettlementPanel", "/root/UI/Prefabs/SettlementPanel"},
      {"LevelData/level1.lmd", "/root/LevelData/level1.lmd"},
      {"..a/b..", "/root/..a/b.."},
      {"...", "/root/..."},
      {".hidden", "/root/.hidden"},
      {"名字/关卡.json", "/root/名字/关卡.json"},
  };
  for (const auto& c : cases) EXPECT_EQ(SafeJoin("/root", c.relative), fs::path(c.joined)) << c.relative;
}

// The rule is stricter than staying below the root: "a/..", "./a", "a//b" and "a/" are refused
// too, although they would not leave it. Backslash forms are refused on every platform.
TEST(SafeJoinTest, RefusesAnythingThatCouldLeaveTheRoot) {
  // Strings rather than char pointers, because two cases contain a null byte and need an explicit
  // length. Cut off at that byte, they would read as the acceptable path "a".
  const std::string cases[] = {
      "",
      "/etc/passwd",
      "/",
      "..",
      "../x",
      "a/../../x",
      "a/..",
      ".",
      "./a",
      "a/./b",
      "a//b",
      "a/",
      "//a",
      "a\\..\\b",
      "..\\x",
      std::string("a\0/../../etc", 12),
      std::string("a\0", 2),
  };
  for (const auto& relative : cases)
    EXPECT_EQ(SafeJoin("/root", relative), std::nullopt) << '"' << relative << '"';
  // An empty root is refused as well, since the join would otherwise be relative to the working
  // directory.
  EXPECT_EQ(SafeJoin("", "a"), std::nullopt);
}

struct DiscoverCase {
  const char* name;
  std::map<std::string, std::string> env;
  fs::path content, streaming, persistent;
};

// For the persistent folder the order is GRIDBLADE_DATA_DIR, then an absolute XDG_DATA_HOME, then
// .local/share below HOME, and finally "data" beside the program. The streaming folder defaults to
// a subfolder of whichever content folder was chosen, so overriding content to /c moves it to
// /c/streaming. Variables that are set but empty are passed over.
TEST(PathsTest, DiscoversTheRootsFromTheEnvironment) {
  const fs::path exe = "/opt/gridblade/bin";
  const DiscoverCase cases[] = {
      {"defaults", {{"HOME", "/home/p"}}, exe / "content", exe / "content/streaming",
       "/home/p/.local/share/gridblade"},
      {"xdg", {{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/xdg"}}, exe / "content", exe / "content/streaming",
       "/xdg/gridblade"},
      {"relative xdg ignored", {{"HOME", "/home/p"}, {"XDG_DATA_HOME", "rel"}}, exe / "content",
       exe / "content/streaming", "/home/p/.local/share/gridblade"},
      {"settings win",
       {{"HOME", "/home/p"},
        {"XDG_DATA_HOME", "/xdg"},
        {"GRIDBLADE_CONTENT_DIR", "/c"},
        {"GRIDBLADE_STREAMING_DIR", "/s"},
        {"GRIDBLADE_DATA_DIR", "/d"}},
       "/c", "/s", "/d"},
      {"streaming follows content", {{"HOME", "/home/p"}, {"GRIDBLADE_CONTENT_DIR", "/c"}}, "/c", "/c/streaming",
       "/home/p/.local/share/gridblade"},
      {"empty settings ignored", {{"HOME", "/home/p"}, {"GRIDBLADE_CONTENT_DIR", ""}, {"GRIDBLADE_DATA_DIR", ""}},
       exe / "content", exe / "content/streaming", "/home/p/.local/share/gridblade"},
      {"no home", {}, exe / "content", exe / "content/streaming", exe / "data"},
  };
  for (const auto& c : cases) {
    auto lookup = [&c](const char* name) -> std::optional<std::string> {
      auto it = c.env.find(name);
      if (it == c.env.end()) return std::nullopt;
      return it->second;
    };
    Paths paths = DiscoverPaths(lookup, exe);
    EXPECT_EQ(paths.content, c.content) << c.name;
    EXPECT_EQ(paths.streaming, c.streaming) << c.name;
    EXPECT_EQ(paths.persistent, c.persistent) << c.name;
    // Derived from content rather than configured separately, so /c gives /c/resources.
    EXPECT_EQ(paths.resources(), c.content / "resources") << c.name;
  }
}

TEST(PathsTest, FindsContentOneLevelAboveAProgramInASubfolder) {
  TempDirectory build;
  fs::create_directories(build.path() / "tests");
  fs::create_directories(build.path() / "content");
  auto none = [](const char*) -> std::optional<std::string> { return std::nullopt; };
  // There is no tests/content yet, so the folder one level up is used.
  EXPECT_EQ(DiscoverPaths(none, build.path() / "tests").content, build.path() / "content");
  // Beside the program wins when both exist.
  fs::create_directories(build.path() / "tests" / "content");
  EXPECT_EQ(DiscoverPaths(none, build.path() / "tests").content, build.path() / "tests" / "content");
}

TEST(PathsTest, ExecutableDirectoryHoldsThisTestProgram) {
  fs::path dir = ExecutableDirectory();
  EXPECT_TRUE(dir.is_absolute());
  // The build decides where the program lies, so only properties that hold anywhere are checked.
  EXPECT_TRUE(fs::is_directory(dir));
}

}  // namespace
}  // namespace engine
