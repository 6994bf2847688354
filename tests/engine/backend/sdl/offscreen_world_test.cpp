// The 3D world drawn offscreen through the camera the brain drives: tiles where the camera
// projects them, figures in depth order, lights, particles and lines.
#include <gtest/gtest.h>

#include "engine/backend/sdl/sdl_frame_renderer.hpp"
#include "engine/backend/sdl/world_style_table.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/camera_brain.hpp"
#include "engine/world/light.hpp"
#include "engine/world/line_renderer.hpp"
#include "engine/world/particle_system.hpp"
#include "engine/world/render_settings.hpp"
#include "engine/world/renderer.hpp"
#include "engine/world/virtual_camera.hpp"
#include "tests/engine/backend/sdl/offscreen_fixture.hpp"

namespace engine::testing {
namespace {

// A 7 x 7 grid of ground with a road along z = 0 and a pond, a hero, an enemy and a chest,
// seen by a rig that follows the hero from behind and above.
class OffscreenWorld : public OffscreenFixture {
 protected:
  OffscreenWorld() {
    renderer.SetWorldStyles(Styles());  // whatever the content's table says
    GameObject* cam = world.CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    camera = cam->AddComponent<Camera>();
    camera->backgroundColor = {0, 0, 0, 1};
    // With no blend time the camera cuts straight to the rig. Picture runs a single frame, so a
    // blend would still be under way when the pixels are read.
    cam->AddComponent<CameraBrain>()->defaultBlend.time = 0;
    for (int x = -3; x <= 3; ++x)
      for (int z = -3; z <= 3; ++z) {
        // The road test comes first, so the whole row z = 0 is road. The 49 cells come out as 7
        // road, 1 water and 41 ground.
        const char* model = z == 0 ? "Road" : (x == 2 && z == 2) ? "Water" : "Ground";
        Place(model, {static_cast<float>(x), 0, static_cast<float>(z)});
      }
    hero = Place("Player", {0, 0, 0});
    // The leading 1_1_ is what the table's footprint pattern reads: one cell by one. The style is
    // found by the "slimblue" part of the name.
    Place("1_1_SlimBlue", {1, 0, 2});
    Place("Treasure_Chest", {-1, 0, 2});
    GameObject* rigObject = world.CreateGameObject("NormalCamera");
    rig = rigObject->AddComponent<VirtualCamera>();
    rig->lens.fieldOfView = 50;
    rig->followOffset = {0, 6, -5};
    rig->SetFollow(hero->transform());
    rig->SetLookAt(hero->transform());
  }

  // The model name does double duty as the object's name; the look comes from matching it against
  // the style table in force when the world is drawn.
  GameObject* Place(const char* model, Vec3 at) {
    GameObject* o = world.CreateGameObject(model);
    o->transform()->SetPosition(at);
    o->AddComponent<Renderer>()->model = model;
    return o;
  }
  // Call this after Picture: the camera reaches the rig only when a frame runs, and a point
  // projected earlier would not match the image.
  Vec2 ScreenOf(Vec3 p) const {
    Vec3 s = camera->WorldToScreenPoint(p);
    return {s.x, s.y};
  }
  // Reads the fixture's own table, so it gives the wrong expectation in a test that has called
  // SetWorldStyles with another one.
  Rgb StyleColour(const char* model) { return ToRgb(Styles().Match(model).color); }
  // The looks of this world's models.
  static const WorldStyleTable& Styles() {
    // A function-local static, parsed on first use and then shared by the tests in this process;
    // hence const.
    static const WorldStyleTable styles = WorldStyleTable::FromJson(nlohmann::json::parse(R"({"styles": [
        {"match": ["water"], "kind": "tile", "color": "#2f7fd8", "border": "#1f5fae"},
        {"match": ["road"], "kind": "tile", "color": "#c9a66b", "border": "#9c7c48"},
        {"match": ["ground"], "kind": "tile", "color": "#5d8a4a", "border": "#46703a"},
        {"match": ["chest"], "shape": "roundrect", "color": "#d4a017", "glyph": "📦", "size": [0.8, 0.7]},
        {"match": ["player"], "shape": "circle", "color": "#2ec4b6", "glyph": "🤺", "size": [0.8, 1.1]},
        {"match": ["slimblue"], "shape": "circle", "color": "#4ea8de", "glyph": "💧", "size": [0.7, 0.6]}],
        "footprint": "^([0-9]+)_([0-9]+)_."})"));
    return styles;
  }

