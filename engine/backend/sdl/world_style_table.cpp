/*
 * Builds a table of drawing styles from a JSON document and looks styles up by model name. A bad
 * style, fallback or footprint pattern costs only itself and is reported to the log, if there is
 * one. Match and Footprint both go through LooksOf, which works out the two answers together the
 * first time a name is asked for and keeps them for later calls.
 */
#include "engine/backend/sdl/world_style_table.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/platform/log.hpp"
#include "engine/scene/json_fields.hpp"

namespace engine {

namespace {

using nlohmann::json;

constexpr const char* kKindNames[] = {"tile", "figure", "hidden", "backdrop"};
constexpr const char* kShapeNames[] = {"rect", "roundrect", "circle", "diamond", "star"};

// The most cells a footprint may cover along one side: a bigger number is a name, not a size.
constexpr int kMaxFootprintCells = 64;

// The cast to unsigned char is needed because std::tolower is undefined for most negative values,
// which bytes of UTF-8 text can be where char is signed.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::optional<WorldStyle> ParseStyle(const json& j, std::string& error) {
  if (!j.is_object()) {
    error = "is not an object";
    return std::nullopt;
  }
  WorldStyle s;
  ReadField(j, "name", s.name);
  if (auto m = j.find("match"); m != j.end()) {
    if (m->is_string()) s.match.push_back(Lower(m->get<std::string>()));
    else if (m->is_array())
      for (const auto& v : *m)
        if (v.is_string() && !v.get_ref<const std::string&>().empty()) s.match.push_back(Lower(v.get<std::string>()));
  }
  // An unknown kind rejects the whole style, while an absent one leaves it a figure.
  if (auto k = j.find("kind"); k != j.end()) {
    if (!k->is_string() || std::find(std::begin(kKindNames), std::end(kKindNames), k->get<std::string>()) == std::end(kKindNames)) {
      error = "has an unknown kind";
      return std::nullopt;
    }
    ReadEnum(j, "kind", kKindNames, s.kind);
  }
  // Set between reading the kind and reading "size": a tile without a size fills its cell with no
  // lift, and a size in the document still wins.
  if (s.kind == WorldStyleKind::Tile) s.size = {1, 0};
  ReadEnum(j, "shape", kShapeNames, s.shape);
  if (auto c = j.find("color"); c != j.end()) {
    auto color = ParseColor(*c);
    if (!color) {
      error = "has a colour that does not parse";
      return std::nullopt;
    }
    s.color = *color;
  }
  if (auto b = j.find("border"); b != j.end()) s.border = ParseColor(*b);
  ReadField(j, "glyph", s.glyph);
  ReadField(j, "size", s.size);
  for (auto [key, names] : {std::pair{"gradient", &s.gradient}, std::pair{"stops", &s.stops}})
    if (auto list = j.find(key); list != j.end() && list->is_array())
      for (const auto& name : *list)
        if (name.is_string()) names->push_back(name.get<std::string>());
  return s;
}

// A positive whole number of cells, or nothing.
std::optional<int> Cells(const std::ssub_match& group) {
  int n = 0;
  const std::string text = group.str();
  // from_chars stops at the first character that is not a digit, so the end check turns away "2x";
  // an empty group or a number too big for int sets ec. With the limit of 64, "12" gives 12, while
  // "0" and "65" give nothing.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || n <= 0 || n > kMaxFootprintCells) return std::nullopt;
  return n;
}

}  // namespace

WorldStyleTable WorldStyleTable::BuiltIn() {
  WorldStyleTable table;
  table.fallback_.name = "unknown";
  return table;
}

WorldStyleTable WorldStyleTable::FromJson(const json& doc, Log* log) {
  auto list = doc.is_object() ? doc.find("styles") : doc.end();
  if (list == doc.end() || !list->is_array()) {
    if (log) log->EngineWarning("world styles: no \"styles\" list; using the built-in styles");
    return BuiltIn();
  }
  WorldStyleTable table = BuiltIn();
  for (size_t i = 0; i < list->size(); ++i) {
    std::string error;
    if (auto s = ParseStyle((*list)[i], error)) {
      if (s->match.empty()) error = "matches nothing";
      else {
        table.styles_.push_back(std::move(*s));
        continue;
      }
    }
    if (log) log->EngineWarning("world styles: entry " + std::to_string(i) + " " + error + "; skipped");
  }
  if (auto f = doc.find("fallback"); f != doc.end()) {
    std::string error;
    if (auto s = ParseStyle(*f, error)) table.fallback_ = std::move(*s);
    else if (log) log->EngineWarning("world styles: the fallback " + error + "; using a grey box");
  }
  if (auto p = doc.find("footprint"); p != doc.end()) {
    std::string problem = "is not a text";
    if (p->is_string()) {
      try {
        // The constructor throws on a malformed pattern. Two groups are required because LooksOf
        // reads groups 1 and 2.
        std::regex pattern(p->get<std::string>(), std::regex::ECMAScript);
        if (pattern.mark_count() >= 2) table.footprint_ = std::move(pattern);
        else problem = "has fewer than two groups";
      } catch (const std::regex_error& e) {
        problem = std::string("does not parse (") + e.what() + ")";
      }
    }
    if (!table.footprint_ && log)
      log->EngineWarning("world styles: the footprint pattern " + problem + "; every model covers one cell");
  }
  return table;
}

const WorldStyleTable::Looks& WorldStyleTable::LooksOf(std::string_view model) const {
  std::string key(model);
  auto it = cache_.find(key);
  if (it != cache_.end()) return it->second;
  Looks looks;
  std::string lower = Lower(model);
  // The condition on looks.style ends the outer loop at the first match, as the break leaves only
  // the inner one.
  for (size_t i = 0; i < styles_.size() && looks.style < 0; ++i)
    for (const std::string& m : styles_[i].match)
      if (lower.find(m) != std::string::npos) {
        looks.style = static_cast<int>(i);
        break;
      }
  std::smatch groups;
  // Searched in the name as given, not in lower case. With the pattern shown in the header,
  // "4_2_house" covers {4, 2}, while "0_2_house" keeps {1, 1} because both numbers must be valid.
  if (footprint_ && std::regex_search(key, groups, *footprint_)) {
    std::optional<int> x = Cells(groups[1]), z = Cells(groups[2]);
    if (x && z) looks.cells = {static_cast<float>(*x), static_cast<float>(*z)};
  }
  // The key is moved only here, as `groups` points into it. The returned reference survives later
  // insertions, since unordered_map does not move its elements.
  return cache_.emplace(std::move(key), looks).first->second;
}

const WorldStyle& WorldStyleTable::Match(std::string_view model) const {
  const Looks& looks = LooksOf(model);
  return looks.style < 0 ? fallback_ : styles_[static_cast<size_t>(looks.style)];
}

Vec2 WorldStyleTable::Footprint(std::string_view model) const { return LooksOf(model).cells; }

}  // namespace engine
