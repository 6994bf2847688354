#pragma once
// The settings drop-down's content in the top bar: three switches (vibration, music, sound
// effects), each showing its state with the picture of the table below, and a button that
// asks the store to restore purchases.
//
//   button           switch (reads true while the feature is off)   off picture / on picture
//   "Btn_shock"      QJUtils::IsOpenVibrateEffect                    "Btn_vibrationon" / "Btn_vibrationoff"
//   "Btn_musicon"    QJUtils::IsOpenMusicEffect                      "Btn_musicon" / "Btn_musicoff"
//   "Btn_vibration"  QJUtils::IsOpenSoundEffect                      "Btn_soundeffecton" / "Btn_soundeffectoff"
//
// The picture names what a tap would do, so a switched-off feature shows its "on" button.
#include "engine/core/component.hpp"

class SettingPanel : public engine::Component {
 public:
  void OnShockBtnClick();
  void OnMusicBtnClick();
  void OnAudioBtnClick();
  void OnRestoreBuyBtnClick();

  // The picture name each switch shows for its state.
  static const char* VibrateSprite(bool off) { return off ? "Btn_vibrationon" : "Btn_vibrationoff"; }
  static const char* MusicSprite(bool off) { return off ? "Btn_musicon" : "Btn_musicoff"; }
  static const char* SoundSprite(bool off) { return off ? "Btn_soundeffecton" : "Btn_soundeffectoff"; }

 protected:
  void Start() override;

 private:
  void ShowState(const char* button, const char* spriteName);
  void RefreshImages();
};
