/*
 * Checks one authored level object by object and gathers the problems as text instead of stopping
 * at the first. Each object passes through its id, template, placement and tail checks in source
 * order, and leaves marks in shared members: heroes, container counts, held cells, doors and
 * carried keys. The level-wide checks read those marks, so they run after the walk. The
 * configuration tables are asked only when they reported at construction that they can answer.
 */
#include "level/authoring/level_validator.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "level/authoring/level_tables.hpp"
#include "level/file/template_manifest.hpp"
#include "level/footprint.hpp"
#include "level/map_item_type.hpp"
#include "level/split_list.hpp"
#include "level/trigger_param.hpp"

namespace {

// A level range wider than this is a typo, and each level in it is looked up.
constexpr int kMaxLevelSpan = 1000;

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string CellText(GridPos cell) { return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")"; }

std::optional<int> ParseInt(std::string_view text) { return ParseTriggerInt(text); }

std::optional<std::pair<int, int>> ParsePair(std::string_view text) { return ParseTriggerPair(text); }

enum class Layer { None, Ground, Game };

// Takes the raw code, so a number that is no known kind falls to the default. Such an object still
// claims game layer cells and can be reported for an overlap.
Layer LayerOf(int kind) {
  switch (static_cast<MapItemType>(kind)) {
    case MapItemType::Ground:
    case MapItemType::Road:
    case MapItemType::Door: return Layer::Ground;
    case MapItemType::GroundLayer:
    case MapItemType::GameLayer: return Layer::None;
    default: return Layer::Game;
  }
}

// Good for one run: the marks are never cleared and Run moves the result out. The marks are
// pointers to objects of the source, and the three arguments are held by reference, so all of them
// must outlive the run.
class Validator {
 public:
  Validator(const LevelSource& source, const TemplateManifest& manifest, const LevelTables& tables)
      : source_(source), manifest_(manifest), tables_(tables), useTables_(tables.available()) {}

  LevelCheck Run() {
    if (!useTables_) check_.notes.push_back(kTablesSkippedNote);
    if (source_.mapWidth < 0 || source_.mapHeight < 0)
      check_.errors.push_back("level: the map size " + std::to_string(source_.mapWidth) + " x " +
                              std::to_string(source_.mapHeight) + " is negative");
    // Source order matters here, because a parent counts as earlier only if it has been walked
    // already.
    for (const SourceObject& object : source_.objects) CheckObject(object);
    CheckCounts();
    CheckDoorKeys();
    // The result is a member, so a plain return would copy it.
    return std::move(check_);
  }

 private:
  void Error(const SourceObject& object, const std::string& message) {
    check_.errors.push_back(object.where + ": " + message);
  }

  void CheckObject(const SourceObject& object) {
    CheckIds(object);
    const std::optional<MapItemType> kind = MapItemTypeFromCode(object.kind);
    const MapTemplateInfo* info = manifest_.Find(object.templateId);
    // An unknown kind and a missing template are separate errors, and neither ends the checks. The
    // class is compared with the kind only when both are known.
    if (!kind) Error(object, "unknown kind " + std::to_string(object.kind));
    if (!info) {
      Error(object, "template " + Quoted(object.templateId) + " is not in the manifest");
    } else if (kind && !ClassFitsKind(info->objectClass, *kind)) {
      Error(object, "template " + Quoted(object.templateId) + " is a " +
                        std::string(MapObjectClassName(info->objectClass)) + ", which cannot be placed as kind " +
                        std::string(MapItemTypeName(*kind)));
    }
    if (kind == MapItemType::Player) heroes_.push_back(&object);
    if (kind == MapItemType::GroundLayer) ++groundLayers_;
    if (kind == MapItemType::GameLayer) ++gameLayers_;
    CheckPlacement(object);
    // The type held in the tail, not the object's kind, picks the CheckTail overload. A new tail
    // type needs an overload of its own, or this line does not compile.
    std::visit([&](const auto& tail) { CheckTail(object, tail); }, object.tail);
  }

