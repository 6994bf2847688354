// The application object's creation step: its order, the first scene by the tutorial state,
// the vibration default per platform, the instance, pause and focus.
#include "framework/app/game_application.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "data/records/record_util.hpp"
#include "engine/audio/audio_recorder.hpp"
#include "engine/platform/platform_recorder.hpp"
#include "engine/prefs/pref_backend.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/audio/sound_2d.hpp"
#include "framework/audio/sound_3d.hpp"
#include "tests/framework/app/app_test_world.hpp"

namespace {

using app_test::AppWorld;
using ::testing::ElementsAre;

// Drives the application object in an AppWorld, a test world whose preferences, log, platform
// calls and sounds can be read back. A test first sets the preferences, remote switches or
// platform the creation step depends on, then triggers that step with GameApplication::Instance()
// or StartWithoutScene(). Scene switches and destruction take effect at a frame end, so frames are
// run before their results are checked. The pause tests swap in a store backend and a probe
// component to see what had been committed by the time the application's own pause hook was done.
TEST(GameApplicationStartup, TheTutorialStateChoosesTheFirstSceneAndWhetherTheRecordsLoad) {
  struct Case {
    std::optional<int> curGuideState;
    const char* scene;
    bool recordsLoaded;
  };
  // The boundary lies between 11 and 12: up to 11 the player is still in the tutorial and gets
  // LevelScene with the records loaded, from 12 on it is HomeScene without them. An absent key
  // behaves like 0.
  const Case cases[] = {
      {std::nullopt, "LevelScene", true},  // a new player
      {0, "LevelScene", true},
      {11, "LevelScene", true},
      {12, "HomeScene", false},
      {30, "HomeScene", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.curGuideState ? std::to_string(*c.curGuideState) : "absent");
    // Each case needs its own world: state 12 expects no records although the case before it, 11,
    // loaded them.
    AppWorld a;
    // Has to come before the Instance() call below, which runs the creation step and so reads the
    // state.
    if (c.curGuideState) a.world().prefs().SetInt("curGuideState", *c.curGuideState);
    ASSERT_NE(GameApplication::Instance(), nullptr);
    EXPECT_EQ(RecordUtil::levelData() != nullptr, c.recordsLoaded) << "records are loaded within the creation step";
    EXPECT_EQ(RecordUtil::playerData() != nullptr, c.recordsLoaded);
    EXPECT_TRUE(a.world().Get<engine::SceneManager>().switchPending()) << "an immediate load, applied at the frame end";
    a.driver.Frames(1);
    EXPECT_EQ(a.world().activeSceneName(), c.scene);
    engine::GameObject* canvas = a.world().Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(canvas->transform()->Find("CutScreen"), nullptr);
  }
}

// With the tutorial over, the first scene is taken from StartupScene(). When that is empty no load
// is requested at all, so no switch is pending and the world still has no named scene two frames
// later.
TEST(GameApplicationStartup, AnEmptyStartupSceneLeavesTheSceneInPlaceOnceTheTutorialIsOver) {
  AppWorld a;
  a.world().prefs().SetInt("curGuideState", 12);
  // StartupScene() yields a reference that can be assigned, and the assignment counts only if it
  // is made before the application is created.
  GameApplication::StartupScene() = "";
  GameApplication::Instance();
  EXPECT_FALSE(a.world().Get<engine::SceneManager>().switchPending());
  a.driver.Frames(2);
  EXPECT_EQ(a.world().activeSceneName(), "");
}

TEST(GameApplicationStartup, TheCreationStepRunsInItsOrder) {
  AppWorld a;
  engine::RemoteSwitches& remote = a.world().services().remoteSwitches;
  // The switches must be in place before the start, which copies them into the application's
  // fields: EnableBanner ends up in CanShowBannerRemote, and the unset CanAdsByRemote reads as
  // true.
  remote.Set("EnableBanner", true);
  remote.Set("CanIapByRemote", false);  // "CanAdsByRemote" unset: its default
  GameApplication* app = a.StartWithoutScene();
  ASSERT_NE(app, nullptr);

  engine::GameObject* object = app->gameObject();
  EXPECT_EQ(object->name(), "__qjapplication__");
  EXPECT_EQ(a.world().Find("__qjapplication__"), object);
  // The application, then the 2D player (which brings the listener), then the 3D one.
  std::vector<std::string> order;
  // Components are visited in the order they were attached. Those that are none of the three, such
  // as the listener, are passed over, so the check fixes just the relative order of these.
  for (const auto& c : object->components()) {
    if (c.get() == app) order.push_back("application");
    else if (dynamic_cast<Sound2D*>(c.get())) order.push_back("2D");
    else if (dynamic_cast<Sound3D*>(c.get())) order.push_back("3D");
  }
  EXPECT_THAT(order, ElementsAre("application", "2D", "3D"));
  EXPECT_EQ(object->GetComponents<Sound2D>().size(), 1u);
  EXPECT_EQ(object->GetComponents<Sound3D>().size(), 1u);

  EXPECT_TRUE(app->CanShowBannerRemote);
  EXPECT_FALSE(app->CanIapByRemote);
  EXPECT_TRUE(app->CanAdsByRemote);
  EXPECT_TRUE(app->mIapProdcutDirty);
  EXPECT_TRUE(app->mIapProdcutMapDirty);
  EXPECT_TRUE(app->mIapProdcuts.empty());
  EXPECT_EQ(a.world().time().targetFrameRate, 45);

  const auto& calls = a.driver.platform().calls();
  // Exactly two calls: one more platform call during start-up fails here. The assertion also
  // guards the indexing below.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].name, "SyncNetIapProducts") << "the catalogue sync comes before the launch event";
  EXPECT_EQ(calls[1].name, "AnalyticsCustom");
  EXPECT_THAT(calls[1].args, ElementsAre("GameLaunch")) << "no parameters";

  ASSERT_FALSE(a.log.lines().empty());
  // Looks at the last line, so the message must close the creation step; anything logged after it
  // breaks this.
  EXPECT_EQ(a.log.lines().back().text, "Application Awake done");
  EXPECT_EQ(a.log.lines().back().source, engine::LogSource::Game);

  // The sound-key resolvers are installed: a key plays the table's clip.
  SampleSound2D::PlayEffect("click");
  a.driver.Frames(1);
  EXPECT_EQ(a.driver.audio().Count("Audio/UI/click"), 1);
}

TEST(GameApplicationStartup, KeysTheSoundTableLacksAreWarnedOfAndPlayNothing) {
  AppWorld a;
  a.StartWithoutScene();
  // Start-up has already logged lines that are not warnings, and they would fail the level check
  // in the loop below.
  a.log.Clear();
  SampleSound2D::PlayBackground("noSuchBgm", 0.5f);
  SampleSound2D::PlayEffect("noSuchKey");
  // Thirty frames give a delayed start the chance to show up, so the empty list of played sounds
  // means more than "not yet".
  a.driver.Frames(30);
  EXPECT_EQ(a.log.Count("确认音效配置表！key不存在noSuchBgm"), 1);
  EXPECT_EQ(a.log.Count("确认音效配置表！key不存在noSuchKey"), 1);
  for (const engine::LogLine& line : a.log.lines()) EXPECT_EQ(line.level, engine::LogLevel::Warning) << line.text;
  EXPECT_TRUE(a.driver.audio().played().empty());
  // A missed key must leave no trace in the player's shared state either: no background source and
  // no remembered clip name.
  EXPECT_EQ(Sound2D::backgroundSource(), nullptr);
  EXPECT_EQ(Sound2D::lastClipResName(), "");

  SampleSound2D::PlayBackground("homeBgm", 0.5f);  // a known key still plays afterwards
  a.driver.Frames(1);
  EXPECT_EQ(a.driver.audio().Count("Audio/BGM/homeBgm"), 1);
}

TEST(GameApplicationStartup, TheGameLogIsSwitchedOffFirst) {
  // The other tests keep the game log on in order to read its lines; this one lets the start
  // switch it off.
  AppWorld a(/*keepLog=*/false);
  a.StartWithoutScene();
  EXPECT_FALSE(a.world().log().enabled());
  // Engine lines may still arrive, because the switch silences just the game's own source.
  for (const engine::LogLine& line : a.log.lines()) EXPECT_EQ(line.source, engine::LogSource::Engine) << line.text;
  EXPECT_EQ(a.log.Count("Application Awake done"), 0) << "the line goes nowhere in the real game";
}

// Each load replaces the active scene at the end of its frame. The same pointer afterwards shows
// that the application was not rebuilt, and the count of one that no load brought a second.
TEST(GameApplicationStartup, TheApplicationPersistsAcrossSceneLoads) {
  AppWorld a;
  GameApplication* app = a.StartWithoutScene();
  a.world().Get<engine::SceneManager>().LoadScene("HomeScene");
  a.driver.Frames(1);
  a.world().Get<engine::SceneManager>().LoadScene("LevelScene");
  a.driver.Frames(1);
  EXPECT_EQ(a.world().activeSceneName(), "LevelScene");
  EXPECT_EQ(GameApplication::Instance(), app);
  EXPECT_TRUE(app->alive());
  EXPECT_EQ(a.world().FindObjectsOfType<GameApplication>().size(), 1u);
}

TEST(GameApplicationStartup, VibrationStartsOffOnAndroidOnlyWhenNeverSet) {
  struct Case {
    AppPlatform platform;
    std::optional<int> stored;
    std::optional<int> after;  // "is_vibrate_on" after start-up; none: still absent
  };
  // Start-up writes in one case: Android with no stored value gets 0. A stored 1 or 0 is the
  // player's choice and stays, and on the desktop the key remains absent instead of being filled
  // with a default.
  const Case cases[] = {
      {AppPlatform::Android, std::nullopt, 0},
      {AppPlatform::Android, 1, 1},
      {AppPlatform::Android, 0, 0},
      {AppPlatform::Desktop, std::nullopt, std::nullopt},
      {AppPlatform::Desktop, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.platform == AppPlatform::Android ? "Android" : "Desktop") + " stored " +
                 (c.stored ? std::to_string(*c.stored) : "none"));
    AppWorld a;
    // The platform has to be set before the start, since the vibration default is decided there.
    a.world().Get<AppEnvironment>().platform = c.platform;
    if (c.stored) a.world().prefs().SetInt("is_vibrate_on", *c.stored);
    a.StartWithoutScene();
    engine::PrefStore& prefs = a.world().prefs();
    EXPECT_EQ(prefs.HasKey("is_vibrate_on"), c.after.has_value());
    if (c.after) {
      // The fallback -1 differs from both legal values, so a missing key cannot pass for a stored
      // 0.
      EXPECT_EQ(prefs.GetInt("is_vibrate_on", -1), *c.after);
    }
  }
}

