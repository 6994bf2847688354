#pragma once
// The gacha: a coin side (a free draw for a rewarded video, a draw for gold) and a diamond side
// (one draw, ten draws). A draw rolls its rarity in three nested percentage rolls (ordinary,
// rare, epic, else a gold prize) and picks a prize of that rarity from the run-time pools; the
// ten-draw adds one of two guarantees, chosen by a coin toss.
//
// A paid batch is decided, granted and saved in full at the tap: items the player lacks become
// owned, owned ones (a second copy in the same batch included) and gold prizes add their gold.
// The result cells only show it, one every 0.1 s, each owned item with the replace marker and
// its gold flying to the top bar, whose counter runs up to the new balance. So closing the
// panel early loses nothing and saves nothing twice. One batch at a time: the draw buttons
// refuse a tap until the results are dismissed on the mask.
#include <string>
#include <vector>

#include "data/pools/draw_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/routine/routine.hpp"
#include "framework/ui/custom_button.hpp"
#include "framework/ui/effect_widget.hpp"

class DrawItem;

enum class DrawResultType { CoinResult = 0, DiamondOne = 1, DiamondTen = 2 };

class DrawPanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/DrawPanel";
  static constexpr const char* kGachaCountKey = "Analysis_totalGachaTimes";
  static constexpr float kCellInterval = 0.1f;   // between two result cells
  static constexpr float kDismissAfter = 2.0f;   // after the last cell's turn to come up
  static constexpr float kShowAfterOne = 0.5f;   // a single draw's results, after the tap
  static constexpr float kShowAfterTen = 1.5f;   // the ten-draw's results
  static constexpr int kTenDrawCount = 10;

  engine::Handle<engine::GameObject> coinDrawBgGo, diamondDrawBgGo;
  engine::Handle<engine::GameObject> coinExplainGo, diamondExplainGo;
  engine::Handle<CustomButton> coinFreeBtn, coinOneBtn, diamondOneBtn, diamondTenBtn;
  engine::Handle<CustomButton> resultCheckBtn;
  engine::Handle<engine::Transform> resultTrans;
  float coinDrawNormalProb = 0, coinDrawRareProb = 0, coinDrawEpicProb = 0;
  int tempGetRareNum = 0, tempGetEpicNum = 0;
  std::vector<DrawData> tempAllDrawDataList;
  DrawResultType resultType = DrawResultType::CoinResult;
  bool canCheckResult = false;
  bool rareHitButtom = false;

  // A result as the cells show it: the gold it paid (an owned item's price, a gold prize's
  // amount), 0 for an item granted.
  struct DrawCell {
    DrawData data;
    int getCoinNum = 0;
  };

  void OnCoinFreeBtnClick();
  void OnCoinOneBtnClick();
  void OnDiamondOneClick();
  void OnDiamondTenClick();
  void OnResultCheck();
  void OnCloseBtnClick();

  void ResetTempData();
  // One result of the batch, appended to tempAllDrawDataList (the second argument is unused).
  DrawData DrawOne(bool isDiamondDraw, float delayTime = 0);

  // A batch has been paid and its results are not dismissed yet.
  bool batchPending() const { return batchPending_; }
  // Gold of the batches granted that the top bar's counter has not reached yet.
  int unshownGold() const { return unshownGold_; }

 protected:
  void SuperOnAwake() override;
  void SuperOnStart() override {}

 private:
  struct DrawKind {
    DrawResultType type;
    int count;
    const char* sound;
    const char* inState;
    float showAfter;
  };
  // The steps after the payment: sound, in-animation, the batch made, granted and saved, its
  // display scheduled.
  void StartBatch(const DrawKind& kind);
  // Grants the results in order and answers what each cell shows.
  static std::vector<DrawCell> GrantBatch(const std::vector<DrawData>& results);
  DrawData CoinPrize();
  bool RefuseWhilePending();
  engine::Routine ShowResultAfter(std::vector<DrawCell> batch, float delay);
  void ShowResult(const std::vector<DrawCell>& batch);
  engine::Routine ShowDrawData(DrawCell cell, engine::Vec2 place, float delay);
  engine::Routine UnlockResultCheck(float delay);
  void CountUpGold(int gold);
  void ShowTopBarGold();
  void BindButton(engine::Handle<CustomButton>& field, engine::GameObject* go, void (DrawPanel::*handler)(),
                  bool scale = true);

  bool batchPending_ = false;
  bool closing_ = false;
  int unshownGold_ = 0;
};
