/*
 * Drives scene switches frame by frame and checks when the old objects go, when the new ones
 * appear and what happens to requests that fail or overlap. A request just marks a switch as
 * pending; the switch itself takes place at the end of a frame, so the tests ask for a scene, run
 * world.Frame() and then look at the world. Scene files come from the in-memory map that
 * SceneWorld fills. Objects that may be destroyed are watched through handles or looked up again
 * by name.
 */
#include "engine/scene/scene_manager.hpp"

#include <gtest/gtest.h>

#include "tests/engine/scene/scene_test_support.hpp"

namespace engine::test {
namespace {

// Calls a function from its Update or LateUpdate.
class Hook : public Component {
 public:
  // Either may stay empty; a test sets them after adding the component.
  std::function<void()> onUpdate, onLateUpdate;

 protected:
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    if (onLateUpdate) onLateUpdate();
  }
};

struct SceneWorld : TemplateWorld {
  // The world belongs to the base class, which is constructed before this member, so it is ready
  // here.
  SceneManager& scenes = world.Get<SceneManager>();

  SceneWorld() {
    // Scenes are requested by bare name and found under "Scenes/": LoadScene("Home") reads this
    // entry.
    files["Scenes/Home"] = json::parse(R"({"name": "Home", "roots": [
        {"name": "HomeUI", "components": [{"type": "Probe", "speed": 1}]},
        {"name": "HomeMap", "components": [{"type": "Probe", "speed": 2}]}]})");
    files["Scenes/Fight"] = json::parse(R"({"name": "Fight", "roots": [{"name": "Arena"}]})");
  }
  // Switches to a scene the ordinary way.
  void Enter(std::string_view name) {
    // A failed ASSERT leaves this helper but not the test that called it, so the test would run
    // on.
    ASSERT_TRUE(scenes.LoadScene(name));
    world.Frame();
    ASSERT_EQ(world.activeSceneName(), name);
  }
};

TEST(SceneManager, SwitchKeepsPersistentObjectsAndDestroysTheRest) {
  SceneWorld sw;
  GameObject* keeper = sw.world.CreateGameObject("Keeper");
  keeper->AddComponent<Probe>();
  sw.world.DontDestroyOnLoad(keeper);
  // The child is created after its parent was marked and is not marked itself; it survives because
  // it belongs to the parent's tree.
  GameObject* keeperChild = sw.world.CreateGameObject("KeeperChild", keeper->transform());
  GameObject* old = sw.world.CreateGameObject("Old");
  old->AddComponent<Probe>();
  GameObject* oldChild = sw.world.CreateGameObject("OldChild", old->transform());
  oldChild->AddComponent<Probe>();
  // A handle turns false once its object is destroyed, while the raw pointers must not be used
  // after the switch.
  Handle<GameObject> hKeeper(keeper), hKeeperChild(keeperChild), hOld(old), hOldChild(oldChild);

  std::vector<std::string> loaded;
  sw.scenes.sceneLoaded.push_back([&](const std::string& name) {
    loaded.push_back(name);
    EXPECT_NE(sw.world.Find(name == "Home" ? "HomeUI" : "Arena"), nullptr) << "callbacks run after the roots are in";
    EXPECT_EQ(sw.world.activeSceneName(), name);
  });
  // Drops the Awake entries from the setup, so the journal holds just what the switch causes.
  sw.journal().clear();
  ASSERT_TRUE(sw.scenes.LoadScene("Home"));
  EXPECT_TRUE(sw.scenes.switchPending());
  EXPECT_EQ(sw.world.Find("HomeUI"), nullptr) << "nothing switches before the frame's end";
  EXPECT_TRUE(hOld);

  sw.world.Frame();
  EXPECT_FALSE(sw.scenes.switchPending());
  EXPECT_TRUE(hKeeper);
  EXPECT_TRUE(hKeeperChild);
  EXPECT_FALSE(hOld);
  EXPECT_FALSE(hOldChild);
  // The old tree is destroyed, parent before child, before a new root wakes. The keeper has a
  // Probe too, so a missing entry for it shows that it was left alone.
  EXPECT_EQ(sw.journal(), (Journal{"Old:OnDestroy", "OldChild:OnDestroy", "HomeUI:Awake", "HomeMap:Awake"}));
  ASSERT_NE(sw.world.Find("HomeUI"), nullptr);
  ASSERT_NE(sw.world.Find("HomeMap"), nullptr);
  EXPECT_EQ(sw.world.activeSceneName(), "Home");
  EXPECT_EQ(loaded, (std::vector<std::string>{"Home"}));

  sw.Enter("Fight");
  EXPECT_EQ(sw.world.Find("HomeUI"), nullptr) << "the previous scene's roots go too";
  EXPECT_NE(sw.world.Find("Arena"), nullptr);
  EXPECT_TRUE(hKeeper);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Home", "Fight"}));
}

