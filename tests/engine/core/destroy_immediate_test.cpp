// DestroyImmediate from inside every kind of hook and handler the engine dispatches. Run under
// the sanitizer build: an engine that frees what it is still walking stops there.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller_library.hpp"
#include "engine/ui/event_handlers.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// What a case wants done inside each hook. An empty function means nothing extra happens.
struct Hooks {
  std::function<void()> awake, enable, start, update, down;
};

// Writes its lifecycle hooks into the journal and runs what the case gives it.
class Probe : public Component, public IPointerDownHandler {
 public:
  // Hooks can be handed over here because Awake and OnEnable run inside AddComponent, before the
  // caller has a pointer through which to set them. Start, update and down can be set afterwards.
  Probe(Journal* journal, std::string tag, Hooks hooks = {}) : hooks(std::move(hooks)), journal_(journal), tag_(std::move(tag)) {}
  Hooks hooks;

  void OnPointerDown(PointerEventData&) override { Run(hooks.down); }

 protected:
  void Awake() override {
    // The note is written before the case's function runs, so the journal shows the hook ahead of
    // whatever it destroys. Start and Update write no note of their own; a case adds one where it
    // needs it.
    Note("Awake");
    Run(hooks.awake);
  }
  void OnEnable() override {
    Note("OnEnable");
    Run(hooks.enable);
  }
  void Start() override { Run(hooks.start); }
  void Update() override { Run(hooks.update); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // The function may destroy the object that owns this probe, and the function itself is stored in
  // the probe. The engine therefore has to keep the component's memory until the hook returns.
  // Being static, this touches no member after the call.
  static void Run(const std::function<void()>& f) {
    if (f) f();
  }
  void Note(const char* hook) { journal_->push_back(tag_ + ":" + hook); }
  Journal* journal_;
  std::string tag_;
};

// A fresh world for each case. The order of the members matters: they are destroyed in reverse, so
// the world inside `ui` goes first while the journal can still be written to.
struct Scene {
  Journal journal;  // outlives the world, whose end the probes still write down
  std::map<std::string, Handle<GameObject>> objects;  // read empty once destroyed
  // Plain pointers, unlike the handles above: they dangle once the object is gone, so use them
  // only before that.
  std::map<std::string, Probe*> probes;
  testing::UiFixture ui;
  World& world = ui.world;

  // Awake and OnEnable are already in the journal when this returns, which is why cases clear it
  // or call Settle before the part they check.
  GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
    GameObject* o = world.CreateGameObject(name, parent ? parent->transform() : nullptr);
    objects[name] = o;
    probes[name] = o->AddComponent<Probe>(&journal, name);
    return o;
  }
  // Every object started; the journal starts over.
  void Settle() {
    // One frame gets the pending Starts out of the way, so a later frame shows only what the case
    // sets off.
    world.Frame();
    journal.clear();
  }
  // A case's own notes: what ran, and what must not.
  std::function<void()> Note(std::string text) {
    return [this, text] { journal.push_back(text); };
  }
  std::function<void()> DestroyAtOnce(const std::string& name, std::string note = {}) {
    // The name is looked up when the function runs, not when it is made, so a case may name an
    // object it has yet to create. A name that was not registered by then makes at() throw.
    return [this, name, note] {
      if (!note.empty()) journal.push_back(note);
      world.DestroyImmediate(objects.at(name).get());
    };
  }
  // A one-second clip on `name` whose first frame sends `message`.
  void Animate(const std::string& name, const char* message) {
    // The json library turns a brace list of pairs that each begin with a string into an object,
    // and other lists into arrays. The extra braces around the clip, the event and the state are
    // what make them one-element arrays.
    nlohmann::json controller = {
        {"clips", {{{"name", "c"}, {"length", 1}, {"events", {{{"time", 0}, {"function", message}}}}}}},
        {"states", {{{"name", "Idle"}, {"clip", "c"}}}}};
    // The controller goes into the library first, under the same path that SetController is then
    // given.
    world.Get<AnimatorControllerLibrary>().Add("Animators/" + name, controller);
    objects.at(name)->AddComponent<Animator>()->SetController("Animators/" + name);
  }
};

