#pragma once
// The random-event encounter: one row of the random-event table drawn uniformly, its title,
// description and two choices. The tapped choice is valued (type 4: its factor, bad below 1;
// the others: the level formula of its two parameters, bad below 0), the description shows
// the result with |value| in place of "{0}", and an angel (good) or a devil (bad) appears.
// "Thank" takes a good outcome; "on" accepts a bad one; "video" skips a bad one for a
// rewarded video. The outcome is applied at the press, and a second later the panel goes and
// onCloseCallback lets the hero go on.
//
// The encounter runs one way: choosing, then the outcome, then closing. Only the first choice
// counts, an outcome is applied once, and presses while closing do nothing. An empty event
// table closes the panel at the next frame and calls back.
#include <string>

#include "data/config/random_event_template.hpp"
#include "engine/anim/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/core/delegates.hpp"
#include "framework/ui/animation_event_callback.hpp"
#include "framework/ui/effect_widget.hpp"
#include "framework/ui/panel_element.hpp"

class EventPanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/EventPanel";
  static constexpr const char* kAngelState = "EventPanel_angel";
  static constexpr const char* kDevilState = "EventPanel_devil";
  static constexpr const char* kAngelOutState = "EventPanel_angel_out";
  static constexpr const char* kDevilOutState = "EventPanel_devil_out";
  static constexpr const char* kGoodSound = "Event_Success";
  static constexpr const char* kBadSound = "Event_fail";
  static constexpr const char* kHealEffect = "Entities/Prefabs/effect/HP_body";
  static constexpr const char* kVideoType = "EventBadSkip";
  static constexpr float kCloseDelay = 1.0f;

  enum class Stage { Choosing, Outcome, Closing };

  const RandomEventTemplate* _eventTem = nullptr;
  ED_Void onCloseCallback;
  float _finalParam = 0;
  int _goodType = 1;
  int _badType = 1;

  void InitUI();
  void OnChooseABtnClick();
  void OnChooseBBtnClick();
  void OnGoodBtnClick();
  void OnBadBBtnClick();
  void OnBadABtnClick();
  // Applies the event type with _finalParam.
  void GetResult(int type);

  Stage stage() const { return stage_; }
  bool badOutcome() const { return bad_; }

  // The value of an option: type 4 its factor; the others the level formula at `level`.
  static float OptionValue(int type, float a, float b, int level);
  static bool IsBad(int type, float value) { return type == 4 ? value < 1 : value < 0; }
  // `format` with every "{0}" replaced by the value, an integral one without decimals.
  static std::string FormatResult(const std::string& format, float value);

  PANEL_SELF_ELEMENT(EventPanel)
  PANEL_ELEMENT_KIND(EventPanel, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(EventPanel, AnimationEventCallback, AnimationEventCallback)
  PANEL_ELEMENT_KIND(EventPanel, Animator, engine::Animator)
  PANEL_ELEMENT(mask)
  PANEL_ELEMENT_KIND(mask, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(mask, Image, engine::Image)
  PANEL_ELEMENT(bg)
  PANEL_ELEMENT_KIND(bg, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(bg, Image, engine::Image)
  PANEL_ELEMENT(Desc)
  PANEL_ELEMENT_KIND(Desc, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(Desc, Text, engine::Text)
  PANEL_ELEMENT(no)
  PANEL_ELEMENT_KIND(no, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(no, Image, engine::Image)
  PANEL_ELEMENT_KIND(no, LayoutElement, engine::LayoutElement)
  PANEL_ELEMENT(ChooseA)
  PANEL_ELEMENT_KIND(ChooseA, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(ChooseA, Text, engine::Text)
  PANEL_ELEMENT(yes)
  PANEL_ELEMENT_KIND(yes, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(yes, Image, engine::Image)
  PANEL_ELEMENT(ChooseB)
  PANEL_ELEMENT_KIND(ChooseB, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(ChooseB, Text, engine::Text)
  PANEL_ELEMENT(npc)
  PANEL_ELEMENT_KIND(npc, RectTransform, engine::RectTransform)
  PANEL_ELEMENT(angel)
  PANEL_ELEMENT_KIND(angel, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(angel, Animator, engine::Animator)
  PANEL_ELEMENT(light)
  PANEL_ELEMENT_KIND(light, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(light, Image, engine::Image)
  PANEL_ELEMENT(wingY)
  PANEL_ELEMENT_KIND(wingY, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(wingY, Image, engine::Image)
  PANEL_ELEMENT(wingZ)
  PANEL_ELEMENT_KIND(wingZ, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(wingZ, Image, engine::Image)
  PANEL_ELEMENT(bodyBG)
  PANEL_ELEMENT_KIND(bodyBG, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(bodyBG, Image, engine::Image)
  PANEL_ELEMENT(eyeY)
  PANEL_ELEMENT_KIND(eyeY, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(eyeY, Image, engine::Image)
  PANEL_ELEMENT(eyeZ)
  PANEL_ELEMENT_KIND(eyeZ, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(eyeZ, Image, engine::Image)
  PANEL_ELEMENT(bodyX)
  PANEL_ELEMENT_KIND(bodyX, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(bodyX, Image, engine::Image)
  PANEL_ELEMENT(eggF)
  PANEL_ELEMENT_KIND(eggF, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(eggF, Image, engine::Image)
  PANEL_ELEMENT(bodyS)
  PANEL_ELEMENT_KIND(bodyS, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(bodyS, Image, engine::Image)
  PANEL_ELEMENT(egg)
  PANEL_ELEMENT_KIND(egg, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(egg, Image, engine::Image)
  PANEL_ELEMENT(Halo)
  PANEL_ELEMENT_KIND(Halo, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(Halo, Image, engine::Image)
  PANEL_ELEMENT(devil)
  PANEL_ELEMENT_KIND(devil, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(devil, Animator, engine::Animator)
  PANEL_ELEMENT(ci)
  PANEL_ELEMENT_KIND(ci, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(ci, Image, engine::Image)
  PANEL_ELEMENT(banner)
  PANEL_ELEMENT_KIND(banner, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(banner, Image, engine::Image)
  PANEL_ELEMENT(Title)
  PANEL_ELEMENT_KIND(Title, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(Title, Text, engine::Text)
  PANEL_ELEMENT(Thank)
  PANEL_ELEMENT_KIND(Thank, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(Thank, Image, engine::Image)
  PANEL_ELEMENT(Good)
  PANEL_ELEMENT_KIND(Good, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(Good, Text, engine::Text)
  PANEL_ELEMENT(video)
  PANEL_ELEMENT_KIND(video, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(video, Image, engine::Image)
  PANEL_ELEMENT(BadA)
  PANEL_ELEMENT_KIND(BadA, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(BadA, Text, engine::Text)
  PANEL_ELEMENT(videoIco)
  PANEL_ELEMENT_KIND(videoIco, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(videoIco, Image, engine::Image)
  PANEL_ELEMENT(on)
  PANEL_ELEMENT_KIND(on, RectTransform, engine::RectTransform)
  PANEL_ELEMENT(BadB)
  PANEL_ELEMENT_KIND(BadB, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(BadB, Text, engine::Text)

 protected:
  void SuperOnAwake() override {}
  void SuperOnStart() override {}

 private:
  void Choose(int type, float a, float b, const std::string& resultText, int otherType);
  void Close(const char* outState);

  Stage stage_ = Stage::Choosing;
  bool bad_ = false;
};
