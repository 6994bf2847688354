/*
 * Pins down what a world promises to game code, from the order of component hooks to the moment
 * when destroyed objects disappear. Most tests attach a component that writes its hooks into a
 * journal, drive the world by hand with frames of a chosen length, and compare the journal as a
 * whole, so an extra hook fails just like a missing one. A frame of 0 s runs Update without a
 * fixed step, which keeps those journals short. Journals are declared before the world, because
 * components may still write to them while the world is torn down.
 */
#include "engine/core/world.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Records every hook it receives into a shared journal.
class Recorder : public Component {
 public:
  // The journal is borrowed, not owned, and has to outlive the component.
  Recorder(std::vector<std::string>* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
  // Runs inside Update after the note is written, so anything it sets off appears later in the
  // journal.
  std::function<void()> onUpdate;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }

 private:
  void Note(const char* hook) { journal_->push_back(tag_ + ":" + hook); }
  std::vector<std::string>* journal_;
  std::string tag_;
};

using Journal = std::vector<std::string>;

TEST(WorldHooks, OrderOverALifetime) {
  Journal j;
  World world;
  // The fixed step equals the frame length used below, so the frame holds exactly one FixedUpdate.
  world.SetFixedDeltaTime(1.0f / 60.0f);
  GameObject* o = world.CreateGameObject("o");
  o->AddComponent<Recorder>(&j, "a");
  EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable"})) << "Awake and OnEnable run inside AddComponent";
  j.clear();
  world.Frame(1.0 / 60.0);
  // Start comes before the fixed step, so FixedUpdate can rely on what Start has set up.
  EXPECT_EQ(j, (Journal{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
  j.clear();
  // Switching off and on again repeats OnDisable and OnEnable at once, but not Awake or Start.
  o->SetActive(false);
  o->SetActive(true);
  world.Destroy(o);
  EXPECT_EQ(j, (Journal{"a:OnDisable", "a:OnEnable"})) << "destruction waits for the frame end";
  j.clear();
  world.Frame(1.0 / 60.0);
  EXPECT_EQ(j, (Journal{"a:OnDisable", "a:OnDestroy"})) << "a destroyed object gets no more frame hooks";
}

TEST(WorldHooks, ComponentOnInactiveObjectWakesAtFirstActivation) {
  Journal j;
  World world;
  GameObject* parent = world.CreateGameObject("parent");
  GameObject* child = world.CreateGameObject("child", parent->transform());
  // The child is active itself but inactive through its parent, so AddComponent must hold back
  // even Awake.
  parent->SetActive(false);
  child->AddComponent<Recorder>(&j, "c");
  world.Frame(0.1);
  EXPECT_TRUE(j.empty());
  parent->SetActive(true);
  // Both hooks run inside SetActive; Start still waits for the next frame.
  EXPECT_EQ(j, (Journal{"c:Awake", "c:OnEnable"}));
  j.clear();
  world.Frame(0.0);
  EXPECT_EQ(j.front(), "c:Start");
}

TEST(WorldHooks, DisabledComponentStartsWhenEnabled) {
  Journal j;
  World world;
  GameObject* o = world.CreateGameObject("o");
  auto* r = o->AddComponent<Recorder>(&j, "r");
  // Disabled after Awake but before the first frame, so Start is still owed and has to be kept for
  // later.
  r->SetEnabled(false);
  j.clear();
  world.Frame(0.0);
  EXPECT_TRUE(j.empty());
  r->SetEnabled(true);
  world.Frame(0.0);
  // OnEnable came from SetEnabled and the rest from the frame. Awake is not repeated.
  EXPECT_EQ(j, (Journal{"r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

TEST(WorldHooks, UpdatesRunInCreationOrderAndLateUpdatesAfterAll) {
  Journal j;
  World world;
  world.CreateGameObject("x")->AddComponent<Recorder>(&j, "1");
  world.CreateGameObject("y")->AddComponent<Recorder>(&j, "2");
  // Uses up both Starts, so the next frame shows the plain updates.
  world.Frame(0.0);
  j.clear();
  world.Frame(0.0);
  EXPECT_EQ(j, (Journal{"1:Update", "2:Update", "1:LateUpdate", "2:LateUpdate"}));
}

TEST(WorldDestroy, DestroyInsideAnUpdateIsSafeAndTheObjectIsGoneAfterTheFrame) {
  Journal j;
  World world;
  GameObject* victim = world.CreateGameObject("victim");
  auto* later = victim->AddComponent<Recorder>(&j, "v");
  GameObject* killer = world.CreateGameObject("killer");
  auto* k = killer->AddComponent<Recorder>(&j, "k");
  Handle<GameObject> victimHandle(victim);
  Handle<Recorder> laterHandle(later);
  world.Frame(0.0);
  // Set after the first frame, so the destruction happens in the second one only.
  k->onUpdate = [&] {
    world.Destroy(killer);  // itself, while running
    world.Destroy(victim);
    EXPECT_FALSE(victimHandle) << "handles read empty at once";
    // Destroy marks the object and empties its handles, but its memory must last until the frame
    // ends, because `k` is still running its Update.
    EXPECT_EQ(k->gameObject()->name(), "killer") << "the object is still there during the call";
  };
  // The victim was made first, so its Update ran before the killer's; nothing after it.
  j.clear();
  world.Frame(0.0);
  EXPECT_FALSE(laterHandle);
  EXPECT_EQ(world.Find("victim"), nullptr);
  EXPECT_EQ(world.Find("killer"), nullptr);
  EXPECT_TRUE(world.roots().empty());
  // Finished in the order they were destroyed.
  EXPECT_EQ(j, (Journal{"v:Update", "k:Update", "k:OnDisable", "k:OnDestroy", "v:OnDisable", "v:OnDestroy"}));
}

TEST(WorldDestroy, DelayedDestroyFollowsScaledTime) {
  World world;
  Handle<GameObject> o(world.CreateGameObject("o"));
  world.SetTimeScale(0.5f);
  world.Destroy(o.get(), 1.0f);
  // At half speed each 0.1 s frame adds 0.05 s of game time: 19 frames make 0.95 s, and the
  // twentieth reaches the delay of 1 s.
  for (int i = 0; i < 19; ++i) world.Frame(0.1);
  EXPECT_TRUE(o) << "0.95 s of game time has passed";
  world.Frame(0.1);
  EXPECT_FALSE(o) << "gone at the end of the frame that reaches 1 s";
}

TEST(WorldDestroy, DestroyImmediateRunsHooksAtOnce) {
  Journal j;
  World world;
  GameObject* o = world.CreateGameObject("o");
  o->AddComponent<Recorder>(&j, "a");
  j.clear();
  // Unlike Destroy, this needs no frame: the hooks have run and the root is gone by the time it
  // returns.
  world.DestroyImmediate(o);
  EXPECT_EQ(j, (Journal{"a:OnDisable", "a:OnDestroy"}));
  EXPECT_TRUE(world.roots().empty());
}

TEST(WorldDestroy, ComponentAlone) {
  Journal j;
  World world;
  GameObject* o = world.CreateGameObject("o");
  auto* r = o->AddComponent<Recorder>(&j, "a");
  world.Destroy(r);
  // The component is now due for destruction twice, by itself and through its object. Finishing
  // one must not run the hooks again for the other.
  world.Destroy(o);  // both in one frame: the hooks run once
  world.Frame(0.0);
  EXPECT_EQ(std::count(j.begin(), j.end(), "a:OnDestroy"), 1);
}

TEST(WorldLookup, FindPathsAndDescendants) {
  World world;
  GameObject* canvas = world.CreateGameObject("Canvas");
  GameObject* panel = world.CreateGameObject("Panel", canvas->transform());
  // The inner call makes "Row" under the panel and the outer one puts a button below it. This deep
  // button is older than the direct one, so the FindDeep check below cannot pass by creation order
  // alone.
  GameObject* deepBtn = world.CreateGameObject("Btn", world.CreateGameObject("Row", panel->transform())->transform());
  GameObject* directBtn = world.CreateGameObject("Btn", canvas->transform());
  GameObject* hidden = world.CreateGameObject("Hidden", canvas->transform());
  hidden->SetActive(false);

  EXPECT_EQ(world.Find("Canvas"), canvas);
  EXPECT_EQ(world.Find("Canvas/Panel/Row/Btn"), deepBtn);
  // A leading slash ties the path to a root. Without it the first name may be found at any depth,
  // as "Panel/Row" shows below.
  EXPECT_EQ(world.Find("/Canvas/Btn"), directBtn);
  EXPECT_EQ(world.Find("Panel/Row"), deepBtn->transform()->parent()->gameObject());
  EXPECT_EQ(world.Find("/Panel"), nullptr) << "not a root";
  EXPECT_EQ(world.Find("Hidden"), nullptr) << "only active objects";
  EXPECT_EQ(canvas->transform()->Find("Hidden"), hidden->transform()) << "a direct child, inactive too";
  // Direct children come before deeper ones, whatever their order.
  EXPECT_EQ(canvas->transform()->FindDeep("Btn"), directBtn->transform());
  // The search stays within the panel's own children and does not see the button directly under
  // the canvas.
  EXPECT_EQ(panel->transform()->FindDeep("Btn"), deepBtn->transform());
}

// Two empty types, one derived from the other, to tell a lookup that accepts derived types from
// one that wants the exact type.
struct Base : Component {};
struct Derived : Base {};

TEST(WorldLookup, ComponentsByTypeAndBaseType) {
  World world;
  GameObject* o = world.CreateGameObject("o");
  GameObject* c = world.CreateGameObject("c", o->transform());
  c->AddComponent<Derived>();
  // Switching the object off does not hide its components from a direct GetComponent, but searches
  // through children or the whole world then need `true` to see them.
  c->SetActive(false);
  EXPECT_NE(c->GetComponent<Base>(), nullptr);
  EXPECT_EQ(c->GetComponentExact<Base>(), nullptr);
  EXPECT_NE(c->GetComponentExact<Derived>(), nullptr);
  EXPECT_EQ(o->GetComponentInChildren<Base>(), nullptr) << "inactive children are skipped";
  EXPECT_NE(o->GetComponentInChildren<Base>(true), nullptr);
  EXPECT_TRUE(world.FindObjectsOfType<Base>().empty());
  EXPECT_EQ(world.FindObjectsOfType<Base>(true).size(), 1u);
}

TEST(WorldMessages, SendMessageReachesNamedHandlersOnly) {
  World world;
  GameObject* parent = world.CreateGameObject("p");
  GameObject* child = world.CreateGameObject("c", parent->transform());
  std::vector<std::string> got;
  auto* a = child->AddComponent<Base>();
  a->RegisterMessage("OnHit", [&](const MessageArg& arg) { got.push_back("child " + std::to_string(MessageInt(arg))); });
  auto* b = parent->AddComponent<Base>();
  b->RegisterMessage("OnHit", [&](const MessageArg& arg) { got.push_back("parent " + MessageString(arg)); });
  // Goes to the child alone; the parent has a handler of the same name and must not hear it.
  child->SendMessage("OnHit", 3);
  child->SendMessage("Unknown");
  // Starts at the child itself and then climbs. The child's handler reads the string as a number
  // and gets 0, hence "child 0", and the parent then gets "x".
  child->SendMessageUpwards("OnHit", std::string("x"));
  EXPECT_EQ(got, (std::vector<std::string>{"child 3", "child 0", "parent x"}));
}

TEST(WorldTime, ScaleFixedStepFloorAndFixedStepsFollowScaledTime) {
  World world;
  // A step of zero would never use up a frame's time, so the value is raised to the minimum.
  world.SetFixedDeltaTime(0.0f);
  EXPECT_EQ(world.time().fixedDeltaTime, kMinFixedDeltaTime);
  world.SetFixedDeltaTime(0.02f);
  struct Counter : Component {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
  };
  auto* c = world.CreateGameObject("o")->AddComponent<Counter>();
  // A frame of no length starts the component without any fixed step, so the count begins at 0.
  world.Frame(0.0);
  for (int i = 0; i < 10; ++i) world.Frame(0.1);
  // Ten frames of 0.1 s are 1 s, and 1 / 0.02 = 50 steps. Rounding in the sum must not lose or add
  // one.
  EXPECT_EQ(c->fixed, 50);
  world.SetTimeScale(0.0f);
  world.Frame(0.1);
  EXPECT_EQ(c->fixed, 50) << "no fixed steps while time stands still";
  // The frame at time scale 0 adds nothing here but still counts as 0.1 s of unscaled time, which
  // gives 1.1 below.
  EXPECT_FLOAT_EQ(world.time().time, 1.0f);
  EXPECT_FLOAT_EQ(world.time().unscaledTime, 1.1f);
  EXPECT_EQ(world.time().deltaTime, 0.0f);
}

TEST(WorldState, GetMakesOnePerWorld) {
  struct Counter {
    int n = 0;
  };
  {
    World w;
    // The first Get makes the state and later ones return the same object, so the 5 is still there
    // on the next line.
    w.Get<Counter>().n = 5;
    EXPECT_EQ(w.Get<Counter>().n, 5);
    EXPECT_EQ(World::Active(), &w);
  }
  World w2;
  // A new world starts with fresh state; nothing carries over from the one destroyed above.
  EXPECT_EQ(w2.Get<Counter>().n, 0);
}

// Static game code reaches the world through Active(): never a world already gone.
TEST(WorldState, ActiveIsTheLatestWorldStillAliveWhateverOrderTheyGoIn) {
  struct Case {
    const char* name;
    std::vector<int> destroyOrder;
  };
  const Case cases[] = {
      {"latest first", {2, 1, 0}},
      {"earliest first", {0, 1, 2}},
      {"middle first", {1, 0, 2}},
      {"middle, then latest", {1, 2, 0}},
      {"earliest, then latest", {0, 2, 1}},
  };
  // Whatever was active before this test, possibly nothing. It has to be active again once the
  // three worlds are gone.
  World* const outside = World::Active();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::unique_ptr<World>> worlds;
    for (int i = 0; i < 3; ++i) worlds.push_back(std::make_unique<World>());
    EXPECT_EQ(World::Active(), worlds[2].get());
    for (int gone : c.destroyOrder) {
      worlds[static_cast<size_t>(gone)].reset();
      // Worlds are stored in creation order, so the last one still present is the latest alive.
      // For the order 1, 2, 0 the active world goes from world 2 to world 0 and then to the
      // outside one.
      World* expected = outside;
      for (const auto& w : worlds)
        if (w) expected = w.get();
      EXPECT_EQ(World::Active(), expected) << "after world " << gone << " went";
    }
  }
}

TEST(WorldScene, SceneObjectsGoPersistentOnesStay) {
  Journal j;
  World world;
  GameObject* keep = world.CreateGameObject("keep");
  world.CreateGameObject("child", keep->transform())->AddComponent<Recorder>(&j, "k");
  // Only the root is marked; the child has to stay along with it.
  world.DontDestroyOnLoad(keep);
  world.CreateGameObject("scene")->AddComponent<Recorder>(&j, "s");
  j.clear();
  // Takes effect at once: the hooks are in the journal without another frame.
  world.DestroySceneObjects();
  EXPECT_EQ(j, (Journal{"s:OnDisable", "s:OnDestroy"}));
  EXPECT_NE(world.Find("keep/child"), nullptr);
  EXPECT_EQ(world.Find("scene"), nullptr);
}

TEST(WorldTransform, SetParentKeepsWorldPlacement) {
  World world;
  GameObject* p = world.CreateGameObject("p");
  p->transform()->SetLocalPosition({10, 0, 0});
  p->transform()->SetLocalEulerAngles({0, 90, 0});
  p->transform()->SetLocalScale({2, 2, 2});
  GameObject* c = world.CreateGameObject("c");
  c->transform()->SetLocalPosition({10, 0, 2});
  // `true` keeps the placement in the world, so the local values have to be worked out anew
  // against a moved, turned and doubled parent. The local scale becomes 0.5, since 2 * 0.5 = 1.
  c->transform()->SetParent(p->transform(), true);
  Vec3 w = c->transform()->position();
  EXPECT_NEAR(w.x, 10, 1e-4);
  EXPECT_NEAR(w.z, 2, 1e-4);
  EXPECT_NEAR(c->transform()->lossyScale().x, 1, 1e-5);
  // `false` keeps the local values instead. Without a parent, local and world position are the
  // same, so the object moves to where its local position says.
  c->transform()->SetParent(nullptr, false);
  EXPECT_NEAR(c->transform()->position().x, c->transform()->localPosition().x, 1e-6);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(WorldPrefs, FrameWritesCommitAtFrameEndAndPauseCommitsAtOnce) {
  World world;
  world.prefs().SetInt("gold", 5);
  EXPECT_EQ(world.prefs().pendingCount(), 1u);
  // Writes collect as pending during a frame, and the end of the frame commits them together.
  world.Frame();
  EXPECT_EQ(world.prefs().pendingCount(), 0u);
  world.prefs().SetInt("gold", 6);
  // A paused application may get no further frame, so the commit cannot wait for one. The same
  // holds for the quit request below.
  world.ApplicationPause(true);
  EXPECT_EQ(world.prefs().pendingCount(), 0u);
  world.prefs().SetInt("gold", 7);
  world.RequestQuit();
  EXPECT_EQ(world.prefs().pendingCount(), 0u);
  // Committing empties the pending list but must leave the latest value readable.
  EXPECT_EQ(world.prefs().GetInt("gold"), 7);
}

}  // namespace
}  // namespace engine
