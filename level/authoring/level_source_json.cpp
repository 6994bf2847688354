/*
 * Turns the JSON form of a level into a LevelSource and back. Parsing takes the header fields, the
 * missions, the listed objects and then the grid, which has to come last because its default ids
 * start above those of the objects already read. The field readers share one error list, so a bad
 * field leaves a message and parsing goes on to collect more. Listed objects and legend entries
 * pass through the same body reader, where the manifest's class for the template selects the tail.
 * Writing lists each object singly, former grid tiles too.
 */
#include "level/authoring/level_source_json.hpp"

#include <algorithm>
#include <type_traits>

#include "level/authoring/json_fields.hpp"
#include "level/file/template_manifest.hpp"
#include "level/map_item_type.hpp"

namespace {

using nlohmann::json;

// A cell or a yaw times 1000 must still fit 32 bits.
constexpr std::int64_t kMaxWhole = std::numeric_limits<std::int32_t>::max() / 1000;
// Scale 1 on each axis, times 1000. The parser starts from it and the writer leaves out a scale
// equal to it, so both must share this value.
constexpr std::array<std::int32_t, 3> kUnitScale{1000, 1000, 1000};

// The visitor in ReadObjectBody picks the overload by tail type. A field absent from the JSON
// keeps the value DefaultTail gave it. A new tail field must be read here, or Finish reports it as
// unknown.
void ReadTail(JsonFields& f, RoadTail& t) {
  f.String("triggerName", t.triggerName);
  f.String("triggerParam", t.triggerParam);
}
void ReadTail(JsonFields& f, DoorTail& t) { f.String("needKeyId", t.needKeyId); }
void ReadTail(JsonFields& f, TreasureTail& t) {
  f.String("dropId", t.dropId);
  f.Int("isNeedKey", t.isNeedKey);
}
void ReadTail(JsonFields& f, StoryPointTail& t) { f.String("storyId", t.storyId); }
void ReadTail(JsonFields& f, RandomObjTail& t) {
  f.String("treasureItemId", t.treasureItemId);
  f.String("dropId", t.dropId);
  f.Int("isNeedKey", t.isNeedKey);
  f.String("enemyItemId", t.enemyItemId);
  f.Int("minLevel", t.minLevel);
  f.Int("maxLevel", t.maxLevel);
  f.Int("fixLevel", t.fixLevel);
  f.Int("dropDoorKeyId", t.dropDoorKeyId);
}
void ReadTail(JsonFields& f, EnemyTail& t) {
  f.Int("minLevel", t.minLevel);
  f.Int("maxLevel", t.maxLevel);
  f.Int("fixLevel", t.fixLevel);
  f.Int("dropDoorKeyId", t.dropDoorKeyId);
  f.Int("rebornTime", t.rebornTime);
}

json TailJson(const RoadTail& t) { return {{"triggerName", t.triggerName}, {"triggerParam", t.triggerParam}}; }
json TailJson(const DoorTail& t) { return {{"needKeyId", t.needKeyId}}; }
json TailJson(const TreasureTail& t) { return {{"dropId", t.dropId}, {"isNeedKey", t.isNeedKey}}; }
json TailJson(const StoryPointTail& t) { return {{"storyId", t.storyId}}; }
json TailJson(const RandomObjTail& t) {
  return {{"treasureItemId", t.treasureItemId}, {"dropId", t.dropId},     {"isNeedKey", t.isNeedKey},
          {"enemyItemId", t.enemyItemId},       {"minLevel", t.minLevel}, {"maxLevel", t.maxLevel},
          {"fixLevel", t.fixLevel},             {"dropDoorKeyId", t.dropDoorKeyId}};
}
json TailJson(const EnemyTail& t) {
  return {{"minLevel", t.minLevel},
          {"maxLevel", t.maxLevel},
          {"fixLevel", t.fixLevel},
          {"dropDoorKeyId", t.dropDoorKeyId},
          {"rebornTime", t.rebornTime}};
}

// kind, template, name, yaw or rotation, scale and tail: what a listed object and a grid
// legend entry share.
void ReadObjectBody(JsonFields& f, SourceObject& object, const TemplateManifest& manifest,
                    std::vector<std::string>& errors) {
  std::string kindName;
  if (!f.Has("kind")) f.Error("no \"kind\"");
  // Reading an absent field also succeeds, so Has is asked again; otherwise a missing kind would
  // be reported a second time as unknown.
  if (f.String("kind", kindName) && f.Has("kind")) {
    if (const std::optional<MapItemType> kind = MapItemTypeFromName(kindName))
      object.kind = static_cast<int>(*kind);
    else
      f.Error("unknown kind '" + kindName + "'");
  }
  if (!f.Has("template")) f.Error("no \"template\"");
  f.String("template", object.templateId);
  // Set before the read, because an absent "name" leaves the value as it is.
  object.name = object.templateId;
  f.String("name", object.name);

  if (f.Has("yaw") && f.Has("rotationMilli")) f.Error("gives both \"yaw\" and \"rotationMilli\"");
  std::int64_t yaw = 0;
  // An absent yaw still gets here as 0 and sets a zero rotation, which "rotationMilli" then
  // replaces if given. Yaw 90 becomes {0, 90000, 0}; the bound of 2147483 keeps the product within
  // 32 bits.
  if (f.Int("yaw", yaw, -kMaxWhole, kMaxWhole)) object.fixed.rotation = {0, static_cast<std::int32_t>(yaw * 1000), 0};
  f.Ints("rotationMilli", object.fixed.rotation);
  object.fixed.scale = kUnitScale;
  f.Ints("scaleMilli", object.fixed.scale);

  const MapTemplateInfo* info = manifest.Find(object.templateId);
  object.objectClass = info ? info->objectClass : MapObjectClass::Plain;
  object.tail = DefaultTail(object.objectClass);
  // Without a manifest entry nothing tells which fields the tail may hold, so it is not read and
  // the object keeps monostate.
  if (!f.Has("tail") || !info) return;
  const json& tailJson = f.At("tail");
  if (std::holds_alternative<std::monostate>(object.tail)) {
    f.Error("template '" + object.templateId + "' of class " + std::string(MapObjectClassName(object.objectClass)) +
            " has no tail");
    return;
  }
  // A reader of its own keeps the tail's used names apart from the object's, so Finish can check
  // each level separately.
  JsonFields tailFields(tailJson, f.where() + " tail", errors);
  std::visit(
      [&tailFields](auto& tail) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(tail)>, std::monostate>) ReadTail(tailFields, tail);
      },
      object.tail);
  tailFields.Finish();
}

