// The real program played from scripts, headless, as the later features' evidence uses it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/log.hpp"
#include "engine/prefs/pref_store.hpp"
#include "tests/app/scripted_run.hpp"

namespace app_test {
namespace {

namespace fs = std::filesystem;

// Plays the program from outside and judges it by its exit status, its error text, the PNG
// pictures in `out` and the values left in the preference store. A typical test seeds the store
// under data1, the folder the first Run uses, closes it, plays a script with a fixed seed, and
// then reopens the store to compare what was saved. `out` and `data` describe the latest Run, so
// they are read after the run they belong to and copied before another one starts. The exit status
// is asserted ahead of pictures and values, so a script that broke off shows its own error text
// first.
const std::string kBootScript = ScriptPath("boot.txt");

TEST_F(ScriptedRun, TheBootScriptTakesItsPictureOfTheFirstScene) {
  // OUT is a marker for the run's own picture folder, which the checks below reach as `out`. All
  // arguments travel as text, the seed included.
  ProgramRun run = Run({"--offscreen", "OUT", "--script", kBootScript, "--seed", "7"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(IsPng(out / "first.png"));
  // failed.png is the picture a run leaves when a step fails, so its absence is part of the
  // success.
  EXPECT_FALSE(fs::exists(out / "failed.png"));
  EXPECT_TRUE(fs::exists(data / "prefs.sqlite")) << "the store is kept in the data folder";
}

TEST_F(ScriptedRun, ANewPlayerBootsIntoTheTutorialLevel) {
  const std::string script = ScriptPath("tutorial_level.txt");
  ProgramRun run = Run({"--offscreen", "OUT", "--script", script, "--seed", "3"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(IsPng(out / "level_banner.png"));
  EXPECT_TRUE(IsPng(out / "level.png"));
  engine::Log log;
  // The store opened here is a temporary that lives to the end of the statement, long enough for
  // GetInt to answer. Nothing was seeded in this test, so the 10000 can only have been written by
  // the program.
  EXPECT_EQ(engine::OpenPrefStore(data / "prefs.sqlite", log)->GetInt("mapId"), 10000) << "saved at quit";
}

TEST_F(ScriptedRun, AFloorOnePlayerSeesTheLevelsTopBar) {
  {
    // The inner scope closes the store before Run starts the program on the same file. The store
    // is declared after the log it was given, so it is destroyed first.
    engine::Log log;
    std::unique_ptr<engine::PrefStore> store = engine::OpenPrefStore(scratch.path() / "data1" / "prefs.sqlite", log);
    // The first entry spells out std::pair to fix the element type as a pair of const char* and
    // int. The bare braces after it convert to that type, but cannot be deduced by themselves, so
    // one entry has to keep the full form.
    for (const auto& [key, value] :
         {std::pair{"mapId", 10001}, {"gold", 120}, {"diamond", 35}, {"energy", 7}, {"level", 3}})
      store->SetInt(key, value);
  }
  const std::string script = ScriptPath("level_top_bar.txt");
  ProgramRun run = Run({"--offscreen", "OUT", "--script", script, "--seed", "5"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(IsPng(out / "level_top_bar.png"));
  EXPECT_TRUE(IsPng(out / "minimap_folded.png"));
  engine::Log log;
  // Read through `data`, not through the data1 path used for seeding, so the 120 also shows that
  // the run played on the seeded folder.
  EXPECT_EQ(engine::OpenPrefStore(data / "prefs.sqlite", log)->GetInt("gold"), 120) << "shown and kept";
}

// A player past the tutorial with a second skill for the first chain slot and a second
// helmet, gold and energy.
void SeedHomePlayer(const fs::path& store) {
  // Both locals go at the end of the function, which closes the store. A caller may therefore
  // start the program, or open the file again to add values, as soon as this returns.
  engine::Log log;
  std::unique_ptr<engine::PrefStore> prefs = engine::OpenPrefStore(store, log);
  // A curGuideState of 12 is what the finished tutorial saves, as the walkthrough test near the
  // end shows. The home tests seed it, while the floor tests leave it out and set a mapId.
  for (const auto& [key, value] : {std::pair{"curGuideState", 12}, {"mapId", 10001}, {"gold", 800}, {"energy", 5}})
    prefs->SetInt(key, value);
  // A dictionary is kept as two parallel arrays: values[i] belongs to keys[i], so both need the
  // same length. Here six skills each have level 1, and 1021, the last of them, is the one the
  // skill screen later puts into the chain.
  prefs->SetString("ownSkillLevelDict",
                   R"({"keys":["1001","1002","1003","1004","1011","1021"],"values":[1,1,1,1,1,1]})");
  prefs->SetString("ownHelmetLevelDict", R"({"keys":["1001","1003"],"values":[1,1]})");
}

// Covers two screens in one visit and then a restart. The first run proves that the choices are
// written, the second that they are read back and not overwritten with starting values.
TEST_F(ScriptedRun, AtHomeTheSkillScreenSetsTheChainAndTheEquipmentScreenTakesADroppedHelmet) {
  SeedHomePlayer(scratch.path() / "data1" / "prefs.sqlite");
  const std::string script = ScriptPath("home_screens.txt");
  ProgramRun run = Run({"--offscreen", "OUT", "--script", script, "--seed", "4"});
  ASSERT_EQ(run.status, 0) << run.err;
  ExpectPictures({"home", "skill_screen", "skill_detail", "skill_chain", "equip_screen", "equip_dropped",
                  "equip_detail", "home_after"});
  engine::Log log;
  std::unique_ptr<engine::PrefStore> store = engine::OpenPrefStore(data / "prefs.sqlite", log);
  // The seed holds no mainSkillList, so the program wrote the whole list. 1021 stands in the first
  // place, followed by 1002, 1003 and 1004.
  EXPECT_EQ(store->GetString("mainSkillList"), R"({"target":["1021","1002","1003","1004"]})");
  // The keys here are bare numbers, unlike the quoted ids of the level dictionaries, and the
  // comparison is on the exact text, so order and quoting count. Key 1 pairs with 1003, the helmet
  // that was dropped in.
  EXPECT_EQ(store->GetString("equipSetDict"), R"({"keys":[0,1,2],"values":["1001","1003","1001"]})");
  // Helmet 1003 went from the seeded level 1 to 2 while 1001 stayed at 1. The payment is checked
  // next: 800 seeded less 150 gives 650.
  EXPECT_EQ(store->GetString("ownHelmetLevelDict"), R"({"keys":["1001","1003"],"values":[1,2]})");
  EXPECT_EQ(store->GetInt("gold"), 650) << "the helmet's level cost 150";
  // Closes the file before the program is started on it again. The variable is filled anew after
  // the second run.
  store.reset();

  // The program started again on the same store loads and keeps the worn set, the helmet's
  // level and the chain through a visit to the equipment screen.
  const fs::path kept = data;
  // The literals join into one script, so each step needs its own line end. The expect-pref step
  // checks the helmet's level while the program is running, and the checks after the run look at
  // what is on disk. The data folder was copied into `kept` beforehand because `data` follows the
  // latest run.
  const fs::path again = WriteScript("restart.txt",
                                     "until-visible Canvas/HomePanel/EquipBtn 5\n"
                                     "wait 1\n"
                                     "tap Canvas/HomePanel/EquipBtn\n"
                                     "wait 1.2\n"
                                     "expect-pref ownHelmetLevelDict {\"keys\":[\"1001\",\"1003\"],\"values\":[1,2]}\n"
                                     "shot equip_after_restart\n"
                                     "quit\n");
  // The environment entry points the program at the first run's folder. Without it the run would
  // not be tied to the store whose survival is being tested.
  ProgramRun restarted =
      Run({"--offscreen", "OUT", "--script", again.string(), "--seed", "4"}, {{"GRIDBLADE_DATA_DIR", kept.string()}});
  ASSERT_EQ(restarted.status, 0) << restarted.err;
  EXPECT_TRUE(IsPng(out / "equip_after_restart.png"));
  store = engine::OpenPrefStore(kept / "prefs.sqlite", log);
  // The same two texts as after the first run: loading, showing the equipment screen and quitting
  // must leave them unchanged to the letter.
  EXPECT_EQ(store->GetString("mainSkillList"), R"({"target":["1021","1002","1003","1004"]})");
  EXPECT_EQ(store->GetString("equipSetDict"), R"({"keys":[0,1,2],"values":["1001","1003","1001"]})");
}

// Goes into the level and back within one run, so the energy left at the end, 5 - 1 = 4, sums up
// the whole round trip. A charge at the start button as well would leave 3.
TEST_F(ScriptedRun, TheStartButtonTakesThePlayerFromHomeIntoTheLevelAndThePauseMenuBack) {
  SeedHomePlayer(scratch.path() / "data1" / "prefs.sqlite");
  const std::string script = ScriptPath("home_start.txt");
  ProgramRun run = Run({"--offscreen", "OUT", "--script", script, "--seed", "4"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(IsPng(out / "level_from_home.png"));
  EXPECT_TRUE(IsPng(out / "home_again.png"));
  engine::Log log;
  EXPECT_EQ(engine::OpenPrefStore(data / "prefs.sqlite", log)->GetInt("energy"), 5 - 1)
      << "the start is free; the fight left by the pause menu costs its energy";
}

// The gold adds up to 2380: 800 less 90 for the draw, 30 won by it, 1140 from the ten-draw and 500
// bought for diamonds. The ten prizes are the sword, the armour, seven sums of gold and the helmet
// paid out. They belong to this seed, so another seed needs its own sums.
TEST_F(ScriptedRun, AtHomeAGoldDrawATenDrawAndTwoShopRowsPayAndGrantExactly) {
  const fs::path store = scratch.path() / "data1" / "prefs.sqlite";
  SeedHomePlayer(store);
  {
    // SeedHomePlayer has closed the store, so this opens the same file again and adds the diamonds
    // to what it holds. The block also keeps this log apart from the one declared after the run.
    engine::Log log;
    engine::OpenPrefStore(store, log)->SetInt("diamond", 120);
  }
  const std::string script = ScriptPath("home_gacha_shop.txt");
  ProgramRun run = Run({"--offscreen", "OUT", "--script", script, "--seed", "4"});
  ASSERT_EQ(run.status, 0) << run.err;
  ExpectPictures({"gacha_one", "gacha_ten", "shop_bought", "home_after_shop"});
  engine::Log log;
  const std::unique_ptr<engine::PrefStore> after = engine::OpenPrefStore(data / "prefs.sqlite", log);
  // This seed's prizes: 30 gold from the gold draw; from the ten-draw a sword and an armour
  // new to the player, gold prizes of 500, 30, 150, 60, 60, 30 and 60, and a helmet already
  // owned paid as 250.
  EXPECT_EQ(after->GetInt("gold"), 800 - 90 + 30 + (500 + 30 + 150 + 60 + 60 + 30 + 60 + 250) + 500);
  // 120 - 90 - 20 leaves 10 diamonds, so both purchases fit the seeded amount with little to
  // spare.
  EXPECT_EQ(after->GetInt("diamond"), 120 - 90 - 20) << "the ten-draw and the 500 gold";
  EXPECT_EQ(after->GetInt("energy"), 5 + 5) << "the video's energy, once";
  // Counts draws and not prizes: one gold draw and one ten-draw make 2, not 11.
  EXPECT_EQ(after->GetInt("Analysis_totalGachaTimes"), 2);
  // The seed names no swords or armour, so the 1001 in this text and in the next comes from the
  // program itself. The second id in each is the prize from the ten-draw.
  EXPECT_EQ(after->GetString("ownArmsLevelDict"), R"({"keys":["1001","1002"],"values":[1,1]})");
  EXPECT_EQ(after->GetString("ownArmorLevelDict"), R"({"keys":["1001","1004"],"values":[1,1]})");
}

TEST_F(ScriptedRun, TheHomeTopBarOpensAndClosesTheShop) {
  {
    // Only the guide state is seeded, so the shop is opened by a player who otherwise has the
    // program's own starting values.
    engine::Log log;
    engine::OpenPrefStore(scratch.path() / "data1" / "prefs.sqlite", log)->SetInt("curGuideState", 12);
  }
  const std::string script = ScriptPath("home_shop.txt");
  ProgramRun run = Run({"--offscreen", "OUT", "--script", script, "--seed", "2"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(IsPng(out / "home_shop.png"));
  EXPECT_TRUE(IsPng(out / "home_shop_closed.png"));
}

TEST_F(ScriptedRun, TheSettingsSwitchedOffAtHomeStayOffAfterARestart) {
  // This test names its own folder and hands it to both runs through the environment, so the two
  // are sure to share one store whatever folder the fixture would give them.
  const fs::path store = scratch.path() / "home";
  {
    engine::Log log;
    engine::OpenPrefStore(store / "prefs.sqlite", log)->SetInt("curGuideState", 12);
  }
  const std::string script = ScriptPath("home_settings.txt");
  // The first of two runs on this store: it switches the settings off by taps. The later one
  // changes nothing and only opens the drop-down.
  ProgramRun run =
      Run({"--offscreen", "OUT", "--script", script, "--seed", "5"}, {{"GRIDBLADE_DATA_DIR", store.string()}});
  ASSERT_EQ(run.status, 0) << run.err;
  ExpectPictures({"settings_open", "settings_off", "settings_closed"});
  // The program again on the same store: the drop-down opens with the switches as they were left.
  const fs::path again = WriteScript("settings_again.txt",
                                     "until-visible Canvas/HomePanel/StartBtn 5\n"
                                     "tap Canvas/TopPanel/Set_W/set_bg/set_button\n"
                                     "wait 1\n"
                                     "shot settings_after_restart\n");
  // `out` now belongs to this second run. Its script has no quit step, and the status of 0
  // asserted next means that running out of steps is a normal end.
  run = Run({"--offscreen", "OUT", "--script", again.string()}, {{"GRIDBLADE_DATA_DIR", store.string()}});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(IsPng(out / "settings_after_restart.png"));
  engine::Log log;
  const std::unique_ptr<engine::PrefStore> saved = engine::OpenPrefStore(store / "prefs.sqlite", log);
  // The two mute keys and the vibration key run in opposite directions: 1 means off for music and
  // sound, 0 means off for vibration.
  EXPECT_EQ(saved->GetInt("IsBackgroundMute"), 1) << "music off";
  EXPECT_EQ(saved->GetInt("IsSoundEffectMute"), 1) << "sound off";
  // The 1 is a fallback for a missing key. It would read as vibration on, so a result of 0 shows
  // that the switch was stored.
  EXPECT_EQ(saved->GetInt("is_vibrate_on", 1), 0) << "vibration off";
}

// Pictures can serve as evidence only if a run can be repeated, so the files are compared byte by
// byte and not merely by their look.
TEST_F(ScriptedRun, TheSameScriptAndSeedGiveByteIdenticalPictures) {
  ProgramRun first = Run({"--offscreen", "OUT", "--script", kBootScript, "--seed", "11"});
  // Copied before the second Run, after which `out` names the second run's folder. Without the
  // copy the second picture would be compared with itself.
  const fs::path firstOut = out;
  ProgramRun second = Run({"--offscreen", "OUT", "--script", kBootScript, "--seed", "11"});
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_EQ(second.status, 0) << second.err;
  const std::string a = ReadFile(firstOut / "first.png"), b = ReadFile(out / "first.png");
  // Two empty strings would compare equal, so the first picture must have content for the next
  // check to mean anything.
  ASSERT_FALSE(a.empty());
  // The comparison is made outside the macro, so a mismatch prints the short message instead of
  // two PNG files' raw bytes.
  EXPECT_TRUE(a == b) << "the two runs drew different pictures";
}

// Covers four ways for a step to fail: a target that is not visible, a text that differs, a path
// with no object, and a step with the wrong number of arguments. Each must give status 1, one line
// of error and a picture.
TEST_F(ScriptedRun, AFailingStepStopsTheRunWithItsLineAPictureAndStatusOne) {
  struct Case {
    const char* script;
    const char* line;
  };
  const Case cases[] = {
      {"until-visible Canvas/TopPanel 5\ntap Canvas/CutScreen\nshot never\n",
       "line 2: tap Canvas/CutScreen: Canvas/CutScreen is not visible"},
      {"wait 0.5\nexpect-text Canvas/TopPanel/exp/lv/level 别的名字\n",
       "line 2: expect-text Canvas/TopPanel/exp/lv/level 别的名字: Canvas/TopPanel/exp/lv/level reads \"1\""},
      {"wait 0.1\n\nhold Canvas/Missing 1\n", "line 3: hold Canvas/Missing 1: no object at Canvas/Missing"},
      {"wait 0.1\nswipe 1 2 3\n", "line 2: swipe 1 2 3: swipe takes X1 Y1 X2 Y2 SECONDS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // The same file is rewritten for each case, so its path is the same throughout and only the
    // line part of the expected message varies.
    fs::path script = WriteScript("failing.txt", c.script);
    ProgramRun run = Run({"--offscreen", "OUT", "--script", script.string()});
    EXPECT_EQ(run.status, 1);
    // find allows other output around the message, but the program name in front and the line end
    // behind it fix its exact extent. Extra words after the reason would fail the check.
    EXPECT_NE(run.err.find("gridblade: " + script.string() + " " + c.line + "\n"), std::string::npos) << run.err;
    EXPECT_TRUE(IsPng(out / "failed.png"));
    // Only the first script has a shot after its failing step. There the missing picture proves
    // that the run stopped, while for the others the check holds by itself.
    EXPECT_FALSE(fs::exists(out / "never.png"));
  }
}

// Seeds an integer, a float and a text outside ASCII, so that each kind of stored value is read
// back by the running program.
TEST_F(ScriptedRun, APlayersStoreIsReadAsItHoldsAndKeptThroughTheRun) {
  // The next run's folder, filled as a player who finished the tutorial left it.
  const fs::path next = scratch.path() / "data1";
  {
    engine::Log log;
    std::unique_ptr<engine::PrefStore> store = engine::OpenPrefStore(next / "prefs.sqlite", log);
    store->SetInt("curGuideState", 12);
    // 0.75 is exact in binary, 1/2 + 1/4, so the script can compare it with the text 0.75 without
    // any rounding in between.
    store->SetFloat("volume", 0.75f);
    store->SetString("lastName", "剑客");
  }
  fs::path script = WriteScript("home.txt",
                                "expect-pref curGuideState 12\n"
                                "expect-pref volume 0.75\n"
                                "expect-pref lastName 剑客\n"
                                "until-text Canvas/TitleFrame/Title 格刃之塔 5\n"
                                "shot home\n");
  ProgramRun run = Run({"--offscreen", "OUT", "--script", script.string()});
  // The store was written to data1 on the expectation that the first Run uses that folder. If the
  // fixture chose another, the program would play an unseeded store, so this check comes before
  // all others and names the real cause. The floor tests below rely on it in the same way.
  ASSERT_EQ(data, next);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(IsPng(out / "home.png"));
  engine::Log log;
  EXPECT_EQ(engine::OpenPrefStore(next / "prefs.sqlite", log)->GetInt("curGuideState"), 12);
}

// One long run through a whole floor. The pictures show that each stop was reached, and the store
// shows what the player carries on to the next floor.
TEST_F(ScriptedRun, TheFirstFloorIsPlayedThroughItsKeyAndDoorToTheSettlementAndTheSecondFloor) {
  // The next run's folder, as a player who is on the first floor left it.
  const fs::path next = scratch.path() / "data1";
  {
    engine::Log log;
    engine::OpenPrefStore(next / "prefs.sqlite", log)->SetInt("mapId", 10001);
  }
  const std::string script = ScriptPath("first_floor_walk.txt");
  ProgramRun run = Run({"--offscreen", "OUT", "--script", script, "--seed", "5"});
  ASSERT_EQ(data, next);
  ASSERT_EQ(run.status, 0) << run.err;
  ExpectPictures({"walk_start", "walk_story", "walk_fight", "walk_fork", "walk_chest", "walk_event", "walk_camp",
                  "walk_level_up", "walk_door", "walk_key", "walk_door_open", "walk_settlement",
                  "walk_settlement_counted", "walk_second_floor"});
  engine::Log log;
  const std::unique_ptr<engine::PrefStore> store = engine::OpenPrefStore(next / "prefs.sqlite", log);
  // The camp's saved cell was checked by the script on the way.
  EXPECT_EQ(store->GetInt("mapId"), 10002) << "on to the second floor";
  // Another pair of parallel arrays, here with numbers on both sides: floor 10001 was cleared with
  // grade 3.
  EXPECT_EQ(store->GetString("passLevelResultDict"), R"({"keys":[10001],"values":[3]})") << "the floor's grade";
  EXPECT_EQ(store->GetInt("level"), 3);
  // No energy was seeded, so the 40 is what the program itself starts a player with. 40 - 7 - 1
  // leaves 32, and the later tests that write 40 - 1 count from the same start.
  EXPECT_EQ(store->GetInt("energy"), 40 - 7 - 1) << "one energy for each of the seven fights and for the chest";
  EXPECT_EQ(store->GetInt("diamond"), 10) << "the settlement's diamond gift";
}

// Plays a single fight in detail, where the walk above only passes through its fights.
TEST_F(ScriptedRun, TheFirstFightIsWonByTapsWithADefenceAndACounter) {
  const fs::path next = scratch.path() / "data1";
  {
    engine::Log log;
    engine::OpenPrefStore(next / "prefs.sqlite", log)->SetInt("mapId", 10001);
  }
  const std::string script = ScriptPath("first_fight.txt");
  ProgramRun run = Run({"--offscreen", "OUT", "--script", script, "--seed", "5"});
  ASSERT_EQ(data, next);
  ASSERT_EQ(run.status, 0) << run.err;
  ExpectPictures({"fight_begin", "fight_chain", "fight_charge", "fight_defended", "fight_counter", "fight_won"});
  engine::Log log;
  const std::unique_ptr<engine::PrefStore> store = engine::OpenPrefStore(next / "prefs.sqlite", log);
  // The seed holds no killNum, so the 1 comes from this fight alone.
  EXPECT_EQ(store->GetInt("killNum"), 1);
  EXPECT_EQ(store->GetInt("energy"), 40 - 1) << "the fight's one energy";
}

// The store of the next run as a player on the first floor left it, standing at `cell` facing
// `faceDir` (FaceDir: 0 up, 1 down, 2 left, 3 right).
fs::path StoreOnTheFirstFloor(const fs::path& next, int x, int y, int faceDir) {
  // Works like SeedHomePlayer but leaves out curGuideState, so the player is put on the floor and
  // not at home. The cell and the facing let a test begin right beside what it is about, without
  // walking there first.
  engine::Log log;
  const std::unique_ptr<engine::PrefStore> store = engine::OpenPrefStore(next / "prefs.sqlite", log);
  store->SetInt("mapId", 10001);
  store->SetInt("lastGridPosX", x);
  store->SetInt("lastGridPosY", y);
  store->SetInt("lastFaceDir", faceDir);
  // Handing the folder back lets a test seed the store and name the folder in one line. The store
  // is closed on return, ahead of the Run that follows.
  return next;
}

// The refill is offered once per level, so the test follows the energy through its full course: 1
// - 1 = 0 after the fight, 0 + 12 = 12 after the video, 12 - 1 = 11 after the chest.
TEST_F(ScriptedRun, APlayerOutOfEnergyRefillsItByAVideoOnceAndWalksOn) {
  const fs::path next = scratch.path() / "data1";
  {
    engine::Log log;
    const std::unique_ptr<engine::PrefStore> store = engine::OpenPrefStore(next / "prefs.sqlite", log);
    store->SetInt("mapId", 10001);
    // One energy is just enough for the fight. Seeding more would leave some for the chest, and
    // the player would not run out there.
    store->SetInt("energy", 1);
  }
  const std::string script = ScriptPath("energy_refill.txt");
  ProgramRun run = Run({"--offscreen", "OUT", "--script", script, "--seed", "5"});
  ASSERT_EQ(data, next);
  ASSERT_EQ(run.status, 0) << run.err;
  ExpectPictures({"energy_out", "energy_refilled", "energy_chest"});
  engine::Log log;
  const std::unique_ptr<engine::PrefStore> store = engine::OpenPrefStore(next / "prefs.sqlite", log);
  // The script checked 0 after the fight and 12 after the video on the way.
  EXPECT_EQ(store->GetInt("energy"), 11) << "round(0.3 x 40) refilled, one spent on the chest";
  EXPECT_EQ(store->GetInt("hasShowStrengthTip"), 1) << "the level's refill is used";
}

// Starts at the exit, so the clear falls within the first stage and the grade is the best case of
// the three gifts. The walk above reaches the same grade by playing the floor from its start.
TEST_F(ScriptedRun, TheFloorsExitGradesTheClearPaysItsGiftsAndContinuesToTheNextFloor) {
  const fs::path next = StoreOnTheFirstFloor(scratch.path() / "data1", 4, 13, 0);
  const std::string script = ScriptPath("floor_settlement.txt");
  ProgramRun run = Run({"--offscreen", "OUT", "--script", script, "--seed", "5"});
  ASSERT_EQ(data, next);
  ASSERT_EQ(run.status, 0) << run.err;
  ExpectPictures({"settlement", "settlement_counted", "second_floor"});
  engine::Log log;
  const std::unique_ptr<engine::PrefStore> store = engine::OpenPrefStore(next / "prefs.sqlite", log);
  // A clear within the first stage: all three gifts of the floor's row (100 gold, a helmet, 10
  // diamonds), besides the skeleton's loot.
  EXPECT_GE(store->GetInt("gold"), 100);
  EXPECT_EQ(store->GetInt("diamond"), 10);
  EXPECT_EQ(store->GetString("passLevelResultDict"), R"({"keys":[10001],"values":[3]})");
  // The floor's number is part of the key: 10001 here is the mapId that was seeded, not the 10002
  // the player has moved on to.
  EXPECT_EQ(store->GetInt("Analysis_10001_totalPassTimes"), 1);
  EXPECT_EQ(store->GetInt("mapId"), 10002) << "on to the second floor";
}

TEST_F(ScriptedRun, AFallenHeroRevivedByVideoWinsTheFightAndClearsTheFloor) {
  // On the exit, beside the floor's skeleton: the hero falls first while the player waits.
  const fs::path next = StoreOnTheFirstFloor(scratch.path() / "data1", 4, 13, 0);
  const std::string script = ScriptPath("death_revive.txt");
  ProgramRun run = Run({"--offscreen", "OUT", "--script", script, "--seed", "5"});
  ASSERT_EQ(data, next);
  ASSERT_EQ(run.status, 0) << run.err;
  ExpectPictures({"death_fight", "death_countdown", "death_revived", "death_won"});
  engine::Log log;
  const std::unique_ptr<engine::PrefStore> store = engine::OpenPrefStore(next / "prefs.sqlite", log);
  // Exactly one death is counted, and the revive neither removes it nor adds another.
  EXPECT_EQ(store->GetInt("Analysis_playerDeadTimes"), 1);
  // 40 - 1 = 39. Charging again when the fight goes on after the revive would show here as 38.
  EXPECT_EQ(store->GetInt("energy"), 40 - 1) << "one fight, one energy, the revive included";
  EXPECT_EQ(store->GetInt("Analysis_10001_totalPassTimes"), 1) << "the won fight led on to the settlement";
}

// Begins at the same cell and with the same seed as the revive test, and differs in the script:
// the hero goes home in place of being revived. The energy is the same in both, while the clears
// and the next floor are not.
TEST_F(ScriptedRun, AFallenHeroGoingHomeEndsTheFightOnce) {
  const fs::path next = StoreOnTheFirstFloor(scratch.path() / "data1", 4, 13, 0);
  const std::string script = ScriptPath("death_return.txt");
  ProgramRun run = Run({"--offscreen", "OUT", "--script", script, "--seed", "5"});
  ASSERT_EQ(data, next);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(IsPng(out / "return_countdown.png"));
  EXPECT_TRUE(IsPng(out / "return_home.png"));
  engine::Log log;
  const std::unique_ptr<engine::PrefStore> store = engine::OpenPrefStore(next / "prefs.sqlite", log);
  EXPECT_EQ(store->GetInt("energy"), 40 - 1) << "the lost fight's energy, once";
  // The counterpart of the 1 in the revive test: a lost fight must not count as a clear of the
  // floor.
  EXPECT_EQ(store->GetInt("Analysis_10001_totalPassTimes"), 0);
  EXPECT_EQ(store->GetInt("mapId"), 10001) << "the floor waits for the next try";
}

// The pictures show the menu, the resumed fight and the win. The store adds that pausing had no
// price of its own: one kill, and 39 energy as for an uninterrupted fight.
TEST_F(ScriptedRun, APausedFightStandsStillAndGoesOnWhenResumed) {
  const fs::path next = StoreOnTheFirstFloor(scratch.path() / "data1", 4, 1, 0);
  const std::string script = ScriptPath("fight_pause.txt");
  ProgramRun run = Run({"--offscreen", "OUT", "--script", script, "--seed", "5"});
  ASSERT_EQ(data, next);
  ASSERT_EQ(run.status, 0) << run.err;
  ExpectPictures({"pause_menu", "pause_resumed", "pause_fight_won"});
  engine::Log log;
  const std::unique_ptr<engine::PrefStore> store = engine::OpenPrefStore(next / "prefs.sqlite", log);
  EXPECT_EQ(store->GetInt("killNum"), 1);
  EXPECT_EQ(store->GetInt("energy"), 40 - 1);
}

TEST_F(ScriptedRun, TheSavePointsHomeLeavesTheFloorWithItsCellSaved) {
  // The player starts at (3, 7) facing 2, which is left, one cell to the right of the camp at (2,
  // 7).
  const fs::path next = StoreOnTheFirstFloor(scratch.path() / "data1", 3, 7, 2);
  const std::string script = ScriptPath("save_point_home.txt");
  ProgramRun run = Run({"--offscreen", "OUT", "--script", script, "--seed", "5"});
  ASSERT_EQ(data, next);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(IsPng(out / "save_point.png"));
  EXPECT_TRUE(IsPng(out / "home.png"));
  engine::Log log;
  const std::unique_ptr<engine::PrefStore> store = engine::OpenPrefStore(next / "prefs.sqlite", log);
  // Only X tells a new save from the seeded one: it goes from 3 to 2, while Y and the facing are
  // expected to keep their seeded values of 7 and 2.
  EXPECT_EQ(store->GetInt("lastGridPosX"), 2) << "the camp's cell, for the next entry";
  EXPECT_EQ(store->GetInt("lastGridPosY"), 7);
  EXPECT_EQ(store->GetInt("lastFaceDir"), 2);
  EXPECT_EQ(store->GetInt("mapId"), 10001);
}

// Seeds nothing, so everything checked at the end was reached by play from a new player's start.
TEST_F(ScriptedRun, ANewPlayerPlaysTheWholeTutorialByGesturesOnToTheFirstFloor) {
  const std::string script = ScriptPath("tutorial_walkthrough.txt");
  ProgramRun run = Run({"--offscreen", "OUT", "--script", script, "--seed", "5"});
  ASSERT_EQ(run.status, 0) << run.err;
  ExpectPictures({"guide_walk", "guide_monster", "guide_attack", "guide_chain", "guide_defence", "guide_counter",
                  "guide_counter_success", "first_floor"});
  engine::Log log;
  const std::unique_ptr<engine::PrefStore> store = engine::OpenPrefStore(data / "prefs.sqlite", log);
  // The same 12 that the home tests write by hand to skip the tutorial. If the finished tutorial
  // ever saved another number, those seeds would have to change with it.
  EXPECT_EQ(store->GetInt("curGuideState"), 12) << "the tutorial is finished and saved";
  EXPECT_EQ(store->GetInt("mapId"), 10001);
  // 40 - 3 = 37: one for the chest and one for each of the two fights.
  EXPECT_EQ(store->GetInt("energy"), 40 - 3) << "the chest and the two fights";
}

TEST_F(ScriptedRun, AScriptThatCannotBeReadIsAnError) {
  // absent.txt is not written by anything in this test, so the path lies in an existing folder and
  // only the file is missing.
  ProgramRun run = Run({"--offscreen", "OUT", "--script", (scratch.path() / "absent.txt").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cannot read the script"), std::string::npos) << run.err;
}

// A content folder whose scenes hold only the boot scene: every other entry links to the
// built content.
fs::path ContentWithoutPlayScenes(const fs::path& base) {
  // The content folder is found from the program's own path, two levels up: a program at
  // /b/bin/gridblade has its content in /b/content.
  const fs::path built = fs::path(GRIDBLADE_PROGRAM).parent_path().parent_path() / "content";
  fs::path content = base / "content";
  // `resources` and `Scenes` are made as real folders, because a link would show the built folder
  // with all its scenes. Everything else can be linked, which spares copying the content. The
  // linking calls throw if a name is already taken, so `base` must not hold a content folder from
  // an earlier call.
  fs::create_directories(content / "resources" / "Scenes");
  for (const fs::directory_entry& e : fs::directory_iterator(built))
    if (e.path().filename() != "resources") fs::create_directory_symlink(e.path(), content / e.path().filename());
  // Entries here may be files or folders, so the general link call is used. Scenes is skipped
  // because the real folder already stands under that name.
  for (const fs::directory_entry& e : fs::directory_iterator(built / "resources"))
    if (e.path().filename() != "Scenes") fs::create_symlink(e.path(), content / "resources" / e.path().filename());
  fs::create_symlink(built / "resources" / "Scenes" / "Boot.json", content / "resources" / "Scenes" / "Boot.json");
  return content;
}

TEST_F(ScriptedRun, NoContentOrNoFirstSceneIsAnErrorNamingTheFolder) {
  // This folder is never created, so the program finds nothing there, while `partial` gets as far
  // as the boot scene and then lacks the next one.
  const fs::path missing = scratch.path() / "no-content";
  const fs::path partial = ContentWithoutPlayScenes(scratch.path());
  fs::path script = WriteScript("look.txt", "wait 1\nshot look\n");
  struct Case {
    fs::path content;
    bool withScript;
    std::string says;
  };
  // Each folder is tried with and without a script, as both ways of running must report the same
  // error. The expected texts hold scratch paths, so they are put together at run time.
  const Case cases[] = {
      {missing, false, "no game content in " + (missing / "resources").string()},
      {missing, true, "no game content in " + (missing / "resources").string()},
      {partial, false, "the first scene of play did not load from " + (partial / "resources" / "Scenes").string()},
      {partial, true, "the first scene of play did not load from " + (partial / "resources" / "Scenes").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    std::vector<std::string> args{"--offscreen", "OUT"};
    if (c.withScript) args.insert(args.end(), {"--script", script.string()});
    ProgramRun run = Run(args, {{"GRIDBLADE_CONTENT_DIR", c.content.string()}});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    // The first name is a picture of a run without a script, the second is the shot the script
    // asks for. Both are checked in every case, which lets one loop serve both ways of running.
    EXPECT_FALSE(fs::exists(out / "frame_000.00.png")) << "no black frames";
    EXPECT_FALSE(fs::exists(out / "look.png"));
  }
}

TEST_F(ScriptedRun, TheCommandLineRefusesWhatItCannotDo) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* says;
  };
  // The status tells two kinds of refusal apart. The empty command line is valid but has no
  // display to open a window on, which gives 1. The others are command lines the program turns
  // down, which gives 2. Three of them use options that exist but do not go together with the rest
  // of the line.
  const Case cases[] = {
      {{}, 1, "gridblade: no display to open a window on"},
      {{"--offscreen", "OUT", "--bogus"}, 2, "gridblade: unknown option --bogus\n"},
      {{"--offscreen"}, 2, "gridblade: --offscreen needs a value\n"},
      {{"--offscreen", "OUT", "--screenshot", "x.png"}, 2, "--screenshot is for the window"},
      {{"--every", "1"}, 2, "--every takes pictures offscreen only"},
      {{"--offscreen", "OUT", "--script", "s.txt", "--at", "2"}, 2, "--script takes its pictures with its own steps"},
      {{"--offscreen", "OUT", "--seed", "-3"}, 2, "--seed takes a whole number from 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    ProgramRun run = Run(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
}

// SDL's own offscreen video driver stands in for a display: the window code runs unseen. The
// graphics drivers it loads keep allocations past exit, which the sanitizer build would
// count against the program; leaks are looked for everywhere else.
TEST_F(ScriptedRun, TheWindowPlaysTheScriptAndReportsAFailedScreenshot) {
  const std::map<std::string, std::optional<std::string>> display{{"SDL_VIDEODRIVER", "offscreen"},
                                                                  {"ASAN_OPTIONS", "detect_leaks=0"}};
  // Without --offscreen there is no OUT folder, so the shot goes to the working folder, and the
  // check below looks for it in the scratch folder.
  fs::path script = WriteScript("window.txt", "until-visible Canvas/TopPanel 5\nshot window-first\n");
  ProgramRun played = Run({"--script", script.string()}, display);
  EXPECT_EQ(played.status, 0) << played.err;
  EXPECT_TRUE(IsPng(scratch.path() / "window-first.png")) << "window pictures go to the working folder";

  // /proc is the kernel's own file system and takes no new folders or files, even from root, so
  // saving there fails on any Linux machine without preparing a read-only place. The run must then
  // end with 1, although drawing itself went well.
  ProgramRun shot = Run({"--screenshot", "/proc/gridblade/shot.png", "--at", "0.2"}, display);
  EXPECT_EQ(shot.status, 1);
  EXPECT_NE(shot.err.find("could not save the window's frame to /proc/gridblade/shot.png"), std::string::npos)
      << shot.err;
}

}  // namespace
}  // namespace app_test
