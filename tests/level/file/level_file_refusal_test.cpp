// Broken level files are refused as a whole, with the reason, and never crash the reader.
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/platform/gzip.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/temp_directory.hpp"
#include "level/authoring/level_compiler.hpp"
#include "level/authoring/level_source.hpp"
#include "level/authoring/level_source_json.hpp"
#include "level/file/level_file_reader.hpp"
#include "level/file/map_data_tools.hpp"
#include "tests/level/level_test_support.hpp"

namespace {

using level_test::Bytes;
using level_test::ShippedManifest;

// Position 0, rotation 0 and scale 1000 in stored thousandths, so the object stands unturned at
// the origin at scale 1. At namespace scope the list's array lasts for the whole program, so
// tables and tests can both use it.
constexpr std::initializer_list<std::int32_t> kUnitPlacement{0, 0, 0, 0, 0, 0, 1000, 1000, 1000};

// A level of several tail classes, compiled from its fixture.
engine::Bytes FixtureBytes() {
  const LevelBuild build = CompileLevelJson(level_test::ReadJsonFile(level_test::FixturePath("valid_small.json")),
                                            ShippedManifest(), level_test::FakeTables());
  // EXPECT and not ASSERT, because ASSERT returns without a value and this function must return
  // one. The message calls front() only when there is an error, since front() on an empty vector
  // is undefined.
  EXPECT_TRUE(build.ok()) << (build.errors.empty() ? "" : build.errors.front());
  return build.bytes;
}

TEST(LevelFileRefusal, AFileCutAtAnyOffsetIsRefused) {
  const engine::Bytes whole = FixtureBytes();
  ASSERT_TRUE(ReadLevelFile(whole, ShippedManifest()).ok());
  for (std::size_t size = 0; size < whole.size(); ++size) {
    const engine::Result<LevelFile> cut = ReadLevelFile(std::span(whole).first(size), ShippedManifest());
    ASSERT_FALSE(cut.ok()) << "cut at " << size << " of " << whole.size();
    EXPECT_FALSE(cut.error().empty());
  }
}

// The same sweep over the compressed form. A gzip stream ends with eight bytes of checksum and
// length, so the last cuts lose no level data and must still be refused.
TEST(LevelFileRefusal, AStoredFileCutAtAnyOffsetIsRefused) {
  const engine::Bytes stored = engine::Gzip(FixtureBytes());
  ASSERT_TRUE(ReadCompressedLevelFile(stored, ShippedManifest()).ok());
  for (std::size_t size = 0; size < stored.size(); ++size)
    ASSERT_FALSE(ReadCompressedLevelFile(std::span(stored).first(size), ShippedManifest()).ok()) << "cut at " << size;
}

// message is a piece of the expected error, not the whole of it, so a row can pin down only the
// words that matter to it.
struct BrokenCase {
  const char* name;
  engine::Bytes bytes;
  const char* message;
};

// A file with one record in which the caller chooses the kind, the template and the tail; the
// other fields are acceptable, so the refusal comes from those three.
engine::Bytes OneRecord(std::int32_t kind, const char* templateId, const Bytes& tail) {
  Bytes file;
  file.PlainHeader().I32(1).RecordHead(kind, templateId, "x", 1, 1, kUnitPlacement, 0).Raw(tail);
  return file;
}

// A kind 6 record with its tail in reading order: chest list, drop list, key flag 1, enemy, levels
// 1 to 1, fixed level 0, key id 0. Only the three texts vary, so the lists or the enemy cause the
// refusal.
engine::Bytes Placeholder(const char* chests, const char* drops, const char* enemy) {
  return OneRecord(6, "1_1_Random", Bytes().Str(chests).Str(drops).U16(1).Str(enemy).I32(1).I32(1).I32(0).I16(0));
}

class BrokenFile : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFile, IsRefusedWithItsReason) {
  const engine::Result<LevelFile> level = ReadLevelFile(GetParam().bytes, ShippedManifest());
  ASSERT_FALSE(level.ok());
  EXPECT_NE(level.error().find(GetParam().message), std::string::npos) << level.error();
}

