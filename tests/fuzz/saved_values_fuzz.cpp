// Saved values from outside (a preference store someone edited, a half-written value): any
// text under any of the keys whose text the records parse loads without a crash; the key
// falls back to its default and the rest of the records load.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/records/record_util.hpp"
#include "engine/core/world.hpp"

namespace {

// The keys whose stored text the records parse (lists, dictionaries, time stamps).
constexpr const char* kTextKeys[] = {
    "ownSkillLevelDict", "mainSkillList",     "ownArmsLevelDict",    "ownHelmetLevelDict", "ownArmorLevelDict",
    "equipSetDict",      "passLevelResultDict", "passStoryList",     "doorOpenList",       "doorKeyList",
    "dropedDoorKeyList", "EnergyProduceTime", "extraDiscountTime",   "extraExpTime"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  engine::World world;
  world.log().SetEnabled(false);
  world.log().SetSink({});
  const char* key = kTextKeys[data[0] % std::size(kTextKeys)];
  world.prefs().SetString(key, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  RecordUtil::LoadData();
  return 0;
}