  Camera* camera = nullptr;
  VirtualCamera* rig = nullptr;
  GameObject* hero = nullptr;
};

TEST_F(OffscreenWorld, TilesLandWhereTheCameraProjectsThem) {
  RgbImage image = Picture("world_fixture");
  // The brain moved the camera onto the rig: behind and above the hero, looking at it.
  EXPECT_EQ(camera->transform()->position(), (Vec3{0, 6, -5}));
  // The field of view comes from the rig's lens, since the constructor sets none on the camera
  // itself.
  EXPECT_EQ(camera->fieldOfView, 50.0f);

  // The cells chosen hold no figure: the hero, the slime and the chest stand at (0, 0), (1, 2) and
  // (-1, 2), where their shapes would hide the tile's colour.
  struct Case {
    Vec3 cell;
    const char* model;
  } cases[] = {{{1, 0, -2}, "Ground"}, {{-1, 0, 1}, "Ground"}, {{0, 0, -3}, "Ground"}, {{2, 0, 3}, "Ground"},
               {{1, 0, 0}, "Road"},    {{-1, 0, 0}, "Road"},   {{2, 0, 2}, "Water"}};
  for (const Case& c : cases) {
    Vec2 at = ScreenOf(c.cell);
    // Checked before the pixel is read, so a framing mistake is reported as such and not as a
    // wrong colour.
    ASSERT_TRUE(at.x >= 0 && at.x < 720 && at.y >= 0 && at.y < 1280) << "a cell in view";
    EXPECT_EQ(image.AtScreen(at), StyleColour(c.model)) << c.model << " at " << c.cell.x << ", " << c.cell.z;
  }
  // Farther rows are smaller on screen: the same cell width covers fewer pixels at z = 3.
  float nearWidth = (ScreenOf({0.5f, 0, -3}) - ScreenOf({-0.5f, 0, -3})).magnitude();
  float farWidth = (ScreenOf({0.5f, 0, 3}) - ScreenOf({-0.5f, 0, 3})).magnitude();
  // Looking from (0, 6, -5) at the origin, the two rows lie about 5.9 and 9.7 units deep, a ratio
  // near 1.65, so 1.3 leaves some room.
  EXPECT_GT(nearWidth, farWidth * 1.3f);
  // 0.35 from the centre of a cell whose half width is 0.5: still the fill colour, neither a gap
  // nor the border.
  EXPECT_EQ(image.AtScreen(ScreenOf({-0.35f, 0, -3})), StyleColour("Ground")) << "a near tile spans its whole cell";
}

TEST_F(OffscreenWorld, FiguresStandOnTheirCellsNearestInFront) {
  RgbImage image = Picture("world_figures");
  // The hero stands on its cell: just above its foot the hero's colour (the glyph sits higher).
  Vec2 foot = ScreenOf({0, 0, 0});
  EXPECT_EQ(image.AtScreen(foot + Vec2{0, 4}), StyleColour("Player"));
  EXPECT_EQ(image.AtScreen(ScreenOf({1, 0, 2}) + Vec2{0, 3}), StyleColour("SlimBlue"));

  // Drawing order: every standing item comes after every tile, and farther ones first.
  const auto& items = renderer.frameRenderer()->worldList().items;
  ASSERT_FALSE(items.empty());
  bool standing = false;
  // Starts above any distance in this small world, so the first standing item sets the real bound.
  float lastDistance = 1e9f;
  for (const WorldDrawItem& item : items) {
    if (!item.flat) {
      if (standing) {
        // Equal distances are allowed: the slime and the chest, at x = 1 and x = -1 in the same
        // row, are equally far from the camera.
        EXPECT_LE(item.distance, lastDistance);
      }
      standing = true;
      lastDistance = item.distance;
    } else {
      EXPECT_FALSE(standing) << "a tile after a figure";
    }
  }
  int figures = 0;
  for (const WorldDrawItem& item : items) figures += item.flat ? 0 : 1;
  // The hero, the slime and the chest; the 49 cells are flat items.
  EXPECT_EQ(figures, 3);
  EXPECT_GT(items.size(), 30u) << "the tiles in view; those wholly off the screen are left out";
}

TEST_F(OffscreenWorld, ANearerFigureCoversAFartherOne) {
  WorldStyleTable tall = WorldStyleTable::FromJson(nlohmann::json::parse(R"({"styles": [
      {"match": ["red"], "shape": "rect", "color": "#ff0000", "size": [1, 3]},
      {"match": ["green"], "shape": "rect", "color": "#00ff00", "size": [1, 3]},
      {"match": ["ground", "road", "water", "player", "slim", "chest"], "kind": "hidden"}]})"));
  // Replaces the constructor's table. Everything but the two tall boxes becomes hidden, so no tile
  // or figure can colour the sampled pixels.
  renderer.SetWorldStyles(tall);
  // Listed nearest first, so only depth sorting can put the red one on top.
  Place("red", {0, 0, -2});
  Place("green", {0, 0, -1});
  RgbImage image = Picture("world_depth");
  Vec2 behindFoot = ScreenOf({0, 0, -1});
  // The sight line from (0, 6, -5) to the green foot crosses z = -2 at height 1.5, halfway up the
  // red box of height 3.
  EXPECT_EQ(image.AtScreen(behindFoot + Vec2{0, 2}), (Rgb{255, 0, 0})) << "the near figure hides the far one's foot";
  EXPECT_EQ(image.AtScreen(ScreenOf({0, 3.2f, -1})), (Rgb{0, 255, 0})) << "the far one's head shows above it";
}

