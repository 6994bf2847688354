/*
 * Checks how a manager type finds or makes its single instance within the current World.
 * Instance() takes a manager already in the scene as it is, and otherwise creates a persistent
 * root object. Once the type's manager has been destroyed, Instance() gives null until another
 * World exists. A World must therefore be alive before the first Instance() call, and the tests
 * build their own so that no ended service carries over.
 */
#include "framework/core/singleton.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "tests/framework/core/test_managers.hpp"

namespace {

using engine::GameObject;
using engine::World;

int CountRootsNamed(const World& world, const std::string& name) {
  int n = 0;
  for (engine::Transform* root : world.roots())
    if (root->gameObject()->name() == name) ++n;
  return n;
}

TEST(Singleton, FirstInstanceCreatesOnePersistentObject) {
  World world;
  ProbeManager* manager = ProbeManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->gameObject()->name(), "(singleton) ProbeManager");
  EXPECT_TRUE(manager->gameObject()->persistent());
  EXPECT_EQ(ProbeManager::Instance(), manager);
  EXPECT_EQ(world.roots().size(), 1u);

  // Persistent objects are spared here; the frame afterwards lets deferred destruction finish, so
  // a manager wrongly marked would be gone by the checks.
  world.DestroySceneObjects();
  world.Frame();
  EXPECT_EQ(ProbeManager::Instance(), manager) << "it survives a scene load";
  EXPECT_TRUE(manager->alive());
  EXPECT_EQ(world.roots().size(), 1u);
}

TEST(Singleton, ManagerInTheSceneIsTakenUnchanged) {
  World world;
  GameObject* placed = world.CreateGameObject("Managers");
  ProbeManager* inScene = placed->AddComponent<ProbeManager>();

  EXPECT_EQ(ProbeManager::Instance(), inScene);
  EXPECT_EQ(placed->name(), "Managers");
  EXPECT_FALSE(placed->persistent());
  EXPECT_EQ(world.roots().size(), 1u) << "nothing created";

  // The placed object is not persistent, so it goes with the scene and takes the manager along.
  world.DestroySceneObjects();
  EXPECT_EQ(ProbeManager::Instance(), nullptr) << "unloading the scene ends the type's service";
  // A fresh copy does not revive the service: the end is remembered per world, not worked out from
  // what the scene holds.
  world.CreateGameObject("Managers")->AddComponent<ProbeManager>();
  EXPECT_EQ(ProbeManager::Instance(), nullptr);
  EXPECT_EQ(world.roots().size(), 1u);
}

TEST(Singleton, TwoManagersInTheSceneMeanNothingCreated) {
  World world;
  engine::LogCapture capture(world.log());
  ProbeManager* a = world.CreateGameObject("a")->AddComponent<ProbeManager>();
  ProbeManager* b = world.CreateGameObject("b")->AddComponent<ProbeManager>();

  ProbeManager* taken = ProbeManager::Instance();
  // Which of the two is taken is left open; callers must not rely on creation order.
  EXPECT_TRUE(taken == a || taken == b);
  EXPECT_EQ(CountRootsNamed(world, "(singleton) ProbeManager"), 0);
  EXPECT_EQ(world.FindObjectsOfType<ProbeManager>().size(), 2u);
  EXPECT_TRUE(capture.lines().empty());
}

// One way to destroy a manager, with the name that becomes the test's suffix.
struct DestroyCase {
  const char* name;
  std::function<void(World&, ProbeManager*)> destroy;
};

class SingletonAfterDestruction : public ::testing::TestWithParam<DestroyCase> {};

TEST_P(SingletonAfterDestruction, YieldsNothingForTheRestOfTheWorld) {
  World world;
  ProbeManager* manager = ProbeManager::Instance();
  ASSERT_NE(manager, nullptr);
  world.Frame();

  GetParam().destroy(world, manager);
  // Destroy leaves the object in place until the frame end, yet the service must already be over;
  // hence one check before the frame and one after it.
  EXPECT_EQ(ProbeManager::Instance(), nullptr) << "at once";
  world.Frame();
  EXPECT_EQ(ProbeManager::Instance(), nullptr) << "after the frame end";

  // A later scene load, and a fresh copy of the manager in the new scene.
  world.DestroySceneObjects();
  world.CreateGameObject("Managers")->AddComponent<ProbeManager>();
  EXPECT_EQ(ProbeManager::Instance(), nullptr);
  EXPECT_EQ(world.FindObjectsOfType<ProbeManager>().size(), 1u) << "nothing created";
}

INSTANTIATE_TEST_SUITE_P(
    Singleton, SingletonAfterDestruction,
    ::testing::Values(
        DestroyCase{"DestroyComponent", [](World& w, ProbeManager* m) { w.Destroy(m); }},
        DestroyCase{"DestroyObject", [](World& w, ProbeManager* m) { w.Destroy(m->gameObject()); }},
        DestroyCase{"DestroyImmediate", [](World& w, ProbeManager* m) { w.DestroyImmediate(m->gameObject()); }}),
    [](const auto& param) { return std::string(param.param.name); });

// Instance() is not called before the destruction, so the end of the service has to come from the
// component itself and not from an earlier lookup.
TEST(Singleton, DestroyedSceneCopyNeverTakenStillEndsTheService) {
  World world;
  GameObject* placed = world.CreateGameObject("Managers");
  placed->AddComponent<ProbeManager>();
  world.Destroy(placed);
  world.Frame();
  EXPECT_EQ(ProbeManager::Instance(), nullptr);
  EXPECT_EQ(world.roots().size(), 0u);
}

TEST(Singleton, ManagerDestroyHookRuns) {
  World world;
  int destroyed = 0;
  ProbeManager* manager = ProbeManager::Instance();
  manager->destroyCounter = &destroyed;
  // The manager is gone before the counter leaves scope; the world, declared first, is torn down
  // after it.
  world.Destroy(manager->gameObject());
  EXPECT_EQ(destroyed, 0) << "OnDestroy waits for the frame end";
  world.Frame();
  EXPECT_EQ(destroyed, 1);
}

TEST(Singleton, EachWorldStartsFresh) {
  {
    // The block ends the first world before the second is built, so the null seen inside must not
    // leak into the new world.
    World first;
    ProbeManager* manager = ProbeManager::Instance();
    ASSERT_NE(manager, nullptr);
    first.Destroy(manager);
    first.Frame();
    EXPECT_EQ(ProbeManager::Instance(), nullptr);
  }
  World second;
  ProbeManager* manager = ProbeManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(&manager->world(), &second);
  EXPECT_EQ(manager->gameObject()->name(), "(singleton) ProbeManager");
}

TEST(Singleton, NoWorldNoManager) { EXPECT_EQ(ProbeManager::Instance(), nullptr); }

// Awake runs while the outer Instance() is still creating the object. The inner call must return
// that same component; otherwise it would start a second creation, and the root count would not be
// 1.
TEST(Singleton, CreationStepMayReachItsOwnInstance) {
  World world;
  SelfReachingManager* manager = SelfReachingManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->seenInAwake, manager) << "the inner call finds the component being made";
  EXPECT_EQ(world.roots().size(), 1u);
  EXPECT_EQ(manager->gameObject()->name(), "(singleton) SelfReachingManager");
  EXPECT_TRUE(manager->gameObject()->persistent());
}

TEST(Singleton, ManagerUpdateHookRunsEachFrame) {
  World world;
  ProbeManager* manager = ProbeManager::Instance();
  world.RunFrames(3);
  EXPECT_EQ(manager->updates, 3);
}

}  // namespace
