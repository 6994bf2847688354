/*
 * Fills an equipment cell from an item's row and ownership, and turns pointer events into taps,
 * list scrolling or a dragged copy. Start connects the event relay to the pointer handlers. A drag
 * is first offered to the parent scroll view, if there is one, and a long enough press also lifts
 * a copy, which then takes over the movement. OnEndDrag closes both sides and CheckEventData
 * decides whether the drop equips. The cell changes no records itself: it triggers EquipItemClick
 * or EquipSet and leaves the rest to the listeners.
 */
#include "ui/meta/equip_item.hpp"

#include <any>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"
#include "engine/ui/sprite_library.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/listener_type.hpp"
#include "data/records/record_util.hpp"
#include "ui/meta/equip_rows.hpp"
#include "ui/meta/meta_cells.hpp"

namespace {

// Accepts null, so InitItem can fill a template that lacks the lock, level or selection part.
void Show(engine::GameObject* object, bool show) {
  if (object) object->SetActive(show);
}

// Scroll views take mutable event data; the relay hands out its own read-only copy.
template <class F>
void Forward(engine::ScrollRect* scroll, const engine::PointerEventData& e, F handler) {
  if (!scroll) return;
  engine::PointerEventData copy = e;
  (scroll->*handler)(copy);
}

}  // namespace

void EquipItem::Awake() {
  FindParts();
  item = gameObject();
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
    // Kept for LiftCopy, which gives the dragged copy this size.
    x_item = rect->width();
    y_item = rect->height();
  }
}

// The screen fills a cell right after instantiating it, before the cell's own Awake may run.
void EquipItem::FindParts() {
  // Both Awake and InitItem call this, in either order, and the flag makes the second call do
  // nothing. It is set before the lookups, so a part missing from the template is not searched for
  // again.
  if (partsFound_) return;
  partsFound_ = true;
  engine::Transform* root = transform();
  _selectionTrans = root->Find("Selection");
  _iconImage = meta_cells::ComponentAt<engine::Image>(root, "ico");
  _rareTrans = root->Find("rare");
  if (engine::Transform* lock = root->Find("hide")) _lockedGo = lock->gameObject();
  _levelText = meta_cells::ComponentAt<engine::Text>(root, "level");
}

void EquipItem::Start() {
  UIEvent* relay = gameObject()->GetComponent<UIEvent>();
  if (!relay) relay = gameObject()->AddComponent<UIEvent>();
  UIDrag = relay;
  const engine::Handle<EquipItem> self(this);
  using Handler = void (EquipItem::*)(const engine::PointerEventData&);
  // One table lets the five events share a single subscription loop. The lambda copies the member
  // pointer, because the table is gone once Start returns, and goes through the handle, so an
  // event after the cell's destruction is dropped.
  const std::pair<EventParam<engine::PointerEventData>*, Handler> events[] = {
      {&relay->onPointerClick, &EquipItem::OnPointerClick},
      {&relay->onInitializePotentialDrag, &EquipItem::OnInitializePotentialDrag},
      {&relay->onBeginDrag, &EquipItem::OnBeginDrag},
      {&relay->onDrag, &EquipItem::OnDrag},
      {&relay->onEndDrag, &EquipItem::OnEndDrag}};
  for (const auto& [event, handler] : events)
    *event += [self, handler = handler](const engine::PointerEventData& e) {
      if (self) (self.get()->*handler)(e);
    };
}

void EquipItem::OnDestroy() {
  if (engine::GameObject* copy = mDragObj.get()) world().Destroy(copy);
}

// Can be called again on a filled cell, as EquipPanel does after a level-up. The type and id must
// be stored before RefreshLevel, which reads them from the fields.
void EquipItem::InitItem(EquipType type, const std::string& id, EquipItemFromType fromType) {
  FindParts();
  _equipType = type;
  _equipId = id;
  _itemFromType = fromType;
  // Worked out in every context, since it is also sent with the click, but only a Box cell shows
  // it.
  _isLocked = !RecordUtil::CheckHasEquip(type, id);
  const std::optional<EquipRow> row = FindEquipRow(type, id);
  // An item without a row gets rarity 0, so the first frame is shown for it.
  const int rarity = row ? row->rare : 0;
  if (engine::Image* icon = _iconImage.get()) {
    // Without a row the sprite is set to null, so a refilled cell does not keep the icon of its
    // former item.
    icon->SetSprite(row ? world().Get<engine::SpriteLibrary>().GetSprite("UI/Equip/" + row->icon) : nullptr);
    if (row) icon->SetNativeSize();
  }
  // The rarity is used as a child index: with rarity 2 only the third child stays active. A rarity
  // past the last child hides them all.
  if (engine::Transform* rare = _rareTrans.get())
    for (int i = 0; i < rare->childCount(); ++i) rare->GetChild(i)->gameObject()->SetActive(i == rarity);
  RefreshLevel();
  engine::GameObject* level = _levelText ? _levelText->gameObject() : nullptr;
  // In the list exactly one of lock and level is shown, and only an owned item can be dragged. The
  // other contexts hide the lock and selection and forbid dragging; the level appears only in the
  // detail panel, so a worn slot shows none.
  if (fromType == EquipItemFromType::Box) {
    Show(_lockedGo.get(), _isLocked);
    Show(level, !_isLocked);
    isCanDrag = !_isLocked;
  } else {
    Show(_lockedGo.get(), false);
    Show(_selectionTrans ? _selectionTrans->gameObject() : nullptr, false);
    Show(level, fromType == EquipItemFromType::Exhibition);
    isCanDrag = false;
  }
}

