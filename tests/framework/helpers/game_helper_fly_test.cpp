// The drop effects: which kinds have one, how many particles they fly, the target handed to
// their pull, the foreseen level-up, and the templates themselves.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/config/player_base_template.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/template_library.hpp"
#include "engine/world/particle_system.hpp"
#include "tests/framework/helpers/gain_test_support.hpp"

namespace {

// Stands in for the effect's particle pull.
class TestPull : public engine::Component, public ParticleFlyTarget {
 public:
  // Keeps whatever it is handed, null included, so a test can read back what FlyItem passed on.
  void SetFlyTarget(engine::Transform* target) override { this->target = target; }
  engine::Transform* target = nullptr;
};

// Adds the two ends of a flight to the loaded records: the effect is made under `from_`, and `to_`
// is what its particles are pulled towards.
class FlyItemTest : public GainTest {
 protected:
  // The base goes first: it loads the records and sets the top bar before anything here can fly.
  void SetUp() override {
    GainTest::SetUp();
    from_ = world_.CreateGameObject("Enemy")->transform();
    to_ = world_.CreateGameObject("GoldCounter")->transform();
  }
  engine::Transform* from_ = nullptr;
  engine::Transform* to_ = nullptr;
};

TEST_F(FlyItemTest, EachKindFliesItsOwnEffect) {
  struct Case {
    ItemType type;
    const char* name;  // empty: no effect
  };
  // Seven kinds have an effect. For the other five FlyItem must return null and leave the scene as
  // it was.
  const Case cases[] = {
      {ItemType::Exp, "ExpDrop"},         {ItemType::Coin, "GoldDrop"},         {ItemType::Diamond, "DiamondDrop"},
      {ItemType::Energy, "EnergyDrop"},   {ItemType::TreasureKey, "TreasureKeyDrop"},
      {ItemType::Hp_S, "HpSDrop"},        {ItemType::Hp_L, "HpLDrop"},          {ItemType::Helmet, ""},
      {ItemType::Armor, ""},              {ItemType::Arms, ""},                 {ItemType::Skill, ""},
      {ItemType::DoorKey, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Counted afresh for each case, because the effects of earlier cases may still hang under
    // `from_`.
    const int children = from_->childCount();
    engine::GameObject* effect = GameHelper::FlyItem(c.type, from_, to_, 3);
    if (std::string(c.name).empty()) {
      EXPECT_EQ(effect, nullptr);
      EXPECT_EQ(from_->childCount(), children);
      continue;
    }
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->name(), c.name);
    EXPECT_EQ(effect->transform()->parent(), from_);
    EXPECT_TRUE(effect->activeInHierarchy());
    engine::ParticleSystem* particles = effect->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_TRUE(particles->isPlaying());
    // Three were asked for, so 3 + 1 = 4 particles at 4 a second, which lets the whole amount out
    // within one second. Three is also the first amount that is not prewarmed; 1 and 2 are, as the
    // next test shows.
    EXPECT_EQ(particles->main.maxParticles, 4);
    EXPECT_FLOAT_EQ(particles->emission.rateOverTime, 4);
    EXPECT_FALSE(particles->main.prewarm);
  }
}

TEST_F(FlyItemTest, AFewFlyPrewarmedWithOneMoreParticleThanTheAmount) {
  // A null target is allowed: the effect is still created and set up.
  engine::GameObject* effect = GameHelper::FlyItem(ItemType::Coin, from_, nullptr, 1);
  ASSERT_NE(effect, nullptr);
  engine::ParticleSystem* particles = effect->GetComponent<engine::ParticleSystem>();
  EXPECT_EQ(particles->main.maxParticles, 2);
  EXPECT_FLOAT_EQ(particles->emission.rateOverTime, 2);
  EXPECT_TRUE(particles->main.prewarm);
  engine::GameObject* two = GameHelper::FlyItem(ItemType::Coin, from_, nullptr, 2);
  EXPECT_TRUE(two->GetComponent<engine::ParticleSystem>()->main.prewarm);
}

TEST_F(FlyItemTest, TheEffectPlaysOutAndGoesAway) {
  // A handle and not a raw pointer, because it turns false once the object is destroyed; a raw
  // pointer would dangle at the last check.
  engine::Handle<engine::GameObject> effect = GameHelper::FlyItem(ItemType::Diamond, from_, to_, 4);
  ASSERT_TRUE(effect);
  // After 60 frames all 4 + 1 = 5 particles are out and alive; the 120 frames that follow give
  // them time to die and the effect time to remove itself.
  world_.RunFrames(60);
  EXPECT_EQ(effect->GetComponent<engine::ParticleSystem>()->particleCount(), 5) << "amount + 1 in its second";
  world_.RunFrames(120);
  EXPECT_FALSE(effect) << "it destroys itself once its particles are gone";
}

TEST_F(FlyItemTest, TheTargetGoesToTheEffectsPull) {
  // Registered before the first flight, because the template below names the component only by the
  // string "TestPull".
  world_.Get<engine::ComponentRegistry>().Register<TestPull>("TestPull");
  engine::World& world = world_;
  // Only the gold drop is replaced; other paths still load from the world's resources. The local
  // reference is there because a lambda cannot capture the member `world_` by name.
  world_.Get<engine::TemplateLibrary>().SetLoader([&world](std::string_view path) -> std::optional<nlohmann::json> {
    if (path == "Entities/Prefabs/effect/drop/GoldDrop")
      return nlohmann::json::parse(R"({"name": "GoldDrop", "active": false,
        "components": [{"type": "ParticleSystem"}, {"type": "TestPull"}]})");
    return world.resources().LoadJson(path);
  });
  TestPull* pull = GameHelper::FlyItem(ItemType::Coin, from_, to_, 5)->GetComponent<TestPull>();
  ASSERT_NE(pull, nullptr);
  EXPECT_EQ(pull->target, to_);
  // Without a target the pull ends up with null and not with the target of the flight before.
  EXPECT_EQ(GameHelper::FlyItem(ItemType::Coin, from_, nullptr, 5)->GetComponent<TestPull>()->target, nullptr);
}

