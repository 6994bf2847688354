// The table tool as the build runs it: a program over a folder of TSV files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "content/tools/table_compiler.hpp"
#include "data/config/config_manager.hpp"
#include "data/config/table_registry.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/temp_directory.hpp"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// status stays -1 unless the process exited normally, so a run ended by a signal matches none of
// the codes 0, 1 and 2 that the tests expect.
struct ToolRun {
  int status = -1;
  std::string out, err;
};

// Keeps the bytes as they are. A file that cannot be opened also gives an empty string, so an
// empty result alone does not show that the file exists.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// ofstream does not create folders, so the parents are made first. An existing file is replaced,
// which lets a test overwrite a table made by Tables().
void WriteFile(const fs::path& file, std::string_view text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

class TableToolTest : public ::testing::Test {
 protected:
  // Runs the tool through the shell and waits for it. args enters the command line unchanged, so
  // callers put their own quotes around paths. The next run overwrites both output files, so their
  // text is copied into the result here.
  ToolRun Tool(const std::string& args) {
    const fs::path out = scratch_.path() / "stdout", err = scratch_.path() / "stderr";
    std::string command =
        std::string("'") + GRIDBLADE_TABLE_TOOL + "' " + args + " >'" + out.string() + "' 2>'" + err.string() + "'";
    // std::system returns a wait status, not the exit code; WEXITSTATUS has a meaning only when
    // WIFEXITED holds.
    int raw = std::system(command.c_str());
    ToolRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
  }

  // A folder with every table header-only.
  fs::path Tables() {
    fs::path dir = scratch_.path() / "tables";
    for (const TableInfo& table : AllTables())
      WriteFile(dir / (std::string(table.name) + ".tsv"), TsvHeaderLine(table) + "\n");
    return dir;
  }

  engine::TempDirectory scratch_;
};

TEST_F(TableToolTest, TheShippedTablesPassTheCheck) {
  ToolRun run = Tool(std::string("--check --atlases '") + GRIDBLADE_SOURCE_RESOURCES_DIR + "' '" +
                     GRIDBLADE_SOURCE_TABLES_DIR + "'");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("20 tables"));
}

TEST_F(TableToolTest, IconsAreCheckedAgainstTheAtlasesOfTheResourceFolder) {
  fs::path dir = Tables();
  WriteFile(dir / "ShopTemplate.tsv",
            TsvHeaderLine(*FindTable("ShopTemplate")) + "\n1\t2\t500\t2\t20\tshop_gold\t\t\n");
  fs::path resources = scratch_.path() / "resources";
  // The shop icons are looked up in "UI/game", but the file written here is "UI/Game.json". On a
  // file system that tells case apart the atlas is therefore missing in the first run, until the
  // lower-case file is written below.
  for (const char* atlas : {"UI/Equip", "UI/Game", "UI/Skill"})
    WriteFile(resources / (std::string(atlas) + ".json"), R"({"sprites": {}})");

  ToolRun missing = Tool("--check --atlases '" + resources.string() + "' '" + dir.string() + "'");
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.err,
              HasSubstr((resources / "UI/game.json").string() + ": the atlas \"UI/game\" that icons name is missing"));

  WriteFile(resources / "UI/game.json", R"({"sprites": {"shop_energy": {"placeholder": {"shape": "star"}}}})");
  ToolRun lacking = Tool("--check --atlases '" + resources.string() + "' '" + dir.string() + "'");
  EXPECT_EQ(lacking.status, 1);
  EXPECT_THAT(lacking.err, HasSubstr("ShopTemplate.tsv:2: column 6 \"ico_Name\": \"shop_gold\" is not a sprite of the "
                                     "atlas \"UI/game\""));

  WriteFile(resources / "UI/game.json", R"({"sprites": {"shop_gold": {"placeholder": {"shape": "circle"}}}})");
  fs::path out = scratch_.path() / "out";
  ToolRun good = Tool("--atlases '" + resources.string() + "' '" + dir.string() + "' '" + out.string() + "'");
  EXPECT_EQ(good.status, 0) << good.err;
  EXPECT_TRUE(fs::exists(out / "ShopTemplate.txt"));
}

TEST_F(TableToolTest, TheBuiltTablesLoadWithoutAComplaint) {
  engine::World world;  // the runtime content root beside the test program
  engine::LogCapture log(world.log());
  for (const TableInfo& table : AllTables()) table.keys();
  // The streamed text is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_THAT(log.lines(), IsEmpty()) << log.lines().front().text;
}