void EquipItem::RefreshLevel() {
  if (engine::Text* level = _levelText.get()) level->text = "Lv " + std::to_string(OwnedEquipLevel(_equipType, _equipId));
}

void EquipItem::OnPointerClick(const engine::PointerEventData& /*e*/) {
  // Letting go after a scroll may also count as a click on the cell. The flag stays set from
  // OnBeginDrag to OnEndDrag, so such a click is ignored.
  if (isDragScrollview || _itemFromType == EquipItemFromType::Exhibition) return;
  world().log().Info("EquipItem be click.");
  if (ListenerManager* bus = ListenerManager::Instance())
    bus->Trigger(ListenerType::EquipItemClick,
                 {std::any(_equipType), std::any(_equipId), std::any(_itemFromType), std::any(_isLocked)});
}

void EquipItem::OnInitializePotentialDrag(const engine::PointerEventData& /*e*/) {
  // Real time is used so that the press length does not depend on the game's time scale.
  startTouchTime = world().time().realtimeSinceStartup;
}

// Makes two separate choices. The scroll view, if any, gets the start of the drag first; then a
// draggable cell may also lift a copy. A press of 0.3 s only scrolls, while one of 0.6 s lifts the
// copy as well, and OnDrag then stops passing movement to the scroll view.
void EquipItem::OnBeginDrag(const engine::PointerEventData& e) {
  engine::ScrollRect* scroll = scrollRectInParent.get();
  if (!isDragging && scroll) {
    isDragScrollview = true;
    scrollDragBegun_ = true;
    Forward(scroll, e, &engine::ScrollRect::OnBeginDrag);
  }
  if (!isCanDrag) return;
  // Without a scroll view there is no gesture to tell apart, so a draggable cell lifts its copy at
  // once.
  if (scroll && world().time().realtimeSinceStartup - startTouchTime < kLiftSeconds) return;
  LiftCopy(e);
}

void EquipItem::LiftCopy(const engine::PointerEventData& e) {
  engine::GameObject* canvas = world().Find("Canvas");
  engine::GameObject* copy = engine::Instantiate(world(), kPath, canvas ? canvas->transform() : nullptr, false);
  EquipItem* cell = copy ? copy->GetComponent<EquipItem>() : nullptr;
  // Checked before any drag state is set: if the template fails, mDragObj stays empty and OnDrag
  // keeps scrolling the list.
  if (!cell) {
    if (copy) world().Destroy(copy);
    world().log().Error(std::string("EquipItem: no cell template \"") + kPath + "\" to drag");
    return;
  }
  originalSlot = transform()->parent();
  dragParent = canvas;
  isDragging = true;
  mDragObj = copy;
  cell->InitItem(_equipType, _equipId, EquipItemFromType::Box);
  copy->transform()->SetPosition(transform()->position());
  engine::CanvasGroup* group = copy->GetComponent<engine::CanvasGroup>();
  if (!group) group = copy->AddComponent<engine::CanvasGroup>();
  group->blocksRaycasts = true;
  copy->transform()->SetAsLastSibling();
  // With both anchors at one point, sizeDelta is the size itself, so the copy is as large as the
  // cell whatever the size of its new parent.
  if (auto* rect = copy->GetComponent<engine::RectTransform>()) {
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->sizeDelta = {x_item, y_item};
  }
  DragPos(e);
}

void EquipItem::OnDrag(const engine::PointerEventData& e) {
  engine::GameObject* copy = mDragObj.get();
  if (!copy) {
    if (scrollRectInParent && isDragScrollview) Forward(scrollRectInParent.get(), e, &engine::ScrollRect::OnDrag);
    return;
  }
  // The copy lets hits through, so that the end of the drag finds the slot beneath it.
  if (auto* group = copy->GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = false;
  DragPos(e);
}

void EquipItem::DragPos(const engine::PointerEventData& e) {
  engine::GameObject* copy = mDragObj.get();
  auto* rect = copy ? copy->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  // When the screen point cannot be projected onto the rectangle, the copy stays where it was.
  if (std::optional<engine::Vec3> at = engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, e.position))
    copy->transform()->SetPosition(*at);
}

void EquipItem::OnEndDrag(const engine::PointerEventData& e) {
  // Every drag ends in the scroll view that saw it begin, and the next tap counts again,
  // whether or not a copy was lifted in between.
  isDragScrollview = false;
  if (scrollDragBegun_) {
    scrollDragBegun_ = false;
    Forward(scrollRectInParent.get(), e, &engine::ScrollRect::OnEndDrag);
  }
  CheckEventData(e);
  isDragging = false;
}

void EquipItem::CheckEventData(const engine::PointerEventData& e) {
  // Noted before the handle is cleared, because the test for a drop needs it afterwards. The copy
  // is destroyed before the hit is looked at, so it goes away wherever the finger was lifted.
  const bool carried = static_cast<bool>(mDragObj);
  if (engine::GameObject* copy = mDragObj.get()) world().Destroy(copy);
  mDragObj = nullptr;
  const engine::RaycastResult& hit = e.pointerCurrentRaycast;
  if (hit.depth == 0 || !hit.gameObject) return;
  objectTag = hit.gameObject->tag();
  world().log().Info("Raycast = " + objectTag);
  // Without carried, a plain scroll that happens to end over a slot would equip the item.
  if (carried && objectTag == kSlotTag)
    if (ListenerManager* bus = ListenerManager::Instance())
      bus->Trigger(ListenerType::EquipSet, {std::any(_equipType), std::any(_equipId)});
}