void ReadPlacement(JsonFields& f, SourceObject& object) {
  if (f.Has("positionMilli") && (f.Has("cell") || f.Has("heightMilli")))
    f.Error("gives \"positionMilli\" with \"cell\" or \"heightMilli\"");
  std::array<std::int32_t, 2> cell{0, 0};
  f.Ints("cell", cell, -kMaxWhole, kMaxWhole);
  std::int32_t height = 0;
  f.Int("heightMilli", height);
  // The second cell number is world z, not y: cell [4, 7] without a height gives {4000, 0, 7000}.
  // "positionMilli" then replaces all three if present.
  object.fixed.position = {cell[0] * 1000, height, cell[1] * 1000};
  f.Ints("positionMilli", object.fixed.position);
}

void ReadObjects(const json& list, const TemplateManifest& manifest, SourceParse& parse) {
  if (!list.is_array()) {
    parse.errors.push_back("\"objects\" is not a list");
    return;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    SourceObject object;
    object.where = "objects[" + std::to_string(i) + "]";
    JsonFields f(list[i], object.where, parse.errors);
    if (!f.ok()) continue;
    if (!f.Has("id")) f.Error("no \"id\"");
    f.Int("id", object.instanceID);
    if (f.Has("id")) object.where += " (id " + std::to_string(object.instanceID) + ")";
    JsonFields named(list[i], object.where, parse.errors);  // messages from here on name the id
    ReadObjectBody(named, object, manifest, parse.errors);
    object.objID = object.instanceID;
    named.Int("objID", object.objID);
    ReadPlacement(named, object);
    named.Int("parent", object.parent);
    // Reads the id again only so that this second reader counts it as used; otherwise its Finish
    // would report "id" as unknown.
    named.Int("id", object.instanceID);
    named.Finish();
    parse.source.objects.push_back(std::move(object));
  }
}

