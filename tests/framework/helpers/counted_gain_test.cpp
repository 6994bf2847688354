// The counted gains: exact totals under uneven frames, the save when the count ends, the
// treasure keys one per unit within the cap, and the gains that outlive their screen.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/records/level_data.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/template_library.hpp"
#include "framework/helpers/counted_gains.hpp"
#include "tests/framework/helpers/gain_test_support.hpp"

namespace {

using Calls = std::vector<std::string>;

// One kind of base gain. The balance is returned by reference, so the test can both set and read
// it; barCall is the one call the top bar may receive for this kind.
struct BaseCase {
  const char* name;
  ItemType type;
  int& (*balance)();
  const char* key;
  const char* barCall;
};

const BaseCase kBaseCases[] = {
    {"gold", ItemType::Coin, &RecordUtil::coin, RecordUtil::kGoldKey, "gold"},
    {"diamonds", ItemType::Diamond, &RecordUtil::diamond, RecordUtil::kDiamondKey, "diamond"},
    {"energy", ItemType::Energy, &RecordUtil::energy, RecordUtil::kEnergyKey, "energy"},
};

TEST_F(GainTest, ABaseGainEndsExactlyOnItsTotalAndIsSavedWhenTheCountEnds) {
  for (const BaseCase& c : kBaseCases) {
    SCOPED_TRACE(c.name);
    c.balance() = 100;
    // Memory and saved value both start at 100, so a save made too early would show as a different
    // number.
    prefs().SetInt(c.key, 100);
    bar_->calls.clear();

    GameHelper::AddBaseNumSmooth(c.type, 37);
    RunUneven(0.98);
    EXPECT_EQ(c.balance(), 100) << "nothing during the first second";
    // A count waits one second and then runs for about another: 1.48 s lies in the middle of it,
    // and 2.48 s after its end.
    RunUneven(0.5);
    EXPECT_GT(c.balance(), 100);
    EXPECT_LT(c.balance(), 137);
    if (c.type != ItemType::Energy) {
      EXPECT_EQ(SavedInt(c.key), 100) << "in memory only while counting";
    }
    RunUneven(1.0);
    EXPECT_EQ(c.balance(), 137);
    EXPECT_EQ(SavedInt(c.key), 137);
    EXPECT_FALSE(bar_->calls.empty());
    for (const std::string& call : bar_->calls) EXPECT_EQ(call, c.barCall);

    // Reads the balances back from the saved values, so a gain that was never written would fall
    // back to 100.
    RecordUtil::LoadData();
    EXPECT_EQ(c.balance(), 137) << "a reload of the records keeps the whole gain";
  }
}

// These two kinds are counted only as drops, through AddDropNumSmooth; the base call ignores them
// and leaves the top bar alone.
TEST_F(GainTest, ABaseGainOfAnotherKindAddsNothing) {
  RecordUtil::coin() = 5;
  GameHelper::AddBaseNumSmooth(ItemType::Exp, 10);
  GameHelper::AddBaseNumSmooth(ItemType::TreasureKey, 10);
  RunUneven(3);
  EXPECT_EQ(RecordUtil::coin(), 5);
  EXPECT_EQ(player().curExp, 0);
  EXPECT_EQ(levelData().treasureKeyNum, 0);
  EXPECT_TRUE(bar_->calls.empty());
}

// One kind of drop. Units are the pieces picked up, while expectedGain is what the balance rises
// by.
struct DropCase {
  const char* name;
  ItemType type;
  int units;
  int expectedGain;  // with gold 5, diamonds 3 and experience 2 a unit
  int (*read)();
  const char* barCall;
  const char* savedKey;
};

TEST_F(GainTest, ADropGainAddsItsUnitsTimesTheirValueAndSavesAtTheEnd) {
  GameSetting setting;
  // Three gold make 3 * 5 = 15, seven diamonds 7 * 3 = 21 and four experience 4 * 2 = 8.
  setting.dropGoldValue = 5;
  setting.dropDiamondValue = 3;
  setting.dropExpValue = 2;
  GameSetting::SetInstance(setting);
  const DropCase cases[] = {
      {"gold", ItemType::Coin, 3, 15, [] { return RecordUtil::coin(); }, "gold", RecordUtil::kGoldKey},
      {"diamonds", ItemType::Diamond, 7, 21, [] { return RecordUtil::diamond(); }, "diamond",
       RecordUtil::kDiamondKey},
      {"experience", ItemType::Exp, 4, 8, [] { return RecordUtil::playerData()->curExp; }, "exp",
       PlayerData::kCurExpKey},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = c.read();
    bar_->calls.clear();
    int units = 0;
    std::vector<int> increments;
    // The callback counts units, not value: for the gold case its increments add up to 3 while the
    // balance rises by 15.
    GameHelper::AddDropNumSmooth(c.type, c.units, [&](int increment) {
      increments.push_back(increment);
      units += increment;
    });
    RunUneven(1.5);
    // The cases use different keys, so a save by an earlier one cannot hide an early write here.
    EXPECT_FALSE(prefs().HasKey(c.savedKey)) << "not written before the count ends";
    RunUneven(1.0);
    EXPECT_EQ(c.read(), before + c.expectedGain);
    EXPECT_EQ(units, c.units) << "the callback's increments sum to the units";
    // A frame that brings no whole unit must not call back with zero.
    for (int increment : increments) EXPECT_GT(increment, 0);
    EXPECT_EQ(SavedInt(c.savedKey), before + c.expectedGain);
    for (const std::string& call : bar_->calls) EXPECT_EQ(call, c.barCall);
  }
}

TEST_F(GainTest, AnExperienceGainThatRaisesTheLevelTellsTheTopBarAndTheLevel) {
  NotingLevel* level = AddLevel();
  // Leaving level 1 takes 20: 15 + 10 = 25 raises the level once and carries 5 over.
  player().curExp = 15;
  GameHelper::AddDropNumSmooth(ItemType::Exp, 10);
  RunUneven(2.5);
  EXPECT_EQ(player().level, 2);
  EXPECT_EQ(player().curExp, 5);
  EXPECT_EQ(level->calls, Calls{"levelUp"});
  EXPECT_EQ(std::count(bar_->calls.begin(), bar_->calls.end(), "level"), 1);
  EXPECT_EQ(SavedInt(PlayerData::kLevelKey), 2);
  EXPECT_EQ(SavedInt(PlayerData::kCurExpKey), 5);
}

// The factor is applied to the whole drop and rounded once. Seven units at 1.2 make 8.4 and so 8,
// where rounding each unit would give 7; five at 0.5 make 2.5, which rounds to the even 2.
TEST_F(GainTest, TheBonusFactorAppliesToAnExperienceDropAsAWholeWhateverTheFrames) {
  struct Case {
    const char* name;
    float ratio;
    int units;
    int value;
    int gained;
  };
  const Case cases[] = {
      {"x1.5 on ten", 1.5f, 10, 1, 15}, {"x1.5 on three of two each", 1.5f, 3, 2, 9},
      {"x1.2 on seven", 1.2f, 7, 1, 8}, {"x0.5 on five, the half to even", 0.5f, 5, 1, 2},
      {"x1.5 on one", 1.5f, 1, 1, 2},   {"no factor", 1.0f, 6, 3, 18},
  };
  struct Frames {
    const char* name;
    std::function<void()> run;
  };
  // The total must not depend on how the same 2.5 seconds are cut into frames, so the cases run
  // under three patterns.
  const Frames frames[] = {
      {"60 fps", [this] { RunSteady(1.0 / 60.0, 2.5); }},
      {"one long frame", [this] { RunSteady(2.5, 2.5); }},
      {"uneven frames", [this] { RunUneven(2.5); }},
  };
  for (const Case& c : cases) {
    for (const Frames& f : frames) {
      SCOPED_TRACE(std::string(c.name) + ", " + f.name);
      Tune(&GameSetting::dropExpValue, c.value);
      RecordUtil::extraExpRatio() = c.ratio;
      // Starting from 0 keeps even the largest gain, 18, below the 20 that would raise the level
      // and lower curExp.
      player().curExp = 0;
      GameHelper::AddDropNumSmooth(ItemType::Exp, c.units);
      f.run();
      EXPECT_EQ(player().curExp, c.gained);
      EXPECT_EQ(player().level, 1);
      EXPECT_EQ(GameHelper::DropExp(c.units), c.gained) << "the forecast's amount is the one counted";
    }
  }
}

TEST_F(GainTest, ALevelUpThatOnlyTheFactorBringsHappensInTheCount) {
  NotingLevel* level = AddLevel();
  RecordUtil::extraExpRatio() = 1.5f;
  player().curExp = 10;  // 20 to leave level 1: 8 more is not enough, 12 is
  Tune(&GameSetting::dropExpValue, 2);
  // Four units of 2 at 1.5 make 12, so 10 + 12 = 22: one level up with 2 left over.
  GameHelper::AddDropNumSmooth(ItemType::Exp, 4);
  RunSteady(1.0 / 60.0, 2.5);
  EXPECT_EQ(player().level, 2);
  EXPECT_EQ(player().curExp, 2);
  EXPECT_EQ(level->calls, Calls{"levelUp"});
}

TEST_F(GainTest, TreasureKeysComeOnePerUnitWhateverTheFrameWithinTheCap) {
  struct Case {
    const char* name;
    int cap;
    int units;
    int kept;
  };
  const Case cases[] = {
      {"below the cap", 10, 5, 5},
      {"up to the cap", 3, 5, 3},
      {"one key", 3, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tune(&GameSetting::treasureKeyMaxNum, c.cap);
    levelData().treasureKeyNum = 0;
    NotingLevel* level = AddLevel();
    int units = 0;
    GameHelper::AddDropNumSmooth(ItemType::TreasureKey, c.units, [&](int increment) { units += increment; });
    // Stops just inside the waiting second, so the long frame after it covers the whole count.
    world_.Frame(0.99);
    world_.Frame(1.5);  // one long frame brings every unit at once
    // With a cap of 3, five units leave 3 keys in memory and in the save, though the callback
    // still reports all 5.
    EXPECT_EQ(levelData().treasureKeyNum, c.kept);
    EXPECT_EQ(SavedInt(LevelData::kTreasureKeyNumKey), c.kept);
    EXPECT_EQ(units, c.units);
    EXPECT_FALSE(level->calls.empty());
    for (const std::string& call : level->calls) EXPECT_EQ(call, "keys");
  }
}

TEST_F(GainTest, PotionsHealTheHeroOnlyWhileThereIsOne) {
  Tune(&GameSetting::HP_S_Recovery, 20);
  int units = 0;
  // No level has been added yet, so there is no hero to heal, but the units are still counted and
  // reported.
  GameHelper::AddDropNumSmooth(ItemType::Hp_S, 2, [&](int increment) { units += increment; });
  RunUneven(2.5);
  EXPECT_EQ(units, 2) << "the callback runs without a hero";

  NotingLevel* level = AddLevel();
  GameHelper::AddDropNumSmooth(ItemType::Hp_S, 3);
  RunUneven(2.5);
  // Three units at 20 each.
  EXPECT_EQ(level->healed, 60);

  GameSetting setting;
  setting.HP_L_Recovery = 50;
  GameSetting::SetInstance(setting);
  // The healed amount adds up over gains, so it is cleared before the large potions: 2 * 50 = 100.
  level->healed = 0;
  GameHelper::AddDropNumSmooth(ItemType::Hp_L, 2);
  RunUneven(2.5);
  EXPECT_EQ(level->healed, 100);
}

TEST_F(GainTest, GainsRunSideBySideEachOnItsOwnCount) {
  GameHelper::AddBaseNumSmooth(ItemType::Coin, 50);
  // The first count is midway when the second begins. Each must add its own increments to the
  // balance; writing a fixed end total would lose the other's share of 50 + 30.
  RunUneven(1.4);
  GameHelper::AddBaseNumSmooth(ItemType::Coin, 30);
  RunUneven(3);
  EXPECT_EQ(RecordUtil::coin(), 80);
  EXPECT_EQ(SavedInt(RecordUtil::kGoldKey), 80);
}

TEST_F(GainTest, TheCountFollowsGameTime) {
  GameHelper::AddBaseNumSmooth(ItemType::Coin, 10);
  world_.SetTimeScale(0);
  // Thirty seconds of frames at time scale 0 must not move the count, not even through its waiting
  // second.
  for (int i = 0; i < 300; ++i) world_.Frame(0.1);
  EXPECT_EQ(RecordUtil::coin(), 0);
  world_.SetTimeScale(1);
  RunUneven(2.1);
  EXPECT_EQ(RecordUtil::coin(), 10);
}

// Zero is ignored quietly, while the negative amount leaves one error; in both cases the gold key
// stays unwritten.
TEST_F(GainTest, ZeroOrLessCountsNothing) {
  GameHelper::AddBaseNumSmooth(ItemType::Coin, 0);
  GameHelper::AddDropNumSmooth(ItemType::Coin, -4);
  RunUneven(3);
  EXPECT_EQ(RecordUtil::coin(), 0);
  EXPECT_FALSE(prefs().HasKey(RecordUtil::kGoldKey));
  EXPECT_EQ(Errors().size(), 1u) << "a negative amount is reported";
}

// A screen that asks for a gain and then goes away mid-count.
class RewardScreen : public engine::Component {};

TEST_F(GainTest, AGainOutlivesTheScreenThatAskedForIt) {
  RewardScreen* screen = world_.CreateGameObject("SettlementPanel")->AddComponent<RewardScreen>();
  (void)screen;
  GameHelper::AddBaseNumSmooth(ItemType::Coin, 40);
  GameHelper::AddDropNumSmooth(ItemType::Diamond, 6);
  RunUneven(1.5);
  // Destroyed 1.5 s in, while both counts are running. The remaining second must still complete
  // and save them, which the reload below confirms.
  world_.Destroy(screen->gameObject());
  RunUneven(1.0);
  EXPECT_EQ(RecordUtil::coin(), 40);
  EXPECT_EQ(RecordUtil::diamond(), 6);
  RecordUtil::LoadData();
  EXPECT_EQ(RecordUtil::coin(), 40);
  EXPECT_EQ(RecordUtil::diamond(), 6);
}

// The home scene reads the records again when it comes up.
class ReloadRecords : public engine::Component {
 protected:
  // Runs while the new scene is being built, so goldSeen holds what was saved by that moment.
  void Awake() override {
    RecordUtil::LoadData();
    goldSeen = RecordUtil::coin();
  }

 public:
  // Static because the scene loader creates the component and the test holds no pointer to it; -1
  // means that Awake has not run.
  static inline int goldSeen = -1;
};

TEST_F(GainTest, AGainStillCountingWhenTheSceneChangesIsFinishedAndSavedFirst) {
  // The scene's JSON names its component by this string, so the type must be registered before the
  // scene loads.
  world_.Get<engine::ComponentRegistry>().Register<ReloadRecords>("ReloadRecords");
  world_.Get<engine::TemplateLibrary>().SetLoader([](std::string_view path) -> std::optional<nlohmann::json> {
    if (path != "Scenes/HomeScene") return std::nullopt;
    return nlohmann::json::parse(R"({"name": "HomeScene", "roots": [
      {"name": "Home", "components": [{"type": "ReloadRecords"}]}]})");
  });
  RecordUtil::coin() = 10;
  // Saves the starting 10, so the reload in the new scene has a known base: 10 + 40 = 50.
  RecordUtil::SaveGold();
  GameHelper::AddBaseNumSmooth(ItemType::Coin, 40);
  GameHelper::AddDropNumSmooth(ItemType::Exp, 4);
  RunUneven(1.5);
  // Makes sure that the gain really is midway; with a finished or unstarted count the scene change
  // would prove nothing.
  ASSERT_GT(RecordUtil::coin(), 10);
  ASSERT_LT(RecordUtil::coin(), 50);

