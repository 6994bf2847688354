// Doors and chests in a loaded level: their key bubbles over them while shown and closed, and
// what trying them with and without keys does.
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "tests/level/manager/level_scene_fixture.hpp"
#include "level/objects/door.hpp"
#include "level/objects/treasure.hpp"
#include "ui/level/key_tips_panel.hpp"
#include "ui/level/keys_panel.hpp"

namespace {

using namespace level_scene_test;

// The door checks below spell this id out again as the prefix "10002:" of a saved door key, so the
// two have to change together.
constexpr int kLevel = 10002;
constexpr GridPos kDoor{3, 2};
constexpr GridPos kKeyChest{1, 2};
constexpr GridPos kFreeChest{2, 1};

// Around (2, 2) a door needing key "02", a chest needing a treasure key and a chest needing
// none; the enemy carrying "02" stands on the field, and the hero waits at a fork at (4, 3),
// next to none of them, so that only the tests try them.
nlohmann::json Source() {
  nlohmann::json objects = RoadField({0, 0}, {5, 4}, {}, {kDoor});
  objects.push_back({{"kind", "Door"}, {"template", "1_1_Door"}, {"cell", {kDoor.x, kDoor.y}}, {"tail", {{"needKeyId", "02"}}}});
  objects.push_back({{"kind", "Treasure"}, {"template", "1_1_Treasure"}, {"cell", {kKeyChest.x, kKeyChest.y}},
                     {"tail", {{"dropId", "1"}, {"isNeedKey", 1}}}});
  objects.push_back({{"kind", "Treasure"}, {"template", "1_1_Treasure"}, {"cell", {kFreeChest.x, kFreeChest.y}},
                     {"tail", {{"dropId", "2"}, {"isNeedKey", 0}}}});
  // The carried key is the number 2 here, while the door asks for the string "02". No test fights
  // this enemy: those that need the key put it into the progress themselves.
  objects.push_back({{"kind", "EnemySpawn"}, {"template", "1_1_Enemy"}, {"cell", {0, 4}},
                     {"tail", {{"minLevel", 1}, {"maxLevel", 1}, {"dropDoorKeyId", 2}}}});
  return LevelSource({4, 3}, objects);
}

// Each test loads the level from Source(), sets the keys or saved doors it needs in the progress
// record, calls the door or chest directly, and then advances time to watch sounds, bubbles and
// item types follow. What the level reads while loading must be in the record before StartScene;
// keys can be given afterwards, since they are looked at when a door or chest is tried.
class DoorChestTest : public LevelSceneTest {
 protected:
  // The source has to be in place before the scene starts on that id. A test that needs saved
  // progress at load time makes these three calls itself, with the progress set in between.
  void Start() {
    UseSource(kLevel, Source());
    StartScene(kLevel);
    RunUntilShown();
  }
  // This must also find a door whose itemtype has already become Road, which the test of a door
  // opened earlier relies on.
  Door* TheDoor() { return ObjectAt<Door>(kDoor); }
  LevelData& Progress() { return *RecordUtil::levelData(); }
};

TEST_F(DoorChestTest, ClosedDoorsAndKeyChestsFloatTheirKeyOverThemUnderTheKeyBar) {
  Start();
  KeyTipsPanel* door = TheDoor()->keysTipPanel();
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->keyId(), "02");
  // Status 0 is a bubble whose door has not been tried; trying it gives 1 with the key and 2
  // without.
  EXPECT_EQ(door->status(), 0);
  EXPECT_EQ(door->Tager.get(), TheDoor()->gameObject());
  EXPECT_EQ(door->transform()->parent(), manager_->keysPanel->transform());
  KeyTipsPanel* chest = ObjectAt<Treasure>(kKeyChest)->keysTipPanel();
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->keyId(), "01");
  EXPECT_EQ(ObjectAt<Treasure>(kFreeChest)->keysTipPanel(), nullptr) << "a chest without a key floats no bubble";
}

// The name becomes the suffix of the generated test, so it must be unique and contain no spaces.
// Every expectation that differs between the two runs is derived from hasKey.
struct DoorCase {
  std::string name;
  bool hasKey;
};