// Offsets count from the start of the file. The first record is at byte 23, after a 19-byte header
// and a 4-byte count. A Road record named "a" takes 69 bytes: 4 for the kind, 10 for the id, 3 for
// the name, 48 for twelve integers and 4 for two empty texts, so the second starts at 92. Each
// ill-formed byte here reads as the three bytes of U+FFFD, so 21846 of them make 65538, three past
// the limit. A record both too long and cut short is reported as cut short.
INSTANTIATE_TEST_SUITE_P(
    LevelFileRefusal, BrokenFile,
    ::testing::Values(
        BrokenCase{"ObjectCountPastTheBytes", Bytes().PlainHeader().I32(1000000).I32(0),
                   "claims 1000000 objects but only 4 bytes follow"},
        BrokenCase{"MissionCountPastTheBytes", Bytes().I32(10000).Str("").I32(1).I32(1).I32(0x7FFFFFFF).I32(0),
                   "claims 2147483647 missions"},
        BrokenCase{"StringPastTheEnd", Bytes().I32(10000).U16(500).Str("abc"), "the header is cut short"},
        BrokenCase{"NameRunsPastTheEnd",
                   Bytes().PlainHeader().I32(1).I32(0).Str("1_1_Ground").U16(60000).Raw(engine::Bytes(60, 'a')),
                   "is cut short"},
        BrokenCase{"UnknownKind", OneRecord(42, "1_1_Ground", Bytes()), "unknown kind 42"},
        BrokenCase{"TemplateNotInManifest", OneRecord(0, "9_9_Nothing", Bytes()),
                   "template '9_9_Nothing' is not in the manifest"},
        BrokenCase{"TemplateIdLikeAPath", OneRecord(0, "../../etc/passwd", Bytes()), "is not in the manifest"},
        BrokenCase{"ClassDoesNotFitKind", OneRecord(3, "1_1_Road", Bytes().Str("").Str("")),
                   "of class Road cannot be placed as kind EnemySpawn"},
        BrokenCase{"DoorLayerKind", OneRecord(1002, "GroundLayer", Bytes()), "cannot be placed as kind DoorLayer"},
        BrokenCase{"TailMissing", OneRecord(4, "1_1_Treasure", Bytes().Str("1")),
                   "(template '1_1_Treasure') is cut short"},
        BrokenCase{"BytesAfterTheLastRecord", OneRecord(0, "1_1_Ground", Bytes().I32(0)),
                   "4 bytes follow the last record"},
        BrokenCase{"RepeatedInstanceId",
                   Bytes()
                       .PlainHeader()
                       .I32(2)
                       .RecordHead(0, "1_1_Ground", "a", 1, 5, kUnitPlacement, 0)
                       .RecordHead(0, "1_1_Ground", "b", 2, 5, kUnitPlacement, 0),
                   "instance id 5 repeats record 0"},
        BrokenCase{"PlaceholderListsDiffer", Placeholder("1_1_Treasure,1_1_Treasure", "1", "1_1_Enemy"),
                   "lists 2 chests but 1 drops"},
        BrokenCase{"PlaceholderWithoutChests", Placeholder("", "", "1_1_Enemy"), "lists no chest"},
        BrokenCase{"PlaceholderChestOfTheWrongClass", Placeholder("1_1_Enemy", "1", "1_1_Enemy"),
                   "chest '1_1_Enemy' is not a Treasure template"},
        BrokenCase{"PlaceholderEnemyUnknown", Placeholder("1_1_Treasure", "1", "../boss"),
                   "enemy '../boss' is not an Enemy template"},
        BrokenCase{"NameOfIllFormedBytesTooLongOnceRead",
                   Bytes().PlainHeader().I32(1).RecordHead(0, "1_1_Ground", std::string(30000, '\xFF'), 1, 1,
                                                           kUnitPlacement, 0),
                   "record 0 at byte 23 (template '1_1_Ground') holds a text that, read with its ill-formed UTF-8 "
                   "replaced, is longer than 65,535 bytes"},
        BrokenCase{"NameJustPastTheLimitOnceRead",
                   Bytes().PlainHeader().I32(1).RecordHead(0, "1_1_Ground", std::string(21846, '\x80'), 1, 1,
                                                           kUnitPlacement, 0),
                   "(template '1_1_Ground') holds a text that, read with its ill-formed UTF-8 replaced"},
        BrokenCase{"TailTextTooLongOnceRead",
                   OneRecord(1, "1_1_Road", Bytes().Str("").Str(std::string(30000, '\xFE'))),
                   "(template '1_1_Road') holds a text that"},
        BrokenCase{"TailTextTooLongButTheRecordCutShort",
                   OneRecord(4, "1_1_Treasure", Bytes().Str(std::string(30000, '\xFE'))),
                   "(template '1_1_Treasure') is cut short"},
        BrokenCase{"TemplateMetAgainAsAKindItCannotBe",
                   Bytes()
                       .PlainHeader()
                       .I32(2)
                       .RecordHead(0, "1_1_Road", "a", 1, 1, kUnitPlacement, 0)
                       .Str("")
                       .Str("")
                       .RecordHead(3, "1_1_Road", "b", 2, 2, kUnitPlacement, 0)
                       .Str("")
                       .Str(""),
                   "record 1 at byte 92: template '1_1_Road' of class Road cannot be placed as kind EnemySpawn"},
        BrokenCase{"HeaderNameOfIllFormedBytesTooLongOnceRead", Bytes().PlainHeader(std::string(21846, '\x80')).I32(0),
                   "the header holds a text that, read with its ill-formed UTF-8 replaced, is longer than 65,535 "
                   "bytes"}),
    [](const ::testing::TestParamInfo<BrokenCase>& p) { return std::string(p.param.name); });