TEST(DestroyImmediate, FromInsideAnyDispatchTheEngineWalksOnSafely) {
  struct Case {
    const char* name;
    std::function<void(Scene&)> run;
    Journal expected;
  };
  const Case cases[] = {
      {"a Start destroys an object whose Start has not run",
       [](Scene& s) {
         // "a" is made first, so its Start comes first and removes "b" while b's own Start is
         // still waiting. "b:Start" must not show up.
         s.Make("a")->GetComponent<Probe>()->hooks.start = s.DestroyAtOnce("b", "a:Start");
         s.Make("b")->GetComponent<Probe>()->hooks.start = s.Note("b:Start");
         // Clears the notes from creation without running a frame, which would use up the Starts
         // this case is about.
         s.journal.clear();
         s.world.Frame();
       },
       {"a:Start", "b:OnDisable", "b:OnDestroy"}},
      {"an OnDestroy destroys another object at once while a tree goes",
       [](Scene& s) {
         // k2's OnDestroy comes after k1 has finished: that must not free k1 under p.
         GameObject* p = s.Make("p");
         s.Make("k1", p);
         GameObject* k2 = s.Make("k2", p);
         s.Make("z");
         // Added after the probe on k2, so k2's own notes come before the kill.
         struct Killer : Component {
           std::function<void()> then;
           void OnDestroy() override { then(); }
         };
         // "z" lies outside the tree under p, so a second destruction runs from start to end in
         // the middle of the first.
         k2->AddComponent<Killer>()->then = s.DestroyAtOnce("z", "k2 kills z");
         s.Settle();
         // Destroy only marks the tree; the frame then finishes it, parent before children and
         // each object completely before the next.
         s.world.Destroy(p);
         s.world.Frame();
       },
       {"p:OnDisable", "p:OnDestroy", "k1:OnDisable", "k1:OnDestroy", "k2:OnDisable", "k2:OnDestroy", "k2 kills z",
        "z:OnDisable", "z:OnDestroy"}},
      {"a pointer-down handler destroys its own object",
       [](Scene& s) {
         GameObject* button = s.ui.ImageBox("button", {100, 100}, {200, 100});
         s.objects["button"] = button;
         button->AddComponent<Probe>(&s.journal, "button")->hooks.down = s.DestroyAtOnce("button", "button:down");
         s.Settle();
         // A box with its corner at (100, 100) and a size of 200 by 100 has its middle at (200,
         // 150). The second tap at the same point must add nothing to the journal.
         s.ui.Tap(s.ui.Px({200, 150}));
         s.ui.Tap(s.ui.Px({200, 150}));  // nothing there any more
       },
       {"button:down", "button:OnDisable", "button:OnDestroy"}},
      {"a message handler destroys its object before its other components hear it",
       [](Scene& s) {
         GameObject* o = s.Make("o");
         // Registered on the first probe, so it runs before o2's handler on the same object.
         // "o2:Boom" must be missing although the message was already on its way.
         s.probes["o"]->RegisterMessage("Boom", [&s](const MessageArg&) { s.DestroyAtOnce("o", "o:Boom")(); });
         o->AddComponent<Probe>(&s.journal, "o2")->RegisterMessage("Boom", [&s](const MessageArg&) {
           s.journal.push_back("o2:Boom");
         });
         s.Settle();
         o->SendMessage("Boom");
       },
       {"o:Boom", "o:OnDisable", "o:OnDestroy", "o2:OnDisable", "o2:OnDestroy"}},
      {"an Update destroys a later object and the one after it still updates",
       [](Scene& s) {
         s.Make("a");
         s.Make("b");
         s.Make("c");
         s.Settle();
         // The hooks are set after Settle, so they first run in the frame under test. "b" is
         // removed while the list of updates is being walked, and "c" must not be skipped because
         // of the gap.
         s.probes["a"]->hooks.update = s.DestroyAtOnce("b", "a:Update");
         s.probes["b"]->hooks.update = s.Note("b:Update");
         s.probes["c"]->hooks.update = s.Note("c:Update");
         s.world.Frame();
       },
       {"a:Update", "b:OnDisable", "b:OnDestroy", "c:Update"}},
      {"an Awake destroys its own object inside AddComponent",
       [](Scene& s) {
         GameObject* o = s.world.CreateGameObject("o");
         // Registered by hand before AddComponent, because the Awake hook looks up "o" while
         // AddComponent is still running.
         s.objects["o"] = o;
         Hooks hooks;
         hooks.awake = s.DestroyAtOnce("o");
         Probe* added = o->AddComponent<Probe>(&s.journal, "o", hooks);
         // The object went before it was ever enabled, so neither OnEnable nor OnDisable is noted,
         // and the caller gets null instead of a dead component.
         s.journal.push_back(added ? "AddComponent gave the component" : "AddComponent gave null");
       },
       {"o:Awake", "o:OnDestroy", "AddComponent gave null"}},
      {"an OnEnable destroys a sibling the activation has yet to reach",
       [](Scene& s) {
         GameObject* p = s.Make("p");
         s.Make("k1", p);
         s.Make("k2", p);
         s.Settle();
         p->SetActive(false);
         s.journal.clear();
         // Activation goes from p to k1 to k2. k2 is destroyed before its turn, while still
         // disabled, so it gets OnDestroy without OnDisable.
         s.probes["k1"]->hooks.enable = s.DestroyAtOnce("k2");
         p->SetActive(true);
       },
       {"p:OnEnable", "k1:OnEnable", "k2:OnDestroy"}},
      {"a delayed call destroys its owner while the calls are walked",
       [](Scene& s) {
         s.Make("o");
         s.Make("q");
         s.Settle();
         // Both calls have the same delay, so q's has to survive the removal of o's in the same
         // walk.
         s.probes["o"]->Invoke("boom", 0.01f, s.DestroyAtOnce("o", "o:boom"));
         s.probes["q"]->Invoke("later", 0.01f, s.Note("q:later"));
         s.world.RunFrames(3);
       },
       {"o:boom", "o:OnDisable", "o:OnDestroy", "q:later"}},
      {"an animation event destroys its object while the animators step",
       [](Scene& s) {
         s.Make("o");
         s.Make("q");
         s.probes["o"]->RegisterMessage("Boom", [&s](const MessageArg&) { s.DestroyAtOnce("o", "o:Boom")(); });
         s.probes["q"]->RegisterMessage("Boom", [&s](const MessageArg&) { s.journal.push_back("q:Boom"); });
         // The event sits at time 0, so one frame is enough to fire it. The animator on "o" comes
         // first and goes while the one on "q" still has to step.
         s.Animate("o", "Boom");
         s.Animate("q", "Boom");
         s.journal.clear();
         s.world.Frame();
       },
       {"o:Boom", "o:OnDisable", "o:OnDestroy", "q:Boom"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    c.run(s);
    EXPECT_EQ(s.journal, c.expected);
    // Which objects must be gone is read from the expected journal. For those, both the handle and
    // the lookup by name have to come up empty.
    for (const auto& [name, object] : s.objects) {
      if (std::find(c.expected.begin(), c.expected.end(), name + ":OnDestroy") != c.expected.end()) {
        EXPECT_FALSE(object) << name;
        EXPECT_EQ(s.world.Find(name), nullptr) << name << " is out of the scene";
      }
    }
    s.world.RunFrames(2);  // and later frames find nothing freed
  }
}

}  // namespace
}  // namespace engine
