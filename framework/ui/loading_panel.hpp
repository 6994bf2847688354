#pragma once
// The loading overlay "UI/Prefabs/loading". It stays on screen until Disappear, which starts
// its timed exit on scaled game time: 1.0 s later the animator plays "loading_out" and
// onLoadOutCb runs (the moment a held scene load is let in); 0.8 s after that the overlay
// destroys itself and onLoadCompleteCb runs. At time scale 0 it holds for ever.
#include "framework/core/delegates.hpp"
#include "framework/ui/effect_widget.hpp"

class LoadingPanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/loading";
  static constexpr const char* kOutState = "loading_out";
  static constexpr float kHoldSeconds = 1.0f;
  static constexpr float kOutSeconds = 0.8f;

  ED_Void onLoadOutCb;
  ED_Void onLoadCompleteCb;

  void Disappear();
  // Adds a handler after the ones already set (the callbacks are chains, as several openers
  // may listen).
  void AddLoadOutHandler(ED_Void handler);
  void AddLoadCompleteHandler(ED_Void handler);

  int phase() const { return _phase; }

 protected:
  void SuperOnAwake() override;
  void SuperOnStart() override {}
  void Update() override;

 private:
  bool _updateLoading = false;
  float _updateTime = 0;
  int _phase = 0;  // 0 holding, 1 playing out, 2 done
};