class DoorTry : public DoorChestTest, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(DoorTry, OpensOnlyWithItsKey) {
  Start();
  if (GetParam().hasKey) Progress().GetDoorKey("02");
  Door* door = TheDoor();
  // Called once and its result kept, because this is more than a query: it plays a key sound,
  // changes the bubble's status and, with the key, records the door as open. A second call could
  // upset the counts below.
  const bool opened = door->CheckCanOpen();
  d_.Frames(1);
  EXPECT_EQ(opened, GetParam().hasKey);
  EXPECT_EQ(Played("Audio/Map/Key_Y"), GetParam().hasKey ? 1 : 0);
  EXPECT_EQ(Played("Audio/Map/Key_N"), GetParam().hasKey ? 0 : 1);
  ASSERT_NE(door->keysTipPanel(), nullptr);
  EXPECT_EQ(door->keysTipPanel()->status(), GetParam().hasKey ? 1 : 2);
  // Recorded at once, in memory and in the store, before the door moves.
  EXPECT_EQ(Progress().CheckDoorIsOpen("10002:" + std::to_string(door->myData->objID)), GetParam().hasKey);
  // Only the level prefix is searched for, which is enough with one door in the level. Without the
  // key the stored list has no such entry, so find gives npos and the comparison is false, equal
  // to hasKey.
  EXPECT_EQ(d_.world().prefs().GetString(LevelData::kDoorOpenListKey, "").find("10002:") != std::string::npos,
            GetParam().hasKey);
  EXPECT_EQ(door->itemtype, static_cast<int>(MapItemType::Door)) << "still a door until it swings";

  // The swing comes later than the answer: by now the door has become road, lost its bubble and
  // played its first sound. The second sound is checked 0.4 s further on, about one second after
  // the try.
  d_.Advance(0.6f);
  EXPECT_EQ(door->itemtype, static_cast<int>(GetParam().hasKey ? MapItemType::Road : MapItemType::Door));
  EXPECT_EQ(door->keysTipPanel() != nullptr, !GetParam().hasKey);
  EXPECT_EQ(Played("Audio/Map/OpenDoor"), GetParam().hasKey ? 1 : 0);
  d_.Advance(0.4f);
  EXPECT_EQ(Played("Audio/Map/OpenDoor02"), GetParam().hasKey ? 1 : 0);
  EXPECT_FALSE(Progress().CheckHasDoorKey("02")) << "the key is used up";
}

INSTANTIATE_TEST_SUITE_P(Keys, DoorTry, ::testing::Values(DoorCase{"WithTheKey", true}, DoorCase{"WithoutIt", false}),
                         [](const auto& param) { return param.param.name; });

TEST_F(DoorChestTest, ADoorOpenedBeforeShowsAsARoadWithoutABubble) {
  UseSource(kLevel, Source());
  // The door's objID is its source id: the fifth object after the three fixed ones.
  LevelFile probe = CompileLevel(Source());
  int doorId = 0;
  // The id is read from a separate compile of the same source, because the saved list must name
  // the door before the scene that contains it exists.
  for (const LevelObjectRecord& r : probe.objects)
    if (r.itemtype == static_cast<int>(MapItemType::Door)) doorId = r.object->myData->objID;
  // An entry is the level id, a colon and the door's objID, the same form that the opening test
  // looks up.
  Progress().doorOpenList = {"10002:" + std::to_string(doorId)};
  StartScene(kLevel);
  RunUntilShown();
  Door* door = TheDoor();
  EXPECT_EQ(door->keysTipPanel(), nullptr);
  EXPECT_EQ(door->itemtype, static_cast<int>(MapItemType::Road));
  EXPECT_EQ(door->transform()->Find("door")->gameObject()->GetComponent<engine::Animator>()->currentStateName(), "door_idle");
}

// The two sound counts are separate fields because one is not the opposite of the other: the free
// chest opens and plays neither, giving 0 and 0.
struct ChestCase {
  std::string name;
  GridPos chest;
  int keys;
  bool canOpen;
  int keyYes;
  int keyNo;
};