// Ids spread over the whole range and crowded onto a few table slots: every repeat is found,
// and named by the record that had the id first.
TEST(LevelFileRefusal, ARepeatedInstanceIdNamesTheRecordThatHadItFirst) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> ids;  // the last one repeats the one at `first`
    std::size_t first;
  };
  std::vector<std::int32_t> strided;  // one id in each run of 64: a table word each
  // The ids are 65,536 apart, and the last is 2999 * 65,536 + 7 = 196,542,471, well within 32
  // bits. The id added after the loop equals the one at index 1500.
  for (std::int32_t i = 0; i < 3000; ++i) strided.push_back(i * 64 * 1024 + 7);
  strided.push_back(1500 * 64 * 1024 + 7);
  std::vector<std::int32_t> dense;  // 64 ids to a word
  for (std::int32_t i = 1; i <= 3000; ++i) dense.push_back(i);
  // Counting starts at 1, so id 2999 sits at index 2998, which the dense case names as first.
  dense.push_back(2999);
  // In the second case every id leaves 5 modulo 64, -59 included. Ids that agree only in those low
  // bits must not be taken for repeats; 133 alone comes twice.
  const Case cases[] = {
      {"extremes", {0, -1, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), 63, 64,
                    -1},
       1},
      {"same bit of other words", {5, 5 + 64, 5 + 128, 5 - 64, 5 + 128}, 2},
      {"strided", strided, 1500},
      {"dense", dense, 2998},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes file;
    file.PlainHeader().I32(static_cast<std::int32_t>(c.ids.size()));
    // The records also share the name "g" and the object id 1. Neither has to be unique; only the
    // instance id does.
    for (std::int32_t id : c.ids) file.RecordHead(0, "1_1_Ground", "g", 1, id, kUnitPlacement, 0);
    const engine::Result<LevelFile> level = ReadLevelFile(file, ShippedManifest());
    ASSERT_FALSE(level.ok());
    EXPECT_NE(level.error().find("record " + std::to_string(c.ids.size() - 1) + " at byte"), std::string::npos)
        << level.error();
    EXPECT_NE(level.error().find(": instance id " + std::to_string(c.ids.back()) + " repeats record " +
                                 std::to_string(c.first)),
              std::string::npos)
        << level.error();

    // Without the repeat every id is taken.
    Bytes whole;
    whole.PlainHeader().I32(static_cast<std::int32_t>(c.ids.size() - 1));
    for (std::size_t i = 0; i + 1 < c.ids.size(); ++i)
      whole.RecordHead(0, "1_1_Ground", "g", 1, c.ids[i], kUnitPlacement, 0);
    const engine::Result<LevelFile> taken = ReadLevelFile(whole, ShippedManifest());
    // Zero, negative ids and both ends of the 32-bit range are accepted, so the refusal above came
    // from the repeat alone.
    ASSERT_TRUE(taken.ok()) << taken.error();
    EXPECT_EQ(taken->objects.size(), c.ids.size() - 1);
  }
}

