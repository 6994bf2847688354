#pragma once
// An object template after parsing: checked values only, each remembering where it came from
// (the template's resource path and the JSON pointer inside it) for later messages.
//
// Every value is optional: absent means "the default" for a template's own object, and
// "keep the nested template's value" for the overrides of a {"template": ...} child.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.hpp"

namespace engine {

struct ComponentSpec {
  std::string type;
  nlohmann::json fields;         // the whole entry, "type" included; load functions skip what they do not know
  std::optional<bool> enabled;   // the reserved "enabled" key
  std::string source;            // resource path of the template that names it
  std::string pointer;           // JSON pointer of the entry in that template
};

// The transform part. `rect` objects get a RectTransform; the 3D fields apply to both kinds.
struct Placement {
  std::optional<Vec3> position;
  std::optional<Vec3> rotation;  // Euler degrees
  std::optional<Vec3> scale;
  std::optional<Vec2> anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
};

struct TemplateNode {
  std::optional<std::string> name;
  std::optional<bool> active;
  std::optional<std::string> tag;
  std::optional<int> layer;
  bool rect = false;
  Placement placement;
  std::vector<ComponentSpec> components;
  std::vector<TemplateNode> children;

  // Set on a {"template": path, ...} object before it is expanded; the other values above
  // are then its overrides.
  std::string templateRef;

  std::string source;
  std::string pointer;
};

}  // namespace engine
