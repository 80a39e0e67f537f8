/*
 * Follows each finger and the mouse from press to release and raises the matching listener events.
 * Dispatch compares the frame's input with the stored pointers and calls Down, Moved and Up; Down
 * fixes the target through HitTest, and later events go to that object wherever the pointer moves.
 * HitTest collects candidates with a recursive Visit and then picks the front-most one holding the
 * point. The candidate list and counters are members shared by HitTest and Visit, so one test must
 * finish before the next begins.
 */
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

// Lower edges are inside and upper edges outside, so a point on the line shared by two adjacent
// rectangles belongs to just one of them.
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
  // The mouse is not looked up in the touch list, so it counts as seen; otherwise the loop for
  // lost fingers would release it every frame.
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
    // Comes after the move, so a drag reaches its final point before the release.
    if (ended) Up(touch.id, touch.position, touch.phase == engine::TouchPhase::Ended);
  }

  // Fingers the backend forgot are let go without a click.
  std::vector<std::int64_t> lost;
  // Up erases from the pointer list, so the ids are gathered first and released after this loop.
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
  // Looked up again because Down or the listeners may have changed the list since the earlier
  // search.
  if (Find(kMouseId) && !input.MouseButton()) Up(kMouseId, mouse, true);
}

void TouchDispatcher::Down(std::int64_t id, engine::Vector2 screen) {
  Pointer pointer;
  pointer.id = id;
  pointer.position = screen;
  pointer.seen = true;
  engine::SceneObject* hit = HitTest(screen);
  // A press on nothing is stored too, with a null target. The pointer then counts as held, and
  // sliding onto an object later does not press it.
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
  // The drag listeners may have released this pointer, which would leave the reference dangling,
  // so from here on only the copied values are used.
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
  // Removed before the events, so a listener that asks PressedBy already finds the pointer gone.
  _pointers.erase(found);

  TouchListener* listener = ListenerOf(target);
  if (!listener) {
    // A listener disabled during the hold gets no events, but its press count still goes down, so
    // it does not keep counting a pointer that has left.
    if (auto* quiet = target ? target->GetComponent<TouchListener>() : nullptr) {
      quiet->_pressCount = std::max(0, quiet->_pressCount - 1);
    }
    return;
  }
  listener->_pressCount = std::max(0, listener->_pressCount - 1);
  listener->_pointerPosition = screen;
  // Tested before the events, since listeners may move or hide objects. The front-most object must
  // still be the one pressed, so a release over something covering it is no click.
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

// Looks at this one object only: something drawn in front of it makes no difference here, unlike
// in HitTest.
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

bool TouchDispatcher::InFrontOf(const Candidate& a, const Candidate& b) {
  // Compared left to right, the first difference deciding: panel depth 1 with widget depth 0 beats
  // panel depth 0 with widget depth 99. Panel order comes before widget depth, so the widgets of
  // two panels with equal depth do not interleave.
  return std::tie(a.panelDepth, a.panelOrder, a.widgetDepth, a.order) >
         std::tie(b.panelDepth, b.panelOrder, b.widgetDepth, b.order);
}

engine::SceneObject* TouchDispatcher::HitTest(engine::Vector2 screen) {
  if (!_root.IsActiveAndEnabled()) return nullptr;
  _screenPoint = screen;
  _visited = 0;
  _panelsMet = 0;
  _candidates.clear();
  Visit(_root.Object(), nullptr, 0, 0);

  // Later in the tree is mostly drawn later too: scanning backwards finds the
  // front-most early, and from then on only colliders in front of it are tested.
  const engine::Vector2 world = ScreenSpace::ScreenToWorldPoint(_root.Scene(), screen).XY();
  const Candidate* best = nullptr;
  for (auto it = _candidates.rbegin(); it != _candidates.rend(); ++it) {
    if (best && !InFrontOf(*it, *best)) continue;
    if (it->collider->ContainsPoint(world)) best = &*it;
  }
  return best ? best->object : nullptr;
}

int TouchDispatcher::Visit(engine::SceneObject& object, const engine::Rect* outerClip, int panelDepth,
                           std::size_t panelOrder) {
  if (!object.ActiveInHierarchy()) return INT_MIN;
  // Numbers the active objects in tree order, parents before children, as the last tie-breaker.
  const std::size_t order = _visited++;

  ComponentKinds& kinds = _root.Kinds();
  const Widget* widget = nullptr;
  const engine::Collider2D* collider = nullptr;
  const engine::Rect* clip = outerClip;
  engine::Rect ownClip;
  // Destroyed components leave their object at once: the walk never meets one.
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    engine::Component& component = object.ComponentAt(i);
    if (!component.Enabled()) continue;
    const unsigned kind = kinds.Of(component);
    if (kind & ComponentKinds::PanelKind) {
      const auto& panel = static_cast<const Panel&>(component);
      panelDepth = panel.Depth();
      // Counts from 1, which leaves 0 for objects under no panel.
      panelOrder = ++_panelsMet;
      if (panel.IsClipping()) {
        const engine::Rect rect = ScreenSpace::WorldToScreenRect(object.Scene(), panel.WorldCorners());
        ownClip = clip ? engine::Rect::Intersection(*clip, rect) : rect;
        // Points into this call's stack frame, which outlives the visits to the children below.
        clip = &ownClip;
      }
    } else if (kind & ComponentKinds::WidgetKind) {
      if (!widget) widget = static_cast<const Widget*>(&component);
    } else if (kind & ComponentKinds::ColliderKind) {
      if (!collider) collider = static_cast<const engine::Collider2D*>(&component);
    }
  }

  // A collider without a widget of its own sorts by the highest widget below
  // it, so its place in the list is taken before its children are visited.
  const std::size_t slot = _candidates.size();
  const bool candidate = collider && (!clip || Inside(*clip, _screenPoint));
  if (candidate) _candidates.push_back({panelDepth, panelOrder, INT_MIN, order, collider, &object});

  int deepest = widget ? widget->Depth() : INT_MIN;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    deepest = std::max(deepest, Visit(object.Child(i), clip, panelDepth, panelOrder));
  }
  // Written through the index because the children may have moved the list's storage by appending.
  // A collider without a widget, over children at depths 3 and 7, gets 7.
  if (candidate) _candidates[slot].widgetDepth = widget ? widget->Depth() : deepest;
  return deepest;
}

}  // namespace toolkit
