#include "toolkit/TouchDispatcher.h"

#include <algorithm>
#include <tuple>

#include "engine/Collider2D.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "toolkit/Panel.h"
#include "toolkit/Root.h"
#include "toolkit/ScreenSpace.h"
#include "toolkit/TouchListener.h"
#include "toolkit/Widget.h"

namespace toolkit {

namespace {

bool Inside(const engine::Rect& rect, engine::Vector2 p) {
  return p.x >= rect.XMin() && p.x < rect.XMax() && p.y >= rect.YMin() && p.y < rect.YMax();
}

const engine::Collider2D* EnabledCollider(const engine::SceneObject& object) {
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    const engine::Component& component = object.ComponentAt(i);
    if (component.IsDestroyed() || !component.Enabled()) continue;
    if (const auto* collider = dynamic_cast<const engine::Collider2D*>(&component)) return collider;
  }
  return nullptr;
}

}  // namespace

TouchDispatcher::TouchDispatcher(Root& root) : _root(root) {}

TouchDispatcher::Pointer* TouchDispatcher::Find(std::int64_t id) {
  const auto found = std::find_if(_pointers.begin(), _pointers.end(),
                                  [id](const Pointer& p) { return p.id == id; });
  return found == _pointers.end() ? nullptr : &*found;
}

engine::SceneObject* TouchDispatcher::PressedBy(std::int64_t pointerId) const {
  for (const Pointer& pointer : _pointers) {
    if (pointer.id == pointerId) return pointer.target.Get();
  }
  return nullptr;
}

void TouchDispatcher::Dispatch() {
  const engine::Input& input = _root.Scene().Input();
  for (Pointer& pointer : _pointers) pointer.seen = pointer.id == kMouseId;

  for (const engine::Touch& touch : input.Touches()) {
    const bool ended = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
    Pointer* pointer = Find(touch.id);
    if (!pointer) {
      // A finger that began and ended between two frames still taps.
      if (touch.phase != engine::TouchPhase::Began && !ended) continue;
      Down(touch.id, touch.position);
      pointer = Find(touch.id);
    } else {
      pointer->seen = true;
      if (touch.position != pointer->position) Moved(*pointer, touch.position);
    }
    if (ended) Up(touch.id, touch.position, touch.phase == engine::TouchPhase::Ended);
  }

  // Fingers the backend forgot are let go without a click.
  std::vector<std::int64_t> lost;
  for (const Pointer& pointer : _pointers) {
    if (!pointer.seen) lost.push_back(pointer.id);
  }
  for (std::int64_t id : lost) {
    if (const Pointer* pointer = Find(id)) Up(id, pointer->position, false);
  }

  const engine::Vector2 mouse = input.MousePosition();
  Pointer* held = Find(kMouseId);
  if (!held && input.MouseButton()) {
    Down(kMouseId, mouse);
  } else if (held && mouse != held->position) {
    Moved(*held, mouse);
  }
  if (Find(kMouseId) && !input.MouseButton()) Up(kMouseId, mouse, true);
}

void TouchDispatcher::Down(std::int64_t id, engine::Vector2 screen) {
  Pointer pointer;
  pointer.id = id;
  pointer.position = screen;
  pointer.seen = true;
  engine::SceneObject* hit = HitTest(screen);
  pointer.target = hit;
  pointer.over = hit != nullptr;
  _pointers.push_back(pointer);

  if (TouchListener* listener = ListenerOf(pointer.target)) {
    ++listener->_pressCount;
    listener->_pointerPosition = screen;
    listener->Press.Raise(*hit, true);
  }
}

void TouchDispatcher::Moved(Pointer& pointer, engine::Vector2 screen) {
  const engine::Vector2 delta = screen - pointer.position;
  pointer.position = screen;
  engine::SceneObject* target = pointer.target.Get();
  if (!target) return;

  // Copies: a listener may press or release other pointers meanwhile.
  const std::int64_t id = pointer.id;
  const bool wasOver = pointer.over;
  const bool over = IsOver(*target, screen);
  pointer.over = over;

  if (TouchListener* listener = ListenerOf(target)) {
    listener->_pointerPosition = screen;
    listener->Drag.Raise(*target, delta);
  }
  if (wasOver == over || !Find(id)) return;
  if (TouchListener* listener = ListenerOf(target)) {
    if (over) {
      listener->DragOver.Raise(*target);
    } else {
      listener->DragOut.Raise(*target);
    }
  }
}

