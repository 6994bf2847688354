/*
 * Checks how a table of drawing styles is read from JSON and how a model's name then picks its
 * style and its size in cells. Small inline documents pin down the lookup rules: the first
 * matching entry wins, and a name without a match gets the fallback. Broken entries or patterns
 * must cost a log line and nothing more, with the rest of the table still usable. The last test
 * reads the real content table from the source tree, so an edit to that file can fail here without
 * any code change.
 */
#include "engine/backend/sdl/world_style_table.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/log.hpp"

namespace engine {
namespace {

using nlohmann::json;

TEST(WorldStyleTable, FirstMatchWinsIgnoringCase) {
  // The entries cover both forms of "match", a list and a bare string. The first two overlap on
  // purpose, since "slimblue" also contains "slim".
  WorldStyleTable t = WorldStyleTable::FromJson(json::parse(R"({"styles": [
      {"name": "blue slime", "match": ["slimblue"], "shape": "circle", "color": "#0000ff", "glyph": "💧"},
      {"name": "slime", "match": "slim", "shape": "circle", "color": "#00ff00"},
      {"name": "road", "match": ["road"], "kind": "tile", "color": "#c0a060", "border": "#806030"}],
      "fallback": {"name": "other", "color": "#808080", "glyph": "?"}})"));
  // The key is found inside the longer name. Both slime entries fit, and the earlier one is taken,
  // so specific entries have to stand before general ones.
  EXPECT_EQ(t.Match("1_1_SlimBlue").name, "blue slime");
  EXPECT_EQ(t.Match("SLIMGREEN").name, "slime");
  EXPECT_EQ(t.Match("Road").kind, WorldStyleKind::Tile);
  EXPECT_EQ(t.Match("Road").size, (Vec2{1, 0})) << "a tile is a whole cell on the ground by default";
  ASSERT_TRUE(t.Match("Road").border.has_value());
  EXPECT_EQ(t.Match("Golem").name, "other");
  EXPECT_EQ(t.Match("Golem").glyph, "?");
  // Comparing addresses, not values: repeated lookups must return a reference to the same style
  // object.
  EXPECT_EQ(&t.Match("slimgreen"), &t.Match("slimgreen")) << "cached";
}

TEST(WorldStyleTable, BadEntriesAreSkippedWithAWarning) {
  Log log;
  LogCapture capture(log);
  // Four entries fail in different ways: an unreadable colour, an unknown kind, no "match", and a
  // plain string instead of an object. The good one comes last, so reading has to carry on past
  // each of them.
  WorldStyleTable t = WorldStyleTable::FromJson(json::parse(R"({"styles": [
      {"match": ["a"], "color": "not a colour"},
      {"match": ["b"], "kind": "sideways"},
      {"color": "#ffffff"},
      "text",
      {"match": ["good"], "color": "#ffffff"}]})"), &log);
  ASSERT_EQ(t.styles().size(), 1u);
  EXPECT_EQ(t.Match("good").color, Color::white());
  EXPECT_EQ(capture.lines().size(), 4u);
  EXPECT_TRUE(capture.Contains("entry 0"));
  // Entries are numbered from 0 in the log, so entry 3 is the bare string.
  EXPECT_TRUE(capture.Contains("entry 3"));
}

// Without a table the engine draws every model alike: it knows no model names of its own.
TEST(WorldStyleTable, TheBuiltInTableKnowsNoModel) {
  Log log;
  LogCapture capture(log);
  // The second table comes from a document whose key is misspelt. It must end up just as empty as
  // the built-in one, with the single log line as the difference.
  const WorldStyleTable tables[] = {WorldStyleTable::BuiltIn(),
                                    WorldStyleTable::FromJson(json::parse(R"({"stiles": []})"), &log)};
  EXPECT_EQ(capture.lines().size(), 1u) << "a document without styles is reported";
  for (const WorldStyleTable& t : tables) {
    EXPECT_TRUE(t.styles().empty());
    for (const char* model : {"Ground", "GroundLayer", "Water", "Player", "Treasure", "2_1_Rock", "3_2_x"}) {
      // The same address proves that the fallback itself was returned and not an entry that
      // happens to look like it.
      EXPECT_EQ(&t.Match(model), &t.fallback()) << model;
      EXPECT_EQ(t.Match(model).kind, WorldStyleKind::Figure) << model;
      EXPECT_EQ(t.Footprint(model), (Vec2{1, 1})) << model;
    }
  }
}