  ReloadRecords::goldSeen = -1;
  ASSERT_TRUE(world_.Get<engine::SceneManager>().LoadScene("HomeScene"));
  // Far too short for the count to end by itself at about 1.5 s, so a full 50 can only come from
  // the scene change finishing it.
  world_.Frame(0.016);
  EXPECT_EQ(ReloadRecords::goldSeen, 50) << "the new scene's reload sees the whole gain";
  EXPECT_EQ(RecordUtil::coin(), 50);
  EXPECT_EQ(player().curExp, 4);
  // Runs past the time at which the original count would have ended, to catch one that is still
  // going.
  RunUneven(2);
  EXPECT_EQ(RecordUtil::coin(), 50) << "nothing is counted twice";
  EXPECT_EQ(player().curExp, 4);
}

TEST_F(GainTest, TheHolderOfAScenesGainsKeepsOnlyRunningOnes) {
  GameHelper::AddBaseNumSmooth(ItemType::Coin, 5);
  GameHelper::AddBaseNumSmooth(ItemType::Diamond, 5);
  CountedGains* holder = GameHelper::state().countedGains.get();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->runningCount(), 2);
  EXPECT_EQ(holder->gameObject()->name(), CountedGains::kObjectName);
  RunUneven(2.5);
  // The holder itself stays when its last gain ends, and only its list empties; the pointer taken
  // above is still used here.
  EXPECT_EQ(holder->runningCount(), 0);
}

}  // namespace
