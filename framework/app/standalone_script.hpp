#pragma once
// The outcomes the desktop bridge would otherwise simulate, scripted per world by tests:
//
//   auto& script = world.Get<StandaloneScript>();
//   script.incentivizedAvailable.next = {true, false};   // the next two questions
//   script.incentivizedCompleted.always = false;          // every video fails to pay out
//
// Unscripted, availability is a coin toss of the engine's random numbers and rewarded videos
// and purchases succeed.
//
// With holdPurchases set, IapBuy keeps its answer (decided at the request) until the test
// calls AnswerHeldPurchase, as a phone's store answers later:
//   script.holdPurchases = true;  ...tap...  script.AnswerHeldPurchase();
#include <deque>
#include <functional>
#include <optional>

struct ScriptedAnswers {
  std::deque<bool> next;       // handed out first, one per question
  std::optional<bool> always;  // then this, when set

  // The scripted answer, or `fallback()` when nothing is scripted.
  template <class F>
  bool Take(F&& fallback) {
    if (!next.empty()) {
      const bool answer = next.front();
      next.pop_front();
      return answer;
    }
    if (always) return *always;
    return fallback();
  }
};

struct StandaloneScript {
  ScriptedAnswers incentivizedAvailable;        // IsIncentivizedAdAvailable[ForTag]
  ScriptedAnswers interstitialAvailable;        // IsInterstitialAdAvailable[ForTag]
  ScriptedAnswers staticInterstitialAvailable;  // IsStaticInterstitialAdAvailable[ForTag]
  ScriptedAnswers incentivizedCompleted;        // what ShowIncentivizedAd* hands its callback
  ScriptedAnswers purchaseSucceeds;             // what IapBuy hands its callback

  bool holdPurchases = false;
  std::deque<std::function<void()>> heldPurchases;  // the answers kept, oldest first
  // Delivers the oldest held answer; false when none is held.
  bool AnswerHeldPurchase() {
    if (heldPurchases.empty()) return false;
    std::function<void()> answer = std::move(heldPurchases.front());
    heldPurchases.pop_front();
    answer();
    return true;
  }
};