TEST(WorldStyleTable, FootprintFromTheTablesPattern) {
  // The two groups give width and depth in cells, and the final dot demands at least one character
  // after the second underscore.
  WorldStyleTable t = WorldStyleTable::FromJson(json::parse(R"({"styles": [], "footprint": "^([0-9]+)_([0-9]+)_."})"));
  // "2_1_" and "2_1" miss the pattern for lack of a name after the numbers. "0_1_x", "65_1_x" and
  // "9999999999_1_x" do fit it, but their widths are refused as zero or too large, and the model
  // falls back to one cell.
  struct Case {
    const char* model;
    Vec2 cells;
  } cases[] = {{"2_1_Bridge", {2, 1}}, {"1_1_SlimBlue", {1, 1}}, {"3_2_x", {3, 2}}, {"2_1_", {1, 1}},
               {"a_1_b", {1, 1}},      {"0_1_x", {1, 1}},        {"Road", {1, 1}},   {"2_1", {1, 1}},
               {"9999999999_1_x", {1, 1}}, {"65_1_x", {1, 1}}};
  for (const Case& c : cases) EXPECT_EQ(t.Footprint(c.model), c.cells) << c.model;
}

TEST(WorldStyleTable, ABadFootprintPatternIsReportedAndEveryModelCoversOneCell) {
  // An unclosed group, a pattern with one group where two are needed, and a number instead of a
  // string. Each is raw JSON text pasted into the document, hence the quotes inside the first two.
  for (const char* pattern : {R"("([0-9]+")", R"("^([0-9]+)_")", R"(7)"}) {
    SCOPED_TRACE(pattern);
    Log log;
    LogCapture capture(log);
    WorldStyleTable t = WorldStyleTable::FromJson(
        json::parse(std::string(R"({"styles": [], "footprint": )") + pattern + "}"), &log);
    EXPECT_EQ(t.Footprint("2_1_Bridge"), (Vec2{1, 1}));
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("footprint pattern")) << capture.lines()[0].text;
  }
}

// The game's looks live in its content: that table parses whole and tells the map apart.
TEST(WorldStyleTable, TheContentTableTellsTheMapApart) {
  std::ifstream in(std::string(GRIDBLADE_SOURCE_DIR) + "/content/resources/Render/world_styles.json");
  ASSERT_TRUE(in) << "content/resources/Render/world_styles.json";
  Log log;
  LogCapture capture(log);
  WorldStyleTable t = WorldStyleTable::FromJson(json::parse(in), &log);
  // The message after << is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(capture.lines().empty()) << capture.lines().front().text;
  // "GroundLayer" also contains "Ground", so in the content file the hidden entry has to come
  // before the ground tile.
  EXPECT_EQ(t.Match("GroundLayer").kind, WorldStyleKind::Hidden) << "layer containers before ground";
  EXPECT_EQ(t.Match("LevelBackdrop").kind, WorldStyleKind::Backdrop) << "the level's gradient backdrop";
  for (const char* tile : {"Ground", "Road", "Water"}) EXPECT_EQ(t.Match(tile).kind, WorldStyleKind::Tile) << tile;
  // Every kind a player must tell apart has its own look (colour and glyph).
  const char* kinds[] = {"Player", "Door", "Treasure", "Key", "Story", "SavePoint", "Transport", "SlimGreen",
                         "SlimBlue", "Bat",  "Skeleton", "Wolf", "Golem", "BossKnight", "Dummy", "IronDummy"};
  // Each kind must hit an entry of its own. Overlapping names are the trap: "IronDummy" contains
  // "Dummy", so its entry has to come first or the pair check below fails.
  for (const char* a : kinds) {
    EXPECT_NE(t.Match(a).name, t.fallback().name) << a;
    EXPECT_FALSE(t.Match(a).glyph.empty()) << a;
    for (const char* b : kinds) {
      if (a != b) {
        EXPECT_NE(t.Match(a).name, t.Match(b).name) << a << " and " << b;
      }
    }
  }
  // The content file has to supply the footprint pattern as well, or these two would cover one
  // cell like the player.
  EXPECT_EQ(t.Footprint("2_1_Rock"), (Vec2{2, 1}));
  EXPECT_EQ(t.Footprint("2_2_BossKnight"), (Vec2{2, 2}));
  EXPECT_EQ(t.Footprint("Player"), (Vec2{1, 1}));
}

}  // namespace
}  // namespace engine