void ReadGrid(const json& grid, const TemplateManifest& manifest, SourceParse& parse) {
  JsonFields f(grid, "grid", parse.errors);
  if (!f.ok()) return;
  std::array<std::int32_t, 2> origin{0, 0};
  f.Ints("origin", origin, -kMaxWhole, kMaxWhole);
  int parent = 0;
  f.Int("parent", parent);
  // The default is one above the largest listed id: ids 1, 2 and 7 give 8, and an empty list gives
  // 1. "firstInstanceId" replaces it when present.
  int next = 1;
  for (const SourceObject& object : parse.source.objects) next = std::max(next, object.instanceID + 1);
  f.Int("firstInstanceId", next, 1);

  // Each entry is a finished tile that the rows copy, so a mistake in an entry's fields is
  // reported once and not for each tile using it.
  std::map<char, SourceObject> legend;
  if (!f.Has("legend") || !f.At("legend").is_object()) f.Error("no \"legend\" object");
  else
    for (const auto& [key, entry] : f.At("legend").items()) {
      const std::string where = "grid legend '" + key + "'";
      // The size counts bytes, so a letter that takes two bytes in UTF-8 is refused as well.
      if (key.size() != 1 || key[0] == ' ' || static_cast<unsigned char>(key[0]) > 0x7E || key[0] < 0x21) {
        parse.errors.push_back(where + ": a legend key is one printable ASCII character other than a blank");
        continue;
      }
      SourceObject tile;
      tile.where = where;
      JsonFields tileFields(entry, where, parse.errors);
      if (!tileFields.ok()) continue;
      ReadObjectBody(tileFields, tile, manifest, parse.errors);
      tileFields.Finish();
      legend.emplace(key[0], std::move(tile));
    }

  if (!f.Has("rows") || !f.At("rows").is_array()) {
    f.Error("no \"rows\" list");
    // Also called on this early way out, so misspelt field names are reported along with the
    // missing rows.
    f.Finish();
    return;
  }
  const json& rows = f.At("rows");
  f.Finish();
  const int rowCount = static_cast<int>(rows.size());
  for (int r = 0; r < rowCount; ++r) {
    if (!rows[r].is_string()) {
      parse.errors.push_back("grid row " + std::to_string(r) + ": not a string");
      continue;
    }
    const std::string& row = rows[r].get_ref<const std::string&>();
    // Rows count down to the origin: with three rows and origin y 0, row 0 lies at y 2 and row 2
    // at y 0. The 64-bit sum lets the range test below run before anything is narrowed.
    const std::int64_t y = std::int64_t{origin[1]} + (rowCount - 1 - r);
    for (std::size_t c = 0; c < row.size(); ++c) {
      // A blank uses up no id: the row "# #" starting at 100 gives its tiles 100 and 101.
      if (row[c] == ' ') continue;
      const std::string where = "grid row " + std::to_string(r) + " column " + std::to_string(c);
      const auto found = legend.find(row[c]);
      if (found == legend.end()) {
        parse.errors.push_back(where + ": '" + std::string(1, row[c]) + "' is not in the legend");
        continue;
      }
      const std::int64_t x = std::int64_t{origin[0]} + static_cast<std::int64_t>(c);
      // x needs no lower test, since the origin is already at least -kMaxWhole and columns only
      // add to it.
      if (x > kMaxWhole || y > kMaxWhole || y < -kMaxWhole) {
        parse.errors.push_back(where + ": the cell lies outside the range a file can hold");
        continue;
      }
      SourceObject tile = found->second;
      tile.where = where;
      tile.instanceID = next;
      tile.objID = next;
      tile.parent = parent;
      tile.fixed.position = {static_cast<std::int32_t>(x * 1000), 0, static_cast<std::int32_t>(y * 1000)};
      // Tested before the increment, which would overflow. The tile that would take the largest
      // int is not added, and the grid ends there.
      if (next == std::numeric_limits<int>::max()) {
        parse.errors.push_back(where + ": no instance id left");
        return;
      }
      ++next;
      parse.source.objects.push_back(std::move(tile));
    }
  }
}

}  // namespace

