/*
 * Turns the manifest text into a list of games to advertise, using the caller's context for
 * language, host and cache folder. Each entry passes a chain of filters, and the order matters:
 * own id, object, open flag, safe id, required texts. A failed filter either drops that entry or
 * ends the parse with an error, leaving the games gathered so far in the result.
 */
#include "framework/moregame/more_game_manifest.hpp"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// A member's value as text: strings as they are, booleans as "true"/"false", other kinds
// not at all.
bool TextOf(const Json& entry, const std::string& key, std::string& out) {
  auto it = entry.find(key);
  if (it == entry.end()) return false;
  if (it->is_string()) {
    out = it->get<std::string>();
    return true;
  }
  if (it->is_boolean()) {
    out = it->get<bool>() ? "true" : "false";
    return true;
  }
  return false;
}

// Tries the language's own key first, then the plain one: "name" with "-english" looks up
// "name-english", then "name". Empty when neither holds a string or boolean.
std::string Localised(const Json& entry, const std::string& key, const std::string& language) {
  std::string text;
  if (TextOf(entry, key + language, text)) return text;
  if (TextOf(entry, key, text)) return text;
  return {};
}

// "true" or "false" in any case.
bool ParseBoolean(std::string text, bool& out) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (text == "true") return out = true, true;
  if (text == "false") return out = false, true;
  return false;
}

}  // namespace

bool IsSafeGameId(std::string_view id) {
  if (id.empty() || id.size() > kMaxGameIdLength || id == "." || id == "..") return false;
  for (char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '.' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::string GifAddress(const MoreGameManifestContext& context, std::string_view gameID, std::string_view gif) {
  if (StartsWith(gif, "http://") || StartsWith(gif, "https://")) return std::string(gif);
  return context.host + std::string(gameID) + "/" + std::string(gif);
}

MoreGameManifest ParseMoreGameManifest(std::string_view text, const MoreGameManifestContext& context) {
  MoreGameManifest manifest;
  // With exceptions turned off, malformed text comes back as a discarded value, tested next,
  // instead of throwing.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    manifest.error = "the manifest is not JSON";
    return manifest;
  }
  if (!root.is_object()) {
    manifest.error = "the manifest is not a JSON object";
    return manifest;
  }
  for (const auto& [name, entry] : root.items()) {
    // Skipped before anything is checked, so a faulty entry for the current game cannot stop the
    // parse.
    if (name == context.gameID) continue;
    if (!entry.is_object()) continue;
    // "open" is read as the text of its value, whatever its kind.
    auto openValue = entry.find("open");
    if (openValue == entry.end()) continue;
    // Both true and "TRUE" pass as open, while the number 1 becomes "1" and ends the parse with an
    // error.
    std::string openText = openValue->is_string() ? openValue->get<std::string>() : openValue->dump();
    bool open = false;
    if (!ParseBoolean(openText, open)) {
      manifest.error = "\"open\" of \"" + name + "\" is not true or false";
      return manifest;
    }
    if (!open) continue;
    // Comes after the open test, so closed entries leave no note, and before the id becomes part
    // of a path.
    if (!IsSafeGameId(name)) {
      manifest.skipped.push_back("the game id \"" + name.substr(0, kMaxGameIdLength) +
                                 "\" is not a safe file name; skipped");
      continue;
    }
    MoreGameInfo info;
    std::string gif;
    // Only presence and kind are tested: an empty string is accepted.
    if (!TextOf(entry, "gif-hash", info.GifHash) || !TextOf(entry, "gif", gif) || !TextOf(entry, "url", info.URL)) {
      manifest.error = "\"" + name + "\" lacks \"gif-hash\", \"gif\" or \"url\"";
      return manifest;
    }
    info.GameID = name;
    info.Name = Localised(entry, "name", context.systemLanguage);
    info.Title = Localised(entry, "title", context.systemLanguage);
    info.ButtonText = Localised(entry, "play", context.systemLanguage);
    info.GifLocalPath = context.cacheFolder + name + ".gif";
    info.GifHostPath = GifAddress(context, name, gif);
    manifest.games.push_back(std::move(info));
  }
  return manifest;
}
