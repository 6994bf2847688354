/*
 * Checks the two levels of memory behind UIAtlas::GetSprite: one atlas per type, then one
 * remembered answer per sprite name, misses included. The AtlasWorld tests swap in a counting
 * loader, so a load count tells whether the cache answered. The last two tests leave that loader
 * alone and go through the world's own content, once with JSON supplied by the test and once with
 * the shipped atlases. UIAtlas is called through static functions, yet its cache starts empty with
 * a new World, so the tests do not see one another's sprites.
 */
#include "framework/ui/ui_atlas.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/config/shop_template.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/ui/sprite_library.hpp"

namespace {

engine::SpritePtr MakeSprite(const std::string& name) {
  auto s = std::make_shared<engine::Sprite>();
  s->name = name;
  return s;
}

// Atlases by path, counting how often each is loaded. The atlases stay changeable, so a test
// can tell whether a sprite was asked of the atlas again.
struct AtlasWorld {
  // The loader captures this, so the struct must stay where it was built: a copy's loads would
  // still be counted in the first object's maps. The members are constructed before this body
  // runs, so the world already exists when the loader is set.
  AtlasWorld() {
    auto game = std::make_shared<engine::SpriteAtlas>("UI/game");
    game->Add(MakeSprite("icon_gold"));
    atlases["UI/game"] = game;
    UIAtlas::SetLoader([this](std::string_view path) -> std::shared_ptr<const engine::SpriteAtlas> {
      // Counted before the lookup, so a path without an atlas counts as a load too.
      ++loads[std::string(path)];
      auto it = atlases.find(std::string(path));
      return it == atlases.end() ? nullptr : it->second;
    });
  }
  engine::World world;
  std::map<std::string, std::shared_ptr<engine::SpriteAtlas>> atlases;
  std::map<std::string, int> loads;
};

TEST(UIAtlas, LoadsEachAtlasOnceAndAsksForEachNameOnce) {
  AtlasWorld a;
  engine::SpritePtr first = UIAtlas::GetSprite(AtlasType::game, "icon_gold");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, "icon_gold");
  // Compares pointers: the second call must return the same sprite object, not an equal one.
  EXPECT_EQ(UIAtlas::GetSprite(AtlasType::game, "icon_gold"), first);
  EXPECT_EQ(a.loads["UI/game"], 1);

  // A name the atlas lacks is remembered as nothing: adding it to the atlas later changes nothing.
  EXPECT_EQ(UIAtlas::GetSprite(AtlasType::game, "icon_none"), nullptr);
  a.atlases["UI/game"]->Add(MakeSprite("icon_none"));
  EXPECT_EQ(UIAtlas::GetSprite(AtlasType::game, "icon_none"), nullptr);
  EXPECT_EQ(a.loads["UI/game"], 1);
  // The two entries are icon_gold and the remembered miss for icon_none.
  EXPECT_EQ(UIAtlas::atlas().at(AtlasType::game).sprites.size(), 2u);
}

TEST(UIAtlas, EachTypeHasItsOwnAtlasPath) {
  AtlasWorld a;
  UIAtlas::GetSprite(AtlasType::game, "x");
  UIAtlas::GetSprite(AtlasType::Background, "x");
  UIAtlas::GetSprite(AtlasType::PhysicsObject, "x");
  // No atlas holds "x", and two of the paths have no atlas here at all; the attempt alone records
  // which path a type maps to.
  EXPECT_EQ(a.loads, (std::map<std::string, int>{{"UI/Background", 1}, {"UI/PhysicsObject", 1}, {"UI/game", 1}}));
}

TEST(UIAtlas, AMissingAtlasIsLoggedOnceAndRemembered) {
  AtlasWorld a;
  engine::LogCapture log(a.world.log());
  EXPECT_EQ(UIAtlas::GetSprite(AtlasType::Background, "bg_01"), nullptr);
  EXPECT_EQ(UIAtlas::GetSprite(AtlasType::Background, "bg_02"), nullptr);
  // Neither a new name nor a repeated one may try the missing atlas again or log a second line.
  EXPECT_EQ(UIAtlas::GetSprite(AtlasType::Background, "bg_01"), nullptr);
  EXPECT_EQ(a.loads["UI/Background"], 1);
  EXPECT_EQ(log.Count("UIAtlas: no sprite atlas at \"UI/Background\""), 1);
}

TEST(UIAtlas, EachWorldStartsWithAnEmptyCache) {
  {
    AtlasWorld a;
    UIAtlas::GetSprite(AtlasType::game, "icon_gold");
    EXPECT_EQ(UIAtlas::atlas().size(), 1u);
  }
  engine::World fresh;
  EXPECT_TRUE(UIAtlas::atlas().empty());
}

TEST(UIAtlas, ByDefaultTheAtlasesComeFromTheSpriteLibrary) {
  engine::World world;
  int reads = 0;
  world.Get<engine::SpriteLibrary>().SetLoader([&](std::string_view path) -> std::optional<nlohmann::json> {
    ++reads;
    if (path != "UI/game") return std::nullopt;
    return nlohmann::json::parse(R"({"sprites": {"icon_gold": {"placeholder": {"shape": "circle", "color": "#ffd000"}}}})");
  });
  engine::SpritePtr gold = UIAtlas::GetSprite(AtlasType::game, "icon_gold");
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->name, "icon_gold");
  EXPECT_EQ(UIAtlas::GetSprite(AtlasType::game, "icon_none"), nullptr) << "no placeholder from the game's cache";
  EXPECT_EQ(UIAtlas::GetSprite(AtlasType::PhysicsObject, "ball"), nullptr);
  // One read for UI/game, shared by icon_gold and icon_none, and one for the failed PhysicsObject
  // atlas.
  EXPECT_EQ(reads, 2);
}

TEST(UIAtlasContent, TheShippedAtlasesAreThereAndHoldTheShopIcons) {
  engine::World world;  // the runtime content beside the test program
  engine::LogCapture log(world.log());
  // With an empty table the loop below would pass without checking a single icon.
  ASSERT_FALSE(ShopTemplate::Dic().empty());
  for (const ShopTemplate& row : ShopTemplate::Dic())
    EXPECT_NE(UIAtlas::GetSprite(AtlasType::game, row.ico_Name), nullptr) << row.key << ": " << row.ico_Name;
  // The sprite name is irrelevant; the call makes UIAtlas create the entry that at() looks up
  // below.
  UIAtlas::GetSprite(AtlasType::Background, "any");
  UIAtlas::GetSprite(AtlasType::PhysicsObject, "any");
  for (AtlasType type : {AtlasType::game, AtlasType::Background, AtlasType::PhysicsObject})
    EXPECT_NE(UIAtlas::atlas().at(type).spriteAtlas, nullptr) << AtlasTypeName(type);
  for (const engine::LogLine& line : log.lines()) ADD_FAILURE() << line.text;
}

}  // namespace