  void CheckIds(const SourceObject& object) {
    if (object.instanceID < 1) Error(object, "instance id " + std::to_string(object.instanceID) + " is below 1");
    // Runs before the object files its own id, so an object that names itself as its parent is
    // refused.
    if (object.parent != 0 && !earlierIds_.count(object.parent))
      Error(object, "parent " + std::to_string(object.parent) + " is not an earlier object");
    // On a duplicate, emplace leaves the first holder in place. With three objects of id 7, the
    // second and the third each get an error that names the first.
    if (const auto [seen, fresh] = earlierIds_.emplace(object.instanceID, &object); !fresh)
      Error(object, "instance id " + std::to_string(object.instanceID) + " is already used by " + seen->second->where);
  }

  void CheckPlacement(const SourceObject& object) {
    const auto& p = object.fixed.position;
    const auto& r = object.fixed.rotation;
    // Cleared by a fault below rather than returning at once, so a bad position, a bad yaw and a
    // bad footprint are all reported in one run.
    bool placed = true;
    // Positions count in thousandths of a cell: 3000 is cell 3, while 3500 lies between two cells.
    // The middle value, p[1], is not looked at.
    if (p[0] % 1000 != 0 || p[2] % 1000 != 0) {
      Error(object, "the position does not stand on a whole cell");
      placed = false;
    }
    if (r[0] != 0 || r[2] != 0 || r[1] % 90000 != 0) {
      Error(object, "the yaw is not a multiple of 90 (or the object is tilted)");
      placed = false;
    }
    const engine::Result<FootprintSize> size = FootprintOf(object.templateId);
    if (!size) {
      Error(object, size.error());
      placed = false;
    }
    const Layer layer = LayerOf(object.kind);
    // A misplaced object claims no cells, so it causes no overlap errors that follow from its
    // first fault. This return also guards the use of the size below, which holds a value only
    // when the footprint was found.
    if (!placed || layer == Layer::None) return;
    // The division is exact because remainders were refused above: -2000 and 5000 give cell (-2,
    // 5).
    const GridPos key{p[0] / 1000, p[2] / 1000};
    auto& cells = layer == Layer::Ground ? groundCells_ : gameCells_;
    // Each covered cell is claimed on its own, so an object that overlaps another on two cells
    // gets two errors. The first holder keeps the cell.
    for (const GridPos cell : FootprintCells(key, static_cast<float>(r[1] / 1000), *size)) {
      const auto [holder, fresh] = cells.emplace(cell, &object);
      if (!fresh)
        Error(object, "cell " + CellText(cell) + " of the " + (layer == Layer::Ground ? "ground" : "game") +
                          " layer is already held by " + holder->second->where);
      // Noted even when the cell was already held, and for a footprint that only reaches the
      // origin, so the later road check sees every placed object that covers it.
      if (cell == GridPos{0, 0}) atOrigin_.push_back(&object);
    }
  }

  void CheckTail(const SourceObject&, const std::monostate&) {}

  void CheckTail(const SourceObject& object, const RoadTail& road) {
    const std::string& name = road.triggerName;
    const std::string& param = road.triggerParam;
    // The branches run on the trigger's name, and an unknown name is an error whatever its
    // parameter. For checkPoint and checkGuide the parameter is not examined.
    if (name.empty()) {
      if (!param.empty()) Error(object, "a trigger parameter " + Quoted(param) + " without a trigger");
    } else if (name == "transport") {
      if (!param.empty()) {
        const auto pair = ParsePair(param);
        // A chance of 50 with level 3 passes; a chance of 101 or a level of 0 does not.
        if (!pair || pair->first < 0 || pair->first > 100 || pair->second <= 0)
          Error(object, "transport parameter " + Quoted(param) + " is not \"chance_level\" (chance 0 to 100, a level id)");
      }
    } else if (name == "passLevel") {
      const std::optional<int> level = ParseInt(param);
      if (!level || *level <= 0)
        Error(object, "passLevel parameter " + Quoted(param) + " is not a level id");
      else if (useTables_ && !tables_.HasLevel(*level))
        Error(object, "passLevel leads to level " + param + ", which has no row in LevelInfoTemplate");
    } else if (name == "changeBg") {
      const auto pair = ParsePair(param);
      if (!pair || pair->first < 0 || pair->second < 0)
        Error(object, "changeBg parameter " + Quoted(param) + " is not \"a_b\" (two backdrop indexes)");
    } else if (name != "checkPoint" && name != "checkGuide") {
      Error(object, "unknown trigger " + Quoted(name));
    }
    // Only gathered here; CheckCounts compares the list with atOrigin_ after the walk.
    if (name == "checkPoint" || name == "transport") originRoads_.push_back(&object);
  }