TEST(LevelFileRefusal, IllFormedTextThatStillFitsReadsAsReplacedAndWritesBack) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t readBytes;
  };
  // The literal is split before "b" because a hex escape takes in every hex digit that follows,
  // and b is one. Its four bytes read as 1 + 3 + 3 + 1 = 8. In the other case 21845 * 3 = 65535,
  // the most a 16-bit length can say.
  const Case cases[] = {
      {"a few bad bytes",
       "a\xFF\xFE"
       "b",
       8},
      {"at the limit once read", std::string(21845, '\xFF'), 65535},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes file = Bytes().PlainHeader().I32(1).RecordHead(0, "1_1_Ground", c.text, 1, 1, kUnitPlacement, 0);
    const engine::Result<LevelFile> level = ReadLevelFile(file, ShippedManifest());
    ASSERT_TRUE(level.ok()) << level.error();
    const engine::Bytes written = WriteLevelFile(*level);
    const engine::Result<LevelFile> again = ReadLevelFile(written, ShippedManifest());
    ASSERT_TRUE(again.ok()) << again.error();
    // The first write puts out the replaced text, which is well formed, so reading it again
    // changes nothing.
    EXPECT_EQ(WriteLevelFile(*again), written);
    // Only the name changes length: its stored bytes come off and the bytes it reads as go on. The
    // small case grows by 4 bytes, the other by 43,690.
    EXPECT_EQ(written.size(), file.get().size() - c.text.size() + c.readBytes);

    // Its source form, as the level tool writes and reads it, compiles to the same bytes.
    const LevelSource source = SourceFromLevelFile(*level);
    const SourceParse parsed = ParseLevelSource(LevelSourceToJson(source), ShippedManifest());
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(CompileLevelSource(parsed.source), CompileLevelSource(source));
  }
}

TEST(LevelFileRefusal, CorruptOrOversizedGzipIsRefused) {
  engine::Bytes stored = engine::Gzip(FixtureBytes());
  engine::Bytes flipped = stored;
  // XOR with a nonzero value is certain to change the byte. Should the damaged stream still unpack
  // to something, the checksum that gzip keeps of its contents is there to catch it.
  flipped[flipped.size() / 2] ^= 0x5A;
  EXPECT_FALSE(ReadCompressedLevelFile(flipped, ShippedManifest()).ok());

  const engine::Bytes raw = FixtureBytes();
  const engine::Result<LevelFile> notGzip = ReadCompressedLevelFile(raw, ShippedManifest());
  ASSERT_FALSE(notGzip.ok());
  EXPECT_NE(notGzip.error().find("not a readable gzip stream"), std::string::npos);

  // A small stream that would inflate past the cap stops at the cap.
  const engine::Bytes bomb = engine::Gzip(engine::Bytes(kMaxLevelFileBytes + 1, 0));
  // Zeros pack so tightly that a stream one byte over the cap once unpacked is stored in under
  // 65,536 bytes, so the stored size is no guide to the unpacked one.
  EXPECT_LT(bomb.size(), std::size_t{64} << 10);
  EXPECT_FALSE(ReadCompressedLevelFile(bomb, ShippedManifest()).ok());
}

