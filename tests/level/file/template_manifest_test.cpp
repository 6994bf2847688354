// The map-object manifest: the shipped one is clean, a broken one is reported line by line and
// falls back to leaving out what it cannot trust.
#include "level/file/template_manifest.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/temp_directory.hpp"
#include "level/file/map_data_tools.hpp"
#include "tests/level/level_test_support.hpp"

namespace {

using nlohmann::json;

// Runs TemplateManifest::Parse on the shipped JSON, on a document of deliberately bad entries and
// on documents of the wrong shape, then reaches the same parsing through MapDataTools::Manifest().
// Parse returns the entries it could accept and puts one message per problem into the vector it is
// given, so the tests check both results side by side. The last two tests go through the engine
// instead: the world and its log capture have to exist before Manifest() is called, because the
// read reports to that world's log.
TEST(TemplateManifest, TheShippedManifestHasNoProblems) {
  std::vector<std::string> errors;
  const TemplateManifest manifest = TemplateManifest::Parse(
      level_test::ReadJsonFile(std::filesystem::path(GRIDBLADE_SOURCE_LEVELS_DIR) / "manifest.json"), &errors);
  // front() is evaluated only when the check fails, which means the vector holds an element, so an
  // empty list does no harm here.
  EXPECT_TRUE(errors.empty()) << errors.front();
  const MapTemplateInfo* road = manifest.Find("1_1_Road");
  ASSERT_NE(road, nullptr);
  EXPECT_EQ(road->objectClass, MapObjectClass::Road);
  EXPECT_EQ(road->children, (std::vector<std::string>{"ground", "checkPoint", "transport"}));
  const MapTemplateInfo* boss = manifest.Find("2_2_BossKnight");
  ASSERT_NE(boss, nullptr);
  // The size comes from the front of the id: "2_2_" gives 2 by 2.
  EXPECT_EQ(boss->footprint, (FootprintSize{2, 2}));
  EXPECT_EQ(manifest.Find("1_1_Nothing"), nullptr);
}

TEST(TemplateManifest, BrokenEntriesAreLeftOutEachWithItsReason) {
  const json document = {
      {"templates",
       {{"1_1_Good", {{"class", "Door"}, {"children", {"door"}}, {"animatorStates", {"door_idle"}}}},
        {"1_1_NoClass", json::object()},
        {"1_1_Odd", {{"class", "Dragon"}}},
        {"17_1_Huge", {{"class", "Ground"}}},
        {"../x", {{"class", "Ground"}}},
        {"1_1_Kids", {{"class", "Road"}, {"children", "ground"}}},
        {"1_1_State", {{"class", "Road"}, {"animatorStates", {1, 2}}}},
        {"1_1_Typo", {{"class", "Road"}, {"childern", {"ground"}}}}}},
      {"extra", 1}};
  std::vector<std::string> errors;
  const TemplateManifest manifest = TemplateManifest::Parse(document, &errors);
  ASSERT_NE(manifest.Find("1_1_Good"), nullptr);
  EXPECT_EQ(manifest.Find("1_1_Good")->animatorStates, std::vector<std::string>{"door_idle"});
  ASSERT_NE(manifest.Find("1_1_Typo"), nullptr);  // kept: the unknown field is only reported
  // Of the eight entries six are left out; 1_1_Good and 1_1_Typo remain.
  EXPECT_EQ(manifest.templates().size(), 2u);
  // Looks for a fragment anywhere in any message, so the order of the messages and the rest of
  // their wording do not matter.
  const auto has = [&](const std::string& fragment) {
    for (const std::string& e : errors)
      if (e.find(fragment) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("manifest: unknown field \"extra\" ignored"));
  EXPECT_TRUE(has("template '1_1_NoClass' left out: no \"class\""));
  EXPECT_TRUE(has("template '1_1_Odd' left out: unknown class 'Dragon'"));
  EXPECT_TRUE(has("template '17_1_Huge' left out: template id '17_1_Huge' gives a footprint outside 1 to 16"));
  EXPECT_TRUE(has("template '../x' left out: an id is made of letters"));
  EXPECT_TRUE(has("template '1_1_Kids' left out: \"children\" is not a list"));
  EXPECT_TRUE(has("template '1_1_State' left out: \"animatorStates\" holds something other than a name"));
  EXPECT_TRUE(has("template '1_1_Typo': unknown field \"childern\" ignored"));
  // One message for "extra", six for the entries left out and one for "childern" make eight. The
  // exact count also shows that 1_1_Good raised none and that no bad entry was reported twice.
  EXPECT_EQ(errors.size(), 8u);
}

TEST(TemplateManifest, ADocumentOfTheWrongShapeGivesAnEmptyManifest) {
  // In turn: a list at the top, an object whose "templates" is a list, and a plain string.
  for (const json& document : {json::array(), json{{"templates", json::array()}}, json("text")}) {
    std::vector<std::string> errors;
    EXPECT_TRUE(TemplateManifest::Parse(document, &errors).empty());
    // An ASSERT, because the next line indexes the vector.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "manifest: not an object with a \"templates\" object");
  }
}

TEST(TemplateManifest, AMissingResourceIsLoggedAndNoLevelCanBeRead) {
  engine::TempDirectory dir;
  engine::World world(engine::Services::ForTests(engine::Paths::Under(dir.path())), nullptr);
  engine::LogCapture log(world.log());
  // Nothing was written under the temporary directory, so the resource is absent; the call still
  // returns a usable, empty manifest.
  EXPECT_TRUE(MapDataTools::Manifest().empty());
  EXPECT_TRUE(log.Contains("the map-object manifest 'LevelData/manifest' is missing or not JSON: no level can be read"));
}

TEST(TemplateManifest, TheResourceIsReadOncePerWorldAndItsProblemsLogged) {
  engine::TempDirectory dir;
  const engine::Paths paths = engine::Paths::Under(dir.path());
  const std::string text = R"({"templates": {"1_1_Road": {"class": "Road"}, "0_1_Bad": {"class": "Ground"}}})";
  // Has to be on disk before the first Manifest() call, since the resource is read once per world.
  ASSERT_TRUE(MapDataTools::WriteByteToFile(engine::AsBytes(text), paths.resources() / "LevelData/manifest.json"));
  engine::World world(engine::Services::ForTests(paths), nullptr);
  engine::LogCapture log(world.log());
  const TemplateManifest& manifest = MapDataTools::Manifest();
  EXPECT_NE(manifest.Find("1_1_Road"), nullptr);
  EXPECT_EQ(manifest.Find("0_1_Bad"), nullptr);
  EXPECT_TRUE(log.Contains("template '0_1_Bad' left out"));
  // Compares addresses, not contents: the second call hands out the same object, so a reference
  // kept from the first stays good.
  EXPECT_EQ(&MapDataTools::Manifest(), &manifest);
}

}  // namespace