TEST_F(FlyItemTest, FlyingExperienceThatWillRaiseTheLevelTellsTheLevel) {
  // Each piece of experience is worth 2 here. Four make 10 + 8 = 18, short of the 20 needed; five
  // make exactly 20, and reaching the limit already counts as a level-up.
  Tune(&GameSetting::dropExpValue, 2);
  NotingLevel* level = AddLevel();
  player().curExp = 10;  // 20 to leave level 1
  GameHelper::FlyItem(ItemType::Exp, from_, to_, 4);
  EXPECT_TRUE(level->calls.empty()) << "8 more is not enough";
  GameHelper::FlyItem(ItemType::Exp, from_, to_, 5);
  EXPECT_EQ(level->calls, std::vector<std::string>{"hasLevelUpEvent"});
  // The forecast only reads the experience. Were it added here as well, the drop would count
  // twice.
  EXPECT_EQ(player().curExp, 10) << "the effect adds nothing itself";
  // Coins take no part in the forecast, however many fly; the size stays at the one call made
  // above.
  GameHelper::FlyItem(ItemType::Coin, from_, to_, 50);
  EXPECT_EQ(level->calls.size(), 1u);
}

// The forecast has to apply the same factor as the gain itself, or the level would be told of a
// level-up that does not come, or not be told of one that does.
TEST_F(FlyItemTest, TheForecastCountsTheBonusFactorAsTheDropWill) {
  struct Case {
    const char* name;
    float ratio;
    int num;
    bool foreseen;
  };
  const Case cases[] = {
      {"the factor alone brings the level-up", 1.5f, 4, true},  // 8 -> 12, 10 + 12 >= 20
      {"the factor takes it away", 0.5f, 5, false},             // 10 -> 5
      {"no factor, just enough", 1.0f, 5, true},
      {"no factor, one short", 1.0f, 4, false},
  };
  Tune(&GameSetting::dropExpValue, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new level takes over the link in every round, so its list starts empty and no call from an
    // earlier case is counted.
    NotingLevel* level = AddLevel();
    // The function returns a reference, so this writes the stored factor. Every case sets it,
    // which keeps the value of the case before from leaking in.
    RecordUtil::extraExpRatio() = c.ratio;
    player().curExp = 10;  // 20 to leave level 1
    GameHelper::FlyItem(ItemType::Exp, from_, to_, c.num);
    EXPECT_EQ(level->calls == std::vector<std::string>{"hasLevelUpEvent"}, c.foreseen);
  }
}

}  // namespace
