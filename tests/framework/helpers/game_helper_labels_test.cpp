// The two label counters: the stat runs up to its new value while its gain runs down to 0.
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "framework/helpers/game_helper.hpp"

namespace {

// Both labels start with a text that no counter would write, so a test can tell a label that was
// left alone from one already counting.
struct Labels {
  Labels() {
    stat = world.CreateGameObject("atk")->AddComponent<engine::Text>();
    gain = world.CreateGameObject("atkAdd")->AddComponent<engine::Text>();
    stat->text = "shown before";
    gain->text = "shown before";
  }
  engine::World world;
  engine::Text* stat = nullptr;
  engine::Text* gain = nullptr;
};

TEST(TranslateProperty, RunsUpAndDownAfterTheDelay) {
  Labels l;
  // The stat goes from 120 to 150 and the gain from 150 - 120 = 30 down to 0.
  GameHelper::TranslateProperty(l.stat, 120, l.gain, 150, 0.5f);
  l.world.Frame(0.49);
  EXPECT_EQ(l.stat->text, "shown before");
  EXPECT_EQ(l.gain->text, "shown before");
  l.world.Frame(0.41);  // halfway through the 0.8 s count
  // Strict bounds prove that both counts are under way without tying the test to the exact curve.
  const int stat = std::stoi(l.stat->text);
  const int gain = std::stoi(l.gain->text);
  EXPECT_GT(stat, 120);
  EXPECT_LT(stat, 150);
  EXPECT_GT(gain, 0);
  EXPECT_LT(gain, 30);
  l.world.Frame(0.013);
  // The time is now 1.513 s, past the end at 0.5 + 0.8 = 1.3 s: a long last frame must still land
  // exactly on 150 and 0.
  l.world.Frame(0.6);
  EXPECT_EQ(l.stat->text, "150");
  EXPECT_EQ(l.gain->text, "0");
}

TEST(TranslateProperty, ALabelThatGoesAwayStopsItsCounter) {
  Labels l;
  GameHelper::TranslateProperty(l.stat, 1, l.gain, 9, 0);
  l.world.Frame(0.2);
  // Destroyed in the middle of its count. The stat's counter must not depend on the gain's label
  // and still reaches 9.
  l.world.Destroy(l.gain->gameObject());
  l.world.RunFrames(60);
  EXPECT_EQ(l.stat->text, "9");
}

TEST(TranslateProperty, AMissingLabelCountsNothing) {
  Labels l;
  // Only the null label is skipped; the gain still counts from 8 down to 0.
  GameHelper::TranslateProperty(nullptr, 1, l.gain, 9, 0);
  l.world.RunFrames(60);
  EXPECT_EQ(l.gain->text, "0");
}

}  // namespace
