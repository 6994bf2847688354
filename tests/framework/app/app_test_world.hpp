#pragma once
// A headless world (the test driver: manual clock, in-memory preferences, recorders on) over
// the built content, with helpers to bring the application object up.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/testing/driver.hpp"
#include "framework/app/app_environment.hpp"
#include "framework/app/game_application.hpp"
#include "app/boot/register_game_components.hpp"
#include "engine/scene/component_registry.hpp"

namespace app_test {

struct AppWorld {
  // `keepLog`: the creation step leaves the game's log channel on, so tests read its lines.
  explicit AppWorld(bool keepLog = true) {
    world().Get<AppEnvironment>().switchGameLogOff = !keepLog;
    RegisterGameComponents(world().Get<engine::ComponentRegistry>());
  }

  engine::World& world() { return driver.world(); }

  // The application object made on first use, with the tutorial counted as over and no
  // start-up scene: no scene of play is loaded.
  GameApplication* StartWithoutScene() {
    world().prefs().SetInt("curGuideState", 12);
    GameApplication::StartupScene() = "";
    return GameApplication::Instance();
  }

  engine::testing::Driver driver;
  engine::LogCapture log{driver.world().log()};
};

}  // namespace app_test
