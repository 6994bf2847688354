#include "engine/backend/sdl/world_style_table.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/log.hpp"

namespace engine {
namespace {

using nlohmann::json;

TEST(WorldStyleTable, FirstMatchWinsIgnoringCase) {
  WorldStyleTable t = WorldStyleTable::FromJson(json::parse(R"({"styles": [
      {"name": "blue slime", "match": ["slimblue"], "shape": "circle", "color": "#0000ff", "glyph": "💧"},
      {"name": "slime", "match": "slim", "shape": "circle", "color": "#00ff00"},
      {"name": "road", "match": ["road"], "kind": "tile", "color": "#c0a060", "border": "#806030"}],
      "fallback": {"name": "other", "color": "#808080", "glyph": "?"}})"));
  EXPECT_EQ(t.Match("1_1_SlimBlue").name, "blue slime");
  EXPECT_EQ(t.Match("SLIMGREEN").name, "slime");
  EXPECT_EQ(t.Match("Road").kind, WorldStyleKind::Tile);
  EXPECT_EQ(t.Match("Road").size, (Vec2{1, 0})) << "a tile is a whole cell on the ground by default";
  ASSERT_TRUE(t.Match("Road").border.has_value());
  EXPECT_EQ(t.Match("Golem").name, "other");
  EXPECT_EQ(t.Match("Golem").glyph, "?");
  EXPECT_EQ(&t.Match("slimgreen"), &t.Match("slimgreen")) << "cached";
}

TEST(WorldStyleTable, BadEntriesAreSkippedWithAWarning) {
  Log log;
  LogCapture capture(log);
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
  EXPECT_TRUE(capture.Contains("entry 3"));
}

TEST(WorldStyleTable, ADocumentWithoutStylesGivesTheBuiltInOnes) {
  Log log;
  LogCapture capture(log);
  WorldStyleTable t = WorldStyleTable::FromJson(json::parse(R"({"stiles": []})"), &log);
  EXPECT_EQ(t.styles().size(), WorldStyleTable::BuiltIn().styles().size());
  EXPECT_EQ(capture.lines().size(), 1u);
}

TEST(WorldStyleTable, BuiltInTellsTheMapApart) {
  WorldStyleTable t = WorldStyleTable::BuiltIn();
  EXPECT_EQ(t.Match("GroundLayer").kind, WorldStyleKind::Hidden) << "layer containers before ground";
  for (const char* tile : {"Ground", "Road", "Water"}) EXPECT_EQ(t.Match(tile).kind, WorldStyleKind::Tile) << tile;
  // Every kind a player must tell apart has its own look (colour and glyph).
  const char* kinds[] = {"Player", "Door", "Treasure", "Key", "Story", "SavePoint", "Transport", "SlimGreen",
                         "SlimBlue", "Bat",  "Skeleton", "Wolf", "Golem", "BossKnight", "Dummy", "IronDummy"};
  for (const char* a : kinds) {
    EXPECT_NE(t.Match(a).name, t.fallback().name) << a;
    EXPECT_FALSE(t.Match(a).glyph.empty()) << a;
    for (const char* b : kinds) {
      if (a != b) {
        EXPECT_NE(t.Match(a).name, t.Match(b).name) << a << " and " << b;
      }
    }
  }
}

TEST(WorldStyleTable, TheContentTableParsesWhole) {
  std::ifstream in(std::string(GRIDBLADE_SOURCE_DIR) + "/content/resources/Render/world_styles.json");
  ASSERT_TRUE(in) << "content/resources/Render/world_styles.json";
  Log log;
  LogCapture capture(log);
  WorldStyleTable t = WorldStyleTable::FromJson(json::parse(in), &log);
  EXPECT_TRUE(capture.lines().empty()) << capture.lines().front().text;
  EXPECT_GE(t.styles().size(), WorldStyleTable::BuiltIn().styles().size());
  EXPECT_EQ(t.Match("Water").kind, WorldStyleKind::Tile);
}

TEST(WorldStyleTable, FootprintFromTheModelName) {
  struct Case {
    const char* model;
    Vec2 cells;
  } cases[] = {{"2_1_Bridge", {2, 1}}, {"1_1_SlimBlue", {1, 1}}, {"3_2_x", {3, 2}}, {"2_1_", {1, 1}},
               {"a_1_b", {1, 1}},      {"0_1_x", {1, 1}},        {"Road", {1, 1}},   {"2_1", {1, 1}}};
  for (const Case& c : cases) EXPECT_EQ(FootprintOfModel(c.model), c.cells) << c.model;
}

}  // namespace
}  // namespace engine
