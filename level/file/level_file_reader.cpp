#include "level/file/level_file_reader.hpp"

#include <algorithm>
#include <array>
#include <bit>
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

std::uint32_t BigEndian32(const std::uint8_t* at) {
  return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

// Big-endian values and String16 texts straight from the file's bytes, for checking a record
// without making anything of it. A read past the end yields zeros or an empty text and leaves
// the cursor failed.
class ByteCursor {
 public:
  ByteCursor(std::span<const std::uint8_t> bytes, std::size_t at) : bytes_(bytes), at_(at) {}

  bool ok() const { return ok_; }
  std::size_t position() const { return at_; }

  std::int32_t SInt32() {
    std::int32_t value = 0;
    SInt32s(std::span(&value, 1));
    return value;
  }
  // A run of SInt32 values, checked against the end once.
  void SInt32s(std::span<std::int32_t> values) {
    if (!Has(4 * values.size())) {
      std::fill(values.begin(), values.end(), 0);
      return;
    }
    for (std::int32_t& value : values) {
      value = static_cast<std::int32_t>(BigEndian32(bytes_.data() + at_));
      at_ += 4;
    }
  }
  std::uint16_t UInt16() {
    if (!Has(2)) return 0;
    const std::uint16_t value = static_cast<std::uint16_t>(bytes_[at_] << 8 | bytes_[at_ + 1]);
    at_ += 2;
    return value;
  }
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

  std::span<const std::uint8_t> bytes_;
  std::size_t at_;
  bool ok_ = true;
};

std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Whether the text, read with its ill-formed UTF-8 replaced (three bytes for each bad byte),
// outgrows what a String16 can hold, so that it could not be written back as read. A text of
// up to a third of the limit never can.
bool GrowsPastTheLimit(std::span<const std::uint8_t> text) {
  return text.size() > 0xFFFF / 3 && !IsAscii(AsText(text)) && DecodeUtf8(text).size() > 0xFFFF;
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

// The instance ids seen so far, as bits: one 64-bit word for each run of 64 ids that holds
// any, the words found by open addressing (Fibonacci hashing of id / 64). A file's ids mostly
// run in sequence, so its whole set is a few words that stay in cache; scattered ids cost a
// word each at worst. The table doubles as it fills: a few allocations per file.
class InstanceIdSet {
 public:
  // False when `id` was in already.
  bool Insert(int id) {
    if (used_ * 2 >= slots_.size()) Grow();
    const std::uint32_t key = static_cast<std::uint32_t>(id) >> 6;
    const std::uint64_t bit = std::uint64_t{1} << (static_cast<std::uint32_t>(id) & 63);
    Slot& slot = SlotOf(key);
    if (slot.bits == 0) {
      slot.key = key;
      ++used_;
    } else if (slot.bits & bit) {
      return false;
    }
    slot.bits |= bit;
    return true;
  }

 private:
  struct Slot {
    std::uint32_t key = 0;
    std::uint64_t bits = 0;  // none: a free slot
  };

  // The slot holding `key`, or the free one where it goes.
  Slot& SlotOf(std::uint32_t key) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = (key * 0x9E3779B97F4A7C15ull) >> shift_;; at = (at + 1) & mask)
      if (slots_[at].bits == 0 || slots_[at].key == key) return slots_[at];
  }
  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    shift_ = 64 - std::countr_zero(slots_.size());
    for (const Slot& slot : old)
      if (slot.bits != 0) SlotOf(slot.key) = slot;
  }

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
  int shift_ = 64;
};

// The instance id in a stored record body: after the name and the objID.
int InstanceIdOf(std::span<const std::uint8_t> body) {
  ByteCursor at(body, 0);
  at.Text();
  at.SInt32();
  return at.SInt32();
}

// The templates met so far with the kind they were placed as, each known to be in the manifest
// and to fit the kind: a file places a few templates many times over. Direct-mapped by a hash
// of the id; a slot taken by another template leaves the checks to be made in full. Only ids
// stored as plain ASCII are remembered, so a stored id equal to one is that very text.
class PlacementCache {
 public:
  const MapTemplateInfo* Find(int kind, std::string_view id) const {
    const Slot& slot = slots_[SlotIndex(id)];
    return slot.info && slot.kind == kind && slot.info->id == id ? slot.info : nullptr;
  }
  void Remember(int kind, const MapTemplateInfo& info) { slots_[SlotIndex(info.id)] = {&info, kind}; }

