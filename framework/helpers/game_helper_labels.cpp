// The two label counters that show a stat rising while its gain runs out.
#include <string>

#include "engine/core/world.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/text.hpp"
#include "framework/helpers/game_helper.hpp"

namespace {

constexpr float kCountDuration = 0.8f;

// Counts `from` -> `to` on the label after `delay`; the counter dies with the label.
void CountOn(engine::Text* label, int from, int to, float delay) {
  if (!label) return;
  engine::Handle<engine::Text> target = label;
  label->world()
      .Get<engine::TweenManager>()
      .To([from] { return from; },
          [target](int value) {
            if (engine::Text* text = target.get()) text->text = std::to_string(value);
          },
          to, kCountDuration)
      .SetDelay(delay)
      .SetTarget(label);
}

}  // namespace

void GameHelper::TranslateProperty(engine::Text* oriText, int oriNum, engine::Text* destText, int destNum,
                                   float delayTime) {
  CountOn(oriText, oriNum, destNum, delayTime);
  CountOn(destText, destNum - oriNum, 0, delayTime);
}
