#pragma once
// A level file as read: its header and one record per placed object, in file order.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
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

struct LevelObjectRecord {
  int itemtype = 0;
  std::string itemid;
  // The class of the template's map-object component, from the manifest.
  MapObjectClass objectClass = MapObjectClass::Plain;
  // A detached component of that class holding the record: data record, parent, tail.
  std::unique_ptr<ZRBaseObject> object;
  // The record's body as stored (everything after the kind and the template id): the level
  // builder reads it into the template's own component through its Deserialize.
  engine::Bytes body;
  FixedPlacement fixed;

  // The detached component as its class (null when the record is of another class).
  template <class T>
  const T* As() const {
    return dynamic_cast<const T*>(object.get());
  }
};

struct LevelFile {
  ZRLevelOptionDataModel header;
  std::int32_t storedVersion = 0;  // the header's version as stored (times 10000)
  std::vector<LevelObjectRecord> objects;

  const LevelObjectRecord* FindByInstanceId(int instanceId) const {
    for (const LevelObjectRecord& record : objects)
      if (record.object->myData->instanceID == instanceId) return &record;
    return nullptr;
  }
};
