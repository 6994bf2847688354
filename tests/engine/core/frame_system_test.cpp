// The systems of one frame phase run in a fixed order, whichever the world made first.
#include "engine/core/frame_system.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_library.hpp"
#include "engine/audio/audio_recorder.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input.hpp"

namespace engine {
namespace {

constexpr float kDelay = 3.0f / 60.0f;  // three frames of the manual clock

// A button whose click starts a delayed sound; or, with `inUpdate`, the same from an Update.
class DelayedSoundButton : public Component, public IPointerClickHandler {
 public:
  AudioSource* source = nullptr;
  bool playInNextUpdate = false;
  void OnPointerClick(PointerEventData&) override { source->PlayDelayed(kDelay); }

 protected:
  void Update() override {
    if (!playInNextUpdate) return;
    playInNextUpdate = false;
    source->PlayDelayed(kDelay);
  }
};

TEST(FrameSystemOrder, ADelayedSoundCountsFromItsFrameWhicheverSystemCameFirst) {
  struct Case {
    const char* name;
    bool audioBeforeInterface;  // which of the two systems the world makes first
    bool byClick;               // else started from an Update
  };
  const Case cases[] = {
      {"click, audio made first", true, true},
      {"click, interface made first", false, true},
      {"Update, audio made first", true, false},
      {"Update, interface made first", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    if (c.audioBeforeInterface) world.Get<AudioSystem>();
    world.Get<Screen>().SetSize(720, 1280);
    world.CreateGameObject<RectTransform>("Canvas")->AddComponent<Canvas>();
    world.Get<EventSystem>();
    world.Get<AudioSystem>();
    AudioRecorder& recorder = world.Get<AudioRecorder>();

    GameObject* button = world.CreateGameObject<RectTransform>("button", world.Find("Canvas")->transform());
    auto* rect = static_cast<RectTransform*>(button->transform());
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->sizeDelta = {200, 100};
    button->AddComponent<Image>();
    auto* sounds = button->AddComponent<DelayedSoundButton>();
    sounds->source = button->AddComponent<AudioSource>();
    sounds->source->SetPlayOnAwake(false);
    sounds->source->SetClip(world.Get<AudioLibrary>().AddClip("click", 1.0f));
    world.Frame();

    if (c.byClick) {
      Vec2 centre = {world.Get<Screen>().width() * 0.5f, world.Get<Screen>().height() * 0.5f};
      world.Get<Input>().PushPointerDown(centre);
      world.Get<Input>().PushPointerUp(centre);
    } else {
      sounds->playInNextUpdate = true;
    }
    world.Frame();
    const int startedIn = world.time().frameCount;
    ASSERT_TRUE(sounds->source->isPlaying()) << "the sound waits out its delay";
    int heardIn = -1;
    for (int i = 0; i < 10 && heardIn < 0; ++i) {
      world.Frame();
      if (recorder.Count("click") > 0) heardIn = world.time().frameCount;
    }
    EXPECT_EQ(heardIn - startedIn, 3) << "a delay of three frames from the frame that asked for it";
  }
}

// A system that writes its ticks down and runs what the case gives it on its first one.
class Noting final : public FrameSystem {
 public:
  Noting(World& world, std::vector<std::string>* journal, std::string name, SystemOrder order)
      : world_(world), journal_(journal), name_(std::move(name)) {
    world_.Subscribe(FramePhase::Input, this, order);
  }
  ~Noting() override { world_.Unsubscribe(this); }
  std::function<void()> onFirstTick;
  void Tick(FramePhase) override {
    journal_->push_back(name_);
    if (auto first = std::exchange(onFirstTick, nullptr)) first();
  }

 private:
  World& world_;
  std::vector<std::string>* journal_;
  std::string name_;
};

// Systems made or gone while their phase runs: none runs twice, none is skipped, and a
// newcomer runs at its place from the next frame (or later in this one when its place is).
TEST(FrameSystemOrder, SystemsMadeOrGoneDuringTheirPhase) {
  using Journal = std::vector<std::string>;
  struct Case {
    const char* name;
    std::function<void(World&, Journal*, std::vector<std::unique_ptr<Noting>>&)> onFirstTickOfInput;
    Journal firstFrame, secondFrame;
  };
  const Case cases[] = {
      {"one placed before the running system",
       [](World& w, Journal* j, auto& made) { made.push_back(std::make_unique<Noting>(w, j, "audio", SystemOrder::Audio)); },
       {"input", "events"}, {"audio", "input", "events"}},
      {"one placed after it",
       [](World& w, Journal* j, auto& made) {
         made.push_back(std::make_unique<Noting>(w, j, "events2", SystemOrder::Cameras));
       },
       {"input", "events", "events2"}, {"input", "events", "events2"}},
      {"the running system goes", [](World&, Journal*, auto& made) { made[0].reset(); }, {"input", "events"}, {"events"}},
      {"the next system goes", [](World&, Journal*, auto& made) { made[1].reset(); }, {"input"}, {"input"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal journal;
    World world;
    std::vector<std::unique_ptr<Noting>> made;
    made.push_back(std::make_unique<Noting>(world, &journal, "input", SystemOrder::Input));
    made.push_back(std::make_unique<Noting>(world, &journal, "events", SystemOrder::EventSystem));
    made[0]->onFirstTick = [&] { c.onFirstTickOfInput(world, &journal, made); };
    world.Frame();
    EXPECT_EQ(journal, c.firstFrame);
    journal.clear();
    world.Frame();
    EXPECT_EQ(journal, c.secondFrame);
  }
}

}  // namespace
}  // namespace engine