TEST(GameApplicationInstance, MakesOneOnFirstUseAndYieldsNothingOnceItWasDestroyed) {
  AppWorld a;
  // State 12 with an empty startup scene keeps records and scene loads out of this test.
  a.world().prefs().SetInt("curGuideState", 12);
  GameApplication::StartupScene() = "";
  GameApplication* first = GameApplication::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GameApplication::Instance(), first);
  EXPECT_EQ(a.world().FindObjectsOfType<GameApplication>().size(), 1u);

  // Destruction is completed by the frame that follows. From then on Instance() answers null
  // instead of making a replacement, so callers that may run late have to check for it.
  a.world().Destroy(first->gameObject());
  a.driver.Frames(1);
  EXPECT_EQ(GameApplication::Instance(), nullptr) << "the stored one counts even when destroyed";
  EXPECT_TRUE(a.world().FindObjectsOfType<GameApplication>().empty());
}

// The Boot scene brings an application object of its own, and Instance() has to adopt it, not add
// a second.
TEST(GameApplicationInstance, TheBootScenesObjectIsTheInstance) {
  AppWorld a;
  a.world().prefs().SetInt("curGuideState", 12);
  ASSERT_TRUE(a.world().Get<engine::SceneManager>().LoadScene("Boot"));
  a.driver.Frames(1);
  // Searched for by type first, because Instance() would create an application itself if the scene
  // had none.
  GameApplication* booted = a.world().FindObjectOfType<GameApplication>();
  ASSERT_NE(booted, nullptr);
  EXPECT_EQ(GameApplication::Instance(), booted);
  EXPECT_EQ(a.world().FindObjectsOfType<GameApplication>().size(), 1u);
}

