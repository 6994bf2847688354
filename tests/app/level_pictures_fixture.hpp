#pragma once
// The first floor's level scene on the headless driver with the offscreen renderer, as the
// picture tests draw its screens: 120 gold in the store, the scene started and shown, and the
// pictures written under build/.../pictures/<folder>.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/boot/register_game_components.hpp"
#include "data/records/record_util.hpp"
#include "engine/backend/sdl/offscreen.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/testing/driver.hpp"
#include "ui/level/tips_panel.hpp"

namespace app_test {

class LevelPicturesTest : public ::testing::Test {
 protected:
  explicit LevelPicturesTest(const std::string& folder)
      : folder_(std::filesystem::current_path() / "pictures" / folder) {
    RegisterGameComponents(world().Get<engine::ComponentRegistry>());
    TipsPanel::UseForTips();
    world().prefs().SetInt("mapId", 10001);
    world().prefs().SetInt("gold", 120);
    RecordUtil::LoadData();
    world().Get<engine::SceneManager>().LoadScene("LevelScene");
    d_.Advance(3);
    std::filesystem::create_directories(folder_);
  }

  engine::World& world() { return d_.world(); }
  engine::Transform* canvas() { return world().Find("Canvas")->transform(); }

  void Shot(const std::string& name) {
    const std::filesystem::path file = folder_ / (name + ".png");
    ASSERT_TRUE(renderer_.RenderToPng(world(), file)) << file;
  }

  engine::testing::Driver d_;
  engine::OffscreenRenderer renderer_{world().log()};
  std::filesystem::path folder_;
};

}  // namespace app_test
