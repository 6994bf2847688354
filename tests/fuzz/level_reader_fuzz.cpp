// Level files from outside: whatever the bytes, the reader refuses them or gives a level that
// writes and reads back, and whose source form compiles to the same bytes as the level itself.
// An input starting with the gzip magic goes through inflation first.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "level/authoring/level_source.hpp"
#include "level/authoring/level_source_json.hpp"
#include "level/file/level_file_reader.hpp"
#include "level/file/template_manifest.hpp"

namespace {

const TemplateManifest& Manifest() {
  static const TemplateManifest manifest = [] {
    std::ifstream in(GRIDBLADE_SOURCE_MANIFEST);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TemplateManifest parsed = TemplateManifest::Parse(nlohmann::json::parse(text, nullptr, false));
    if (parsed.empty()) std::abort();  // no manifest, nothing would ever parse
    return parsed;
  }();
  return manifest;
}

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const bool gzip = size >= 2 && data[0] == 0x1F && data[1] == 0x8B;
  engine::Result<LevelFile> level = gzip ? ReadCompressedLevelFile(bytes, Manifest()) : ReadLevelFile(bytes, Manifest());
  if (!level) return 0;

  Check(ReadLevelFile(WriteLevelFile(*level), Manifest()).ok());

  const LevelSource source = SourceFromLevelFile(*level);
  const engine::Bytes compiled = CompileLevelSource(source);
  Check(ReadLevelFile(compiled, Manifest()).ok());
  const SourceParse again = ParseLevelSource(LevelSourceToJson(source), Manifest());
  Check(again.ok());
  Check(CompileLevelSource(again.source) == compiled);
  return 0;
}
