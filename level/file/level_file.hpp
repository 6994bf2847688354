#pragma once
// A level file as read: its header and one record per placed object, in file order.
//
// The records keep the file's bytes (one buffer for the whole file, held by the level): each
// record is a view of its stored bytes, and its detached component is made from them only when
// first asked for. Reading a file thus costs no allocation per record; the level builder reads
// each body straight into the template's own component.
#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/bytes.hpp"
#include "level/file/map_object_class.hpp"
#include "level/file/zr_level_option_data_model.hpp"
#include "level/objects/zr_base_object.hpp"

// The position, rotation and scale triples as the file stores them (each value times 1000).
struct FixedPlacement {
  std::array<std::int32_t, 3> position{};
  std::array<std::int32_t, 3> rotation{};
  std::array<std::int32_t, 3> scale{};

  friend bool operator==(const FixedPlacement&, const FixedPlacement&) = default;
};

// A detached component of the record's class holding the record (kind, template id, data
// record, parent, tail), made from the stored record on first use and kept: changes made
// through it stay, and the file writes back from it. Not for use from two threads at once.
class RecordObject {
 public:
  RecordObject() = default;
  // `stored`: the whole record, from its kind; it must outlive this (the level holds it).
  RecordObject(MapObjectClass objectClass, std::span<std::uint8_t> stored)
      : objectClass_(objectClass), stored_(stored) {}

  ZRBaseObject* get() const;
  ZRBaseObject* operator->() const { return get(); }
  ZRBaseObject& operator*() const { return *get(); }

 private:
  MapObjectClass objectClass_ = MapObjectClass::Plain;
  std::span<std::uint8_t> stored_;
  mutable std::unique_ptr<ZRBaseObject> made_;
};

struct LevelObjectRecord {
  // Provided, so that a record made in place takes its fields' initial values only, without
  // first being zeroed whole.
  LevelObjectRecord() {}

  int itemtype = 0;
  // The template id, a view of the level's stored bytes (or of the level's decodedIds).
  std::string_view itemid;
  // The class of the template's map-object component, from the manifest.
  MapObjectClass objectClass = MapObjectClass::Plain;
  RecordObject object;
  // The record's body as stored (everything after the kind and the template id): the level
  // builder reads it into the template's own component through its Deserialize.
  std::span<const std::uint8_t> body;
  FixedPlacement fixed;

  // The detached component as its class (null, and nothing made, when the record's class is
  // not a T).
  template <class T>
  const T* As() const {
    if (!dynamic_cast<const T*>(&RecordClassSample(objectClass))) return nullptr;
    return dynamic_cast<const T*>(object.get());
  }
};

struct LevelFile {
  ZRLevelOptionDataModel header;
  std::int32_t storedVersion = 0;  // the header's version as stored (times 10000)
  std::vector<LevelObjectRecord> objects;
  // The uncompressed file the records view.
  std::shared_ptr<engine::Bytes> stored;
  // Template ids stored with ill-formed UTF-8, as read (U+FFFD in place of the bad bytes).
  std::list<std::string> decodedIds;

  const LevelObjectRecord* FindByInstanceId(int instanceId) const {
    for (const LevelObjectRecord& record : objects)
      if (record.object->myData->instanceID == instanceId) return &record;
    return nullptr;
  }
};
