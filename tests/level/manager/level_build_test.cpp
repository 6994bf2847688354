// Building a level from its records: placeholders rolled into their enemy or one of their
// chests, transport roads rolled open or plain, and the levels refused before anything of the
// current one is touched.
#include <string>
#include <vector>

#include "combat/enemy.hpp"
#include "tests/level/manager/level_scene_fixture.hpp"
#include "level/objects/random_obj.hpp"
#include "level/objects/road.hpp"
#include "level/objects/treasure.hpp"

namespace {

using namespace level_scene_test;

// Builds levels from JSON sources held in memory and checks which scene objects LoadLevel makes of
// them. UseSource has to name a level's source before StartScene or LoadLevel reads that id, and
// may pass a function that damages the parsed file. Random values are scripted before the build
// that uses them and are taken in order, so an extra draw early in a build would shift the later
// ones. The refusal tests then check that a faulty level changes neither the objects in play nor
// the saved map.
constexpr int kLevel = 10002;

// The chest and drop lists are matched by position: the first chest takes drop 1, the second drop
// 2. Both chests share one template, so only dropId tells which was chosen.
nlohmann::json Placeholder(GridPos cell) {
  return {{"kind", "Random"},
          {"template", "1_1_Random"},
          {"cell", {cell.x, cell.y}},
          {"tail",
           {{"treasureItemId", "1_1_Treasure,1_1_Treasure"},
            {"dropId", "1,2"},
            {"isNeedKey", 1},
            {"enemyItemId", "1_1_Enemy"},
            {"minLevel", 2},
            {"maxLevel", 3},
            {"fixLevel", 0},
            {"dropDoorKeyId", 0}}}};
}

struct RollCase {
  std::string name;
  // The first value decides between enemy and chest; the second, needed only for a chest, picks
  // which one.
  std::vector<float> draws;  // the first random values of the build
  bool enemy;
  std::string dropId;  // of the chest, when not an enemy
};

class PlaceholderRoll : public LevelSceneTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(PlaceholderRoll, BecomesItsEnemyOrOneChestWithItsDrop) {
  const RollCase& c = GetParam();
  UseSource(kLevel, LevelSource({1, 1}, Join(RoadField({0, 0}, {6, 2}), nlohmann::json::array({Placeholder({4, 1})}))));
  d_.world().random().Script(c.draws);
  StartScene(kLevel);
  auto* enemy = ObjectAt<Enemy>({4, 1});
  auto* chest = ObjectAt<Treasure>({4, 1});
  // Together the two ASSERTs require exactly one of the pair on the cell, which also keeps made
  // from being null below.
  ASSERT_EQ(enemy != nullptr, c.enemy);
  ASSERT_EQ(chest != nullptr, !c.enemy);
  // Enemy* and Treasure* have no common type for the conditional, so one side is cast to the base
  // and the other converts to it.
  ZRBaseObject* made = enemy ? static_cast<ZRBaseObject*>(enemy) : chest;
  // The grid layer has to hold the new object, not the placeholder it came from.
  EXPECT_EQ(manager_->GetZRObjectFromGameLayer(4, 1), made);
  EXPECT_FALSE(made->gameObject()->activeSelf()) << "built hidden";
  if (enemy) {
    EXPECT_EQ(enemy->itemtype, static_cast<int>(MapItemType::EnemySpawn));
    EXPECT_EQ(enemy->itemid, "1_1_Enemy");
    EXPECT_EQ(enemy->minLevel, 2);
    EXPECT_EQ(enemy->maxLevel, 3);
    EXPECT_EQ(enemy->rebornTime, 0);
  } else {
    EXPECT_EQ(chest->itemtype, static_cast<int>(MapItemType::Treasure));
    EXPECT_EQ(chest->dropId, c.dropId);
    EXPECT_EQ(chest->isNeedKey, 1);
  }
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Draws, PlaceholderRoll,
                         ::testing::Values(RollCase{"AboveHalfIsTheEnemy", {0.51f}, true, ""},
                                           RollCase{"HalfIsAChest", {0.5f, 0.0f}, false, "1"},
                                           RollCase{"FirstChest", {0.2f, 0.49f}, false, "1"},
                                           RollCase{"SecondChest", {0.2f, 0.5f}, false, "2"}),
                         [](const auto& param) { return param.param.name; });

struct TransportCase {
  std::string name;
  // Chance in percent, an underscore, then the target level; when empty, the road leads to the
  // main level the hero left.
  std::string param;
  float draw;              // the chance roll, over 0 to 100
  bool cameBackHere;       // the hero came back from a special level on this road
  // -1 when there is none.
  int mainLevelLeft;       // the main level a transport was taken from
  // -1 when the road stays plain.
  int transportLevel;      // what the road carries the hero to
};

class TransportRoll : public LevelSceneTest, public ::testing::WithParamInterface<TransportCase> {};

TEST_P(TransportRoll, OpensByItsChance) {
  const TransportCase& c = GetParam();
  UseSource(kLevel, LevelSource({1, 1}, RoadField({0, 0}, {4, 2}, {{{3, 2}, "transport", c.param}})));
  // This first build only brings up the scene. The manager's transport state and the draw are set
  // afterwards, and the LoadLevel below builds the level again with them, so the first build
  // cannot use up the scripted value.
  StartScene(kLevel);
  manager_->hasTransportEnterPos = c.cameBackHere;
  manager_->curTransportEnterPos = c.cameBackHere ? GridPos{3, 2} : GridPos{0, 0};
  manager_->curTransportMainLevelId = c.mainLevelLeft;
  // The script takes values from 0 to 1, so 29 on the percent scale goes in as 0.29.
  d_.world().random().Script({c.draw / 100.0f});
  ASSERT_TRUE(manager_->LoadLevel(kLevel, false, PlayerEnterPosType::MapDefault, false));
  Road* road = ObjectAt<Road>({3, 2});
  ASSERT_NE(road, nullptr);
  EXPECT_EQ(road->transportLevel, c.transportLevel);
  const bool portal = c.transportLevel > 0;
  // The looks are child objects of the road, and exactly one may be active: the portal or the
  // plain ground.
  EXPECT_EQ(road->transform()->Find("transport")->gameObject()->activeSelf(), portal);
  EXPECT_EQ(road->transform()->Find("ground")->gameObject()->activeSelf(), !portal);
  EXPECT_FALSE(road->transform()->Find("checkPoint")->gameObject()->activeSelf());
}

// The draw must be below the chance: 29 opens a 30 percent road and 30 does not. A draw of 0 would
// open it, so in the third case the road stays plain because the hero came back on it.
INSTANTIATE_TEST_SUITE_P(
    Rolls, TransportRoll,
    ::testing::Values(TransportCase{"BelowTheChanceOpens", "30_9001", 29.0f, false, -1, 9001},
                      TransportCase{"AtTheChanceStaysPlain", "30_9001", 30.0f, false, -1, -1},
                      TransportCase{"TheRoadComeBackToStaysPlain", "30_9001", 0.0f, true, -1, -1},
                      TransportCase{"EmptyLeadsBackToTheMainLevel", "", 0.0f, false, 10001, 10001},
                      TransportCase{"EmptyWithoutAMainLevelIsPlain", "", 0.0f, false, -1, -1}),
    [](const auto& param) { return param.param.name; });

TEST_F(LevelSceneTest, SavePointsShowTheirLook) {
  UseSource(kLevel, LevelSource({1, 1}, RoadField({0, 0}, {3, 2}, {{{2, 2}, "checkPoint", ""}})));
  StartScene(kLevel);
  Road* save = ObjectAt<Road>({2, 2});
  ASSERT_NE(save, nullptr);
  EXPECT_TRUE(save->transform()->Find("checkPoint")->gameObject()->activeSelf());
  // Checked as well, since a save point drawn on top of plain ground would pass the check above.
  EXPECT_FALSE(save->transform()->Find("ground")->gameObject()->activeSelf());
}

struct RefusedCase {
  std::string name;
  // Changes the records after they are read, so the JSON itself stays well formed and the fault is
  // left for LoadLevel to find.
  std::function<void(LevelFile&)> damage;
  std::string logged;
};

class RefusedLevel : public LevelSceneTest, public ::testing::WithParamInterface<RefusedCase> {};

// A broken level is refused before the level in play is reset, and is not saved as the map.
TEST_P(RefusedLevel, KeepsTheLevelInPlay) {
  UseSource(kLevel, LevelSource({1, 1}, RoadField({0, 0}, {4, 2})));
  // Holds both a transport road and a placeholder, so each damage function finds the object it
  // edits.
  UseSource(10003, LevelSource({2, 1}, Join(RoadField({0, 0}, {4, 2}, {{{4, 2}, "transport", "30_9001"}}),
                                            nlohmann::json::array({Placeholder({3, 1})}))),
            GetParam().damage);
  StartScene(kLevel);
  // The refused load has to meet a level fully in play, not one still being shown.
  RunUntilShown();
  Player* hero = Hero();
  const std::size_t objects = manager_->allObject.size();
  // Messages from the first load must not satisfy the check for the refusal.
  log_.Clear();

  EXPECT_FALSE(manager_->LoadLevel(10003, true, PlayerEnterPosType::MapDefault, true));
  // Gives a delayed reset or scene change time to show itself before the state is compared.
  d_.Advance(2.0f);
  EXPECT_TRUE(Logged(GetParam().logged));
  EXPECT_EQ(manager_->currentLevelId, kLevel);
  // The same pointer, so the hero was not removed and built anew.
  EXPECT_EQ(Hero(), hero);
  EXPECT_EQ(manager_->allObject.size(), objects);
  EXPECT_EQ(RecordUtil::mapId(), kLevel);
  // The saved value is checked apart from the one in memory, since either could change without the
  // other.
  EXPECT_EQ(d_.world().prefs().GetInt(RecordUtil::kMapIdKey, 0), kLevel);
}

// Returns null when the file has no placeholder. The damage functions use the result unchecked, so
// their level must contain one.
RandomObj* PlaceholderOf(LevelFile& file) {
  for (LevelObjectRecord& record : file.objects)
    if (auto* placeholder = dynamic_cast<RandomObj*>(record.object.get())) return placeholder;
  return nullptr;
}

// Matches on the trigger name, so a road whose trigger has been renamed is no longer found.
Road* TransportOf(LevelFile& file) {
  for (LevelObjectRecord& record : file.objects)
    if (auto* road = dynamic_cast<Road*>(record.object.get()); road && road->triggerName == "transport") return road;
  return nullptr;
}

// No random values are scripted, so each fault has to be refused whichever way a roll would fall.
// The short drop list leaves the second chest without a drop of its own.
INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedLevel,
    ::testing::Values(
        RefusedCase{"TransportParameter", [](LevelFile& f) { TransportOf(f)->triggerParam = "30-9001"; },
                    "transport parameter \"30-9001\" is not two numbers"},
        RefusedCase{"PassLevelParameter",
                    [](LevelFile& f) {
                      // Kept in a pointer, because after the rename on the next line TransportOf
                      // would return null.
                      Road* road = TransportOf(f);
                      road->triggerName = "passLevel";
                      road->triggerParam = "next";
                    },
                    "passLevel parameter \"next\" is not a level id"},
        RefusedCase{"ChangeBgParameter",
                    [](LevelFile& f) {
                      Road* road = TransportOf(f);
                      road->triggerName = "changeBg";
                      road->triggerParam = "3";
                    },
                    "changeBg parameter \"3\" is not two numbers"},
        RefusedCase{"ShortDropList", [](LevelFile& f) { PlaceholderOf(f)->dropId = "1"; }, "lists 2 chests but 1 drops"},
        RefusedCase{"MissingTemplate", [](LevelFile& f) { PlaceholderOf(f)->enemyItemId = "1_1_Ghost"; },
                    "its template 1_1_Ghost is missing"}),
    [](const auto& param) { return param.param.name; });

TEST_F(LevelSceneTest, ABrokenFirstLevelGoesHome) {
  UseSource(kLevel, LevelSource({1, 1}, RoadField({0, 0}, {4, 2}, {{{4, 2}, "transport", "30_9001"}})),
            [](LevelFile& f) { TransportOf(f)->triggerParam = "x"; });
  // Another id than the level being started, so the last check can tell whether the refused level
  // was saved over it.
  RecordUtil::SaveMapId(10001);
  StartScene(kLevel);
  // The refusal leaves no earlier level to stay in, and the change to the home scene needs a few
  // frames to take effect.
  d_.Frames(3);
  EXPECT_EQ(d_.world().activeSceneName(), "HomeScene");
  EXPECT_EQ(d_.world().prefs().GetInt(RecordUtil::kMapIdKey, 0), 10001) << "the saved map stays";
}

}  // namespace
