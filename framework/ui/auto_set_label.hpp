#pragma once
// Localises text labels: every Text in the object and below it (inactive ones included) whose
// object name begins with "@" takes the string table's text for that whole name ("@start");
// a name the table lacks logs "The String Key " + name + " is missing" and keeps the label's
// design text.
//
// Stand-in until the string table and the general utilities arrive: their AutoSetLabel
// replaces this body and the lookup below. Until a lookup is installed labels keep their
// design texts and nothing is logged.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

// The world's string lookup for labels (`world.Get<LabelStrings>()`).
struct LabelStrings {
  std::function<std::optional<std::string>(std::string_view key)> lookup;
};

void AutoSetLabel(engine::GameObject* object);