TEST(SceneManager, EveryRootExistsBeforeTheFirstWakes) {
  SceneWorld sw;
  sw.Enter("Home");
  // HomeUI is the first root and HomeMap the second. Counting two Probes in the first one's Awake
  // means that both roots were built before either woke.
  EXPECT_EQ(sw.world.Find("HomeUI")->GetComponent<Probe>()->probesInWorldAtAwake, 2);
}

TEST(SceneManager, LoadRequestedInUpdateAppliesAtThatFramesEnd) {
  SceneWorld sw;
  sw.Enter("Home");
  Journal seen;
  GameObject* ui = sw.world.Find("HomeUI");
  // The hook sits on an object of the scene being left, so it still gets its LateUpdate in this
  // frame and is then destroyed with the switch.
  auto* hook = ui->AddComponent<Hook>();
  hook->onUpdate = [&] { seen.push_back(sw.scenes.LoadScene("Fight") ? "requested" : "refused"); };
  hook->onLateUpdate = [&] { seen.push_back(sw.world.Find("Arena") ? "late:switched" : "late:not yet"); };
  sw.world.Frame();
  EXPECT_EQ(seen, (Journal{"requested", "late:not yet"}));
  EXPECT_NE(sw.world.Find("Arena"), nullptr);
  EXPECT_EQ(sw.world.Find("HomeUI"), nullptr);
  EXPECT_EQ(sw.world.activeSceneName(), "Fight");
}

TEST(SceneManager, UnknownSceneIsRefusedAndNothingChanges) {
  SceneWorld sw;
  sw.Enter("Home");
  LogCapture log(sw.world.log());
  EXPECT_FALSE(sw.scenes.LoadScene("Nowhere"));
  EXPECT_TRUE(log.Contains("no scene 'Nowhere'"));
  EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
  // A failed request still gives an object, already done and abandoned, so a caller that polls
  // isDone() comes to an end. Done alone does not mean that the scene was entered; activated()
  // tells the two apart.
  auto async = sw.scenes.LoadSceneAsync("Nowhere");
  ASSERT_NE(async, nullptr);
  EXPECT_TRUE(async->isDone());
  EXPECT_TRUE(async->abandoned());
  EXPECT_FALSE(sw.scenes.switchPending());
  sw.world.RunFrames(5);
  EXPECT_NE(sw.world.Find("HomeUI"), nullptr);
  EXPECT_EQ(sw.world.activeSceneName(), "Home");

  // A refused request leaves a pending one alone.
  ASSERT_TRUE(sw.scenes.LoadScene("Fight"));
  EXPECT_FALSE(sw.scenes.LoadScene("Nowhere"));
  sw.world.Frame();
  EXPECT_EQ(sw.world.activeSceneName(), "Fight");
}

TEST(SceneManager, AsyncLoadHoldsUntilActivationIsAllowed) {
  SceneWorld sw;
  sw.Enter("Home");
  auto load = sw.scenes.LoadSceneAsync("Fight");
  // Set before the first frame runs, since otherwise the load would activate by itself once
  // reading is over.
  load->allowSceneActivation = false;
  EXPECT_EQ(load->progress(), 0.0f);
  std::vector<float> progress;
  for (int i = 0; i < 6; ++i) {
    sw.world.Frame();
    progress.push_back(load->progress());
  }
  // Reading adds 0.3 a frame and reaches 0.9 in frame 3, where the load stays while it is held
  // back. The last tenth comes with the activation.
  EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f}));
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(sw.world.Find("Arena"), nullptr);
  EXPECT_NE(sw.world.Find("HomeUI"), nullptr);
  EXPECT_EQ(sw.world.activeSceneName(), "Home");

  load->allowSceneActivation = true;
  EXPECT_FALSE(load->isDone()) << "activation waits for the frame's end";
  sw.world.Frame();
  EXPECT_TRUE(load->isDone());
  EXPECT_TRUE(load->activated());
  EXPECT_EQ(load->progress(), 1.0f);
  EXPECT_NE(sw.world.Find("Arena"), nullptr);
  EXPECT_EQ(sw.world.Find("HomeUI"), nullptr);
  EXPECT_EQ(sw.world.activeSceneName(), "Fight");
}

