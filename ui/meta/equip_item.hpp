#pragma once
// The equipment cell: an item's icon, rarity frame, level and, in the list, a lock when the
// item is not owned. Three contexts: a cell of the equipment screen's list (Box), an
// equipped slot (Slot) and the detail panel's cell (Exhibition).
//
// A tap raises EquipItemClick (type, id, context, locked) except on the detail's cell. An
// owned list cell is dragged onto a slot by pressing it at least 0.5 s before the finger
// moves: a copy follows the finger under "Canvas", and dropping it on an object tagged
// "EquipSlot" raises EquipSet (type, id); the item always goes to the slot of its own kind.
// A shorter press scrolls the list instead (the cell hands the gesture to its scroll view).
#include <string>

#include "data/records/equip_type.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/ui_event.hpp"

enum class EquipItemFromType { Box = 0, Slot = 1, Exhibition = 2 };

class EquipItem : public engine::Component {
 public:
  static constexpr const char* kPath = "UI/Prefabs/EquipItem";
  static constexpr const char* kSlotTag = "EquipSlot";
  static constexpr double kLiftSeconds = 0.5;  // a press this long lifts a copy instead of scrolling

  engine::Handle<engine::Transform> originalSlot;
  engine::Handle<engine::GameObject> dragParent;  // "Canvas"
  engine::Handle<engine::GameObject> item;
  float x_item = 0, y_item = 0;
  engine::Handle<UIEvent> UIDrag;
  bool isCanDrag = true;
  bool isDragging = false;
  bool isDragScrollview = false;
  double startTouchTime = 0;  // real seconds since start-up of the last press
  engine::Handle<engine::GameObject> mDragObj;
  EquipType _equipType = EquipType::Arms;
  std::string _equipId;
  engine::Handle<engine::Transform> _selectionTrans;  // "Selection"
  engine::Handle<engine::Image> _iconImage;           // "ico"
  engine::Handle<engine::Transform> _rareTrans;       // "rare"
  engine::Handle<engine::GameObject> _lockedGo;       // "hide"
  engine::Handle<engine::Text> _levelText;            // "level"
  bool _isLocked = false;
  EquipItemFromType _itemFromType = EquipItemFromType::Box;
  engine::Handle<engine::ScrollRect> scrollRectInParent;
  std::string objectTag;

  void InitItem(EquipType type, const std::string& id, EquipItemFromType fromType);
  void RefreshLevel();

  void OnPointerClick(const engine::PointerEventData& e);
  void OnInitializePotentialDrag(const engine::PointerEventData& e);
  void OnBeginDrag(const engine::PointerEventData& e);
  void OnDrag(const engine::PointerEventData& e);
  void OnEndDrag(const engine::PointerEventData& e);

 protected:
  void Awake() override;
  void Start() override;
  // The copy goes with its cell: a list rebuilt mid-drag leaves nothing under "Canvas".
  void OnDestroy() override;

 private:
  void FindParts();
  void DragPos(const engine::PointerEventData& e);
  void CheckEventData(const engine::PointerEventData& e);
  void LiftCopy(const engine::PointerEventData& e);

  bool partsFound_ = false;
  bool scrollDragBegun_ = false;  // the scroll view took a drag's beginning and awaits its end
};
