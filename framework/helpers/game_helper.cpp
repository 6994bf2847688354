#include "framework/helpers/game_helper.hpp"

#include <utility>

engine::Routine GameHelper::DelayToInvokeDo(std::function<void()> action, float delaySeconds) {
  co_await engine::WaitSeconds(delaySeconds);
  if (action) action();
}