// A store backend that keeps what was committed, to see when a commit happened.
class KeepingBackend : public engine::PrefBackend {
 public:
  explicit KeepingBackend(engine::PrefMap& committed) : committed_(committed) {}
  // The clear comes before the single keys, so that values written after a clear survive it. A key
  // that is dirty but has no value in the batch was deleted and is erased here; writing gold = 7
  // makes "gold" dirty with a value, which is stored.
  engine::PrefCommitResult Commit(const engine::PrefBatch& batch) override {
    if (batch.clearAll) committed_.clear();
    for (const auto& key : batch.dirty) {
      auto it = batch.values.find(key);
      if (it == batch.values.end()) committed_.erase(key);
      else committed_[key] = it->second;
    }
    return {};
  }
  // Nothing to do, as Commit has already written to the map.
  engine::PrefCommitResult Flush() override { return {}; }

 private:
  engine::PrefMap& committed_;
};

// Created after the application, so its pause hook runs after the application's and before
// the world's own commit: what it sees committed, the application committed.
class PauseProbe : public engine::Component {
 public:
  std::function<void()> onPause;

 protected:
  // Reacts to pausing alone; a resume, or a probe without a function, does nothing.
  void OnApplicationPause(bool paused) override {
    if (paused && onPause) onPause();
  }
};

