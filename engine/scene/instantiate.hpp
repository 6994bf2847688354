#pragma once
// Building objects from templates, and copying live objects.
//
// How a template becomes objects: the whole tree is made first with its root switched off,
// each object's components added in template order and their fields loaded; then the root
// is placed under `parent` and switched on as the template says. So every component's Awake
// (and OnEnable) already sees its own fields, its siblings and the whole tree's components
// with their fields, which is not the case when components are added one by one to an active
// object at run time (there Awake runs inside each AddComponent). Awake then runs object by
// object, parents before children, components in template order.
//
// Placement: keepWorld = false puts the template's transform values as the local placement
// under `parent`; keepWorld = true takes them as the world placement and works out the local
// one. Objects keep the template's names exactly (no suffix is added).
//
// A component type the ComponentRegistry does not know is an engine warning naming the type
// and the template; it is left out and the rest still builds. A component entry may carry
// "enabled": false. A missing template builds nothing and returns null, with an engine error.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.hpp"
#include "engine/scene/template_node.hpp"

namespace engine {

class World;

// A template by resource path, through the world's TemplateLibrary.
GameObject* Instantiate(World& world, std::string_view path, Transform* parent = nullptr, bool keepWorld = false);
GameObject* Instantiate(World& world, const char* path, Transform* parent = nullptr, bool keepWorld = false);
GameObject* Instantiate(World& world, const std::string& path, Transform* parent = nullptr, bool keepWorld = false);
// A template given as JSON (a JSON string is a resource path); nested templates are loaded
// through the world's TemplateLibrary.
GameObject* Instantiate(World& world, const nlohmann::json& tmpl, Transform* parent = nullptr,
                        bool keepWorld = false);
// An already expanded template (no "template" references left).
GameObject* Instantiate(World& world, const TemplateNode& node, Transform* parent = nullptr,
                        bool keepWorld = false);

// A copy of a live object and its subtree, made through SaveTemplate and the registry's load
// functions. Without a parent the copy is a root at the original's world placement; under a
// parent, keepWorld = false copies the original's local placement and keepWorld = true keeps
// its world placement.
//
// What does not carry over: components of unregistered types (left out, with an engine
// warning), anything a component keeps beyond its saved fields (run-time state, handles to
// other objects, which would still point at the original's objects if they were saved),
// running routines, tweens and delayed calls, message handlers registered from outside the
// component, and the persist-across-scene-loads mark. Destroyed children are not copied.
GameObject* Instantiate(World& world, const GameObject& original, Transform* parent = nullptr,
                        bool keepWorld = false);

}  // namespace engine
