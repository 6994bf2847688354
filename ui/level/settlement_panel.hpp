/*
 * Holds the screen's constants, its two exit callbacks, the accessors for its widgets and the
 * private steps behind them. SuperOnStart runs those steps once and wires the buttons; after that
 * only a press moves things on. Each button method hands Leave a pointer to its callback member,
 * and Leave follows that pointer when the closing delay is over. The callbacks therefore have to
 * be set by then, not when the screen is made.
 */
#pragma once
// The settlement screen that closes a level: time used, chests opened, enemies killed; the
// time left graded against the row's three time stages for one to three gifts (a diamond gift
// already earned at an earlier clear pays coins instead, an owned item its price in gold); the
// three "beyond" percentages; the clear counted and reported. "Again" and "Continue" play the
// closing state, write gold and diamonds, and a second later remove the screen and run
// onRetryClickCb or onNextClickCb. One press counts; the second does nothing.
//
// The level keeps the better of its stored result and this clear's, so gifts already earned
// are paid once. A row whose stages are broken grants nothing but still lets the player on.
#include <array>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/core/delegates.hpp"
#include "framework/ui/animation_event_callback.hpp"
#include "framework/ui/effect_widget.hpp"
#include "framework/ui/panel_element.hpp"
#include "ui/level/settlement_rules.hpp"
#include "ui/meta/draw_item.hpp"

// A forward declaration is enough, as the type appears here only in a reference parameter. Code
// that reads a row's fields needs the template's own header.
struct LevelInfoTemplate;

