// The game's own content behind the reward cells, the tips pop-up and the drop effects: every
// picture the tables name is in its atlas, and the templates build without complaint.
#include <gtest/gtest.h>

#include <string>

#include "data/config/armor_template.hpp"
#include "data/config/arms_template.hpp"
#include "data/config/draw_coin_template.hpp"
#include "data/config/helmet_template.hpp"
#include "data/config/player_skill_template.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/ui/sprite_library.hpp"
#include "engine/world/particle_system.hpp"
#include "app/boot/register_game_components.hpp"
#include "framework/ui/animation_event_callback.hpp"

namespace {

// Drives the shipped tables and templates through a bare world with no screen or scene around
// them. One half joins each table's icon name to its atlas folder and looks the sprite up; the
// other half instantiates templates and inspects what comes out, counting any captured log line as
// a failure. The component types are registered in the constructor, before a test body can
// instantiate anything that refers to them. Each test has its own fixture and so its own world,
// and nothing built in one test reaches another.
class RewardContent : public ::testing::Test {
 protected:
  RewardContent() { RegisterGameComponents(world_.Get<engine::ComponentRegistry>()); }

  // Splits at the last slash: "UI/Equip/x" asks atlas "UI/Equip" for sprite "x". An icon name that
  // held a slash itself would move the split and ask a deeper atlas.
  void ExpectSprite(const std::string& path) {
    const auto slash = path.rfind('/');
    EXPECT_NE(world_.Get<engine::SpriteLibrary>().FindSprite(path.substr(0, slash), path.substr(slash + 1)), nullptr)
        << path;
  }

  // No warning or error while building.
  void ExpectCleanBuild(const std::string& path) {
    // Opened before the instantiation so that its messages are caught. The lines are read before
    // the object is destroyed, so only the build is judged.
    engine::LogCapture log(world_.log());
    engine::GameObject* made = engine::Instantiate(world_, path);
    EXPECT_NE(made, nullptr) << path;
    for (const engine::LogLine& line : log.lines()) ADD_FAILURE() << path << ": " << line.text;
    // A null result has been reported above; a built object is removed so that the next template
    // does not share the world with it.
    if (made) world_.DestroyImmediate(made);
  }

  engine::World world_;
};

TEST_F(RewardContent, EveryPictureTheTablesNameIsInItsAtlas) {
  // A loop over an empty table would pass without having checked a single picture.
  ASSERT_FALSE(DrawCoinTemplate::Dic().empty());
  for (const DrawCoinTemplate& row : DrawCoinTemplate::Dic()) ExpectSprite("UI/Game/" + row.icon);
  for (const HelmetTemplate& row : HelmetTemplate::Dic()) ExpectSprite("UI/Equip/" + row.icon);
  for (const ArmorTemplate& row : ArmorTemplate::Dic()) ExpectSprite("UI/Equip/" + row.icon);
  for (const ArmsTemplate& row : ArmsTemplate::Dic()) ExpectSprite("UI/Equip/" + row.icon);
  for (const PlayerSkillTemplate& row : PlayerSkillTemplate::Dic()) ExpectSprite("UI/Skill/" + row.icon);
  ExpectSprite("UI/Game/DropGold");
  ExpectSprite("UI/Game/DropDiamond");
}

TEST_F(RewardContent, TheTemplatesBuildCleanly) {
  for (const char* path : {"UI/Prefabs/DrawItem", "UI/Prefabs/Tips", "Entities/Prefabs/effect/drop/ExpDrop",
                           "Entities/Prefabs/effect/drop/GoldDrop", "Entities/Prefabs/effect/drop/DiamondDrop",
                           "Entities/Prefabs/effect/drop/EnergyDrop", "Entities/Prefabs/effect/drop/TreasureKeyDrop",
                           "Entities/Prefabs/effect/drop/HpSDrop", "Entities/Prefabs/effect/drop/HpLDrop"}) {
    SCOPED_TRACE(path);
    ExpectCleanBuild(path);
  }
}

TEST_F(RewardContent, TheDropEffectsWaitSwitchedOffAndCleanUpAfterThemselves) {
  for (const char* name :
       {"ExpDrop", "GoldDrop", "DiamondDrop", "EnergyDrop", "TreasureKeyDrop", "HpSDrop", "HpLDrop"}) {
    SCOPED_TRACE(name);
    engine::GameObject* effect = engine::Instantiate(world_, std::string("Entities/Prefabs/effect/drop/") + name);
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->activeSelf()) << "set up before it plays";
    engine::ParticleSystem* particles = effect->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    // The two settings work together: a looping system does not come to an end by itself, so a
    // destroy on stop would have no stop to act on.
    EXPECT_FALSE(particles->main.looping);
    EXPECT_EQ(particles->main.stopAction, engine::ParticleStopAction::Destroy);
  }
}

TEST_F(RewardContent, TheTipsPopUpRaisesItsClosingEventOnce) {
  engine::GameObject* tips = engine::Instantiate(world_, "UI/Prefabs/Tips");
  ASSERT_NE(tips, nullptr);
  auto* relay = tips->GetComponent<AnimationEventCallback>();
  ASSERT_NE(relay, nullptr);
  int closed = 0;
  relay->onAnimationEventCallback += [&closed] { ++closed; };
  // The event has to fall after frame 60 and by frame 130; the 120 frames that follow show that it
  // does not repeat.
  world_.RunFrames(60);
  EXPECT_EQ(closed, 0);
  world_.RunFrames(70);
  EXPECT_EQ(closed, 1);
  world_.RunFrames(120);
  EXPECT_EQ(closed, 1);
}

}  // namespace
