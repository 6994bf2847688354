/*
 * Binds the interface components to the names and JSON keys that templates use, pairing a reader
 * with a writer wherever a component has stored fields. Plain values go through engine::ReadField,
 * enumerations through ReadNamed and vectors through ReadVec3. Each writer uses the same keys as
 * its reader, so a key renamed on one side must be renamed on the other. The two name tables serve
 * both directions: ReadNamed turns text or a number into an enumerator, and NameOf turns the
 * enumerator back into text.
 */
#include "framework/ui/register_framework_ui_components.hpp"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/component_registry.hpp"
#include "engine/scene/json_fields.hpp"
#include "framework/ui/animation_event_callback.hpp"
#include "framework/ui/auto_language.hpp"
#include "framework/ui/canvas_scale_adjust.hpp"
#include "framework/ui/custom_button.hpp"
#include "framework/ui/mobile_screen_orientation.hpp"
#include "framework/ui/safe_area.hpp"
#include "framework/ui/screen_shot.hpp"
#include "framework/ui/ui_drag.hpp"
#include "framework/ui/ui_event.hpp"

namespace {

using nlohmann::json;

struct AxialName {
  const char* name;
  MotionAxial value;
};
// The order matters in one respect: NameOf falls back to the first entry.
constexpr AxialName kAxialNames[] = {{"All", MotionAxial::All}, {"None", MotionAxial::None}, {"x", MotionAxial::x},
                                     {"y", MotionAxial::y},     {"z", MotionAxial::z}};
struct ModeName {
  const char* name;
  MotionMode value;
};
// Names are compared exactly, so a template's "Postion" matches only while this entry is spelled
// the same; otherwise motionMode would keep its earlier value.
constexpr ModeName kModeNames[] = {{"Postion", MotionMode::Postion}, {"Rotation", MotionMode::Rotation},
                                   {"All", MotionMode::All}};

// By name or by the enumeration's number; anything else leaves `out` alone.
template <class E, class Table>
void ReadNamed(const json& fields, const char* key, const Table& names, E& out) {
  auto it = fields.find(key);
  if (it == fields.end()) return;
  // The loop needs no early exit, because names and numbers are unique within each table. With
  // kAxialNames both "y" and 4 give MotionAxial::y, while "Y", 4.0 and 9 match nothing.
  for (const auto& n : names)
    if ((it->is_string() && it->template get_ref<const std::string&>() == n.name) ||
        (it->is_number_integer() && it->template get<int>() == static_cast<int>(n.value)))
      out = n.value;
}
template <class E, class Table>
const char* NameOf(const Table& names, E value) {
  for (const auto& n : names)
    if (n.value == value) return n.name;
  // A value outside the table is written under the first name, "All" for an axis and "Postion" for
  // a mode, so the table must not be empty.
  return names[0].name;
}

// All or nothing: every element is checked before `out` is written, so [1, 2] or [1, "a", 3]
// leaves the previous vector whole.
void ReadVec3(const json& fields, const char* key, engine::Vec3& out) {
  auto it = fields.find(key);
  if (it == fields.end() || !it->is_array() || it->size() != 3) return;
  for (const json& v : *it)
    if (!v.is_number()) return;
  out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

}  // namespace

void RegisterFrameworkUiComponents(engine::ComponentRegistry& registry) {
  registry.Register<AnimationEventCallback>("AnimationEventCallback");
  registry.Register<UIEvent>("UIEvent");
  registry.Register<UIDrag>("UIDrag");
  registry.Register<AutoLanguage>("AutoLanguage");
  registry.Register<SafeArea>("SafeArea");
  registry.Register<CanvasScaleAdjust>(
      "CanvasScaleAdjust",
      [](CanvasScaleAdjust& c, const json& j) {
        engine::ReadField(j, "Scale", c.Scale);
        engine::ReadField(j, "MinWidth", c.MinWidth);
        engine::ReadField(j, "MinHeight", c.MinHeight);
      },
      [](const CanvasScaleAdjust& c, json& j) {
        j["Scale"] = c.Scale;
        j["MinWidth"] = c.MinWidth;
        j["MinHeight"] = c.MinHeight;
      });
  registry.Register<MobileScreenOrientation>(
      "MobileScreenOrientation",
      [](MobileScreenOrientation& m, const json& j) {
        ReadNamed(j, "motionAxial1", kAxialNames, m.motionAxial1);
        ReadNamed(j, "motionAxial2", kAxialNames, m.motionAxial2);
        ReadNamed(j, "motionMode", kModeNames, m.motionMode);
        // Without a setUp object the nested values stay as they are, which on a new component
        // means 15, 35, 35 and 1.5.
        if (auto s = j.find("setUp"); s != j.end() && s->is_object()) {
          engine::ReadField(*s, "sensitivity", m.setUp.sensitivity);
          engine::ReadField(*s, "maxturnSpeed", m.setUp.maxturnSpeed);
          engine::ReadField(*s, "maxTilt", m.setUp.maxTilt);
          engine::ReadField(*s, "posRate", m.setUp.posRate);
        }
        ReadVec3(j, "ReversePosition", m.ReversePosition);
        // The key "tager" fills the path, not the handle of the same name.
        engine::ReadField(j, "tager", m.tagerPath);
      },
      [](const MobileScreenOrientation& m, json& j) {
        j["motionAxial1"] = NameOf(kAxialNames, m.motionAxial1);
        j["motionAxial2"] = NameOf(kAxialNames, m.motionAxial2);
        j["motionMode"] = NameOf(kModeNames, m.motionMode);
        // A brace list made up only of pairs that begin with a string becomes a JSON object, which
        // is the shape the reader checks for. One element of another form would turn the whole
        // list into an array.
        j["setUp"] = {{"sensitivity", m.setUp.sensitivity},
                      {"maxturnSpeed", m.setUp.maxturnSpeed},
                      {"maxTilt", m.setUp.maxTilt},
                      {"posRate", m.setUp.posRate}};
        j["ReversePosition"] = {m.ReversePosition.x, m.ReversePosition.y, m.ReversePosition.z};
        // Only the path is written, so a target that code put straight into the handle is not
        // saved.
        if (!m.tagerPath.empty()) j["tager"] = m.tagerPath;
      });
  registry.Register<ScreenShot>(
      "ScreenShot", [](ScreenShot& s, const json& j) { engine::ReadField(j, "level", s.level); },
      [](const ScreenShot& s, json& j) { j["level"] = s.level; });
  registry.Register<CustomButton>(
      "CustomButton",
      [](CustomButton& b, const json& j) {
        engine::ReadField(j, "NeedClickUpSound", b.NeedClickUpSound);
        engine::ReadField(j, "NeedClickScale", b.NeedClickScale);
      },
      [](const CustomButton& b, json& j) {
        j["NeedClickUpSound"] = b.NeedClickUpSound;
        j["NeedClickScale"] = b.NeedClickScale;
      });
}
