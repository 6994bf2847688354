// The settings drop-down of the home screen's top bar: each switch shows the picture of what
// a tap would do, a tap flips the saved choice and the picture, and the restore button asks
// the store.
#include <string>

#include "engine/ui/image.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "tests/ui/meta/home_fixture.hpp"
#include "ui/level/top_panel.hpp"

namespace {

using home_test::HomeTest;

constexpr const char* kSet = "Canvas/TopPanel/Set_W/Set/";

class SettingsTest : public HomeTest {
 protected:
  // At home with the drop-down open.
  void OpenSettings() {
    GoHome();
    TopPanel::Instance()->ToggleSetting();
    d_.Advance(0.3f);
  }
  std::string Picture(const std::string& button) {
    engine::GameObject* image = d_.Find(kSet + button + "/Image");
    const engine::Image* picture = image ? image->GetComponent<engine::Image>() : nullptr;
    return picture && picture->sprite() ? picture->sprite()->name : "";
  }
};

TEST_F(SettingsTest, EachSwitchShowsWhatATapWouldDoAndATapFlipsTheSavedChoice) {
  struct Case {
    const char* button;
    const char* key;
    int saved;  // -1: nothing saved
    const char* before;
    int after;
    const char* then;
  };
  const Case cases[] = {
      {"Btn_shock", "is_vibrate_on", 0, "Btn_vibrationon", 1, "Btn_vibrationoff"},
      {"Btn_shock", "is_vibrate_on", -1, "Btn_vibrationoff", 0, "Btn_vibrationon"},
      {"Btn_musicon", "IsBackgroundMute", 1, "Btn_musicon", 0, "Btn_musicoff"},
      {"Btn_musicon", "IsBackgroundMute", 0, "Btn_musicoff", 1, "Btn_musicon"},
      {"Btn_vibration", "IsSoundEffectMute", 1, "Btn_soundeffecton", 0, "Btn_soundeffectoff"},
      {"Btn_vibration", "IsSoundEffectMute", 0, "Btn_soundeffectoff", 1, "Btn_soundeffecton"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " saved " + std::to_string(c.saved));
    // The two mutes live in the sound player, which saves them; vibration is read from the store.
    if (std::string(c.key) == "IsBackgroundMute")
      SampleSound2D::SetIsBackgroundMute(c.saved == 1);
    else if (std::string(c.key) == "IsSoundEffectMute")
      SampleSound2D::SetIsSoundEffectMute(c.saved == 1);
    else if (c.saved < 0)
      prefs().DeleteKey(c.key);
    else
      prefs().SetInt(c.key, c.saved);
    ASSERT_EQ(prefs().GetInt(c.key, -1), c.saved);
    OpenSettings();
    EXPECT_EQ(Picture(c.button), c.before);
    ASSERT_TRUE(d_.Click(kSet + std::string(c.button)));
    EXPECT_EQ(prefs().GetInt(c.key, -1), c.after);
    EXPECT_EQ(Picture(c.button), c.then);
  }
}

TEST_F(SettingsTest, TheRestoreButtonAsksTheStoreAndTakesNoAnswerAsNothingToDo) {
  OpenSettings();
  ASSERT_TRUE(d_.Click(std::string(kSet) + "Btn_shop"));
  EXPECT_EQ(d_.platform().Count("IapRestore"), 1);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
