#pragma once
// Reads template and scene JSON into TemplateNodes, checking the shape as it goes.
// A value of the wrong type is an engine error naming the template's path and the JSON
// pointer of the value; that value (or that component, or that child) is skipped and the
// rest is read. Keys that start with "_" are comments; other unknown keys are warned about.
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/platform/log.hpp"
#include "engine/scene/template_node.hpp"

namespace engine {

// One object template (the whole file). Nothing when the JSON is not an object.
std::optional<TemplateNode> ParseTemplate(const nlohmann::json& json, std::string_view source, Log& log);

// A scene {"name": ..., "roots": [objects]}: a node without an object of its own whose
// children are the roots. Nothing when the JSON is not an object.
std::optional<TemplateNode> ParseScene(const nlohmann::json& json, std::string_view source, Log& log);

}  // namespace engine