TEST(SceneManager, AsyncLoadAllowedFromTheStartActivatesAfterReading) {
  SceneWorld sw;
  auto load = sw.scenes.LoadSceneAsync("Home");
  int frames = 0;
  while (!load->isDone() && frames < 20) {
    sw.world.Frame();
    ++frames;
  }
  // One frame for each reading step and one more in which the switch happens.
  EXPECT_EQ(frames, AsyncLoad::kReadSteps + 1);
  EXPECT_TRUE(load->activated());
  EXPECT_NE(sw.world.Find("HomeUI"), nullptr);
}

TEST(SceneManager, LaterRequestReplacesAPendingOne) {
  SceneWorld sw;
  auto first = sw.scenes.LoadSceneAsync("Home");
  first->allowSceneActivation = false;
  // Four frames are enough to finish reading, so the load replaced below is one that was waiting
  // at 0.9 for permission.
  sw.world.RunFrames(4);
  ASSERT_TRUE(sw.scenes.LoadScene("Fight"));
  EXPECT_TRUE(first->abandoned());
  EXPECT_TRUE(first->isDone());
  sw.world.Frame();
  EXPECT_EQ(sw.world.activeSceneName(), "Fight");
  // Permission given after the load was abandoned does not revive it.
  first->allowSceneActivation = true;
  sw.world.RunFrames(5);
  EXPECT_FALSE(first->activated());
  EXPECT_EQ(sw.world.Find("HomeUI"), nullptr);
}

TEST(SceneManager, RequestDuringASwitchWaitsForTheNextFrame) {
  SceneWorld sw;
  bool chained = false;
  sw.scenes.sceneLoaded.push_back([&](const std::string& name) {
    // The callback runs inside the switch to Home, and again later for Fight, hence the name
    // check. `chained` takes the result of the request, so it also shows that the request was
    // accepted.
    if (name == "Home" && !chained) chained = sw.scenes.LoadScene("Fight");
  });
  ASSERT_TRUE(sw.scenes.LoadScene("Home"));
  sw.world.Frame();
  EXPECT_TRUE(chained);
  // Home stays in place for a whole frame; the chained switch does not run inside the first one.
  EXPECT_EQ(sw.world.activeSceneName(), "Home");
  EXPECT_NE(sw.world.Find("HomeUI"), nullptr);
  sw.world.Frame();
  EXPECT_EQ(sw.world.activeSceneName(), "Fight");
}

TEST(SceneManager, BrokenRootsAreSkippedAndTheSceneStillLoads) {
  SceneWorld sw;
  // Three kinds of bad entry: a root whose template is missing, a root that is no object, and a
  // good root with an unknown component. The first two are dropped; the third is built without the
  // component, which leaves one root.
  sw.files["Scenes/Odd"] = json::parse(R"({"name": "Odd", "roots": [
      {"template": "Missing/Thing"}, 5, {"name": "Fine", "components": [{"type": "Nope"}]}]})");
  LogCapture log(sw.world.log());
  ASSERT_TRUE(sw.scenes.LoadScene("Odd"));
  sw.world.Frame();
  EXPECT_EQ(sw.world.activeSceneName(), "Odd");
  EXPECT_NE(sw.world.Find("Fine"), nullptr);
  EXPECT_EQ(sw.world.roots().size(), 1u);
  EXPECT_TRUE(log.Contains("template 'Scenes/Odd' at /roots/0: nested template 'Missing/Thing'"));
  EXPECT_TRUE(log.Contains("template 'Scenes/Odd' at /roots/1: expected an object"));
  EXPECT_TRUE(log.Contains("unknown component type 'Nope'"));
}

}  // namespace
}  // namespace engine::test
