// A new player's whole journey, one run of the program after another on one store: the
// tutorial, then each floor from home, an hour apart on the clock, through the counter hall
// and the black knight's throne back to the first floor. Each run starts where the last one
// saved; the seed, the pinned clock and the fixed frame step make the runs the same on any
// machine, so the store after each is exact.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/log.hpp"
#include "engine/prefs/pref_store.hpp"
#include "tests/app/scripted_run.hpp"

namespace app_test {
namespace {

namespace fs = std::filesystem;

class FloorJourney : public ScriptedRun {
 protected:
  // One script on the journey's store, `hour` o'clock on the journey's day. Every object the
  // floors ask for is in the content: the runs log no warning and no error.
  ProgramRun Play(const std::string& script, int hour) {
    const std::string time = "2027-01-05T" + std::string(hour < 10 ? "0" : "") + std::to_string(hour) + ":00:00";
    ProgramRun run = Run({"--offscreen", "OUT", "--script", ScriptPath(script), "--seed", "5", "--time", time},
                         {{"GRIDBLADE_DATA_DIR", store.string()}});
    EXPECT_EQ(run.err.find("[engine warning]"), std::string::npos) << script << ":\n" << run.err;
    EXPECT_EQ(run.err.find("[engine error]"), std::string::npos) << script << ":\n" << run.err;
    return run;
  }

  std::unique_ptr<engine::PrefStore> Store() { return engine::OpenPrefStore(store / "prefs.sqlite", log_); }

  // The floor's pictures, and none of a failed step.
  void ExpectFloorPictures(std::initializer_list<const char*> shots) {
    ExpectPictures(shots);
    EXPECT_FALSE(fs::exists(out / "failed.png"));
  }

  fs::path store = scratch.path() / "journey";

 private:
  engine::Log log_;
};

TEST_F(FloorJourney, ANewPlayerGoesFromTheTutorialThroughTheCounterHallToTheBossAndBackToTheFirstFloor) {
  ProgramRun run = Play("tutorial_walkthrough.txt", 9);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(Store()->GetInt("curGuideState"), 12);

  run = Play("first_floor_journey.txt", 10);
  ASSERT_EQ(run.status, 0) << run.err;
  ExpectFloorPictures({"floor1_start", "floor1_settlement_counted", "floor2_arrival"});
  ASSERT_EQ(Store()->GetInt("mapId"), 10002);

  run = Play("second_floor_walk.txt", 11);
  ASSERT_EQ(run.status, 0) << run.err;
  ExpectFloorPictures({"floor2_start", "floor2_camp", "floor2_event", "hall", "hall_chest", "floor2_back_from_hall",
                       "floor2_settlement_counted", "floor3_arrival"});
  {
    const auto saved = Store();
    EXPECT_EQ(saved->GetInt("mapId"), 10003);
    EXPECT_EQ(saved->GetString("passLevelResultDict"), R"({"keys":[10001,10002],"values":[3,3]})");
    EXPECT_EQ(saved->GetInt("hasEnterCounterLevel"), 1) << "the transport led to the counter hall";
    EXPECT_EQ(saved->GetString("passStoryList"), R"({"target":["100","101","102","201","202","901"]})")
        << "the hall's story among the floors'";
    EXPECT_EQ(saved->GetString("equipSetDict"), R"({"keys":[0,1,2],"values":["1002","1001","1001"]})")
        << "the guard's sword worn";
    EXPECT_EQ(saved->GetInt("level"), 7);
  }

  run = Play("third_floor_walk.txt", 12);
  ASSERT_EQ(run.status, 0) << run.err;
  ExpectFloorPictures(
      {"floor3_start", "floor3_chest", "floor3_camp", "floor3_last_chest", "floor3_settlement", "floor4_arrival"});
  {
    const auto saved = Store();
    EXPECT_EQ(saved->GetInt("mapId"), 10004);
    EXPECT_EQ(saved->GetString("passLevelResultDict"), R"({"keys":[10001,10002,10003],"values":[3,3,3]})");
    EXPECT_EQ(saved->GetString("equipSetDict"), R"({"keys":[0,1,2],"values":["1004","1001","1001"]})")
        << "the third floor's sword worn";
    EXPECT_EQ(saved->GetInt("level"), 9);
  }

  run = Play("boss_floor_walk.txt", 13);
  ASSERT_EQ(run.status, 0) << run.err;
  ExpectFloorPictures(
      {"floor4_start", "boss_entrance", "boss_helmet", "throne_chest", "floor4_settlement_counted", "floor1_again"});
  const auto saved = Store();
  EXPECT_EQ(saved->GetInt("mapId"), 10001) << "the throne's exit leads back to the first floor";
  EXPECT_EQ(saved->GetString("passLevelResultDict"), R"({"keys":[10001,10002,10003,10004],"values":[3,3,3,3]})");
  EXPECT_EQ(saved->GetString("ownHelmetLevelDict"), R"({"keys":["1001","1002","1004"],"values":[1,1,1]})")
      << "the knight's helmet";
  EXPECT_EQ(saved->GetString("ownArmorLevelDict"), R"({"keys":["1001","1002","1004"],"values":[1,1,1]})")
      << "the throne's armour";
  EXPECT_EQ(saved->GetString("equipSetDict"), R"({"keys":[0,1,2],"values":["1004","1004","1004"]})")
      << "the third floor's sword, the knight's helmet and the throne's armour worn";
  EXPECT_EQ(saved->GetInt("level"), 11);
  EXPECT_EQ(saved->GetInt("curGuideState"), 12);
  // Every coin and diamond of the journey: the loot of its fights and chests, the events and
  // the settlements' gifts (the boss floor's helmet, owned by then, paid as 300 gold).
  EXPECT_EQ(saved->GetInt("gold"), 2284);
  EXPECT_EQ(saved->GetInt("diamond"), 131);
  // One for each fight and chest; an hour between floors fills the bar, and energy comes back
  // at one a minute of play.
  EXPECT_EQ(saved->GetInt("energy"), 39);
}

}  // namespace
}  // namespace app_test
