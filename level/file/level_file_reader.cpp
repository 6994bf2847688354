#include "level/file/level_file_reader.hpp"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/gzip.hpp"
#include "framework/io/data_stream.hpp"
#include "framework/io/utf8.hpp"
#include "level/file/template_manifest.hpp"
#include "level/objects/random_obj.hpp"
#include "level/split_list.hpp"

namespace {

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Big-endian values and String16 texts straight from the file's bytes, for checking a record
// without making anything of it. A read past the end yields 0 or an empty text and leaves the
// cursor failed.
class ByteCursor {
 public:
  ByteCursor(std::span<const std::uint8_t> bytes, std::size_t at) : bytes_(bytes), at_(at) {}

  bool ok() const { return ok_; }
  std::size_t position() const { return at_; }

  std::int32_t SInt32() { return static_cast<std::int32_t>(Unsigned(4)); }
  std::uint16_t UInt16() { return static_cast<std::uint16_t>(Unsigned(2)); }
  // The stored bytes of a text.
  std::span<const std::uint8_t> Text() {
    const std::size_t count = UInt16();
    if (!Has(count)) return {};
    const std::span<const std::uint8_t> text = bytes_.subspan(at_, count);
    at_ += count;
    return text;
  }

 private:
  bool Has(std::size_t count) {
    if (ok_ && count <= bytes_.size() - at_) return true;
    ok_ = false;
    at_ = bytes_.size();
    return false;
  }
  std::uint32_t Unsigned(std::size_t size) {
    if (!Has(size)) return 0;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value = value << 8 | bytes_[at_ + i];
    at_ += size;
    return value;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t at_;
  bool ok_ = true;
};

std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Whether the text, read with its ill-formed UTF-8 replaced (three bytes for each bad byte),
// outgrows what a String16 can hold, so that it could not be written back as read.
bool GrowsPastTheLimit(std::span<const std::uint8_t> text) {
  return !IsAscii(AsText(text)) && DecodeUtf8(text).size() > 0xFFFF;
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

// Whether the header writes back as it was read. A text's ill-formed UTF-8 reads as U+FFFD,
// three bytes for each bad byte, so a text near its 65,535-byte limit can read longer than any
// file may hold it; a file the game could not write back as it read it is refused. Only a
// header in which a text grew as it was read (DataStream::grownTexts) needs the trial. The
// records are checked text by text as they are scanned (GrowsPastTheLimit).
bool HeaderWritesBack(const ZRLevelOptionDataModel& header) {
  DataStream probe(true);
  header.serialize(probe);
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
      : buffer_(std::make_shared<engine::Bytes>(std::move(bytes))), stream_(*buffer_, true), manifest_(manifest) {}

  engine::Result<LevelFile> Run() {
    LevelFile level;
    std::string why;
    if (!level.header.deserialize(stream_, &why)) return engine::Fail(why);
    if (stream_.grownTexts() > 0 && !HeaderWritesBack(level.header))
      return engine::Fail(std::string("the header ") + kTooLongText);
    level.storedVersion = ByteCursor(*buffer_, 0).SInt32();
    const std::int32_t count = stream_.ReadSInt32();
    if (!stream_.ok()) return engine::Fail("the object count is cut short");
    ByteCursor cursor(*buffer_, static_cast<std::size_t>(stream_.Position()));
    if (count > 0) {
      const std::int64_t left = static_cast<std::int64_t>(buffer_->size() - cursor.position());
      if (count > left / kMinObjectRecordBytes)
        return engine::Fail("the file claims " + std::to_string(count) + " objects but only " + std::to_string(left) +
                            " bytes follow");
      level.objects.reserve(static_cast<std::size_t>(count));
      instanceIds_.Reserve(static_cast<std::size_t>(count));
      for (std::int32_t i = 0; i < count; ++i)
        if (std::optional<std::string> refusal = ReadRecord(cursor, i, level.objects.emplace_back()))
          return engine::Fail(std::move(*refusal));
    }
    if (const std::size_t left = buffer_->size() - cursor.position(); left > 0)
      return engine::Fail(std::to_string(left) + " bytes follow the last record");
    level.stored = std::move(buffer_);
    return level;
  }

 private:
  // Checks the record at the cursor against its class's layout and fills `record` with views
  // of it; the reason when it is refused.
  std::optional<std::string> ReadRecord(ByteCursor& at, std::int32_t index, LevelObjectRecord& record) {
    // Where the record starts, for the reason a refusal gives (made only then).
    const std::size_t start = at.position();
    const auto where = [&] { return "record " + std::to_string(index) + " at byte " + std::to_string(start); };
    record.itemtype = at.SInt32();
    const std::span<const std::uint8_t> storedId = at.Text();
    if (!at.ok()) return where() + " is cut short";
    bool tooLong = GrowsPastTheLimit(storedId);
    record.itemid = IsAscii(AsText(storedId)) ? std::string(AsText(storedId)) : DecodeUtf8(storedId);
    const std::optional<MapItemType> kind = MapItemTypeFromCode(record.itemtype);
    if (!kind) return where() + ": unknown kind " + std::to_string(record.itemtype);
    const MapTemplateInfo* info = manifest_.Find(record.itemid);
    if (!info) return where() + ": template " + Quoted(record.itemid) + " is not in the manifest";
    if (!ClassFitsKind(info->objectClass, *kind))
      return where() + ": template " + Quoted(record.itemid) + " of class " +
             std::string(MapObjectClassName(info->objectClass)) + " cannot be placed as kind " +
             std::string(MapItemTypeName(*kind));
    record.objectClass = info->objectClass;

    // The body: the data record (name, objID, instanceID, the three triples), the parent and
    // the class's tail.
    const std::size_t bodyStart = at.position();
    tooLong |= GrowsPastTheLimit(at.Text());
    at.SInt32();
    const int instanceId = at.SInt32();
    for (auto* triple : {&record.fixed.position, &record.fixed.rotation, &record.fixed.scale})
      for (std::int32_t& value : *triple) value = at.SInt32();
    at.SInt32();
    for (const TailField field : TailLayoutOf(record.objectClass)) switch (field) {
        case TailField::String16: tooLong |= GrowsPastTheLimit(at.Text()); break;
        case TailField::UInt16:
        case TailField::SInt16: at.UInt16(); break;
        case TailField::SInt32: at.SInt32(); break;
      }
    if (!at.ok()) return where() + " (template " + Quoted(record.itemid) + ") is cut short";
    if (tooLong) return where() + " (template " + Quoted(record.itemid) + ") " + kTooLongText;
    const std::span<std::uint8_t> bytes(*buffer_);
    record.object = RecordObject(record.objectClass, bytes.subspan(start, at.position() - start));
    record.body = bytes.subspan(bodyStart, at.position() - bodyStart);

    if (const std::int32_t first = instanceIds_.FirstOrAdd(instanceId, index); first >= 0)
      return where() + ": instance id " + std::to_string(instanceId) + " repeats record " + std::to_string(first);
    if (const RandomObj* placeholder = record.As<RandomObj>())
      if (std::optional<std::string> problem = CheckPlaceholder(*placeholder, manifest_)) return where() + ": " + *problem;
    return std::nullopt;
  }

  std::shared_ptr<engine::Bytes> buffer_;
  DataStream stream_;
  const TemplateManifest& manifest_;
  InstanceIdTable instanceIds_;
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
