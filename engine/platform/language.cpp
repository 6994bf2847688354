/*
 * Picks the first non-empty locale variable and normalises its text into a language tag, answering
 * "en" when the text gives no usable one.
 */
#include "engine/platform/language.hpp"

#include <cctype>

namespace engine {

std::string LanguageFromLocale(std::string_view locale) {
  std::size_t end = locale.find_first_of(".@");
  std::string_view base = locale.substr(0, end);
  if (base.empty() || base == "C" || base == "POSIX") return "en";
  std::string tag;
  bool region = false;
  for (char c : base) {
    if (c == '_' || c == '-') {
      // A second separator ends the tag: "ca_ES-valencia" gives "ca-ES".
      if (region) break;
      region = true;
      tag += '-';
      continue;
    }
    if (!std::isalpha(static_cast<unsigned char>(c))) return "en";
    tag += static_cast<char>(region ? std::toupper(static_cast<unsigned char>(c))
                                    : std::tolower(static_cast<unsigned char>(c)));
  }
  if (tag.empty() || tag.front() == '-') return "en";
  // "de_" has become "de-" by now and is cut back to "de".
  if (tag.back() == '-') tag.pop_back();
  return tag;
}

std::string LanguageFromEnvironment(const EnvironmentLookup& lookup) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::optional<std::string> value = lookup(name);
    // An empty variable counts as unset, so the next one is tried.
    if (value && !value->empty()) return LanguageFromLocale(*value);
  }
  return "en";
}

std::string LanguageFromEnvironment() { return LanguageFromEnvironment(ProcessEnvironment); }

}  // namespace engine