TEST_F(TableToolTest, CompilesAFolderIntoTheRuntimeTexts) {
  fs::path dir = Tables();
  WriteFile(dir / "StringTemplate.tsv", "# texts\nkey\ttext\nhello\t你好\nbye\t再见\n");
  fs::path out = scratch_.path() / "out" / "resources";
  ToolRun run = Tool("'" + dir.string() + "' '" + out.string() + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.err, IsEmpty());
  for (const TableInfo& table : AllTables()) EXPECT_TRUE(fs::exists(out / (std::string(table.name) + ".txt")));
  // "%^%" stands between the cells of a row and "%-%" between rows, with nothing after the last
  // one. The "# texts" line and the header leave no trace.
  EXPECT_EQ(ReadFile(out / "StringTemplate.txt"), "hello%^%你好%-%bye%^%再见");
  // A table without rows becomes an empty file. ReadFile would give the same for an absent one, so
  // the existence loop above is needed too.
  EXPECT_EQ(ReadFile(out / "ShopTemplate.txt"), "");
}

TEST_F(TableToolTest, RefusesBrokenTablesWithClearMessagesAndWritesNothing) {
  fs::path dir = Tables();
  WriteFile(dir / "SoundTemplate.tsv", "key\tClipPath\tDelay\tvolume\tIsLoop\nclick\tAudio/click\t0,5\t1\tyes\n");
  WriteFile(dir / "MessageTemplate.tsv", "# messages\nkey\ttext\nm1\tnone\n");
  WriteFile(dir / "PlayerBaseTemplate.tsv", "key\tvalue_a\n");
  WriteFile(dir / "Extra.tsv", "key\n");
  fs::remove(dir / "ShopTemplate.tsv");
  fs::path out = scratch_.path() / "out";

  ToolRun run = Tool("'" + dir.string() + "' '" + out.string() + "'");
  EXPECT_EQ(run.status, 1);
  const std::string folder = dir.string() + "/";
  EXPECT_THAT(run.err, HasSubstr(folder + "Extra.tsv: Extra is not a table of the game"));
  EXPECT_THAT(run.err, HasSubstr(folder + "ShopTemplate.tsv is missing"));
  EXPECT_THAT(run.err, HasSubstr(folder + "PlayerBaseTemplate.tsv:1: the header has 2 columns, the table has 3"));
  EXPECT_THAT(run.err, HasSubstr(folder + "SoundTemplate.tsv:2: column 3 \"Delay\": \"0,5\" is not a real number"));
  EXPECT_THAT(run.err, HasSubstr(folder + "SoundTemplate.tsv:2: column 5 \"IsLoop\": \"yes\" is not a boolean"));
  EXPECT_THAT(run.err, HasSubstr(folder + "MessageTemplate.tsv:3: column 2 \"text\": \"none\" is not a key of "
                                          "StringTemplate"));
  // The six are the extra table, the missing one, the short header, two cells of the same
  // SoundTemplate row and the unknown text key. One run has to collect them all instead of
  // stopping at the first.
  EXPECT_THAT(run.err, HasSubstr("table_tool: 6 errors in " + dir.string() + "; no table written"));
  EXPECT_FALSE(fs::exists(out));

  ToolRun check = Tool("--check '" + dir.string() + "'");
  EXPECT_EQ(check.status, 1);
  EXPECT_THAT(check.err, HasSubstr("6 errors"));
  EXPECT_THAT(check.err, Not(HasSubstr("no table written")));
}

TEST_F(TableToolTest, AWrongCommandLineIsAUsageError) {
  EXPECT_EQ(Tool("").status, 2);
  EXPECT_EQ(Tool("--check").status, 2);
  EXPECT_EQ(Tool("a b c").status, 2);
  EXPECT_EQ(Tool("--atlases").status, 2);
  EXPECT_EQ(Tool("--check a --atlases").status, 2);
  EXPECT_EQ(Tool("--unknown a b").status, 2);
  // This command line is well formed and only its input folder does not exist, so the status is 1,
  // as for bad tables, and not the 2 of a usage error.
  EXPECT_EQ(Tool("'" + (scratch_.path() / "none").string() + "' out").status, 1);
}

}  // namespace
