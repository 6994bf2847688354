// The per-frame hooks reach every component whose type overrides them, in creation order,
// frame after frame, however the types that leave a hook out are mixed in among them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

class Noted : public Component {
 public:
  Noted(Journal* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

 protected:
  void Note(const char* hook) { journal_->push_back(tag_ + ":" + hook); }

 private:
  Journal* journal_;
  std::string tag_;
};

// A behaviour with no per-frame hook at all.
class Quiet : public Noted {
 public:
  using Noted::Noted;

 protected:
  void Start() override { Note("Start"); }
};

class UpdateOnly : public Noted {
 public:
  using Noted::Noted;

 protected:
  void Update() override { Note("Update"); }
};

class LateOnly : public Noted {
 public:
  using Noted::Noted;

 protected:
  void LateUpdate() override { Note("LateUpdate"); }
};

class FixedOnly : public Noted {
 public:
  using Noted::Noted;

 protected:
  void FixedUpdate() override { Note("FixedUpdate"); }
};

// A hook overridden below a base that left it out, and a type that inherits its override.
class UpdateBelowQuiet : public Quiet {
 public:
  using Quiet::Quiet;

 protected:
  void Update() override { Note("Update"); }
};
class InheritsUpdate : public UpdateOnly {
 public:
  using UpdateOnly::UpdateOnly;
};

template <class T>
T* Add(World& world, Journal& journal, const char* tag) {
  return world.CreateGameObject(tag)->AddComponent<T>(&journal, tag);
}

TEST(FrameHooks, EachHookReachesOnlyItsOverridersInCreationOrderEveryFrame) {
  Journal j;
  World world;
  world.SetFixedDeltaTime(0.1f);  // one fixed step in each frame of 0.1 s
  Add<Quiet>(world, j, "q1");
  Add<UpdateOnly>(world, j, "u1");
  Add<LateOnly>(world, j, "l1");
  Add<Quiet>(world, j, "q2");
  Add<FixedOnly>(world, j, "f1");
  Add<UpdateBelowQuiet>(world, j, "u2");
  Add<InheritsUpdate>(world, j, "u3");
  Add<UpdateOnly>(world, j, "u4");

  const Journal everyFrame = {"f1:FixedUpdate", "u1:Update", "u2:Update", "u3:Update",
                              "u4:Update",      "l1:LateUpdate"};
  world.Frame(0.1);
  Journal first = {"q1:Start", "q2:Start", "u2:Start"};
  first.insert(first.end(), everyFrame.begin(), everyFrame.end());
  EXPECT_EQ(j, first);
  for (int frame = 2; frame <= 4; ++frame) {
    j.clear();
    world.Frame(0.1);
    EXPECT_EQ(j, everyFrame) << "frame " << frame;
  }
}

// Components that are not yet running (inactive, disabled, made later) get their hooks once
// they run, in their place among the rest.
TEST(FrameHooks, ComponentsThatStartLateTakeTheirPlaceInCreationOrder) {
  Journal j;
  World world;
  GameObject* sleeping = world.CreateGameObject("sleeping");
  sleeping->SetActive(false);
  sleeping->AddComponent<UpdateOnly>(&j, "a");
  Add<Quiet>(world, j, "q");
  auto* disabled = Add<LateOnly>(world, j, "b");
  disabled->SetEnabled(false);
  Add<UpdateOnly>(world, j, "c");

  world.Frame(0.0);
  j.clear();
  world.Frame(0.0);
  EXPECT_EQ(j, (Journal{"c:Update"}));

  sleeping->SetActive(true);
  disabled->SetEnabled(true);
  Add<UpdateOnly>(world, j, "d");
  Add<Quiet>(world, j, "q2");
  Add<LateOnly>(world, j, "e");
  j.clear();
  world.Frame(0.0);
  EXPECT_EQ(j, (Journal{"q2:Start", "a:Update", "c:Update", "d:Update", "b:LateUpdate", "e:LateUpdate"}));

  disabled->SetEnabled(false);
  j.clear();
  world.Frame(0.0);
  EXPECT_EQ(j, (Journal{"a:Update", "c:Update", "d:Update", "e:LateUpdate"}));
}

// Destroying components of either kind, mid-frame or between frames, leaves the others running.
TEST(FrameHooks, DestroyedComponentsLeaveTheRestInOrder) {
  Journal j;
  World world;
  GameObject* quiet = world.CreateGameObject("q");
  quiet->AddComponent<Quiet>(&j, "q");
  auto* a = Add<UpdateOnly>(world, j, "a");
  GameObject* b = world.CreateGameObject("b");
  b->AddComponent<UpdateOnly>(&j, "b");
  b->AddComponent<LateOnly>(&j, "bl");
  Add<UpdateOnly>(world, j, "c");
  world.Frame(0.0);

  world.Destroy(quiet);
  world.Destroy(a);
  j.clear();
  world.Frame(0.0);
  EXPECT_EQ(j, (Journal{"b:Update", "c:Update", "bl:LateUpdate"})) << "a destroyed component runs no more hooks";

  world.DestroyImmediate(b);
  j.clear();
  world.Frame(0.0);
  EXPECT_EQ(j, (Journal{"c:Update"}));
}

}  // namespace
}  // namespace engine
