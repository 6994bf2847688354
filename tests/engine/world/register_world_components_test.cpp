/*
 * Loads world components by registered name from JSON, checks the typed fields that come out, then
 * saves them and loads the result into a second component. Load goes through the registry entry to
 * create an object, add the component and fill it, and returns a typed pointer that has to be
 * checked before fields are read. ExpectRoundTrip uses the same entry in the other direction. Both
 * helpers depend on the fixture's constructor, which fills the registry before a test body runs.
 */
#include "engine/world/register_world_components.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/camera_brain.hpp"
#include "engine/world/light.hpp"
#include "engine/world/line_renderer.hpp"
#include "engine/world/mesh.hpp"
#include "engine/world/particle_system.hpp"
#include "engine/world/renderer.hpp"
#include "engine/world/sprite_renderer.hpp"
#include "engine/world/virtual_camera.hpp"

namespace engine {
namespace {

using nlohmann::json;

class WorldComponentsTest : public ::testing::Test {
 protected:
  WorldComponentsTest() { RegisterWorldComponents(registry); }

  // Adds the named component to a new object and loads `fields` into it.
  template <class T>
  T* Load(const char* type, const json& fields) {
    // The expectation records an unknown name without stopping, so the null return is what lets
    // the calling test stop at its own assertion.
    const ComponentRegistry::Entry* entry = registry.Find(type);
    EXPECT_NE(entry, nullptr) << type;
    if (!entry) return nullptr;
    Component* c = entry->add(*world.CreateGameObject(type));
    entry->load(*c, fields);
    // The entry hands back a plain Component. The cast gives null when the name builds a different
    // type, so a wrong registration shows up as a null pointer in the test.
    return dynamic_cast<T*>(c);
  }
  // Saving and loading the saved fields into a fresh component saves the same fields again.
  void ExpectRoundTrip(const char* type, const Component& c) {
    const ComponentRegistry::Entry* entry = registry.Find(type);
    json saved;
    entry->save(c, saved);
    Component* copy = entry->add(*world.CreateGameObject("copy"));
    entry->load(*copy, saved);
    json again;
    entry->save(*copy, again);
    // Comparing the two JSON values needs no equality operator on the component type and covers
    // whatever fields its save writes.
    EXPECT_EQ(saved, again) << type;
  }

  // Components returned by Load belong to objects in this world, which lives as long as the
  // fixture, so a test may keep several pointers at once.
  World world;
  ComponentRegistry registry;
};

TEST_F(WorldComponentsTest, Camera) {
  auto* c = Load<Camera>("Camera", json::parse(R"({"fieldOfView": 45, "orthographic": true, "orthographicSize": 7,
      "nearClipPlane": 0.1, "depth": -1, "backgroundColor": [0, 0, 0], "aspect": 2})"));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->fieldOfView, 45.0f);
  EXPECT_TRUE(c->orthographic);
  EXPECT_EQ(c->orthographicSize, 7.0f);
  EXPECT_FLOAT_EQ(c->nearClipPlane, 0.1f);
  EXPECT_EQ(c->farClipPlane, 1000.0f) << "an absent field keeps its default";
  EXPECT_EQ(c->backgroundColor, Color::black());
  // Aspect is loaded by key like the plain fields but read back through a method.
  EXPECT_EQ(c->aspect(), 2.0f);
  ExpectRoundTrip("Camera", *c);
}

TEST_F(WorldComponentsTest, CameraBrainAndVirtualCamera) {
  auto* b = Load<CameraBrain>("CameraBrain", json::parse(R"({"defaultBlend": {"style": "Linear", "time": 0.5}})"));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->defaultBlend.style, BlendStyle::Linear);
  EXPECT_EQ(b->defaultBlend.time, 0.5f);
  ExpectRoundTrip("CameraBrain", *b);