void TouchDispatcher::Up(std::int64_t id, engine::Vector2 screen, bool canClick) {
  const auto found = std::find_if(_pointers.begin(), _pointers.end(),
                                  [id](const Pointer& p) { return p.id == id; });
  if (found == _pointers.end()) return;
  const engine::Ref<engine::SceneObject> target = found->target;
  _pointers.erase(found);

  TouchListener* listener = ListenerOf(target);
  if (!listener) {
    if (auto* quiet = target ? target->GetComponent<TouchListener>() : nullptr) {
      quiet->_pressCount = std::max(0, quiet->_pressCount - 1);
    }
    return;
  }
  listener->_pressCount = std::max(0, listener->_pressCount - 1);
  listener->_pointerPosition = screen;
  const bool click = canClick && HitTest(screen) == target.Get();
  listener->Press.Raise(*target, false);
  if (target) listener->Release.Raise(*target);
  // A listener of the release may have switched the object off.
  if (click && target && ListenerOf(target)) listener->Click.Raise(*target);
}

TouchListener* TouchDispatcher::ListenerOf(const engine::Ref<engine::SceneObject>& target) {
  engine::SceneObject* object = target.Get();
  if (!object) return nullptr;
  TouchListener* listener = object->GetComponent<TouchListener>();
  return listener && listener->IsActiveAndEnabled() ? listener : nullptr;
}

bool TouchDispatcher::IsOver(const engine::SceneObject& object, engine::Vector2 screen) {
  if (!object.ActiveInHierarchy()) return false;
  const engine::Collider2D* collider = EnabledCollider(object);
  if (!collider) return false;
  if (const Panel* panel = Panel::Of(object)) {
    if (const auto clip = panel->ScreenClip(); clip && !Inside(*clip, screen)) return false;
  }
  const engine::Vector3 world = ScreenSpace::ScreenToWorldPoint(_root.Scene(), screen);
  return collider->ContainsPoint(world.XY());
}

engine::SceneObject* TouchDispatcher::HitTest(engine::Vector2 screen) {
  if (!_root.IsActiveAndEnabled()) return nullptr;
  _screenPoint = screen;
  _worldPoint = ScreenSpace::ScreenToWorldPoint(_root.Scene(), screen);
  _visited = 0;
  _panelsMet = 0;
  _best = Hit{};
  Visit(_root.Object(), std::nullopt, 0, 0);
  return _best.object;
}

int TouchDispatcher::Visit(engine::SceneObject& object, std::optional<engine::Rect> clip, int panelDepth,
                           std::size_t panelOrder) {
  if (!object.ActiveInHierarchy()) return INT_MIN;
  const std::size_t order = _visited++;

  const Widget* widget = nullptr;
  const engine::Collider2D* collider = nullptr;
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    const engine::Component& component = object.ComponentAt(i);
    if (component.IsDestroyed() || !component.Enabled()) continue;
    if (const auto* panel = dynamic_cast<const Panel*>(&component)) {
      panelDepth = panel->Depth();
      panelOrder = ++_panelsMet;
      if (panel->IsClipping()) {
        const engine::Rect rect = ScreenSpace::WorldToScreenRect(object.Scene(), panel->WorldCorners());
        clip = clip ? engine::Rect::Intersection(*clip, rect) : rect;
      }
    } else if (const auto* ownWidget = dynamic_cast<const Widget*>(&component)) {
      if (!widget) widget = ownWidget;
    } else if (const auto* ownCollider = dynamic_cast<const engine::Collider2D*>(&component)) {
      if (!collider) collider = ownCollider;
    }
  }

  // Children first: a collider without a widget of its own sorts by the
  // highest widget below it.
  int deepest = widget ? widget->Depth() : INT_MIN;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    deepest = std::max(deepest, Visit(object.Child(i), clip, panelDepth, panelOrder));
  }

  if (collider && (!clip || Inside(*clip, _screenPoint))) {
    const Hit hit{panelDepth, panelOrder, widget ? widget->Depth() : deepest, order, &object};
    const bool front = !_best.object || std::tie(hit.panelDepth, hit.panelOrder, hit.widgetDepth, hit.order) >
                                            std::tie(_best.panelDepth, _best.panelOrder, _best.widgetDepth, _best.order);
    if (front && collider->ContainsPoint(_worldPoint.XY())) _best = hit;
  }
  return deepest;
}

}  // namespace toolkit
