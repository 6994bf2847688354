/*
 * Checks how sprite atlases are read from JSON and how SpriteLibrary looks sprites up in them. The
 * atlas tests hand a document straight to SpriteAtlas::FromJson and read back the sprites and the
 * log. The library tests put FakeResources behind the loader, so they can see both what was
 * returned and how often an atlas was asked for. LogCapture is set up before the code that may
 * log, because the warnings are part of the expected behaviour.
 */
#include "engine/ui/sprite_library.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"

namespace engine {
namespace {

using json = nlohmann::json;

// Atlases from a map, counting how often each is asked for.
struct FakeResources {
  std::map<std::string, json> files;
  std::map<std::string, int> asked;
  SpriteLibrary::JsonLoader Loader() {
    // The function keeps a pointer to this object, so it must not be called once the object is
    // gone.
    return [this](std::string_view path) -> std::optional<json> {
      // Counted before the lookup, so requests for atlases that do not exist show up too.
      ++asked[std::string(path)];
      auto it = files.find(std::string(path));
      if (it == files.end()) return std::nullopt;
      return it->second;
    };
  }
};

json GameAtlas() {
  // Each entry covers a different way in: "gold" has a rect and no size, "gem" has no texture and
  // keeps its size inside the placeholder, "bad" has a rect with two numbers instead of four, and
  // "frame" has a border and a size without a rect.
  return json::parse(R"({"sprites": {
    "gold": {"texture": "art/ui/gold.png", "rect": [0, 32, 64, 48], "pivot": [0.5, 0]},
    "gem":  {"placeholder": {"shape": "diamond", "color": "#40c0ff", "glyph": "💎", "size": [80, 70]}},
    "bad":  {"rect": [1, 2]},
    "frame": {"texture": "art/ui/frame.png", "border": [8, 8, 8, 8], "size": [120, 60]}
  }})");
}

TEST(SpriteAtlasLoad, ReadsTexturesAndPlaceholders) {
  World world;
  LogCapture log(world.log());
  SpriteAtlas atlas = SpriteAtlas::FromJson("UI/game", GameAtlas(), world.log());
  // Names come back sorted rather than in document order, and "bad" is not among them.
  EXPECT_EQ(atlas.names(), (std::vector<std::string>{"frame", "gem", "gold"}));

  SpritePtr gold = atlas.GetSprite("gold");
  ASSERT_TRUE(gold);
  EXPECT_EQ(gold->texturePath, "art/ui/gold.png");
  EXPECT_EQ(gold->textureRect, (Rect{0, 32, 64, 48}));
  // No size is given for this sprite, so it comes from the rect's width and height, 64 x 48.
  EXPECT_EQ(gold->size, (Vec2{64, 48}));
  EXPECT_EQ(gold->pivot, (Vec2{0.5f, 0}));
  EXPECT_EQ(gold->path, "UI/game/gold");
  EXPECT_FALSE(gold->hasPlaceholder);

  SpritePtr gem = atlas.GetSprite("gem");
  ASSERT_TRUE(gem);
  EXPECT_TRUE(gem->hasPlaceholder);
  EXPECT_EQ(gem->placeholder.shape, PlaceholderShape::Diamond);
  // The colour is #40c0ff: blue ff is 255 / 255 = 1 and green c0 is 192 / 255, about 0.753.
  EXPECT_NEAR(gem->placeholder.color.b, 1.0f, 1e-6f);
  EXPECT_NEAR(gem->placeholder.color.g, 0xc0 / 255.0f, 1e-6f);
  EXPECT_EQ(gem->placeholder.glyph, "💎");
  EXPECT_EQ(gem->size, (Vec2{80, 70}));

  EXPECT_EQ(atlas.GetSprite("frame")->size, (Vec2{120, 60}));
  EXPECT_EQ(atlas.GetSprite("frame")->border, (Vec4{8, 8, 8, 8}));
  EXPECT_EQ(atlas.GetSprite("bad"), nullptr);
  EXPECT_TRUE(log.Contains("sprite 'bad'")) << "a broken entry is reported, the others load";
  EXPECT_EQ(atlas.GetSprite("nothing"), nullptr);
}