TEST_F(OffscreenWorld, LightsDimAndBrightenAndAnUnlitWorldKeepsItsColours) {
  world.Get<RenderSettings>().ambientLight = {0.2f, 0.2f, 0.2f, 1};
  GameObject* sun = world.CreateGameObject("Sun");
  sun->transform()->SetEulerAngles({90, 0, 0});  // straight down
  Light* light = sun->AddComponent<Light>();
  light->intensity = 0.5f;
  // Kept as floats so that the scaling by 0.7 happens before rounding to bytes, not after.
  Color ground = Styles().Match("Ground").color;

  RgbImage lit = Picture("world_lit");
  Vec2 at = ScreenOf({1, 0, -2});
  EXPECT_EQ(lit.AtScreen(at), ToRgb({ground.r * 0.7f, ground.g * 0.7f, ground.b * 0.7f, 1})) << "ambient 0.2 + sun 0.5";

  light->SetEnabled(false);
  RgbImage unlit = Picture("world_unlit");
  // Ambient is still 0.2 here, yet the tile shows its full colour: ambient light counts only while
  // some light is enabled.
  EXPECT_EQ(unlit.AtScreen(at), ToRgb(ground)) << "no enabled light: drawn at its own colours";
}

TEST_F(OffscreenWorld, ParticlesAndLinesAreDotsAndBands) {
  GameObject* trail = world.CreateGameObject("Trail");
  auto* line = trail->AddComponent<LineRenderer>();
  // Slightly above the ground. With a width of 0.2 the band reaches about 0.1 to each side of z =
  // -1, so the later sample at z = -1.5 is well clear of it.
  line->SetPositions({{-3, 0.05f, -1}, {3, 0.05f, -1}});
  line->startWidth = line->endWidth = 0.2f;
  line->SetColors({1, 0, 1, 1}, {1, 0, 1, 1});

  GameObject* sparks = world.CreateGameObject("Sparks");
  auto* ps = sparks->AddComponent<ParticleSystem>();
  // In world space the position given below is the point that ScreenOf projects, whatever the
  // transform of Sparks.
  ps->main.simulationSpace = ParticleSpace::World;
  ps->main.playOnAwake = false;
  ps->emission.enabled = false;
  // The system is silenced before SetParticles, so the one particle placed by hand is the only one
  // to draw.
  ps->Stop(true);
  Particle p;
  p.position = {-1, 1, -2};
  // Long enough to outlast the frame that Picture runs before drawing.
  p.remainingLifetime = p.startLifetime = 5;
  p.size = 0.5f;
  p.color = {1, 1, 0, 1};
  ps->SetParticles(std::span<const Particle>(&p, 1));

  RgbImage image = Picture("world_particles_lines");
  EXPECT_EQ(image.AtScreen(ScreenOf({0.5f, 0.05f, -1})), (Rgb{255, 0, 255})) << "on the line";
  EXPECT_NE(image.AtScreen(ScreenOf({0.5f, 0.05f, -1.5f})), (Rgb{255, 0, 255})) << "beside it";
  EXPECT_EQ(image.AtScreen(ScreenOf({-1, 1, -2})), (Rgb{255, 255, 0})) << "the particle";
}