  void CheckTail(const SourceObject& object, const DoorTail& door) {
    // The length and the leading zero are tested before the number is read, so "3" and "003" are
    // refused while "03" gives key 3. "06" gets past this step and fails the range below.
    const std::optional<int> key = door.needKeyId.size() == 2 && door.needKeyId[0] == '0' ? ParseInt(door.needKeyId)
                                                                                         : std::nullopt;
    if (!key || *key < 2 || *key > 5) {
      Error(object, "door key " + Quoted(door.needKeyId) + " is not one of \"02\" to \"05\"");
      return;
    }
    // Only a well-formed key is kept, so a bad one is not also reported as unobtainable. The match
    // waits until the end because the enemy carrying the key may come later in the source.
    doors_.emplace_back(&object, *key);
  }

  void CheckTail(const SourceObject& object, const TreasureTail& chest) { CheckDrop(object, chest.dropId); }

  void CheckTail(const SourceObject& object, const StoryPointTail& story) {
    if (story.storyId.empty()) Error(object, "the story point has no story id");
    else if (useTables_ && !tables_.HasStory(story.storyId))
      Error(object, "story " + Quoted(story.storyId) + " has no row in MainStoryTemplate");
  }

  void CheckTail(const SourceObject& object, const RandomObjTail& placeholder) {
    const std::vector<std::string> chests = SplitList(placeholder.treasureItemId);
    const std::vector<std::string> drops = SplitList(placeholder.dropId);
    // Tests the raw text, so the answer does not depend on what SplitList makes of an empty
    // string. Unequal counts, such as three chests and two drops, give one error and skip the
    // checks of the single entries.
    if (placeholder.treasureItemId.empty()) {
      Error(object, "the placeholder lists no chest");
    } else if (chests.size() != drops.size()) {
      Error(object, "the placeholder lists " + std::to_string(chests.size()) + " chests but " +
                        std::to_string(drops.size()) + " drops");
    } else {
      for (const std::string& chest : chests) {
        const MapTemplateInfo* info = manifest_.Find(chest);
        if (!info || info->objectClass != MapObjectClass::Treasure)
          Error(object, "the placeholder's chest " + Quoted(chest) + " is not a Treasure template of the manifest");
      }
      for (const std::string& drop : drops) CheckDrop(object, drop);
    }
    // The enemy half is checked even when the chest lists were refused.
    const MapTemplateInfo* enemy = manifest_.Find(placeholder.enemyItemId);
    if (!enemy || enemy->objectClass != MapObjectClass::Enemy)
      Error(object, "the placeholder's enemy " + Quoted(placeholder.enemyItemId) + " is not an Enemy template of the manifest");
    CheckEnemyLevels(object, placeholder.minLevel, placeholder.maxLevel, placeholder.fixLevel);
    CheckKey(object, placeholder.dropDoorKeyId);
  }

  void CheckTail(const SourceObject& object, const EnemyTail& enemy) {
    CheckEnemyLevels(object, enemy.minLevel, enemy.maxLevel, enemy.fixLevel);
    CheckKey(object, enemy.dropDoorKeyId);
    if (enemy.rebornTime < 0) Error(object, "rebornTime " + std::to_string(enemy.rebornTime) + " is below 0");
    // Key 0 means none and a number out of range was reported just above, so neither enters the
    // set that doors are matched against.
    if (enemy.dropDoorKeyId >= 2 && enemy.dropDoorKeyId <= 5) carriedKeys_.insert(enemy.dropDoorKeyId);
  }

  void CheckDrop(const SourceObject& object, const std::string& dropId) {
    if (dropId.empty()) Error(object, "an empty drop id");
    else if (useTables_ && !tables_.HasTreasureDrop(dropId))
      Error(object, "drop " + Quoted(dropId) + " has no row in TreasureDropTemplate");
  }

