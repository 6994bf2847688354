/*
 * Shows one story row's text and closes itself on a tap, with two delayed steps: one attaches the
 * click handler, the other removes the panel after its closing animation. The `closing_` flag lets
 * the closing run once.
 */
#include "ui/level/story_panel.hpp"

#include "data/config/main_story_template.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/custom_button.hpp"

void StoryPanel::SuperOnAwake() {
  mAnimator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  auto* button = gameObject()->AddComponent<CustomButton>();
  button->NeedClickScale = false;
  // Until this runs the button has no handler, so early taps are dropped, not queued. The handle
  // covers a button that is gone by then.
  Invoke("arm close", kDeafSeconds, [this, button = engine::Handle<CustomButton>(button)] {
    if (button) button->onClick += [this] { Close(); };
  });
}

void StoryPanel::InitUI(const std::string& storyId) {
  const MainStoryTemplate* row = MainStoryTemplate::Tem(storyId);
  if (!row) return;
  if (engine::Transform* label = transform()->FindDeep("Text"))
    if (auto* text = label->gameObject()->GetComponent<engine::Text>()) text->text = row->desc;
}

void StoryPanel::Close() {
  // A second tap during the half second would otherwise schedule another removal and another
  // callback.
  if (closing_) return;
  closing_ = true;
  if (mAnimator) mAnimator->Play("Plot_out");
  Invoke("close", kCloseSeconds, [this] {
    const ED_Void done = onCloseCallback;
    DirectDestroy();
    if (done) done();
  });
}
