/*
 * Runs one pointer through press, move and release, finding the object under it by walking the
 * interface from the top down. Press picks the click and drag handlers and stores them in data_;
 * MoveTo and Release work from those choices, so a gesture stays with the objects it began on.
 * Handlers get data_ itself and may change it, or destroy objects, between any two steps, which is
 * why objects are kept as handles and read again after calls. Scroll events stand apart and leave
 * the press alone.
 */
#include "engine/ui/event_system.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/execute_events.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_walk.hpp"

namespace engine {

namespace {

// Counts the steps from the object up to its root canvas, the canvas left out: a label in a panel
// on the canvas has depth 2. A graphic on the canvas object itself would be 0 and is raised to 1.
int DepthBelowCanvas(const UiNode& n) {
  int depth = 0;
  const Transform* root = n.rootCanvas ? n.rootCanvas->transform() : nullptr;
  for (const Transform* t = n.transform; t && t != root; t = t->parent()) ++depth;
  return std::max(depth, 1);
}

// Without a list, the first match ends the walk and is the topmost hit; with one, each match is
// added and the walk goes on.
class RaycastVisitor final : public UiVisitor {
 public:
  RaycastVisitor(Vec2 screen, std::vector<RaycastResult>* all) : screen_(screen), all_(all) {}

  bool Enter(const UiNode& n) override { return !n.clipped || n.clip.Contains(screen_ / n.scale); }

  bool Visit(const UiNode& n) override {
    if (!n.graphic || !n.graphic->raycastTarget || !n.blocksRaycasts) return true;
    if (n.localRect.width <= 0 || n.localRect.height <= 0) return true;
    if (!n.ContainsCanvasPoint(screen_ / n.scale)) return true;
    RaycastResult r;
    r.gameObject = n.object;
    r.graphic = n.graphic;
    r.screenPosition = screen_;
    r.sortingOrder = n.rootCanvas ? n.rootCanvas->sortingOrder : 0;
    r.depth = DepthBelowCanvas(n);
    // Stays 0 when nothing is hit, which Press takes as a miss.
    scale = n.scale;
    if (!all_) {
      hit = r;
      return false;
    }
    all_->push_back(r);
    return true;
  }

  RaycastResult hit;
  float scale = 0;

 private:
  Vec2 screen_;
  std::vector<RaycastResult>* all_;
};

// The nearest ancestor that both share: two buttons in one panel give the panel. Null when either
// is null or they lie in separate trees.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* t = a->transform(); t; t = t->parent())
    if (b->transform()->IsChildOf(t)) return t->gameObject();
  return nullptr;
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world), input_(world.Get<Input>()) {
  world_.Subscribe(FramePhase::Input, this, SystemOrder::EventSystem);
}

EventSystem::~EventSystem() { world_.Unsubscribe(this); }

void EventSystem::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!enabled) LetGo();
}

void EventSystem::LetGo() {
  // Only the position survives. Press, drag, hover and click count are dropped, so nothing from
  // before can be finished once input is switched on again.
  pressed_ = false;
  PointerEventData fresh;
  fresh.position = data_.position;
  data_ = fresh;
}

RaycastResult EventSystem::Raycast(Vec2 screen) {
  RaycastVisitor v(screen, nullptr);
  WalkUi(world_, v, UiWalkOrder::TopFirst);
  return v.hit;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) {
  std::vector<RaycastResult> all;
  RaycastVisitor v(screen, &all);
  WalkUi(world_, v, UiWalkOrder::TopFirst);
  return all;
}

void EventSystem::Tick(FramePhase) {
  if (!enabled_) return;
  // Copied: a handler may queue new events (they wait for the next frame).
  std::vector<PointerEvent> events = input_.pointerEvents();
  for (const PointerEvent& e : events) {
    // A handler of an earlier event in this batch may have switched the system off.
    if (!enabled_) return;
    Process(e);
  }
}