TEST(GameApplicationPause, CommitsThePlayTimeAndThePreferenceStore) {
  AppWorld a;
  engine::PrefMap committed;
  // Swapped in before the application exists, so whatever it reads and writes goes through this
  // store.
  a.world().SetPrefStore(std::make_unique<engine::PrefStore>(std::make_unique<KeepingBackend>(committed),
                                                             engine::PrefMap{}, &a.world().log()));
  GameApplication::Instance();  // a new player: the records load
  ASSERT_NE(RecordUtil::levelData(), nullptr);
  a.driver.Frames(2);
  // Changes the record alone, not the store. If 42.5 turns up among the committed values, the
  // pause hook has copied it from the record first.
  RecordUtil::levelData()->totalUseTime = 42.5f;
  a.world().prefs().SetInt("gold", 7);  // an unrelated write of this frame

  PauseProbe* probe = a.world().CreateGameObject("Probe")->AddComponent<PauseProbe>();
  std::optional<float> seenTime;
  std::optional<int> seenGold;
  // Copies what is committed at that very moment. An optional that stays empty tells "not
  // committed yet" apart from a wrong value.
  probe->onPause = [&] {
    // std::get throws unless the stored type is exactly the one asked for, so the play time must
    // be held as a float and the gold as a 32-bit integer.
    if (auto it = committed.find("totalUseTime"); it != committed.end()) seenTime = std::get<float>(it->second);
    if (auto it = committed.find("gold"); it != committed.end()) seenGold = std::get<int32_t>(it->second);
  };
  a.world().ApplicationPause(true);
  EXPECT_EQ(seenTime, 42.5f);
  EXPECT_EQ(seenGold, 7) << "the whole store was committed, not only the play time";
  EXPECT_EQ(a.world().prefs().pendingCount(), 0u);
}

// Without a scene no level record exists, and the pause hook has to cope with the null pointer and
// must not create the key.
TEST(GameApplicationPause, OutsideALevelBeforeAnyRecordWasLoadedNothingIsWritten) {
  AppWorld a;
  a.StartWithoutScene();
  ASSERT_EQ(RecordUtil::levelData(), nullptr);
  a.world().ApplicationPause(true);
  a.world().ApplicationPause(false);
  EXPECT_FALSE(a.world().prefs().HasKey("totalUseTime"));
}

// The record holds 3.0, so there is something to save; the absent key shows that a resume does not
// save it.
TEST(GameApplicationPause, ResumingWritesNothing) {
  AppWorld a;
  GameApplication::Instance();
  RecordUtil::levelData()->totalUseTime = 3.0f;
  a.world().ApplicationPause(false);
  EXPECT_FALSE(a.world().prefs().HasKey("totalUseTime"));
}

// Both directions clear: two focus changes give two platform calls and two log lines. The log is
// not emptied beforehand, so start-up must not have written that line either.
TEST(GameApplicationFocus, GainingOrLosingFocusClearsTheNotifications) {
  AppWorld a;
  a.StartWithoutScene();
  a.driver.platform().Clear();
  a.world().ApplicationFocus(false);
  a.world().ApplicationFocus(true);
  EXPECT_EQ(a.driver.platform().Count("ClearAllLocalNotifications"), 2);
  EXPECT_EQ(a.log.Count("ClearAllLocalNotifications"), 2);
}

}  // namespace
