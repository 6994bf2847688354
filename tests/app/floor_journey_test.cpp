// The floors played one after another on one store, as a player goes on from the first floor:
// each run of the program starts where the last one saved, and the store after each is what
// the player earned. The runs are deterministic (a fixed seed and the manual clock), so the
// totals are exact.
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
  // One floor's script on the journey's store; its pictures stay with the test. Every object
  // the floor asks for is in the content: the run logs no warning and no error.
  ProgramRun Play(const std::string& script) {
    ProgramRun run = Run({"--offscreen", "OUT", "--script", std::string(GRIDBLADE_TEST_SCRIPTS_DIR) + "/" + script, "--seed", "5"},
               {{"GRIDBLADE_DATA_DIR", store.string()}});
    EXPECT_EQ(run.err.find("[engine warning]"), std::string::npos) << script << ":\n" << run.err;
    EXPECT_EQ(run.err.find("[engine error]"), std::string::npos) << script << ":\n" << run.err;
    return run;
  }

  std::unique_ptr<engine::PrefStore> Store() { return engine::OpenPrefStore(store / "prefs.sqlite", log_); }

  void ExpectPictures(std::initializer_list<const char*> shots) {
    for (const char* shot : shots) EXPECT_TRUE(IsPng(out / (std::string(shot) + ".png"))) << shot;
    EXPECT_FALSE(fs::exists(out / "failed.png"));
  }

  fs::path store = scratch.path() / "journey";

 private:
  engine::Log log_;
};

TEST_F(FloorJourney, FromTheFirstFloorThroughTheCounterHallToTheBossAndBackToTheFirstFloor) {
  Store()->SetInt("mapId", 10001);

  ProgramRun run = Play("first_floor_walk.txt");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(Store()->GetInt("mapId"), 10002);

  run = Play("second_floor_walk.txt");
  ASSERT_EQ(run.status, 0) << run.err;
  ExpectPictures({"floor2_start", "floor2_camp", "floor2_event", "hall", "hall_new_sword", "floor2_back_from_hall",
                  "floor2_settlement_counted", "floor3_arrival"});
  {
    const auto saved = Store();
    EXPECT_EQ(saved->GetInt("mapId"), 10003);
    EXPECT_EQ(saved->GetString("passLevelResultDict"), R"({"keys":[10001,10002],"values":[3,3]})");
    EXPECT_EQ(saved->GetInt("hasEnterCounterLevel"), 1) << "the transport led to the counter hall";
    EXPECT_EQ(saved->GetInt("hasFinishCounterLevel"), 1) << "and its way back was taken";
    EXPECT_EQ(saved->GetString("passStoryList"), R"({"target":["101","102","201","202","901"]})");
    EXPECT_EQ(saved->GetString("ownArmsLevelDict"), R"({"keys":["1001","1003"],"values":[1,1]})") << "the hall's sword";
    EXPECT_EQ(saved->GetString("equipSetDict"), R"({"keys":[0,1,2],"values":["1003","1001","1001"]})") << "and worn";
    EXPECT_EQ(saved->GetInt("level"), 7);
  }

  run = Play("third_floor_walk.txt");
  ASSERT_EQ(run.status, 0) << run.err;
  ExpectPictures({"floor3_start", "floor3_chest", "floor3_camp", "floor3_settlement", "floor4_arrival"});
  {
    const auto saved = Store();
    EXPECT_EQ(saved->GetInt("mapId"), 10004);
    EXPECT_EQ(saved->GetString("passLevelResultDict"), R"({"keys":[10001,10002,10003],"values":[3,3,3]})");
    EXPECT_EQ(saved->GetInt("level"), 9);
  }

  run = Play("boss_floor_walk.txt");
  ASSERT_EQ(run.status, 0) << run.err;
  ExpectPictures({"floor4_start", "boss_entrance", "boss_helmet", "throne_chest", "floor4_settlement_counted",
                  "floor1_again"});
  const auto saved = Store();
  EXPECT_EQ(saved->GetInt("mapId"), 10001) << "the throne's exit leads back to the first floor";
  EXPECT_EQ(saved->GetString("passLevelResultDict"), R"({"keys":[10001,10002,10003,10004],"values":[3,3,3,3]})");
  EXPECT_EQ(saved->GetString("ownHelmetLevelDict"), R"({"keys":["1001","1002","1004"],"values":[1,1,1]})")
      << "the knight's helmet";
  EXPECT_EQ(saved->GetString("equipSetDict"), R"({"keys":[0,1,2],"values":["1004","1004","1001"]})")
      << "the throne's sword and the knight's helmet worn";
  EXPECT_EQ(saved->GetInt("level"), 11);
  // Every coin and diamond of the journey: the loot of its fights and chests, the events and
  // the settlements' gifts (the boss floor's helmet, already owned by then, paid as 300 gold).
  EXPECT_EQ(saved->GetInt("gold"), 2459);
  EXPECT_EQ(saved->GetInt("diamond"), 127);
  EXPECT_EQ(saved->GetInt("energy"), 2) << "one for each fight and each chest, the cap rising with the levels";
}

}  // namespace
}  // namespace app_test
