/*
 * Runs the settings switches and the restore button. Start attaches the handlers and draws the
 * first state; after that each switch tap inverts one stored flag through QJUtils and redraws all
 * three pictures from the stored values. The panel keeps no copy of the flags, so the pictures
 * follow what QJUtils reports.
 */
#include "ui/meta/setting_panel.hpp"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "framework/app/qj_application.hpp"
#include "framework/ui/custom_button.hpp"
#include "framework/ui/ui_atlas.hpp"
#include "framework/utils/qj_utils.hpp"
#include "ui/meta/meta_cells.hpp"

void SettingPanel::Start() {
  using Handler = void (SettingPanel::*)();
  const std::pair<const char*, Handler> buttons[] = {{"Btn_shock", &SettingPanel::OnShockBtnClick},
                                                     {"Btn_musicon", &SettingPanel::OnMusicBtnClick},
                                                     {"Btn_vibration", &SettingPanel::OnAudioBtnClick},
                                                     {"Btn_shop", &SettingPanel::OnRestoreBuyBtnClick}};
  // A button missing from the template costs a warning, and the remaining ones are still attached.
  for (const auto& [name, handler] : buttons)
    if (!meta_cells::AttachButton(this, transform(), name, handler))
      world().log().Warning(std::string("SettingPanel: no button \"") + name + "\"");
  RefreshImages();
}

void SettingPanel::ShowState(const char* button, const char* spriteName) {
  // The state picture sits on a child named "Image", not on the button itself; if either is
  // missing, nothing is drawn.
  engine::Transform* image = transform()->Find(std::string(button) + "/Image");
  engine::Image* picture = image ? image->gameObject()->GetComponent<engine::Image>() : nullptr;
  if (picture) picture->SetSprite(UIAtlas::GetSprite(AtlasType::game, spriteName));
}

void SettingPanel::RefreshImages() {
  ShowState("Btn_shock", VibrateSprite(QJUtils::IsOpenVibrateEffect()));
  ShowState("Btn_musicon", MusicSprite(QJUtils::IsOpenMusicEffect()));
  ShowState("Btn_vibration", SoundSprite(QJUtils::IsOpenSoundEffect()));
}

void SettingPanel::OnShockBtnClick() {
  // The flag reads true while vibration is off, so inverting it turns false (on) into true (off),
  // and the picture becomes "Btn_vibrationon".
  QJUtils::SetIsOpenVibrateEffect(!QJUtils::IsOpenVibrateEffect());
  RefreshImages();
}

void SettingPanel::OnMusicBtnClick() {
  QJUtils::SetIsOpenMusicEffect(!QJUtils::IsOpenMusicEffect());
  RefreshImages();
}

void SettingPanel::OnAudioBtnClick() {
  QJUtils::SetIsOpenSoundEffect(!QJUtils::IsOpenSoundEffect());
  RefreshImages();
}

void SettingPanel::OnRestoreBuyBtnClick() {
  // The answer is not needed here: the store's own callbacks grant what comes back.
  if (QJApplication* app = QJApplication::Current(world()))
    app->IapRestore([](std::optional<std::vector<std::string>> /*restored*/) {});
}
