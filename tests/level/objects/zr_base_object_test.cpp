// The map-object base on a scene object: facing, and the record applied to and taken from
// the transform.
#include "level/objects/zr_base_object.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/instantiate.hpp"
#include "level/objects/road.hpp"
#include "level/register_level_components.hpp"

namespace {

// The tests work in a bare World with no level loaded. Facing and record tests compare the
// transform right after a call, while pop tests run a counted number of frames to stop just before
// or after a known point of the animation. The world owns what Make creates, so the returned
// pointers need no deleting and must not outlive the test.
class ZRBaseObjectTest : public ::testing::Test {
 protected:
  ZRBaseObject* Make(const char* name = "obj") { return world_.CreateGameObject(name)->AddComponent<ZRBaseObject>(); }

  // Angles are compared as plain numbers, so a yaw has to come back in the expected form: -90
  // would fail against 270 although it is the same turn.
  static void ExpectNear(engine::Vec3 actual, engine::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
  }

  engine::World world_;
};

TEST_F(ZRBaseObjectTest, SetFaceDirTurnsTheObjectToItsYaw) {
  ZRBaseObject* obj = Make();
  // Up comes last so that its yaw of 0 is a real turn back from 270; on a fresh object it would
  // hold without any turn.
  for (const auto& [dir, yaw] : {std::pair{FaceDir::Right, 90.0f}, std::pair{FaceDir::Down, 180.0f},
                                 std::pair{FaceDir::Left, 270.0f}, std::pair{FaceDir::Up, 0.0f}}) {
    obj->SetFaceDir(dir);
    EXPECT_EQ(obj->curFaceDir, dir);
    ExpectNear(obj->transform()->eulerAngles(), {0, yaw, 0});
  }
}

TEST_F(ZRBaseObjectTest, AFacingOutsideTheFourOnlyChangesTheField) {
  ZRBaseObject* obj = Make();
  obj->SetFaceDir(FaceDir::Right);
  // No facing has the value 7. Starting from Right makes the kept yaw of 90 distinguishable from a
  // reset to 0.
  obj->SetFaceDir(static_cast<FaceDir>(7));
  EXPECT_EQ(static_cast<int>(obj->curFaceDir), 7);
  ExpectNear(obj->transform()->eulerAngles(), {0, 90, 0});
}

TEST_F(ZRBaseObjectTest, FaceToObjTakesTheOppositeFacing) {
  ZRBaseObject* hero = Make("hero");
  ZRBaseObject* enemy = Make("enemy");
  // Only the field is set, and both objects stand at the same place, so the hero's turn can come
  // only from the other's curFaceDir, not from positions.
  enemy->curFaceDir = FaceDir::Left;
  hero->FaceToObj(*enemy);
  EXPECT_EQ(hero->curFaceDir, FaceDir::Right);
  ExpectNear(hero->transform()->eulerAngles(), {0, 90, 0});
  // A facing of 9 has no opposite, so the hero keeps the Right it took before.
  enemy->curFaceDir = static_cast<FaceDir>(9);
  hero->FaceToObj(*enemy);
  EXPECT_EQ(hero->curFaceDir, FaceDir::Right);
}

// Calls through the base reach the override (the loader and the grid only see ZRBaseObject).
class TurnCounter : public ZRBaseObject {
 public:
  // Counts the call and then passes it on, so the facing still changes and both can be checked.
  void SetFaceDir(FaceDir dir) override {
    ++turns;
    ZRBaseObject::SetFaceDir(dir);
  }
  int turns = 0;
};

TEST_F(ZRBaseObjectTest, FaceToObjTurnsThroughTheVirtualSetFaceDir) {
  TurnCounter* turner = world_.CreateGameObject("t")->AddComponent<TurnCounter>();
  ZRBaseObject* other = Make();
  other->curFaceDir = FaceDir::Up;
  static_cast<ZRBaseObject*>(turner)->FaceToObj(*other);
  EXPECT_EQ(turner->turns, 1);
  EXPECT_EQ(turner->curFaceDir, FaceDir::Down);
}

TEST_F(ZRBaseObjectTest, InitPlacesTheObjectAndSaveDataReadsItBack) {
  ZRBaseObject* obj = Make("unnamed");
  obj->myData->SetName("door");
  obj->myData->SetPosition({3, 0.5f, -2});
  obj->myData->SetRotation({0, 270, 0});
  obj->myData->SetScale({1, 2, 1});
  obj->init();
  EXPECT_EQ(obj->gameObject()->name(), "door");
  ExpectNear(obj->transform()->position(), {3, 0.5f, -2});
  ExpectNear(obj->transform()->eulerAngles(), {0, 270, 0});
  ExpectNear(obj->transform()->localScale(), {1, 2, 1});

  // The grid cell comes from x and z with the fraction cut off toward zero: -4.6 gives -4, where
  // rounding or flooring would give -5, and 7.2 gives 7.
  obj->transform()->SetPosition({-4.6f, 0, 7.2f});
  obj->SaveData();
  EXPECT_EQ(obj->myData->gridPos, (GridPos{-4, 7}));
  ExpectNear(obj->myData->Rotation(), {0, 270, 0});
}

// 0.3 s a half at the default tuning, at 60 frames a second.
constexpr int kHalfPopFrames = 18;

TEST_F(ZRBaseObjectTest, ShowPopsInFromNothingPastFullSizeAndSettles) {
  ZRBaseObject* obj = Make();
  // Switched off first, so that finding it active shows OnShow did it. The scale is already 0
  // before any frame runs, so the object never flashes at full size.
  obj->gameObject()->SetActive(false);
  obj->OnShow();
  EXPECT_TRUE(obj->gameObject()->activeSelf());
  EXPECT_EQ(obj->transform()->localScale().x, 0.0f);
  // After 18 frames the first half ends at the 1.2 peak. The second half gets one frame more than
  // its 18, so that the pop has surely finished.
  world_.RunFrames(kHalfPopFrames);
  EXPECT_NEAR(obj->transform()->localScale().y, 1.2f, 1e-4f);
  world_.RunFrames(kHalfPopFrames + 1);
  EXPECT_FLOAT_EQ(obj->transform()->localScale().z, 1.0f);
  EXPECT_FALSE(obj->IsPopping());
}

TEST_F(ZRBaseObjectTest, HidePopsOutAndThenSwitchesTheObjectOff) {
  ZRBaseObject* obj = Make();
  obj->OnHide();
  EXPECT_TRUE(obj->gameObject()->activeSelf()) << "it pops out first";
  // The whole pop-out takes 36 frames: at 34 the object is still on, and three more bring it to
  // 37, just past the switch-off.
  world_.RunFrames(2 * kHalfPopFrames - 2);
  EXPECT_TRUE(obj->gameObject()->activeSelf());
  world_.RunFrames(3);
  EXPECT_FALSE(obj->gameObject()->activeSelf());
  EXPECT_EQ(obj->transform()->localScale().x, 0.0f);
}

TEST_F(ZRBaseObjectTest, APopInCancelsARunningPopOutAndTheReverse) {
  ZRBaseObject* obj = Make();
  obj->OnHide();
  world_.RunFrames(10);
  obj->OnShow();
  // The wait of 72 frames is twice a full pop, so a switch-off left over from the cancelled
  // pop-out would have fired by now.
  world_.RunFrames(4 * kHalfPopFrames);
  EXPECT_TRUE(obj->gameObject()->activeSelf()) << "the pop-out's switch-off was cancelled";
  EXPECT_FLOAT_EQ(obj->transform()->localScale().x, 1.0f);

  obj->OnShow();
  world_.RunFrames(10);
  obj->OnHide();
  world_.RunFrames(4 * kHalfPopFrames);
  EXPECT_FALSE(obj->gameObject()->activeSelf());
}

TEST_F(ZRBaseObjectTest, StopAllActionFreezesAPopWhereItStands) {
  ZRBaseObject* obj = Make();
  obj->OnHide();
  // Frame 23 is inside the second half, with 13 frames to go. The 36 frames run after the stop
  // would complete the pop if it were still alive.
  world_.RunFrames(kHalfPopFrames + 5);
  obj->StopAllAction();
  const float frozen = obj->transform()->localScale().x;
  world_.RunFrames(2 * kHalfPopFrames);
  EXPECT_EQ(obj->transform()->localScale().x, frozen);
  EXPECT_TRUE(obj->gameObject()->activeSelf());
}

TEST_F(ZRBaseObjectTest, ADetachedRecordIgnoresTheSceneOperations) {
  // This road is built without a game object, so it has no transform. Its record must survive
  // SaveData unchanged, and turning it still updates the field.
  Road road;
  road.myData->SetPosition({1, 0, 1});
  road.init();
  road.SaveData();
  road.OnShow();
  road.SetFaceDir(FaceDir::Left);
  EXPECT_EQ(road.curFaceDir, FaceDir::Left);
  EXPECT_EQ(road.myData->gridPos, (GridPos{1, 1}));
}

TEST_F(ZRBaseObjectTest, TemplatesCanNameTheMapObjectClasses) {
  // The class names must be registered before Instantiate, which has to resolve "Road" from the
  // template.
  RegisterLevelComponents(world_.Get<engine::ComponentRegistry>());
  // The innermost braces are a key and its value, the next pair makes an object of them, and the
  // outer pair makes an array holding that one component.
  const nlohmann::json road = {{"name", "road"}, {"components", {{{"type", "Road"}}}}};
  engine::GameObject* made = engine::Instantiate(world_, road);
  ASSERT_NE(made, nullptr);
  ZRBaseObject* component = made->GetComponent<ZRBaseObject>();
  ASSERT_NE(component, nullptr);
  EXPECT_NE(dynamic_cast<Road*>(component), nullptr);
}

}  // namespace
