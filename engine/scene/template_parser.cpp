/*
 * Checks template and scene JSON and copies it into TemplateNode trees. ParseTemplate and
 * ParseScene test the outermost value and then let a Parser walk the keys, with Object and
 * Children calling each other for nested objects. A bad value is logged with its JSON pointer and
 * left unset, and parsing goes on, so one pass reports several mistakes. References to other
 * templates are only recorded here, not followed.
 */
#include "engine/scene/template_parser.hpp"

#include <climits>
#include <string>

namespace engine {

namespace {

using nlohmann::json;

// Lives for a single parse. It carries the source name and the log, so that the helpers need only
// the pointer of the value they check.
class Parser {
 public:
  Parser(std::string_view source, Log& log) : source_(source), log_(log) {}

  // Expects `j` to be a JSON object, which the callers check first, because it.key() throws for
  // other kinds of value.
  TemplateNode Object(const json& j, const std::string& ptr) {
    TemplateNode node;
    node.source = source_;
    node.pointer = ptr;
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& key = it.key();
      const json& v = it.value();
      // The pointer grows with the nesting: below "/children/0" the key "name" is reported as
      // "/children/0/name".
      const std::string at = ptr + "/" + Escape(key);
      if (key == "name") {
        node.name = String(v, at);
      } else if (key == "tag") {
        node.tag = String(v, at);
      } else if (key == "template") {
        // Three cases: a filled string becomes the reference, an empty one is reported here, and a
        // value that is no string was already reported by String. In the last two the node stays a
        // plain object.
        if (auto s = String(v, at); s && !s->empty()) node.templateRef = *s;
        else if (s) Error(at, "is empty");
      } else if (key == "active") {
        node.active = Bool(v, at);
      } else if (key == "layer") {
        if (v.is_number_integer() && v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX)
          node.layer = v.get<int>();
        else
          Error(at, "expected an integer");
      } else if (key == "transform") {
        // Looks the other key up directly, so "rect" wins whatever order the keys are visited in,
        // even when its own value turns out to be malformed.
        if (j.contains("rect")) {
          Warning(at, "the object also has a \"rect\"; \"transform\" ignored");
          continue;
        }
        if (Expect(v.is_object(), at, "expected an object")) Transform3D(v, at, node.placement, false);
      } else if (key == "rect") {
        if (Expect(v.is_object(), at, "expected an object")) {
          // Set even for an empty "rect" object, since the flag alone decides which kind of
          // transform is built.
          node.rect = true;
          Transform3D(v, at, node.placement, true);
        }
      } else if (key == "components") {
        if (!Expect(v.is_array(), at, "expected an array")) continue;
        // A rejected entry is skipped, yet the pointers of later entries still count it, so they
        // match the positions in the source JSON.
        for (size_t i = 0; i < v.size(); ++i)
          if (auto c = Component(v[i], at + "/" + std::to_string(i))) node.components.push_back(std::move(*c));
      } else if (key == "children") {
        Children(v, at, node);
      } else {
        Unknown(key, at);
      }
    }
    return node;
  }

  // Adds to `into` without clearing it. It serves both an object's "children" and a scene's
  // "roots", which is why a scene ends up as a node with children.
  void Children(const json& v, const std::string& at, TemplateNode& into) {
    if (!Expect(v.is_array(), at, "expected an array")) return;
    for (size_t i = 0; i < v.size(); ++i) {
      const std::string childAt = at + "/" + std::to_string(i);
      if (Expect(v[i].is_object(), childAt, "expected an object; child skipped"))
        into.children.push_back(Object(v[i], childAt));
    }
  }

  std::optional<std::string> String(const json& v, const std::string& at) {
    if (!Expect(v.is_string(), at, "expected a string")) return std::nullopt;
    return v.get<std::string>();
  }

  void Error(const std::string& at, std::string_view what) {
    log_.EngineError("template '" + source_ + "' at " + (at.empty() ? std::string("/") : at) + ": " +
                     std::string(what));
  }
  void Warning(const std::string& at, std::string_view what) {
    log_.EngineWarning("template '" + source_ + "' at " + (at.empty() ? std::string("/") : at) + ": " +
                       std::string(what));
  }
  // Keys that start with an underscore pass without a message, so "_note" can hold a remark in the
  // data.
  void Unknown(const std::string& key, const std::string& at) {
    if (!key.empty() && key.front() == '_') return;
    Warning(at, "unknown key ignored");
  }
  // Hands the condition back, so a caller can log and branch in one expression.
  bool Expect(bool ok, const std::string& at, std::string_view what) {
    if (!ok) Error(at, what);
    return ok;
  }

