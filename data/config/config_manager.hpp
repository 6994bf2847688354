#pragma once
// The loader of the configuration tables. The first lookup of any table runs Initialize, which
// reads the twenty table texts once (for the world) in their fixed order and hands each to its
// table; each table then parses its text on its own first lookup.
// State lives in the active world (the game's statics), so each test world starts unloaded.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class ConfigManager {
 public:
  // Where table texts come from: the world's resources (the resource named after the table
  // class, at the root of the resource paths) unless a source is set.
  using TextSource = std::function<std::optional<std::string>(std::string_view name)>;
  // A hook for a language conversion: called once by Initialize with the device's language
  // code, its result unused. Nothing in the game sets it.
  using LanguageConvert = std::function<std::string(const std::string& language)>;

  // Loads all table texts unless done. Called by every table's Serialize.
  static void Initialize();
  // The whole text of the resource `name`; "" with an error line when it is missing.
  static std::string GetConfigText(std::string_view name);
  // Stores every text again and marks every table unparsed (its rows are rebuilt, so rows
  // held from before are gone). Nothing in the game calls it.
  static void Reset();

  static bool sInitialized();
  static LanguageConvert& onLanguageConvert();
  // For tests and the table tool: texts from memory instead of the resources.
  static void SetTextSource(TextSource source);
};