 private:
  struct Slot {
    const MapTemplateInfo* info = nullptr;
    int kind = 0;
  };
  // From the length and three of the id's characters: cheap, and ids of one file differ there.
  std::size_t SlotIndex(std::string_view id) const {
    if (id.empty()) return 0;
    const auto at = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(id[i])); };
    return (id.size() * 7 + at(0) * 31 + at(id.size() / 2) * 131 + at(id.size() - 1)) % slots_.size();
  }
  std::array<Slot, 64> slots_{};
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
      for (std::int32_t i = 0; i < count; ++i)
        if (std::optional<std::string> refusal = ReadRecord(cursor, i, level))
          return engine::Fail(std::move(*refusal));
    }
    if (const std::size_t left = buffer_->size() - cursor.position(); left > 0)
      return engine::Fail(std::to_string(left) + " bytes follow the last record");
    level.stored = std::move(buffer_);
    return level;
  }

 private:
  // Checks the record at the cursor against its class's layout and adds it to the level as
  // views of its bytes; the reason when it is refused.
  std::optional<std::string> ReadRecord(ByteCursor& at, std::int32_t index, LevelFile& level) {
    LevelObjectRecord& record = level.objects.emplace_back();
    // Where the record starts, for the reason a refusal gives (made only then).
    const std::size_t start = at.position();
    const auto where = [&] { return "record " + std::to_string(index) + " at byte " + std::to_string(start); };
    record.itemtype = at.SInt32();
    const std::span<const std::uint8_t> storedId = at.Text();
    if (!at.ok()) return where() + " is cut short";
    // A template met before as this kind was checked then; it is remembered by its stored id,
    // which is plain ASCII and so reads as it is stored.
    bool tooLong = false;
    const MapTemplateInfo* info = placements_.Find(record.itemtype, AsText(storedId));
    record.itemid = AsText(storedId);
    if (!info) {
      const bool asciiId = IsAscii(record.itemid);
      tooLong = GrowsPastTheLimit(storedId);
      if (!asciiId) record.itemid = level.decodedIds.emplace_back(DecodeUtf8(storedId));
      const std::optional<MapItemType> kind = MapItemTypeFromCode(record.itemtype);
      if (!kind) return where() + ": unknown kind " + std::to_string(record.itemtype);
      info = manifest_.Find(record.itemid);
      if (!info) return where() + ": template " + Quoted(record.itemid) + " is not in the manifest";
      if (!ClassFitsKind(info->objectClass, *kind))
        return where() + ": template " + Quoted(record.itemid) + " of class " +
               std::string(MapObjectClassName(info->objectClass)) + " cannot be placed as kind " +
               std::string(MapItemTypeName(*kind));
      if (asciiId) placements_.Remember(record.itemtype, *info);
    }
    record.objectClass = info->objectClass;

    // The body: the data record (name, then objID, instanceID and the three triples), the
    // parent and the class's tail.
    const std::size_t bodyStart = at.position();
    tooLong |= GrowsPastTheLimit(at.Text());
    std::array<std::int32_t, 12> values;  // objID, instanceID, nine placement values, parent
    at.SInt32s(values);
    const int instanceId = values[1];
    std::copy_n(values.begin() + 2, 3, record.fixed.position.begin());
    std::copy_n(values.begin() + 5, 3, record.fixed.rotation.begin());
    std::copy_n(values.begin() + 8, 3, record.fixed.scale.begin());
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

    if (!instanceIds_.Insert(instanceId)) {
      std::size_t first = 0;
      while (InstanceIdOf(level.objects[first].body) != instanceId) ++first;
      return where() + ": instance id " + std::to_string(instanceId) + " repeats record " + std::to_string(first);
    }
    if (record.objectClass == MapObjectClass::RandomObj)
      if (std::optional<std::string> problem = CheckPlaceholder(*record.As<RandomObj>(), manifest_))
        return where() + ": " + *problem;
    return std::nullopt;
  }

  std::shared_ptr<engine::Bytes> buffer_;
  DataStream stream_;
  const TemplateManifest& manifest_;
  InstanceIdSet instanceIds_;
  PlacementCache placements_;
};

}  // namespace

engine::Result<LevelFile> ReadLevelFile(std::span<const std::uint8_t> bytes, const TemplateManifest& manifest) {
  return Reader(engine::Bytes(bytes.begin(), bytes.end()), manifest).Run();
}

engine::Result<LevelFile> ReadLevelFile(engine::Bytes&& bytes, const TemplateManifest& manifest) {
  return Reader(std::move(bytes), manifest).Run();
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
