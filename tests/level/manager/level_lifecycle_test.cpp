// A level's life in the scene: the loading overlay's timings, what ends with the level, the
// play clock and pause, lights, music and the entry analytics.
#include <string>
#include <vector>

#include "combat/effects/gradient_image.hpp"
#include "engine/world/light.hpp"
#include "engine/world/render_settings.hpp"
#include "framework/helpers/game_helper_links.hpp"
#include "framework/ui/loading_panel.hpp"
#include "data/config/level_info_template.hpp"
#include "tests/level/manager/level_scene_fixture.hpp"
#include "ui/level/keys_panel.hpp"

namespace {

using namespace level_scene_test;

// The level most tests here start in. The analytics test uses 10001 and 9001 instead.
constexpr int kLevel = 10002;

class LifecycleTest : public LevelSceneTest {
 protected:
  // Returns right after the scene starts. The entry is still under way, so a test that needs a
  // settled level calls RunUntilShown next.
  void Start() {
    UseSource(kLevel, LevelSource({2, 2}, RoadField({0, 0}, {6, 6})));
    StartScene(kLevel);
  }
  // Counts custom analytics calls whose first argument is the event name. The check for empty
  // arguments comes before args[0] is read.
  int Events(const std::string& name) {
    int n = 0;
    for (const auto& call : d_.platform().calls())
      if (call.name == "AnalyticsCustom" && !call.args.empty() && call.args[0] == name) ++n;
    return n;
  }
};

TEST_F(LifecycleTest, TheOverlayBuildsTheLevelAfterASecondAndPlacesTheHeroWhenGone) {
  Start();
  RunUntilShown();
  // A handle turns false once its object is destroyed, where a raw pointer would dangle after the
  // load.
  engine::Handle<Player> oldHero(Hero());
  ASSERT_TRUE(manager_->LoadLevel(kLevel, true, PlayerEnterPosType::MapDefault, true));
  EXPECT_FALSE(oldHero) << "the old hero goes at once";
  EXPECT_EQ(Hero(), nullptr);
  ASSERT_NE(d_.world().FindObjectOfType<LoadingPanel>(), nullptr);
  // 0.9 s is still before the build at 1 s. The next 0.2 s brings the total to 1.1 s, just past
  // it.
  d_.Advance(0.9f);
  EXPECT_TRUE(manager_->allObject.empty()) << "built behind the overlay, after 1 s";
  d_.Advance(0.2f);
  EXPECT_FALSE(manager_->allObject.empty());
  ASSERT_NE(Hero(), nullptr);
  // The hero exists as soon as the level is built but stays switched off, so nothing can act on it
  // behind the overlay.
  EXPECT_FALSE(Hero()->gameObject()->activeSelf()) << "placed once the overlay is gone";
  // 1.9 s in all since the load, by which time the overlay has gone.
  d_.Advance(0.8f);
  EXPECT_TRUE(Hero()->gameObject()->activeSelf());
  EXPECT_EQ(d_.world().FindObjectOfType<LoadingPanel>(), nullptr);
}

TEST_F(LifecycleTest, ALoadDuringTheEntryEndsThePreviousLevelsSteps) {
  Start();
  d_.Advance(0.3f);  // the view and the banner are still to come
  // Loads without the overlay, so the new level replaces the old one while the old entry's delayed
  // steps are still pending.
  ASSERT_TRUE(manager_->LoadLevel(kLevel, false, PlayerEnterPosType::MapDefault, true));
  log_.Clear();
  RunUntilShown();
  int lookArounds = 0;
  // The comparison adds 1 for a matching line and 0 otherwise. A leftover step of the first entry
  // would make the total 2.
  for (const engine::LogLine& line : log_.lines()) lookArounds += line.text == "Player CheckAround ignoreTrigger:true";
  EXPECT_EQ(lookArounds, 1) << "only the new level's entry reaches the hero";
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(LifecycleTest, TwoLoadsBehindOverlaysBuildOnlyTheLast) {
  Start();
  RunUntilShown();
  ASSERT_TRUE(manager_->LoadLevel(kLevel, true, PlayerEnterPosType::MapDefault, true));
  // Half a second is before the first load has built anything, so the second request must cancel
  // the first.
  d_.Advance(0.5f);
  ASSERT_TRUE(manager_->LoadLevel(kLevel, true, PlayerEnterPosType::MapDefault, true));
  // Long enough for both builds to have happened if the first had not been dropped.
  d_.Advance(4.0f);
  int heroes = 0;
  // Adds up living heroes over the whole world, since manager_ could show just one even if two had
  // been built.
  for (Player* hero : d_.world().FindObjectsOfType<Player>(true)) heroes += hero->alive();
  EXPECT_EQ(heroes, 1);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(LifecycleTest, ThePlayClockRunsUnlessPaused) {
  Start();
  RunUntilShown();
  LevelData& progress = *RecordUtil::levelData();
  const float before = progress.totalUseTime;
  d_.Advance(1.0f);
  // The tolerance of 0.03 s allows for the clock adding up whole frames.
  EXPECT_NEAR(progress.totalUseTime - before, 1.0f, 0.03f);
  manager_->SetLevelPause(true);
  EXPECT_TRUE(manager_->isPause);
  EXPECT_EQ(d_.world().time().timeScale, 0.0f);
  const float paused = progress.totalUseTime;
  // Game time does not move at time scale 0, so the test lets real time pass to show that the
  // clock ignores it.
  d_.AdvanceReal(1.0f);
  // Exact equality is right here, because a paused clock must add nothing at all.
  EXPECT_EQ(progress.totalUseTime, paused);
  manager_->SetLevelPause(false);
  EXPECT_EQ(d_.world().time().timeScale, 1.0f);
  EXPECT_TRUE(manager_->updateLevelTime);
}

TEST_F(LifecycleTest, LightModes) {
  Start();
  engine::Light* world = d_.Find("WorldLight")->GetComponent<engine::Light>();
  engine::Light* focus = d_.Find("FocusLight")->GetComponent<engine::Light>();
  EXPECT_TRUE(world->enabled());
  EXPECT_FALSE(focus->enabled());
  // World light mode carries its own ambient level. Focus mode takes it to 0, so the focus light
  // is the only one of the two left on.
  EXPECT_FLOAT_EQ(d_.world().Get<engine::RenderSettings>().ambientIntensity, 1.37f);
  manager_->ChangeLightMode(LightMode::FocusLight);
  EXPECT_FALSE(world->enabled());
  EXPECT_TRUE(focus->enabled());
  EXPECT_FLOAT_EQ(d_.world().Get<engine::RenderSettings>().ambientIntensity, 0.0f);
  // The focus light moves to x 2, z 2, in line with the start cell {2, 2}.
  EXPECT_FLOAT_EQ(focus->transform()->position().x, 2.0f);
  EXPECT_FLOAT_EQ(focus->transform()->position().z, 2.0f);
  manager_->ChangeLightMode(LightMode::WorldLight);
  EXPECT_TRUE(world->enabled());
}

TEST_F(LifecycleTest, TheBackdropFadesToThePresetAskedFor) {
  Start();
  GradientImage* bg = manager_->_gameBg.get();
  ASSERT_NE(bg, nullptr);
  // The test reads presets 1 and 2, so it needs at least three of them.
  ASSERT_GE(bg->GradientArray.size(), 3u);
  // Longer than one fade, so the colours have reached their final values when they are read.
  d_.Advance(1.2f);
  EXPECT_EQ(bg->ColorIndex, 1) << "the saved normal backdrop, asked for at the scene's start";
  // Colour key 1 of a preset feeds _ColorMid and key 0 feeds _ColorTop.
  EXPECT_EQ(bg->mpb.GetColor("_ColorMid"), bg->GradientArray[1].colorKeys()[1].color);
  manager_->ChangeBgIndex(2);
  d_.Advance(1.2f);
  EXPECT_EQ(bg->ColorIndex, 2);
  const engine::Color top = bg->GradientArray[2].colorKeys()[0].color;
  EXPECT_EQ(bg->mpb.GetColor("_ColorTop"), top);
  manager_->ChangeBgIndex(99);  // beyond the presets: the first one
  d_.Advance(1.2f);
  // An index out of range ends at preset 0 and does not stay at 2.
  EXPECT_EQ(bg->ColorIndex, 0);
  // The first preset is reachable by its own index too, once another was asked for.
  manager_->ChangeBgIndex(2);
  d_.Advance(1.2f);
  manager_->ChangeBgIndex(0);
  d_.Advance(1.2f);
  EXPECT_EQ(bg->ColorIndex, 0);
  manager_->ChangeBgIndex(1);
  // The fade to preset 1 is still running when the same preset is asked for again.
  d_.Advance(0.1f);
  manager_->ChangeBgIndex(1);  // the preset already on its way: no second fade
  d_.Advance(1.2f);
  EXPECT_EQ(bg->ColorIndex, 1);
}

TEST_F(LifecycleTest, EntryAnalyticsAndTheLevelMusic) {
  // Analytics treats 10001 as the first level, which is why this test does not use the shared
  // kLevel.
  UseSource(10001, LevelSource({2, 2}, RoadField({0, 0}, {3, 3})));
  StartScene(10001);
  EXPECT_EQ(Events("FirstEnterFirstLevel"), 1);
  EXPECT_EQ(Events("LoadLevel"), 1);
  // The load counter is kept in the preferences under a key that contains the level id.
  EXPECT_EQ(d_.world().prefs().GetInt("Analysis_10001_totalLoadTimes", 0), 1);
  // The music is requested a little after the load, so a few frames must pass before it is
  // counted.
  d_.Frames(2);
  EXPECT_EQ(Played("Audio/BGM/" + LevelInfoTemplate::Tem("10001")->bgmId), 1) << "the row's music";
  // A second load of the same level shows that the first-entry event is tied to the player's
  // progress and not to each load.
  ASSERT_TRUE(manager_->LoadLevel(10001, false, PlayerEnterPosType::MapDefault, true));
  EXPECT_EQ(Events("FirstEnterFirstLevel"), 1) << "once only";
  // 9001 is a special level. Its load sends its own events but leaves the saved map id and the
  // current level row at 10001.
  ASSERT_TRUE(manager_->LoadLevel(9001, false, PlayerEnterPosType::MapDefault, true));
  EXPECT_EQ(Events("EnterCounterLevel"), 1);
  EXPECT_EQ(Events("Analysis_EnterSpecialLevel"), 1);
  EXPECT_EQ(RecordUtil::mapId(), 10001) << "a special level is not saved as the map";
  EXPECT_EQ(manager_->curLevelTem, LevelInfoTemplate::Tem("10001")) << "it keeps the main level's row";
}

TEST_F(LifecycleTest, TheLevelLinkReachesTheHero) {
  Start();
  RunUntilShown();
  // Puts the hero well below full health, so the first heal has room: 100 + 50 = 150.
  Hero()->SetHp(100);
  GameHelperLinks::Level().HealPlayer(50);
  EXPECT_EQ(Hero()->Hp(), 150);
  // Far more than is missing, so the result must stop at MaxHp.
  GameHelperLinks::Level().HealPlayer(10000);
  EXPECT_EQ(Hero()->Hp(), Hero()->MaxHp());
  GameHelperLinks::Level().SetHasLevelUpEvent();
  EXPECT_TRUE(manager_->hasLevelUpEvent);
  // Set in the record first, because RefreshKeys shows the keys panel from what is stored there.
  RecordUtil::levelData()->treasureKeyNum = 1;
  GameHelperLinks::Level().RefreshKeys();
  EXPECT_TRUE(manager_->keysPanel->transform()->Find("keybg")->gameObject()->activeSelf());
}

TEST_F(LifecycleTest, AHeroBackWithMoreHealthThanWhenItLeftIsHealedInSight) {
  Start();
  RunUntilShown();
  // lastLevelHp holds the health the hero left with. The new hero has more than 100, and that
  // difference sets off the healing effect.
  manager_->lastLevelHp = 100;  // it left with 100 of its 500
  ASSERT_TRUE(manager_->LoadLevel(kLevel, false, PlayerEnterPosType::MapDefault, true));
  RunUntilShown();
  EXPECT_EQ(Played("Audio/Map/Blood"), 1);
  // Back to -1, meaning that nothing is stored, so the effect does not play again on the next
  // entry.
  EXPECT_EQ(manager_->lastLevelHp, -1);
}

}  // namespace