  // The two gains are given as zero on purpose: an explicit zero has to arrive as zero and not be
  // taken for an absent field.
  auto* v = Load<VirtualCamera>("VirtualCamera", json::parse(R"({
      "priority": 30, "followOffset": [0, 5, -8], "lens": {"fieldOfView": 40},
      "noise": {"amplitudeGain": 0, "frequencyGain": 0, "seed": 3,
                "profile": {"position": [[[1, 0.5]], [], []]}}})"));
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->priority, 30);
  EXPECT_EQ(v->followOffset, (Vec3{0, 5, -8}));
  EXPECT_EQ(v->lens.fieldOfView, 40.0f);
  ASSERT_NE(v->noise(), nullptr);
  EXPECT_EQ(v->noise()->amplitudeGain, 0.0f);
  EXPECT_EQ(v->noise()->seed(), 3u);
  ASSERT_EQ(v->noise()->profile.position[0].size(), 1u);
  // The pair [1, 0.5] sits in the first of three position lists, and its second number is the
  // amplitude.
  EXPECT_EQ(v->noise()->profile.position[0][0].amplitude, 0.5f);
  EXPECT_TRUE(v->noise()->profile.rotation[0].empty());
  ExpectRoundTrip("VirtualCamera", *v);

  auto* plain = Load<VirtualCamera>("VirtualCamera", json::object());
  EXPECT_EQ(plain->noise(), nullptr) << "no noise stage unless the template has one";
  // The profile may also be a name instead of lists; a known name has to yield a profile that is
  // not empty.
  auto* preset = Load<VirtualCamera>("VirtualCamera", json::parse(R"({"noise": {"profile": "Shake6D"}})"));
  ASSERT_NE(preset->noise(), nullptr);
  EXPECT_FALSE(preset->noise()->profile.empty());
}