// Level files found through the world's streaming root.
class LevelFileLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    // The manifest where the game reads it: the resource "LevelData/manifest".
    std::ifstream in(std::filesystem::path(GRIDBLADE_SOURCE_LEVELS_DIR) / "manifest.json", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without its
    // manifest.
    ASSERT_TRUE(MapDataTools::WriteByteToFile(engine::AsBytes(text), paths_.resources() / "LevelData/manifest.json"));
  }

  // Writes the bytes as given, so a caller that wants a loadable level must compress it first. A
  // fatal failure returns from Place only, not from the test that called it.
  void Place(const std::string& relative, const engine::Bytes& bytes) {
    ASSERT_TRUE(MapDataTools::WriteByteToFile(bytes, paths_.streaming / relative));
  }

  // The order of these four members matters: paths_ is built from dir_, world_ from paths_ and
  // log_ from world_. They are destroyed in reverse, so the log capture goes before its world and
  // the directory goes last.
  engine::TempDirectory dir_;
  engine::Paths paths_ = engine::Paths::Under(dir_.path());
  engine::World world_{engine::Services::ForTests(paths_), nullptr};
  engine::LogCapture log_{world_.log()};
};

TEST_F(LevelFileLoading, PathsAreBelowTheStreamingRootNotTheFileSystemRoot) {
  // The path given back is relative; the streaming root itself appears only in the log line
  // checked next.
  EXPECT_EQ(MapDataTools::GetLevelDataFilePath(MapDataTools::LevelFileName(10001)), "LevelData/level10001.lmd");
  EXPECT_TRUE(log_.Contains("GetLevelDataFilePath:" + paths_.streaming.string()));
  Place("LevelData/level5.lmd", engine::Gzip(FixtureBytes()));
  std::optional<LevelFile> level = MapDataTools::LoadLevelFile(5);
  ASSERT_TRUE(level.has_value());
  EXPECT_FALSE(level->objects.empty());
  EXPECT_TRUE(log_.Contains("LoadLevel filePath:LevelData/level5.lmd"));
  EXPECT_TRUE(log_.Contains("read path:LevelData/level5.lmd"));
}

TEST_F(LevelFileLoading, AMissingFileIsLoggedAndYieldsNothing) {
  EXPECT_FALSE(MapDataTools::LoadLevelFile(77).has_value());
  EXPECT_EQ(log_.Count("读取失败！不存在此文件"), 1);
  // A path that would leave the streaming root is not followed.
  EXPECT_FALSE(MapDataTools::ReadByteToFile("LevelData/../../../etc/passwd").has_value());
  EXPECT_FALSE(MapDataTools::ReadByteToFile("/etc/passwd").has_value());
}

TEST_F(LevelFileLoading, ABrokenFileIsRefusedWithOneLineNamingIt) {
  engine::Bytes cut = FixtureBytes();
  // The bytes come off before compression, so the gzip stream is whole and the level reader finds
  // the fault. Level 7 fails a step earlier, at unpacking, and the two log lines tell these apart.
  cut.resize(cut.size() - 3);
  Place("LevelData/level6.lmd", engine::Gzip(cut));
  Place("LevelData/level7.lmd", engine::Bytes{1, 2, 3});
  EXPECT_FALSE(MapDataTools::LoadLevelFile(6).has_value());
  EXPECT_TRUE(log_.Contains("level file LevelData/level6.lmd refused: record"));
  EXPECT_FALSE(MapDataTools::LoadLevelFile(7).has_value());
  EXPECT_TRUE(log_.Contains("level file LevelData/level7.lmd refused: not a readable gzip stream"));
}

TEST_F(LevelFileLoading, TheManifestIsTheWorldsAndTheVersionTooWhileItLives) {
  MapDataTools::GAME_DATA_VERSION() = 1.5f;
  // Takes the place of the manifest that SetUp put on disk, so the same fixture bytes that load in
  // another test are refused here.
  MapDataTools::SetManifest(TemplateManifest());
  Place("LevelData/level8.lmd", engine::Gzip(FixtureBytes()));
  EXPECT_FALSE(MapDataTools::LoadLevelFile(8).has_value());  // an empty manifest knows no template
  EXPECT_TRUE(log_.Contains("is not in the manifest"));
  {
    // While this second world lives, the version is its own and starts at 0. Once the block ends
    // and destroys it, the first world's 1.5 is seen again: it was hidden, not overwritten.
    engine::World next;
    EXPECT_EQ(MapDataTools::GAME_DATA_VERSION(), 0.0f);
  }
  EXPECT_EQ(MapDataTools::GAME_DATA_VERSION(), 1.5f);
}

}  // namespace
