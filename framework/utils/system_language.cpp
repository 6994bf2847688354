/*
 * Turns a language tag into the game's language name. The part before the first separator is
 * lowered and looked up in a fixed table, except for Chinese, where the later subtags decide
 * between two names. The overload without arguments feeds in the active world's language.
 */
#include "framework/utils/system_language.hpp"

#include <array>

#include "engine/core/world.hpp"

namespace {

struct NamedLanguage {
  std::string_view code;  // ISO 639 primary subtag, lower case
  std::string_view name;
};

// The array size must equal the number of rows: a spare element would have an empty code, and an
// empty tag would then match it and give an empty name instead of "unknown". Several codes may
// share a name, as "he" and the older "iw" do. Chinese is absent because it is settled before the
// table is searched.
constexpr std::array<NamedLanguage, 46> kLanguages = {{
    {"af", "afrikaans"},  {"ar", "arabic"},     {"eu", "basque"},     {"be", "belarusian"},
    {"bg", "bulgarian"},  {"ca", "catalan"},    {"cs", "czech"},      {"da", "danish"},
    {"nl", "dutch"},      {"en", "english"},    {"et", "estonian"},   {"fo", "faroese"},
    {"fi", "finnish"},    {"fr", "french"},     {"de", "german"},     {"el", "greek"},
    {"he", "hebrew"},     {"iw", "hebrew"},     {"hu", "hungarian"},  {"is", "icelandic"},
    {"id", "indonesian"}, {"in", "indonesian"}, {"it", "italian"},    {"ja", "japanese"},
    {"ko", "korean"},     {"lv", "latvian"},    {"lt", "lithuanian"}, {"no", "norwegian"},
    {"nb", "norwegian"},  {"nn", "norwegian"},  {"pl", "polish"},     {"pt", "portuguese"},
    {"ro", "romanian"},   {"ru", "russian"},    {"sh", "serbocroatian"}, {"sr", "serbocroatian"},
    {"hr", "serbocroatian"}, {"bs", "serbocroatian"}, {"sk", "slovak"}, {"sl", "slovenian"},
    {"es", "spanish"},    {"sv", "swedish"},    {"th", "thai"},       {"tr", "turkish"},
    {"uk", "ukrainian"},  {"vi", "vietnamese"},
}};

// Changes ASCII letters only, so the result does not depend on the process locale.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The subtags after the first ("Hant", "TW"), lower case.
bool HasSubtag(std::string_view tag, std::string_view wanted) {
  std::size_t at = tag.find_first_of("-_");
  while (at != std::string_view::npos) {
    std::size_t next = tag.find_first_of("-_", at + 1);
    // Whole subtags are compared, and wanted must be lower case. For "zh-Hant-TW" the separators
    // at 2 and 7 give "Hant", then the last round takes the rest, "TW".
    std::string_view part = tag.substr(at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1);
    if (Lower(part) == wanted) return true;
    at = next;
  }
  return false;
}

}  // namespace

std::string SystemLanguageName(std::string_view tag) {
  // Also cuts at "." and "@", so "en.UTF-8" gives "en"; a tag with no separator is taken whole.
  const std::string primary = Lower(tag.substr(0, tag.find_first_of("-_.@")));
  if (primary == "zh") {
    // An explicit script outranks the region: "zh-Hans-HK" is "chinese", while "zh-HK" and
    // "zh-Hant" are "chinesetraditional".
    const bool traditional = !HasSubtag(tag, "hans") &&
                             (HasSubtag(tag, "hant") || HasSubtag(tag, "tw") || HasSubtag(tag, "hk") ||
                              HasSubtag(tag, "mo"));
    return traditional ? "chinesetraditional" : "chinese";
  }
  for (const NamedLanguage& language : kLanguages)
    if (language.code == primary) return std::string(language.name);
  return "unknown";
}

std::string SystemLanguageName() {
  engine::World* world = engine::World::Active();
  return world ? SystemLanguageName(world->services().language) : "unknown";
}