// A bad border costs the sprite its nine-slice, with a line saying so; never the atlas.
TEST(SpriteAtlasLoad, ABadBorderIsReportedAndTheSpriteLoadsWithout) {
  // Wrong element types, too few or too many numbers, a negative one, and values that are not
  // arrays. They all have to end the same way: a zero border and one log line.
  const char* borders[] = {R"(["8", 8, 8, 8])", R"([8, null, 8, 8])", R"([8, 8, 8, [1]])", R"([8, 8, 8])",
                           R"([8, 8, 8, 8, 8])", R"([-1, 8, 8, 8])", R"(8)", R"("8 8 8 8")", R"({"left": 8})"};
  for (const char* border : borders) {
    SCOPED_TRACE(border);
    World world;
    LogCapture log(world.log());
    json doc = json::parse(R"({"sprites": {"frame": {"texture": "art/ui/frame.png", "size": [120, 60]},
                                           "gold": {"texture": "art/ui/gold.png"}}})");
    // Only the border differs between rounds, so a changed size or a lost "gold" could only come
    // from how the border was handled.
    doc["sprites"]["frame"]["border"] = json::parse(border);
    SpriteAtlas atlas = SpriteAtlas::FromJson("UI/game", doc, world.log());
    SpritePtr frame = atlas.GetSprite("frame");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->border, (Vec4{}));
    EXPECT_EQ(frame->size, (Vec2{120, 60}));
    EXPECT_TRUE(atlas.GetSprite("gold"));
    // One bad border gives exactly one line. This is an ASSERT because the message below reads
    // lines()[0], which needs a line to be there.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("sprite 'frame' has a \"border\"")) << log.lines()[0].text;
  }
}

TEST(SpriteAtlasLoad, ADocumentWithoutSpritesIsEmpty) {
  World world;
  LogCapture log(world.log());
  // The root is not an object, the key is absent, or the key holds a number: each gives an empty
  // atlas instead of an exception. The log is checked once after the loop, so it only shows that
  // at least one of them was reported.
  for (const char* text : {"[]", "{}", R"({"sprites": 3})"}) {
    SpriteAtlas atlas = SpriteAtlas::FromJson("UI/x", json::parse(text), world.log());
    EXPECT_EQ(atlas.spriteCount(), 0u) << text;
  }
  EXPECT_TRUE(log.Contains("has no \"sprites\""));
}

TEST(SpriteLibraryCache, EachAtlasLoadsOnceAndEachSpriteIsShared) {
  World world;
  LogCapture log(world.log());
  FakeResources res;
  res.files["UI/game"] = GameAtlas();
  SpriteLibrary& lib = world.Get<SpriteLibrary>();
  lib.SetLoader(res.Loader());
  SpritePtr a = lib.GetSprite("UI/game/gold");
  // The same sprite by full path and by atlas plus name. In the full path the part after the last
  // slash is the sprite's name.
  SpritePtr b = lib.GetSprite("UI/game", "gold");
  EXPECT_EQ(a, b);
  // FindSprite answers null for an unknown name, where GetSprite would hand out a placeholder.
  EXPECT_EQ(lib.FindSprite("UI/game", "nothing"), nullptr);
  // Read before AtlasExists is called, so the count covers the three lookups above: one load
  // served them all.
  EXPECT_EQ(res.asked["UI/game"], 1);
  EXPECT_TRUE(lib.AtlasExists("UI/game"));
}

TEST(SpriteLibraryCache, MissingSpritesArePlaceholdersWithOneWarningEach) {
  World world;
  LogCapture log(world.log());
  FakeResources res;
  res.files["UI/game"] = GameAtlas();
  SpriteLibrary& lib = world.Get<SpriteLibrary>();
  lib.SetLoader(res.Loader());

  SpritePtr missing = lib.GetSprite("UI/game/crown");
  ASSERT_TRUE(missing) << "never null";
  EXPECT_TRUE(missing->missing);
  EXPECT_TRUE(missing->hasPlaceholder);
  EXPECT_EQ(missing->placeholder.glyph, "?");
  EXPECT_EQ(missing->path, "UI/game/crown");
  // The second request gets the same placeholder back, and the count below shows that it logs no
  // second warning.
  EXPECT_EQ(lib.GetSprite("UI/game/crown"), missing);
  EXPECT_EQ(log.Count("sprite 'UI/game/crown' not found; drawing a placeholder"), 1);

  SpritePtr fromNowhere = lib.GetSprite("UI/Background/sky");
  EXPECT_TRUE(fromNowhere->missing);
  lib.GetSprite("UI/Background/sky");
  // A different sprite from the same missing atlas. Three lookups in "UI/Background" still make
  // one atlas warning and one request to the loader.
  lib.GetSprite("UI/Background/sea");
  EXPECT_EQ(log.Count("sprite atlas 'UI/Background' not found"), 1);
  EXPECT_EQ(res.asked["UI/Background"], 1) << "a missing atlas is not asked for again";
  EXPECT_FALSE(lib.AtlasExists("UI/Background"));
}

TEST(SpriteLibraryCache, WithoutALoaderEverythingIsMissing) {
  World world;
  LogCapture log(world.log());
  // No SetLoader call comes first, so the library has nowhere to read from and still has to return
  // a usable sprite.
  SpritePtr s = world.Get<SpriteLibrary>().GetSprite("UI/game/gold");
  EXPECT_TRUE(s && s->missing);
}

}  // namespace
}  // namespace engine
