// The animations the map objects' code plays by state name: the door swinging open and
// staying open, the chest opening and standing open, the hero's jump into a level, the road's
// event mark going away. Each must end in the pose the game goes on from.
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "tests/level/map_object_test_world.hpp"

namespace {

using map_object_test::TemplateWorld;

void ExpectNear(engine::Vec3 actual, engine::Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class MapObjectAnimators : public ::testing::Test {
 protected:
  engine::GameObject* Find(engine::GameObject* root, const char* path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
  }

  TemplateWorld w_;
};

TEST_F(MapObjectAnimators, TheDoorSwingsOpenAndStaysOpen) {
  engine::GameObject* door = w_.Build("1_1_Door");
  engine::GameObject* leaf = Find(door, "door");
  ASSERT_NE(leaf, nullptr);
  auto* animator = door->GetComponentInChildren<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  w_.driver.Frames(1);
  EXPECT_TRUE(animator->IsInState("door_closed"));
  ExpectNear(leaf->transform()->localScale(), {1, 1, 1});

  animator->Play("door_open");
  w_.driver.Advance(1.0f);
  EXPECT_TRUE(animator->IsInState("door_idle")) << animator->currentStateName();
  const engine::Vec3 open = leaf->transform()->localScale();
  EXPECT_LT(open.x, 0.5f) << "the leaf stands aside";
  w_.driver.Advance(2.0f);
  ExpectNear(leaf->transform()->localScale(), open);

  // Hiding the leaf for a fight resets its animator; showing an open door plays door_idle,
  // which stands open from its first frame.
  leaf->SetActive(false);
  leaf->SetActive(true);
  w_.driver.Frames(1);
  ExpectNear(leaf->transform()->localScale(), {1, 1, 1});
  animator->Play("door_idle");
  w_.driver.Frames(1);
  ExpectNear(leaf->transform()->localScale(), open);
}

TEST_F(MapObjectAnimators, TheChestOpensStandsOpenAndStartsClosedWhenShownAgain) {
  engine::GameObject* chest = w_.Build("1_1_Treasure");
  engine::GameObject* box = Find(chest, "box");
  engine::GameObject* opened = Find(chest, "opened");
  ASSERT_NE(box, nullptr);
  ASSERT_NE(opened, nullptr);
  auto* animator = chest->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  w_.driver.Frames(1);
  EXPECT_TRUE(box->activeSelf());
  EXPECT_FALSE(opened->activeSelf());

  animator->Play("open");
  w_.driver.Advance(1.0f);
  EXPECT_TRUE(animator->IsInState("idle")) << animator->currentStateName();
  EXPECT_FALSE(box->activeSelf());
  EXPECT_TRUE(opened->activeSelf());
  ExpectNear(opened->transform()->localScale(), {1, 1, 1});

  // A reload builds the chest closed again: the animator restarts at its default state.
  chest->SetActive(false);
  chest->SetActive(true);
  w_.driver.Frames(1);
  EXPECT_TRUE(box->activeSelf());
  EXPECT_FALSE(opened->activeSelf());

  // An opened chest shown again plays idle and stands open at once.
  animator->Play("idle");
  w_.driver.Frames(1);
  EXPECT_FALSE(box->activeSelf());
  EXPECT_TRUE(opened->activeSelf());
}

TEST_F(MapObjectAnimators, TheHeroLandsFromItsJumpAtRest) {
  engine::GameObject* hero = w_.Build("1_1_Player");
  engine::GameObject* model = Find(hero, "Swordsman");
  ASSERT_NE(model, nullptr);
  auto* animator = model->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  animator->Play("Player_jump02");
  w_.driver.Frames(1);
  EXPECT_GT(model->transform()->localPosition().y, 1.0f) << "the jump starts in the air";
  w_.driver.Advance(1.5f);
  ExpectNear(model->transform()->localPosition(), {0, 0, 0});
  ExpectNear(model->transform()->localScale(), {1, 1, 1});
  ExpectNear(hero->transform()->localPosition(), {0, 0, 0});
}

TEST_F(MapObjectAnimators, TheEventMarkShrinksAwayWhenTaken) {
  engine::GameObject* mark = engine::Instantiate(w_.world(), "Entities/Prefabs/mark");
  ASSERT_NE(mark, nullptr);
  auto* animator = mark->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_TRUE(animator->HasState("marki_in"));
  w_.driver.Frames(1);
  ExpectNear(mark->transform()->localScale(), {1, 1, 1});
  animator->Play("marki_in");
  w_.driver.Advance(1.0f);
  ExpectNear(mark->transform()->localScale(), {0, 0, 0});
}

}  // namespace