TEST_F(WorldComponentsTest, LightRendererAndLine) {
  // The key "type" holds the component's name here, so the kind of light travels under "lightType"
  // and lands in the field called type.
  auto* l = Load<Light>("Light", json::parse(R"({"type": "Light", "lightType": "Spot", "color": [1, 0.5, 0], "intensity": 2, "spotAngle": 45})"));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->type, LightType::Spot);
  // Three numbers are enough for a colour; the alpha left out becomes 1.
  EXPECT_EQ(l->color, (Color{1, 0.5f, 0, 1}));
  // Intensity scales the colour channels but not alpha: (1, 0.5, 0) times 2 gives (2, 1, 0), with
  // alpha still 1.
  EXPECT_EQ(l->radiance(), (Color{2, 1, 0, 1}));
  ExpectRoundTrip("Light", *l);

  auto* r = Load<Renderer>("Renderer", json::parse(R"({
      "model": "Models/backdrop", "color": [1, 1, 1, 0.5],
      "properties": {"colors": {"_ColorTop": [1, 0, 0]}, "floats": {"_Start": 0.2}},
      "material": {"textureOffsets": {"_MainTex": [0, 0.25]}}})"));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->model, "Models/backdrop");
  EXPECT_EQ(r->color.a, 0.5f);
  // "properties" fills the renderer's property block and "material" fills its material; the two
  // are loaded and read back separately.
  EXPECT_EQ(r->propertyBlock().GetColor("_ColorTop"), (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(r->propertyBlock().GetFloat("_Start"), 0.2f);
  EXPECT_EQ(r->material().GetTextureOffset("_MainTex"), (Vec2{0, 0.25f}));
  ExpectRoundTrip("Renderer", *r);

  auto* line = Load<LineRenderer>("LineRenderer", json::parse(R"({
      "positions": [[0, 0, 0], [1, 2, 3]], "loop": true, "startColor": [1, 0, 0], "endWidth": 0.1})"));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->GetPosition(1), (Vec3{1, 2, 3}));
  EXPECT_TRUE(line->loop);
  EXPECT_EQ(line->startColor(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(line->endColor(), Color::white());
  ExpectRoundTrip("LineRenderer", *line);
}

TEST_F(WorldComponentsTest, SpriteRendererAndMeshFilter) {
  // In this initializer form a pair whose first element is a text becomes an object member, while
  // {7, 30} has no text first and stays an array.
  auto* s = Load<SpriteRenderer>("SpriteRenderer",
                                 json{{"sprite", "starline"}, {"drawMode", "Sliced"}, {"size", {7, 30}}, {"color", "#ff000080"}});
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->sprite, "starline");
  EXPECT_EQ(s->drawnSize(), (Vec2{7, 30}));
  // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502, hence the
  // tolerance.
  EXPECT_NEAR(s->color.a, 0.5f, 0.01f);
  ExpectRoundTrip("SpriteRenderer", *s);
  // Without "Sliced" the given size is loaded but not used for drawing, so the drawn size is 1 by
  // 1 and not 7 by 30.
  EXPECT_EQ(Load<SpriteRenderer>("SpriteRenderer", json{{"size", {7, 30}}})->drawnSize(), (Vec2{1, 1})) << "simple";

  // Three vertices allow the indices 0 to 2. The list {0, 1, 3} is therefore dropped whole, while
  // {2, 1} stays although it has just two indices.
  auto* f = Load<MeshFilter>("MeshFilter", json{{"mesh", {{"vertices", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
                                                          {"subMeshes", {{0, 1, 2}, {0, 1, 3}, {2, 1}}}}}});
  ASSERT_TRUE(f && f->sharedMesh);
  EXPECT_EQ(f->sharedMesh->vertexCount(), 3);
  EXPECT_EQ(f->sharedMesh->subMeshes, (std::vector<std::vector<int>>{{0, 1, 2}, {2, 1}}))
      << "a sub-mesh pointing past the vertices is dropped";
  ExpectRoundTrip("MeshFilter", *f);
}

TEST_F(WorldComponentsTest, ParticleSystem) {
  auto* p = Load<ParticleSystem>("ParticleSystem", json::parse(R"({
      "duration": 2, "looping": false, "startLifetime": [0.5, 1.5], "startSpeed": 3,
      "maxParticles": 50, "simulationSpace": "World", "randomSeed": 9,
      "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 12}]},
      "shape": {"shape": "Sphere", "radius": 0.5},
      "colorOverLifetime": {"color": {"colorKeys": [{"color": [1, 1, 1], "time": 0}],
                                      "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 0, "time": 1}]}},
      "sizeOverLifetime": {"size": {"keys": [[0, 1, -1, -1], [1, 0, -1, -1]]}}})"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->main.duration, 2.0f);
  EXPECT_FALSE(p->main.looping);
  // Two numbers load as a range and a single number as a constant, as startSpeed shows on the next
  // line.
  EXPECT_EQ(p->main.startLifetime, MinMaxFloat(0.5f, 1.5f));
  EXPECT_EQ(p->main.startSpeed, MinMaxFloat(3));
  EXPECT_EQ(p->main.simulationSpace, ParticleSpace::World);
  // Giving a seed is enough to turn the automatic seed off; the JSON has no key for that switch.
  EXPECT_FALSE(p->useAutoRandomSeed);
  EXPECT_EQ(p->randomSeed, 9u);
  ASSERT_EQ(p->emission.bursts.size(), 1u);
  EXPECT_EQ(p->emission.bursts[0].count, 12);
  EXPECT_EQ(p->shape.shape, ParticleShape::Sphere);
  // A module becomes enabled by being present in the JSON, without a flag of its own.
  EXPECT_TRUE(p->colorOverLifetime.enabled);
  EXPECT_FLOAT_EQ(p->colorOverLifetime.color.Evaluate(0.5f).a, 0.5f);
  EXPECT_TRUE(p->sizeOverLifetime.enabled);
  // Both keys have slopes of -1, which makes the curve from 1 down to 0 a straight line, so
  // halfway gives 0.5.
  EXPECT_NEAR(p->sizeOverLifetime.size.Evaluate(0.5f), 0.5f, 1e-5f);
  EXPECT_TRUE(p->isPlaying()) << "plays on awake with the loaded settings";
  world.Frame();
  // The emission rate is zero, so the one frame can add nothing but the burst of 12 at time 0,
  // which fits under the maximum of 50.
  EXPECT_EQ(p->particleCount(), 12);
  ExpectRoundTrip("ParticleSystem", *p);

  auto* quiet = Load<ParticleSystem>("ParticleSystem", json::parse(R"({"playOnAwake": false})"));
  EXPECT_FALSE(quiet->isPlaying());
}

}  // namespace
}  // namespace engine
