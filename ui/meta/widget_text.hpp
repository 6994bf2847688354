#pragma once
// The text of a widget found by its path below a root ("cost", "Explain/rare/Text"), as the meta
// screens fill their templates; null (and nothing set) when the template lacks it.
#include <string>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/text.hpp"

inline engine::Text* TextAt(engine::Transform* root, std::string_view path) {
  engine::Transform* found = root ? root->Find(path) : nullptr;
  return found ? found->gameObject()->GetComponent<engine::Text>() : nullptr;
}

inline void SetTextAt(engine::Transform* root, std::string_view path, const std::string& text) {
  if (engine::Text* label = TextAt(root, path)) label->text = text;
}