TEST_F(OffscreenWorld, WhatIsHiddenIsNotDrawn) {
  WorldStyleTable mine = WorldStyleTable::FromJson(nlohmann::json::parse(R"({"styles": [
      {"match": ["marker"], "kind": "tile", "color": "#ff00ff"},
      {"match": ["ground", "road", "water"], "kind": "tile", "color": "#404040"},
      {"match": ["layer"], "kind": "hidden"}]})"));
  renderer.SetWorldStyles(mine);
  GameObject* invisible = Place("Marker", {1, 0.01f, -2});
  // Three markers, each hidden by a different means: the renderer's flag, an inactive object, and
  // a layer the camera leaves out.
  invisible->GetComponent<Renderer>()->visible = false;
  Place("Marker", {-1, 0.01f, -2})->SetActive(false);
  Place("Marker", {0, 0.01f, -3})->SetLayer(5);
  // Clears bit 5 alone, so objects on the other layers are still drawn.
  camera->cullingMask = ~(1 << 5);
  Place("GroundLayer", {0, 0, 0});
  RgbImage image = Picture("world_hidden");
  EXPECT_EQ(CountLike(image, {0, 0, 720, 1280}, {255, 0, 255}, 40), 0);
  // The tile under the first marker shows, so the lack of magenta does not come from an empty
  // picture.
  EXPECT_EQ(image.AtScreen(ScreenOf({1, 0, -2})), (Rgb{0x40, 0x40, 0x40}));
}

// How many cells a model covers comes from the table's footprint pattern, not from the engine.
TEST_F(OffscreenWorld, AModelCoversTheCellsItsTablesFootprintReads) {
  struct Case {
    const char* name;
    const char* footprint;
    bool coversTheNextCell;
  } cases[] = {{"world_footprint_two_cells", R"(, "footprint": "^([0-9]+)_([0-9]+)_.")", true},
               {"world_footprint_none", "", false}};
  // Read as 2 by 1 cells, it starts at x = -1 and also covers x = 0. Without a pattern the same
  // name covers one cell.
  GameObject* marker = Place("2_1_Marker", {-1, 0.01f, -2});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The JSON text leaves its outer brace open, so that the case's footprint, or nothing, can be
    // added before the closing one.
    renderer.SetWorldStyles(WorldStyleTable::FromJson(nlohmann::json::parse(std::string(R"({"styles": [
        {"match": ["marker"], "kind": "tile", "color": "#ff00ff"},
        {"match": ["ground", "road", "water"], "kind": "tile", "color": "#404040"},
        {"match": ["player", "slim", "chest"], "kind": "hidden"}])") + c.footprint + "}")));
    RgbImage image = Picture(c.name);
    EXPECT_EQ(image.AtScreen(ScreenOf({-1, 0, -2})), (Rgb{255, 0, 255})) << "its own cell";
    // Comparing two bools checks both directions: magenta must be there in the first case and
    // absent in the second.
    EXPECT_EQ(image.AtScreen(ScreenOf({0, 0, -2})) == (Rgb{255, 0, 255}), c.coversTheNextCell) << "the next along +x";
  }
  EXPECT_TRUE(marker->alive());
}

TEST_F(OffscreenWorld, NoCameraDrawsOnlyTheInterfaceBackground) {
  camera->gameObject()->SetActive(false);
  RgbImage image = Picture("world_no_camera");
  // Tolerance 0 means every pixel must be exactly black. The camera's own background is black too,
  // so the hasCamera check is what shows that no camera was used.
  EXPECT_EQ(CountUnlike(image, {0, 0, 720, 1280}, {0, 0, 0}, 0), 0);
  EXPECT_FALSE(renderer.frameRenderer()->worldList().hasCamera);
}

}  // namespace
}  // namespace engine::testing