 private:
  // JSON pointer escaping of a key: "~" is "~0", "/" is "~1".
  static std::string Escape(const std::string& key) {
    // Escapes in one pass over the original characters, so the "~" of an inserted "~1" is not
    // escaped again: "a/b~c" becomes "a~1b~0c".
    std::string out;
    for (char c : key) {
      if (c == '~') out += "~0";
      else if (c == '/') out += "~1";
      else out += c;
    }
    return out;
  }

  std::optional<bool> Bool(const json& v, const std::string& at) {
    if (!Expect(v.is_boolean(), at, "expected true or false")) return std::nullopt;
    return v.get<bool>();
  }

  bool Numbers(const json& v, size_t n, float* out, const std::string& at) {
    // A wrong length makes `ok` false at once, and the loop below then never indexes the value.
    bool ok = v.is_array() && v.size() == n;
    for (size_t i = 0; ok && i < n; ++i) ok = v[i].is_number();
    if (!ok) {
      Error(at, n == 2 ? "expected [x, y] numbers; ignored" : "expected [x, y, z] numbers; ignored");
      return false;
    }
    // Copies only after all elements have passed, so `out` is untouched on failure.
    for (size_t i = 0; i < n; ++i) out[i] = v[i].get<float>();
    return true;
  }
  std::optional<Vec3> V3(const json& v, const std::string& at) {
    float f[3];
    if (!Numbers(v, 3, f, at)) return std::nullopt;
    return Vec3{f[0], f[1], f[2]};
  }
  std::optional<Vec2> V2(const json& v, const std::string& at) {
    float f[2];
    if (!Numbers(v, 2, f, at)) return std::nullopt;
    return Vec2{f[0], f[1]};
  }

  // With `rect` false the five 2D keys fall through to Unknown, so a "pivot" inside "transform"
  // draws a warning. A malformed vector leaves its value empty, which later means the default or
  // the nested template's value.
  void Transform3D(const json& j, const std::string& ptr, Placement& p, bool rect) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& key = it.key();
      const std::string at = ptr + "/" + Escape(key);
      const json& v = it.value();
      if (key == "position") p.position = V3(v, at);
      else if (key == "rotation") p.rotation = V3(v, at);
      else if (key == "scale") p.scale = V3(v, at);
      else if (rect && key == "anchorMin") p.anchorMin = V2(v, at);
      else if (rect && key == "anchorMax") p.anchorMax = V2(v, at);
      else if (rect && key == "pivot") p.pivot = V2(v, at);
      else if (rect && key == "anchoredPosition") p.anchoredPosition = V2(v, at);
      else if (rect && key == "sizeDelta") p.sizeDelta = V2(v, at);
      else Unknown(key, at);
    }
  }

  std::optional<ComponentSpec> Component(const json& v, const std::string& at) {
    if (!Expect(v.is_object(), at, "expected a component object; skipped")) return std::nullopt;
    auto type = v.find("type");
    // The end check must stay first, because the iterator may only be dereferenced when the key
    // exists.
    if (type == v.end() || !type->is_string() || type->get_ref<const std::string&>().empty()) {
      Error(at + "/type", "expected the component's type name; component skipped");
      return std::nullopt;
    }
    ComponentSpec spec;
    spec.type = type->get<std::string>();
    // A full copy, because the load functions run later, when the parsed document may be gone.
    spec.fields = v;
    // An "enabled" that is not a boolean is logged and left unset, and the component itself is
    // kept.
    if (auto e = v.find("enabled"); e != v.end()) spec.enabled = Bool(*e, at + "/enabled");
    spec.source = source_;
    spec.pointer = at;
    return spec;
  }

  std::string source_;
  Log& log_;
};

}  // namespace

std::optional<TemplateNode> ParseTemplate(const nlohmann::json& json, std::string_view source, Log& log) {
  Parser p(source, log);
  // The empty pointer stands for the document itself and is shown as "/" in messages.
  if (!p.Expect(json.is_object(), "", "a template is a JSON object")) return std::nullopt;
  return p.Object(json, "");
}

std::optional<TemplateNode> ParseScene(const nlohmann::json& json, std::string_view source, Log& log) {
  Parser p(source, log);
  if (!p.Expect(json.is_object(), "", "a scene is a JSON object")) return std::nullopt;
  TemplateNode scene;
  scene.source = source;
  for (auto it = json.begin(); it != json.end(); ++it) {
    const std::string at = "/" + it.key();
    // The name is only checked to be a string and its value is dropped; scenes are looked up by
    // path.
    if (it.key() == "name") p.String(it.value(), at);
    else if (it.key() == "roots") p.Children(it.value(), at, scene);
    else p.Unknown(it.key(), at);
  }
  return scene;
}

}  // namespace engine