void EventSystem::Process(const PointerEvent& e) {
  switch (e.kind) {
    case PointerEventKind::Down:
      if (pressed_) Release();  // a lost up: finish the old press first
      Press(e.position);
      break;
    case PointerEventKind::Move:
      // Moves without a press are ignored, so hover changes only while the pointer is down.
      if (pressed_) MoveTo(e.position);
      break;
    case PointerEventKind::Up:
      if (!pressed_) break;
      // Release uses the last raycast, so an up at a new place is first handled as a move, which
      // may also begin a drag.
      if (!(e.position == data_.position)) MoveTo(e.position);
      Release();
      break;
    case PointerEventKind::Scroll: Scroll(e.position, e.scrollDelta); break;
  }
}

void EventSystem::Press(Vec2 position) {
  pressed_ = true;
  data_.Reset();
  data_.position = position;
  data_.delta = {};
  data_.pressPosition = position;
  data_.eligibleForClick = true;
  data_.dragging = false;
  data_.useDragThreshold = true;

  // Walks here instead of calling Raycast because the scale of the hit canvas is needed too.
  RaycastVisitor v(position, nullptr);
  WalkUi(world_, v, UiWalkOrder::TopFirst);
  data_.pointerCurrentRaycast = v.hit;
  data_.pointerPressRaycast = v.hit;
  pressScale_ = v.scale > 0 ? v.scale : 1.0f;
  if (v.scale <= 0) {
    std::vector<Canvas*> roots = world_.Get<CanvasRegistry>().RootsInDrawOrder();
    if (!roots.empty()) pressScale_ = roots.front()->scaleFactor();
  }

  GameObject* over = v.hit.gameObject.get();
  UpdateHover(over);

  GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(over, data_, &IPointerDownHandler::OnPointerDown);
  // The click handler is chosen now; a destroyed or switched-off hit leaves nothing to click.
  over = v.hit.gameObject.get();
  GameObject* click = FindEventHandler<IPointerClickHandler>(over);
  // An object that only handles clicks still counts as pressed, so it gets the up event and its
  // clicks are counted.
  if (!pressed) pressed = click;

  // Presses on one object at 1.0, 1.2 and 1.6 seconds count 1, 2, 1, since the last gap is over
  // the 0.3 second limit. Unscaled time keeps this independent of the game's time scale.
  float now = world_.time().unscaledTime;
  if (pressed && data_.lastPress == pressed && now - data_.clickTime < kMultiClickSeconds)
    ++data_.clickCount;
  else
    data_.clickCount = 1;
  data_.clickTime = now;

  data_.pointerPress = pressed;
  data_.rawPointerPress = over;
  data_.pointerClick = click;
  data_.pointerDrag = FindEventHandler<IDragHandler>(over);
  if (GameObject* drag = data_.pointerDrag.get())
    ExecuteEvent<IInitializePotentialDragHandler>(drag, data_, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

// With a threshold of 10 and a scale of 1.5 the limit is 15 pixels: a move of (9, 12) has the
// squared length 225 and just starts the drag. Clearing useDragThreshold in the potential-drag
// handler starts it without that distance.
bool EventSystem::ShouldStartDrag() const {
  if (!data_.useDragThreshold) return true;
  Vec2 d = data_.position - data_.pressPosition;
  float limit = dragThreshold_ * pressScale_;
  return d.x * d.x + d.y * d.y >= limit * limit;
}

void EventSystem::MoveTo(Vec2 position) {
  data_.delta = position - data_.position;
  data_.position = position;
  data_.pointerCurrentRaycast = Raycast(position);
  UpdateHover(data_.pointerCurrentRaycast.gameObject.get());

  if (!data_.IsPointerMoving() || !data_.pointerDrag) return;
  if (!data_.dragging && ShouldStartDrag()) {
    // The begin handler still sees dragging as false; the click is given up once it returns.
    ExecuteEvent<IBeginDragHandler>(data_.pointerDrag.get(), data_, &IBeginDragHandler::OnBeginDrag);
    data_.dragging = true;
    data_.eligibleForClick = false;
  }
  if (!data_.dragging) return;
  // Clearing pointerPress means the up event is sent once, though this branch is met again on
  // later moves.
  if (data_.pointerPress.get() != data_.pointerDrag.get()) {
    // The drag belongs to another object (a scroll view behind a cell): the press ends here.
    if (GameObject* p = data_.pointerPress.get())
      ExecuteEvent<IPointerUpHandler>(p, data_, &IPointerUpHandler::OnPointerUp);
    data_.pointerPress.reset();
    data_.rawPointerPress.reset();
  }
  if (GameObject* drag = data_.pointerDrag.get()) ExecuteEvent<IDragHandler>(drag, data_, &IDragHandler::OnDrag);
}

void EventSystem::Release() {
  pressed_ = false;
  if (GameObject* p = data_.pointerPress.get()) ExecuteEvent<IPointerUpHandler>(p, data_, &IPointerUpHandler::OnPointerUp);

  GameObject* over = data_.pointerCurrentRaycast.gameObject.get();
  // Compares handlers, not hit objects: pressing a button's label and releasing on its icon still
  // clicks the button.
  GameObject* clickHere = FindEventHandler<IPointerClickHandler>(over);
  GameObject* click = data_.pointerClick.get();
  if (click && click == clickHere && data_.eligibleForClick)
    ExecuteEvent<IPointerClickHandler>(click, data_, &IPointerClickHandler::OnPointerClick);
  if (data_.pointerDrag && data_.dragging)
    ExecuteHierarchy<IDropHandler>(data_.pointerCurrentRaycast.gameObject.get(), data_, &IDropHandler::OnDrop);

  data_.eligibleForClick = false;
  // Has to be saved before the reset below, as the next press compares against it to count clicks.
  // A press given up to a drag leaves it empty, so counting starts again.
  data_.lastPress = data_.pointerPress;
  data_.pointerPress.reset();
  data_.rawPointerPress.reset();
  data_.pointerClick.reset();
  // Runs before dragging and pointerDrag are cleared, so the end handler can still read both.
  if (GameObject* drag = data_.pointerDrag.get(); drag && data_.dragging)
    ExecuteEvent<IEndDragHandler>(drag, data_, &IEndDragHandler::OnEndDrag);
  data_.dragging = false;
  data_.pointerDrag.reset();

  UpdateHover(nullptr);
}

void EventSystem::Scroll(Vec2 position, Vec2 delta) {
  RaycastResult hit = Raycast(position);
  // A copy, so that scrolling in the middle of a press does not alter its position, raycast or
  // delta.
  PointerEventData d = data_;
  d.position = position;
  d.scrollDelta = delta;
  d.pointerCurrentRaycast = hit;
  ExecuteHierarchy<IScrollHandler>(hit.gameObject.get(), d, &IScrollHandler::OnScroll);
}

void EventSystem::UpdateHover(GameObject* target) {
  std::erase_if(data_.hovered, [](const Handle<GameObject>& h) { return !h; });
  GameObject* previous = data_.pointerEnter.get();
  if (!target || !previous) {
    // Leaving everything (or coming from nothing): every hovered object gets its exit.
    std::vector<Handle<GameObject>> left;
    // Emptied before the handlers run, so the loop goes over a list that they cannot change.
    left.swap(data_.hovered);
    for (const auto& h : left)
      if (GameObject* o = h.get()) ExecuteEvent<IPointerExitHandler>(o, data_, &IPointerExitHandler::OnPointerExit);
    if (!target) {
      data_.pointerEnter.reset();
      return;
    }
    // If the previous object was destroyed, its surviving parents have just had their exit and now
    // get enter again, up to the root.
    previous = nullptr;
  }
  if (previous == target) return;

  // Going from one cell of a list to another exits the first cell and enters the second; the list
  // and everything above it get no event.
  GameObject* common = CommonRoot(previous, target);
  if (previous) {
    for (Transform* t = previous->transform(); t; t = t->parent()) {
      GameObject* o = t->gameObject();
      if (o == common) break;
      ExecuteEvent<IPointerExitHandler>(o, data_, &IPointerExitHandler::OnPointerExit);
      std::erase_if(data_.hovered, [&](const Handle<GameObject>& h) { return h.get() == o; });
    }
  }
  data_.pointerEnter = target;
  Handle<GameObject> keep(target);
  for (Transform* t = keep ? target->transform() : nullptr; t; t = t->parent()) {
    GameObject* o = t->gameObject();
    if (o == common) break;
    ExecuteEvent<IPointerEnterHandler>(o, data_, &IPointerEnterHandler::OnPointerEnter);
    data_.hovered.emplace_back(o);
  }
}

}  // namespace engine
