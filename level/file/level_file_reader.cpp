#include "level/file/level_file_reader.hpp"

#include <unordered_map>

#include "engine/platform/gzip.hpp"
#include "framework/io/data_stream.hpp"
#include "level/file/template_manifest.hpp"
#include "level/objects/random_obj.hpp"
#include "level/split_list.hpp"

namespace {

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// The triples again from the start of a record body.
FixedPlacement ReadFixedPlacement(std::span<std::uint8_t> body) {
  DataStream reader(body, true);
  reader.ReadString16();
  reader.ReadSInt32();
  reader.ReadSInt32();
  FixedPlacement fixed;
  for (auto* triple : {&fixed.position, &fixed.rotation, &fixed.scale})
    for (std::int32_t& value : *triple) value = reader.ReadSInt32();
  return fixed;
}

// The ids a placeholder may turn into must be templates of the right class, one drop per chest.
std::optional<std::string> CheckPlaceholder(const RandomObj& placeholder, const TemplateManifest& manifest) {
  const std::vector<std::string> chests = SplitList(placeholder.treasureItemId);
  const std::vector<std::string> drops = SplitList(placeholder.dropId);
  if (placeholder.treasureItemId.empty()) return "the placeholder lists no chest";
  if (chests.size() != drops.size())
    return "the placeholder lists " + std::to_string(chests.size()) + " chests but " + std::to_string(drops.size()) +
           " drops";
  for (const std::string& chest : chests) {
    const MapTemplateInfo* info = manifest.Find(chest);
    if (!info || info->objectClass != MapObjectClass::Treasure)
      return "the placeholder's chest " + Quoted(chest) + " is not a Treasure template of the manifest";
  }
  const MapTemplateInfo* enemy = manifest.Find(placeholder.enemyItemId);
  if (!enemy || enemy->objectClass != MapObjectClass::Enemy)
    return "the placeholder's enemy " + Quoted(placeholder.enemyItemId) + " is not an Enemy template of the manifest";
  return std::nullopt;
}

// Whether `write` can put back what was just read. A text's ill-formed UTF-8 reads as U+FFFD,
// three bytes for each bad byte, so a text near its 65,535-byte limit can read longer than
// any file may hold it; a file the game could not write back as it read it is refused.
template <class Write>
bool WritesBack(Write write) {
  DataStream probe(true);
  write(probe);
  return probe.ok();
}

constexpr const char* kTooLongText =
    "holds a text that, read with its ill-formed UTF-8 replaced, is longer than 65,535 bytes";

class Reader {
 public:
  Reader(std::span<const std::uint8_t> bytes, const TemplateManifest& manifest)
      : buffer_(bytes.begin(), bytes.end()), stream_(buffer_, true), manifest_(manifest) {}

  engine::Result<LevelFile> Run() {
    LevelFile level;
    std::string why;
    if (!level.header.deserialize(stream_, &why)) return engine::Fail(why);
    if (!WritesBack([&](DataStream& writer) { level.header.serialize(writer); }))
      return engine::Fail(std::string("the header ") + kTooLongText);
    level.storedVersion = static_cast<std::int32_t>(std::uint32_t{buffer_[0]} << 24 | std::uint32_t{buffer_[1]} << 16 |
                                                    std::uint32_t{buffer_[2]} << 8 | buffer_[3]);
    const std::int32_t count = stream_.ReadSInt32();
    if (!stream_.ok()) return engine::Fail("the object count is cut short");
    if (count > 0) {
      if (count > BytesLeft() / kMinObjectRecordBytes)
        return engine::Fail("the file claims " + std::to_string(count) + " objects but only " +
                            std::to_string(BytesLeft()) + " bytes follow");
      level.objects.reserve(static_cast<std::size_t>(count));
      for (std::int32_t i = 0; i < count; ++i) {
        engine::Result<LevelObjectRecord> record = ReadRecord(i);
        if (!record) return engine::Fail(record.error());
        level.objects.push_back(std::move(record).value());
      }
    }
    if (BytesLeft() > 0) return engine::Fail(std::to_string(BytesLeft()) + " bytes follow the last record");
    return level;
  }

 private:
  std::int64_t BytesLeft() const { return stream_.Length() - stream_.Position(); }

  engine::Result<LevelObjectRecord> ReadRecord(std::int32_t index) {
    const std::string where = "record " + std::to_string(index) + " at byte " + std::to_string(stream_.Position());
    LevelObjectRecord record;
    record.itemtype = stream_.ReadSInt32();
    record.itemid = stream_.ReadString16();
    if (!stream_.ok()) return engine::Fail(where + " is cut short");
    const std::optional<MapItemType> kind = MapItemTypeFromCode(record.itemtype);
    if (!kind) return engine::Fail(where + ": unknown kind " + std::to_string(record.itemtype));
    const MapTemplateInfo* info = manifest_.Find(record.itemid);
    if (!info) return engine::Fail(where + ": template " + Quoted(record.itemid) + " is not in the manifest");
    if (!ClassFitsKind(info->objectClass, *kind))
      return engine::Fail(where + ": template " + Quoted(record.itemid) + " of class " +
                          std::string(MapObjectClassName(info->objectClass)) + " cannot be placed as kind " +
                          std::string(MapItemTypeName(*kind)));
    record.objectClass = info->objectClass;
    record.object = CreateRecordObject(info->objectClass);
    record.object->itemtype = record.itemtype;
    record.object->itemid = record.itemid;

    const std::int64_t bodyStart = stream_.Position();
    record.object->Deserialize(stream_);
    if (!stream_.ok()) return engine::Fail(where + " (template " + Quoted(record.itemid) + ") is cut short");
    if (!WritesBack([&](DataStream& writer) { record.object->Serialize(writer); }))
      return engine::Fail(where + " (template " + Quoted(record.itemid) + ") " + kTooLongText);
    const auto begin = buffer_.begin() + bodyStart;
    record.body.assign(begin, buffer_.begin() + stream_.Position());
    record.fixed = ReadFixedPlacement(record.body);

    const int instanceId = record.object->myData->instanceID;
    const auto [seen, fresh] = instanceIds_.emplace(instanceId, index);
    if (!fresh)
      return engine::Fail(where + ": instance id " + std::to_string(instanceId) + " repeats record " +
                          std::to_string(seen->second));
    if (const RandomObj* placeholder = record.As<RandomObj>())
      if (std::optional<std::string> problem = CheckPlaceholder(*placeholder, manifest_))
        return engine::Fail(where + ": " + *problem);
    return record;
  }

  engine::Bytes buffer_;
  DataStream stream_;
  const TemplateManifest& manifest_;
  std::unordered_map<int, std::int32_t> instanceIds_;
};

}  // namespace

engine::Result<LevelFile> ReadLevelFile(std::span<const std::uint8_t> bytes, const TemplateManifest& manifest) {
  return Reader(bytes, manifest).Run();
}

engine::Result<LevelFile> ReadCompressedLevelFile(std::span<const std::uint8_t> bytes, const TemplateManifest& manifest) {
  engine::Result<engine::Bytes> inflated = engine::Inflate(bytes, kMaxLevelFileBytes);
  if (!inflated) return engine::Fail("not a readable gzip stream: " + inflated.error());
  return ReadLevelFile(*inflated, manifest);
}

engine::Bytes WriteLevelFile(const LevelFile& level) {
  DataStream writer(true);
  level.header.serialize(writer);
  writer.WriteSInt32(static_cast<std::int32_t>(level.objects.size()));
  for (const LevelObjectRecord& record : level.objects) record.object->Serialize(writer);
  return writer.ToByteArray();
}
