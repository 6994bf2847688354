#include "level/file/level_file_reader.hpp"

#include <vector>
#include <utility>

#include "engine/platform/gzip.hpp"
#include "framework/io/data_stream.hpp"
#include "level/file/template_manifest.hpp"
#include "level/objects/random_obj.hpp"
#include "level/split_list.hpp"

namespace {

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// The triples again from the start of a record body: after the name (String16) and the two
// ids, nine big-endian values. The body was read whole, so the values are there.
FixedPlacement ReadFixedPlacement(std::span<const std::uint8_t> body) {
  FixedPlacement fixed;
  if (body.size() < 2) return fixed;
  std::size_t at = 2 + (std::size_t{body[0]} << 8 | body[1]) + 8;
  for (auto* triple : {&fixed.position, &fixed.rotation, &fixed.scale})
    for (std::int32_t& value : *triple) {
      if (at + 4 > body.size()) return fixed;
      value = static_cast<std::int32_t>(std::uint32_t{body[at]} << 24 | std::uint32_t{body[at + 1]} << 16 |
                                        std::uint32_t{body[at + 2]} << 8 | body[at + 3]);
      at += 4;
    }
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

// Whether `write` can put back what was just read, tried on `probe` (one stream reused for
// every record, so the check allocates nothing once it has grown). A text's ill-formed UTF-8
// reads as U+FFFD, three bytes for each bad byte, so a text near its 65,535-byte limit can
// read longer than any file may hold it; a file the game could not write back as it read it
// is refused. The records write back the texts they read, so only a part in which a text
// grew as it was read (DataStream::grownTexts) needs the trial.
template <class Write>
bool WritesBack(DataStream& probe, Write write) {
  probe.SetPosition(0);
  probe.ClearError();
  write(probe);
  return probe.ok();
}

// The record index of each instance id seen so far: open addressing over one array sized for
// the whole file up front, so a file of any length costs one allocation here, not one a record.
class InstanceIdTable {
 public:
  void Reserve(std::size_t records) {
    std::size_t size = 16;
    while (size < records * 2) size *= 2;
    slots_.assign(size, Slot{});
  }
  // The index of the record that first had `id`, or -1 (then `index` is recorded for it).
  std::int32_t FirstOrAdd(int id, std::int32_t index) {
    if (slots_.empty()) Reserve(1);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = (static_cast<std::uint32_t>(id) * 2654435761u) & mask;; at = (at + 1) & mask) {
      Slot& slot = slots_[at];
      if (slot.index < 0) {
        slot = {id, index};
        return -1;
      }
      if (slot.id == id) return slot.index;
    }
  }

 private:
  struct Slot {
    int id = 0;
    std::int32_t index = -1;
  };
  std::vector<Slot> slots_;
};

constexpr const char* kTooLongText =
    "holds a text that, read with its ill-formed UTF-8 replaced, is longer than 65,535 bytes";

class Reader {
 public:
  Reader(engine::Bytes bytes, const TemplateManifest& manifest)
      : buffer_(std::move(bytes)), stream_(buffer_, true), manifest_(manifest) {}

  engine::Result<LevelFile> Run() {
    LevelFile level;
    std::string why;
    if (!level.header.deserialize(stream_, &why)) return engine::Fail(why);
    if (stream_.grownTexts() > 0 && !WritesBack(probe_, [&](DataStream& writer) { level.header.serialize(writer); }))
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
      instanceIds_.Reserve(static_cast<std::size_t>(count));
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
    // Where the record starts, for the reason a refusal gives (made only then).
    const std::int64_t start = stream_.Position();
    const auto where = [&] { return "record " + std::to_string(index) + " at byte " + std::to_string(start); };
    const std::uint32_t grownBefore = stream_.grownTexts();
    LevelObjectRecord record;
    record.itemtype = stream_.ReadSInt32();
    record.itemid = stream_.ReadString16();
    if (!stream_.ok()) return engine::Fail(where() + " is cut short");
    const std::optional<MapItemType> kind = MapItemTypeFromCode(record.itemtype);
    if (!kind) return engine::Fail(where() + ": unknown kind " + std::to_string(record.itemtype));
    const MapTemplateInfo* info = manifest_.Find(record.itemid);
    if (!info) return engine::Fail(where() + ": template " + Quoted(record.itemid) + " is not in the manifest");
    if (!ClassFitsKind(info->objectClass, *kind))
      return engine::Fail(where() + ": template " + Quoted(record.itemid) + " of class " +
                          std::string(MapObjectClassName(info->objectClass)) + " cannot be placed as kind " +
                          std::string(MapItemTypeName(*kind)));
    record.objectClass = info->objectClass;
    record.object = CreateRecordObject(info->objectClass);
    record.object->itemtype = record.itemtype;
    record.object->itemid = record.itemid;

    const std::int64_t bodyStart = stream_.Position();
    record.object->Deserialize(stream_);
    if (!stream_.ok()) return engine::Fail(where() + " (template " + Quoted(record.itemid) + ") is cut short");
    if (stream_.grownTexts() != grownBefore && !WritesBack(probe_, [&](DataStream& writer) { record.object->Serialize(writer); }))
      return engine::Fail(where() + " (template " + Quoted(record.itemid) + ") " + kTooLongText);
    const auto begin = buffer_.begin() + bodyStart;
    record.body.assign(begin, buffer_.begin() + stream_.Position());
    record.fixed = ReadFixedPlacement(record.body);

    const int instanceId = record.object->myData->instanceID;
    if (const std::int32_t first = instanceIds_.FirstOrAdd(instanceId, index); first >= 0)
      return engine::Fail(where() + ": instance id " + std::to_string(instanceId) + " repeats record " +
                          std::to_string(first));
    if (const RandomObj* placeholder = record.As<RandomObj>())
      if (std::optional<std::string> problem = CheckPlaceholder(*placeholder, manifest_))
        return engine::Fail(where() + ": " + *problem);
    return record;
  }

  engine::Bytes buffer_;
  DataStream stream_;
  const TemplateManifest& manifest_;
  InstanceIdTable instanceIds_;
  DataStream probe_{true};
};

}  // namespace

engine::Result<LevelFile> ReadLevelFile(std::span<const std::uint8_t> bytes, const TemplateManifest& manifest) {
  return Reader(engine::Bytes(bytes.begin(), bytes.end()), manifest).Run();
}

engine::Result<LevelFile> ReadCompressedLevelFile(std::span<const std::uint8_t> bytes, const TemplateManifest& manifest) {
  engine::Result<engine::Bytes> inflated = engine::Inflate(bytes, kMaxLevelFileBytes);
  if (!inflated) return engine::Fail("not a readable gzip stream: " + inflated.error());
  return Reader(std::move(inflated).value(), manifest).Run();
}

engine::Bytes WriteLevelFile(const LevelFile& level) {
  DataStream writer(true);
  level.header.serialize(writer);
  writer.WriteSInt32(static_cast<std::int32_t>(level.objects.size()));
  for (const LevelObjectRecord& record : level.objects) record.object->Serialize(writer);
  return writer.ToByteArray();
}
