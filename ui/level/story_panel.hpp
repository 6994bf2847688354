#pragma once
// The story text of a story point. The whole panel is the close button, armed only after
// 1.5 s so that the tap that walked the hero here cannot dismiss the text unread. Closing
// plays "Plot_out" and half a second later removes the panel and runs onCloseCallback.
#include <string>

#include "framework/core/delegates.hpp"
#include "framework/ui/effect_widget.hpp"

class StoryPanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/StoryPanel";
  static constexpr float kDeafSeconds = 1.5f;
  static constexpr float kCloseSeconds = 0.5f;

  ED_Void onCloseCallback;

  // The story's text from MainStoryTemplate; an unknown id keeps the template's text.
  void InitUI(const std::string& storyId);
  void Close();
  bool closing() const { return closing_; }

 protected:
  void SuperOnAwake() override;
  void SuperOnStart() override {}

 private:
  bool closing_ = false;
};