// Grades and gifts are locals of SuperOnStart and are not kept. Between start and exit the class
// itself holds just the two callbacks and the leaving flag.
class SettlementPanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/SettlementPanel";
  // Leave plays the closing state by this string, so it has to match a state name in the panel's
  // animator.
  static constexpr const char* kOutState = "SettlementPanel_out";
  static constexpr const char* kMusic = "clearance_BGM";
  // Logged when the row's dropTime does not parse. It says that a level's time stages must be
  // configured as three entries.
  static constexpr const char* kStagesError = "关卡时间阶段必须配置为3项";
  // Seconds from the press to the removal of the screen. A closing state that runs longer than
  // this would be cut off.
  static constexpr float kCloseDelay = 1.0f;
  // Length of one half of a reward cell's pop. Growing to 1.2 and settling at 1 take 0.3 s each,
  // so coins or diamonds are credited about 0.6 s after the cell appears.
  static constexpr float kPopSeconds = 0.3f;

  // May stay empty: Leave tests it, and the screen then closes without a follow-up. It runs after
  // DirectDestroy, so it must not rely on this panel.
  ED_Void onRetryClickCb;
  ED_Void onNextClickCb;

  // Passes the member's address instead of the callback itself, which lets one Leave serve both
  // buttons.
  void OnRestartBtnClick() { Leave(&SettlementPanel::onRetryClickCb); }
  void OnNextBtnClick() { Leave(&SettlementPanel::onNextClickCb); }

  // The preference that counts the settlements reached for a level.
  static std::string PassTimesKey(int levelId);

  // The .cpp reaches these elements as cc plus the name, and a component as cc, the name and the
  // kind: Prize is ccPrize(), and the DrawItem of gift1 is ccgift1_DrawItem(). Case counts, so
  // Mask and mask are two elements, as are icon and ico. Renaming an entry also changes the
  // accessor that the code calls.
  PANEL_SELF_ELEMENT(SettlementPanel)
  PANEL_ELEMENT_KIND(SettlementPanel, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(SettlementPanel, Animator, engine::Animator)
  PANEL_ELEMENT_KIND(SettlementPanel, AnimationEventCallback, AnimationEventCallback)
  PANEL_ELEMENT(Mask)
  PANEL_ELEMENT_KIND(Mask, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(Mask, Image, engine::Image)
  PANEL_ELEMENT_KIND(Mask, CanvasGroup, engine::CanvasGroup)
  PANEL_ELEMENT(Congratulations_tips)
  PANEL_ELEMENT_KIND(Congratulations_tips, RectTransform, engine::RectTransform)
  PANEL_ELEMENT(banner_bg)
  PANEL_ELEMENT_KIND(banner_bg, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(banner_bg, Image, engine::Image)
  PANEL_ELEMENT(Congratulations)
  PANEL_ELEMENT_KIND(Congratulations, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(Congratulations, Image, engine::Image)
  PANEL_ELEMENT(Promote)
  PANEL_ELEMENT_KIND(Promote, RectTransform, engine::RectTransform)
  PANEL_ELEMENT(time)
  PANEL_ELEMENT_KIND(time, RectTransform, engine::RectTransform)
  PANEL_ELEMENT(Text)
  PANEL_ELEMENT_KIND(Text, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(Text, Text, engine::Text)
  PANEL_ELEMENT(passTime)
  PANEL_ELEMENT_KIND(passTime, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(passTime, Text, engine::Text)
  PANEL_ELEMENT(getTreasure)
  PANEL_ELEMENT_KIND(getTreasure, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(getTreasure, Text, engine::Text)
  PANEL_ELEMENT(monster)
  PANEL_ELEMENT_KIND(monster, RectTransform, engine::RectTransform)
  PANEL_ELEMENT(killMonster)
  PANEL_ELEMENT_KIND(killMonster, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(killMonster, Text, engine::Text)
  PANEL_ELEMENT(tips01)
  PANEL_ELEMENT_KIND(tips01, RectTransform, engine::RectTransform)
  PANEL_ELEMENT(tips_banner)
  PANEL_ELEMENT_KIND(tips_banner, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(tips_banner, Image, engine::Image)
  PANEL_ELEMENT(text01)
  PANEL_ELEMENT_KIND(text01, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(text01, Text, engine::Text)
  PANEL_ELEMENT(timeBeyond)
  PANEL_ELEMENT_KIND(timeBeyond, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(timeBeyond, Text, engine::Text)
  PANEL_ELEMENT(tips02)
  PANEL_ELEMENT_KIND(tips02, RectTransform, engine::RectTransform)
  PANEL_ELEMENT(treasureBeyond)
  PANEL_ELEMENT_KIND(treasureBeyond, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(treasureBeyond, Text, engine::Text)
  PANEL_ELEMENT(tips03)
  PANEL_ELEMENT_KIND(tips03, RectTransform, engine::RectTransform)
  PANEL_ELEMENT(killBeyond)
  PANEL_ELEMENT_KIND(killBeyond, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(killBeyond, Text, engine::Text)
  PANEL_ELEMENT(gift)
  PANEL_ELEMENT_KIND(gift, RectTransform, engine::RectTransform)
  PANEL_ELEMENT(giftTimeIcon)
  PANEL_ELEMENT_KIND(giftTimeIcon, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(giftTimeIcon, Image, engine::Image)
  PANEL_ELEMENT(progress_BG)
  PANEL_ELEMENT_KIND(progress_BG, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(progress_BG, Image, engine::Image)
  PANEL_ELEMENT(gift_tips01)
  PANEL_ELEMENT_KIND(gift_tips01, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(gift_tips01, Image, engine::Image)
  PANEL_ELEMENT(gift1)
  PANEL_ELEMENT_KIND(gift1, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(gift1, Image, engine::Image)
  PANEL_ELEMENT_KIND(gift1, DrawItem, DrawItem)
  PANEL_ELEMENT(rare)
  PANEL_ELEMENT_KIND(rare, RectTransform, engine::RectTransform)
  PANEL_ELEMENT(ico)
  PANEL_ELEMENT_KIND(ico, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(ico, Image, engine::Image)
  PANEL_ELEMENT(replace)
  PANEL_ELEMENT_KIND(replace, RectTransform, engine::RectTransform)
  PANEL_ELEMENT(mask)
  PANEL_ELEMENT_KIND(mask, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(mask, Image, engine::Image)
  PANEL_ELEMENT(icon)
  PANEL_ELEMENT_KIND(icon, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(icon, Image, engine::Image)
  PANEL_ELEMENT(title)
  PANEL_ELEMENT_KIND(title, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(title, Text, engine::Text)
  PANEL_ELEMENT(flyParticlePos)
  PANEL_ELEMENT_KIND(flyParticlePos, RectTransform, engine::RectTransform)
  PANEL_ELEMENT(Line)
  PANEL_ELEMENT_KIND(Line, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(Line, Image, engine::Image)
  PANEL_ELEMENT(gift_tips02)
  PANEL_ELEMENT_KIND(gift_tips02, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(gift_tips02, Image, engine::Image)
  PANEL_ELEMENT(gift2)
  PANEL_ELEMENT_KIND(gift2, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(gift2, Image, engine::Image)
  PANEL_ELEMENT_KIND(gift2, DrawItem, DrawItem)
  PANEL_ELEMENT(gift_tips03)
  PANEL_ELEMENT_KIND(gift_tips03, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(gift_tips03, Image, engine::Image)
  PANEL_ELEMENT(gift3)
  PANEL_ELEMENT_KIND(gift3, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(gift3, Image, engine::Image)
  PANEL_ELEMENT_KIND(gift3, DrawItem, DrawItem)
  PANEL_ELEMENT(progress)
  PANEL_ELEMENT_KIND(progress, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(progress, Image, engine::Image)
  PANEL_ELEMENT(Prize)
  PANEL_ELEMENT_KIND(Prize, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(Prize, Image, engine::Image)
  PANEL_ELEMENT_KIND(Prize, HorizontalLayoutGroup, engine::HorizontalLayoutGroup)
  PANEL_ELEMENT_KIND(Prize, ContentSizeFitter, engine::ContentSizeFitter)
  PANEL_ELEMENT(Continue)
  PANEL_ELEMENT_KIND(Continue, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(Continue, Image, engine::Image)
  PANEL_ELEMENT(Again)
  PANEL_ELEMENT_KIND(Again, RectTransform, engine::RectTransform)
  PANEL_ELEMENT_KIND(Again, Image, engine::Image)

 protected:
  // Nothing is set up at awake; the work waits for SuperOnStart.
  void SuperOnAwake() override {}
  // Takes the level id from LevelManager and the time, kills and chests from the level record, so
  // both should be filled before the screen starts. Without them the id is -1 and the counts are
  // 0.
  void SuperOnStart() override;

 private:
  // Takes three shares of the progress bar's width, one for each marker. If the bar is missing the
  // width is 0, which puts the markers at x 0.
  void PlaceStageMarkers(const std::array<float, 3>& stages);
  // Expects a gift whose diamonds are already converted. It changes the player's balance or items,
  // so a second call for the same gift would pay again.
  void Grant(const settlement::Gift& gift);
  // The time is in unrounded seconds here, whereas CountAndReport takes the whole number.
  void ShowPercentages(const LevelInfoTemplate& row, float usedTime);
  // Meant for one call per screen. Each call adds another CustomButton to both widgets.
  void WireButtons();
  // Raises the stored pass count even when there is no application object to send the report
  // through.
  void CountAndReport(int levelId, int usedSeconds);
  // The argument picks one of the two callback members and is followed only after the delay.
  void Leave(ED_Void SettlementPanel::*callback);

  // Set by the first press and cleared by no method, so a screen can be left just once.
  bool leaving_ = false;
};