// The source may be partly filled when there are errors, so test ok() before using it.
SourceParse ParseLevelSource(const json& root, const TemplateManifest& manifest) {
  SourceParse parse;
  JsonFields f(root, "level", parse.errors);
  if (!f.ok()) return parse;
  LevelSource& source = parse.source;
  // Absent header fields keep LevelSource's initial values: version 10000, an empty name and sizes
  // of 0.
  f.Int("version", source.versionFixed);
  f.String("levelName", source.levelName);
  f.Int("mapWidth", source.mapWidth);
  f.Int("mapHeight", source.mapHeight);
  if (f.Has("missions")) {
    const json& missions = f.At("missions");
    if (!missions.is_array()) f.Error("\"missions\" is not a list");
    else
      for (std::size_t i = 0; i < missions.size(); ++i) {
        JsonFields m(missions[i], "missions[" + std::to_string(i) + "]", parse.errors);
        LevelMessionData mission;
        m.Int("missionId", mission.missionId);
        m.Int("count", mission.count);
        m.String("data", mission.data);
        m.Finish();
        source.missions.push_back(std::move(mission));
      }
  }
  if (!f.Has("objects")) f.Error("no \"objects\" list");
  else ReadObjects(f.At("objects"), manifest, parse);
  if (f.Has("grid")) ReadGrid(f.At("grid"), manifest, parse);
  f.Finish();
  return parse;
}

json LevelSourceToJson(const LevelSource& source) {
  json root = json::object();
  root["version"] = source.versionFixed;
  root["levelName"] = source.levelName;
  root["mapWidth"] = source.mapWidth;
  root["mapHeight"] = source.mapHeight;
  if (!source.missions.empty()) {
    json missions = json::array();
    for (const LevelMessionData& m : source.missions)
      missions.push_back({{"missionId", m.missionId}, {"count", m.count}, {"data", m.data}});
    root["missions"] = std::move(missions);
  }
  json objects = json::array();
  for (const SourceObject& object : source.objects) {
    json entry = json::object();
    entry["id"] = object.instanceID;
    // A code without a name is written as its number, so the value still shows in the JSON.
    if (const std::optional<MapItemType> kind = MapItemTypeFromCode(object.kind))
      entry["kind"] = MapItemTypeName(*kind);
    else
      entry["kind"] = object.kind;
    entry["template"] = object.templateId;
    entry["name"] = object.name;
    if (object.objID != object.instanceID) entry["objID"] = object.objID;
    const auto& p = object.fixed.position;
    // The short form is used only when it loses nothing: {4000, 250, 7000} becomes cell [4, 7]
    // with heightMilli 250, while an x of 4500 needs "positionMilli". Negative values work too:
    // -3000 gives cell -3.
    if (p[0] % 1000 == 0 && p[2] % 1000 == 0) {
      entry["cell"] = {p[0] / 1000, p[2] / 1000};
      if (p[1] != 0) entry["heightMilli"] = p[1];
    } else {
      entry["positionMilli"] = p;
    }
    const auto& r = object.fixed.rotation;
    // A turn about y alone in whole degrees becomes a yaw, so {0, 180000, 0} is written as 180.
    // Zero is left out because the parser assumes it.
    if (r[0] == 0 && r[2] == 0 && r[1] % 1000 == 0) {
      if (r[1] != 0) entry["yaw"] = r[1] / 1000;
    } else {
      entry["rotationMilli"] = r;
    }
    if (object.fixed.scale != kUnitScale) entry["scaleMilli"] = object.fixed.scale;
    if (object.parent != 0) entry["parent"] = object.parent;
    std::visit(
        [&entry](const auto& tail) {
          // An object with monostate gets no "tail" key, as the parser reports an error for a tail
          // on a class that has none.
          if constexpr (!std::is_same_v<std::decay_t<decltype(tail)>, std::monostate>) entry["tail"] = TailJson(tail);
        },
        object.tail);
    objects.push_back(std::move(entry));
  }
  root["objects"] = std::move(objects);
  return root;
}