class ChestTry : public DoorChestTest, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(ChestTry, NeedsATreasureKeyOnlyWhenItSaysSo) {
  const ChestCase& c = GetParam();
  Start();
  Progress().treasureKeyNum = c.keys;
  Treasure* chest = ObjectAt<Treasure>(c.chest);
  EXPECT_EQ(chest->CheckCanOpen(), c.canOpen);
  d_.Frames(1);
  EXPECT_EQ(Played("Audio/Map/Key_Y"), c.keyYes);
  EXPECT_EQ(Played("Audio/Map/Key_N"), c.keyNo);
  EXPECT_EQ(Progress().treasureKeyNum, c.keys) << "the hero spends the key, not the chest";
}

INSTANTIATE_TEST_SUITE_P(Keys, ChestTry,
                         ::testing::Values(ChestCase{"KeyChestWithAKey", kKeyChest, 1, true, 1, 0},
                                           ChestCase{"KeyChestWithout", kKeyChest, 0, false, 0, 1},
                                           ChestCase{"FreeChestWithout", kFreeChest, 0, true, 0, 0}),
                         [](const auto& param) { return param.param.name; });

TEST_F(DoorChestTest, HidingAChestDropsItsBubbleAndShowingItAgainMakesANewOne) {
  Start();
  Treasure* chest = ObjectAt<Treasure>(kKeyChest);
  // A handle tests false once its bubble is destroyed, where a raw pointer would be left dangling
  // and could not show that the bubble is gone.
  engine::Handle<KeyTipsPanel> first(chest->keysTipPanel());
  ASSERT_TRUE(first);
  chest->OnHide();
  d_.Frames(1);
  EXPECT_FALSE(first);
  chest->OnShow();
  ASSERT_NE(chest->keysTipPanel(), nullptr);
  EXPECT_NE(chest->keysTipPanel(), first.get());
}

TEST_F(DoorChestTest, AnOpenedChestEndsTheOpeningAndShowsAsOpen) {
  Start();
  Treasure* chest = ObjectAt<Treasure>(kKeyChest);
  chest->CreateDropPanel();
  // Opening directly skips CheckCanOpen, so no treasure key is needed here. The chest is still
  // closed a frame later and counts as open only after the next quarter second.
  chest->Open();
  d_.Frames(1);
  EXPECT_EQ(Played("Audio/Map/openTreasure"), 1);
  EXPECT_FALSE(chest->isOpen);
  d_.Advance(0.25f);
  EXPECT_TRUE(chest->isOpen);
  EXPECT_EQ(Played("Audio/Map/TreasureLight"), 1);
  EXPECT_EQ(chest->keysTipPanel(), nullptr);
  EXPECT_FALSE(chest->transform()->Find("MiniTreasure")->gameObject()->activeSelf());
  chest->OnHide();
  d_.Advance(0.5f);
  chest->OnShow();
  EXPECT_EQ(chest->keysTipPanel(), nullptr) << "an open chest floats no bubble";
  EXPECT_EQ(chest->gameObject()->GetComponentInChildren<engine::Animator>(true)->currentStateName(), "idle");
}

TEST_F(DoorChestTest, TheKeyBarShowsTheKeysHeld) {
  Start();
  Progress().treasureKeyNum = 2;
  // The bar shows one icon for each kind of key, not one per key: two treasure keys light key_01
  // once, "02" lights key_02, and "07" adds nothing.
  Progress().doorKeyList = {"02", "07"};  // no icon for "07"
  // The fields were written directly, so the test asks for the redraw itself before it reads the
  // icons.
  manager_->keysPanel->RefreshShow();
  engine::Transform* bg = manager_->keysPanel->transform()->Find("keybg");
  EXPECT_TRUE(bg->gameObject()->activeSelf());
  std::vector<std::string> shown;
  for (engine::Transform* icon : bg->children())
    if (icon->gameObject()->activeSelf()) shown.push_back(icon->gameObject()->name());
  EXPECT_EQ(shown, (std::vector<std::string>{"key_01", "key_02"}));
  Progress().treasureKeyNum = 0;
  Progress().doorKeyList.clear();
  manager_->keysPanel->RefreshShow();
  EXPECT_FALSE(bg->gameObject()->activeSelf());
}

}  // namespace