  // Shared by enemies and placeholders. A range of 3 to 5 asks the tables for levels 3, 4 and 5
  // and gives one error for each that is missing.
  void CheckEnemyLevels(const SourceObject& object, int minLevel, int maxLevel, int fixLevel) {
    const std::string range = std::to_string(minLevel) + " to " + std::to_string(maxLevel);
    if (minLevel < 1 || maxLevel < minLevel) {
      Error(object, "enemy levels " + range + " are not a range of levels from 1");
      return;
    }
    if (fixLevel < 0) Error(object, "fixLevel " + std::to_string(fixLevel) + " is below 0");
    // The first test has made sure that 1 <= minLevel <= maxLevel, so this subtraction cannot
    // overflow. A range of 1 to 1001 differs by exactly 1000 and still passes.
    if (maxLevel - minLevel > kMaxLevelSpan) {
      Error(object, "enemy levels " + range + " span more than " + std::to_string(kMaxLevelSpan) + " levels");
      return;
    }
    if (!useTables_) return;
    for (int level = minLevel; level <= maxLevel; ++level)
      if (!tables_.HasEnemyOfLevel(level))
        Error(object, "enemy level " + std::to_string(level) + " (of " + range + ") has no row in EnemyTemplate");
  }

  void CheckKey(const SourceObject& object, int key) {
    if (key != 0 && (key < 2 || key > 5))
      Error(object, "dropDoorKeyId " + std::to_string(key) + " carries no key (0, or 2 to 5 for keys \"02\" to \"05\")");
  }

  void CheckCounts() {
    if (heroes_.empty()) check_.errors.push_back("level: no hero (an object of kind Player)");
    // Starts at the second entry, so heroes_[0] exists whenever the body runs. Three heroes give
    // two errors, both naming the first.
    for (std::size_t i = 1; i < heroes_.size(); ++i)
      Error(*heroes_[i], "a second hero; the first is " + heroes_[0]->where);
    if (groundLayers_ != 1)
      check_.errors.push_back("level: " + std::to_string(groundLayers_) + " GroundLayer containers, not one");
    if (gameLayers_ != 1) check_.errors.push_back("level: " + std::to_string(gameLayers_) + " GameLayer containers, not one");
    // A road whose placement failed never entered atOrigin_ and is not reported again here.
    for (const SourceObject* road : originRoads_)
      if (std::find(atOrigin_.begin(), atOrigin_.end(), road) != atOrigin_.end())
        Error(*road, "a save or transport point on cell (0, 0), which saved records take for none");
  }

  // One carrier is enough for any number of doors with the same key. Each door without a carrier
  // gets its own error.
  void CheckDoorKeys() {
    for (const auto& [door, key] : doors_)
      if (!carriedKeys_.count(key))
        Error(*door, "door key \"0" + std::to_string(key) + "\" is not obtainable: no enemy of the level carries it");
  }

  const LevelSource& source_;
  const TemplateManifest& manifest_;
  const LevelTables& tables_;
  // Read once, so the skip note and the lookups agree for the whole run.
  const bool useTables_;
  LevelCheck check_;
  std::unordered_map<int, const SourceObject*> earlierIds_;
  // The two layers are kept apart, so a hero may stand on a road while two roads may not share a
  // cell.
  std::unordered_map<GridPos, const SourceObject*> groundCells_;
  std::unordered_map<GridPos, const SourceObject*> gameCells_;
  std::vector<const SourceObject*> heroes_;
  std::vector<const SourceObject*> atOrigin_;
  std::vector<const SourceObject*> originRoads_;
  std::vector<std::pair<const SourceObject*, int>> doors_;
  std::set<int> carriedKeys_;
  int groundLayers_ = 0;
  int gameLayers_ = 0;
};

}  // namespace

// Each call has a fresh Validator, so nothing carries over between levels. The result holds only
// text and does not refer to the arguments.
LevelCheck ValidateLevelSource(const LevelSource& source, const TemplateManifest& manifest, const LevelTables& tables) {
  return Validator(source, manifest, tables).Run();
}
