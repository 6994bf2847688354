/*
 * Loads table texts into the tables and keeps the load state in the active world. Initialize runs
 * the language hook and then passes GetConfigText's result to each table, where the text waits to
 * be parsed. Without an active world every call does nothing or returns an empty result.
 */
#include "data/config/config_manager.hpp"

#include "data/config/table_registry.hpp"
#include "engine/core/world.hpp"

namespace {

struct ConfigManagerState {
  bool initialized = false;  // sInitialized
  ConfigManager::LanguageConvert onLanguageConvert;
  ConfigManager::TextSource textSource;
};

ConfigManagerState* State() {
  engine::World* world = engine::World::Active();
  return world ? &world->Get<ConfigManagerState>() : nullptr;
}

}  // namespace

void ConfigManager::Initialize() {
  ConfigManagerState* state = State();
  if (!state || state->initialized) return;
  // Set before the hook and the loop, so a table lookup made by the hook or the text source
  // returns here at once instead of starting a second load.
  state->initialized = true;
  std::string language = engine::World::Active()->services().language;
  if (state->onLanguageConvert) state->onLanguageConvert(language);
  for (const TableInfo& table : AllTables()) table.setSerializeCsv(GetConfigText(table.name));
}

std::string ConfigManager::GetConfigText(std::string_view name) {
  ConfigManagerState* state = State();
  if (!state) return {};
  engine::World& world = *engine::World::Active();
  // A set source replaces the resources entirely: a name it lacks is reported missing, with no
  // second try there.
  std::optional<std::string> text = state->textSource ? state->textSource(name) : world.resources().LoadText(name);
  if (!text) {
    world.log().Error("ConfigManager: table text \"" + std::string(name) + "\" is missing; the table stays empty");
    return {};
  }
  return std::move(*text);
}

void ConfigManager::Reset() {
  ConfigManagerState* state = State();
  if (!state) return;
  // Initialize returns early while this is true.
  state->initialized = false;
  Initialize();
}

bool ConfigManager::sInitialized() {
  ConfigManagerState* state = State();
  return state && state->initialized;
}

ConfigManager::LanguageConvert& ConfigManager::onLanguageConvert() {
  if (ConfigManagerState* state = State()) return state->onLanguageConvert;
  static LanguageConvert withoutWorld;
  return withoutWorld;
}

void ConfigManager::SetTextSource(TextSource source) {
  if (ConfigManagerState* state = State()) state->textSource = std::move(source);
}
