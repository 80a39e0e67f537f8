/*
 * Turns raw input into pointer reports on every update. Touches inside the area come first, and
 * the mouse is asked only in frames without any. When both lists are empty, a single empty report
 * tells listeners that the pointers are gone, and then nothing is sent until one returns. Mouse
 * presses are tracked across frames through _wasLMBDown and _lastMousePosition.
 */
#include "TovrinLib/Core/Input/PointerManipulationReporterBase.h"

#include "engine/Input.h"
#include "engine/Scene.h"

namespace tovrin {

namespace {

PointerActionEnum ActionOf(engine::TouchPhase phase) {
  switch (phase) {
    case engine::TouchPhase::Began:
      return PointerActionEnum::Down;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:
      return PointerActionEnum::Up;
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
      break;
  }
  return PointerActionEnum::Move;
}

}  // namespace

void PointerManipulationReporterBase::OnManipulated(const std::vector<Pointer>& args) {
  if (Manipulated.HasListeners()) Manipulated.Raise(*this, args);
}

void PointerManipulationReporterBase::OnEnable() {
  // The first report after enabling is never an empty one.
  _pointsCountEqualZero = true;
}

void PointerManipulationReporterBase::OnUpdate() { RaiseEvent(); }

void PointerManipulationReporterBase::RaiseEvent() {
  const std::vector<Pointer> touches = GetTouchList();
  if (!touches.empty()) {
    _pointsCountEqualZero = false;
    OnManipulated(touches);
    return;
  }

  const std::vector<Pointer> mouse = GetMouseList();
  if (!mouse.empty()) {
    _pointsCountEqualZero = false;
    OnManipulated(mouse);
    return;
  }

  // The flag is set after the empty report, so an idle area raises it once and not every frame.
  if (!_pointsCountEqualZero) {
    OnManipulated({});
    _pointsCountEqualZero = true;
  }
}

std::vector<Pointer> PointerManipulationReporterBase::GetTouchList() const {
  std::vector<Pointer> pointers;
  for (const engine::Touch& touch : Scene().Input().Touches()) {
    const engine::Vector3 position(touch.position.x, touch.position.y, 0.0f);
    // A touch that leaves the area just stops being reported; back inside it
    // is a Move again, not a new Down.
    if (!IsPointInner(position)) continue;
    pointers.emplace_back(static_cast<std::int32_t>(touch.id), ActionOf(touch.phase), position,
                          touch.delta);
  }
  return pointers;
}

std::vector<Pointer> PointerManipulationReporterBase::GetMouseList() {
  const engine::Input& input = Scene().Input();
  const bool held = input.MouseButton();
  bool wasDown = _wasLMBDown;
  if (!held && !wasDown) return {};

  const engine::Vector2 mouse = input.MousePosition();
  const engine::Vector3 position(mouse.x, mouse.y, 0.0f);
  const bool inside = IsPointInner(position);
  std::vector<Pointer> pointers;

  // A release is reported wherever the mouse is, even outside the area, so that a Down already
  // reported gets its Up.
  if (wasDown && !held) {
    pointers.emplace_back(Pointer::MouseId, PointerActionEnum::Up, position, engine::Vector2{});
    _wasLMBDown = false;
    return pointers;
  }

  // Dragged out of the area while held: the press ends where it left, and a
  // new one starts if the mouse comes back still held.
  if (wasDown && !inside) {
    // Held across the edge and back, the mouse gives Down inside, Up on the first frame outside,
    // nothing while it stays out, and Down again on return.
    pointers.emplace_back(Pointer::MouseId, PointerActionEnum::Up, position, engine::Vector2{});
    _wasLMBDown = false;
    wasDown = false;
  }

  if (held && !wasDown && inside) {
    pointers.emplace_back(Pointer::MouseId, PointerActionEnum::Down, position, engine::Vector2{});
    _wasLMBDown = true;
  } else if (held && wasDown && inside) {
    // Measured from the last reported Down or Move: going from (100, 50) to (104, 47) gives (4,
    // -3).
    const engine::Vector2 delta(position.x - _lastMousePosition.x, position.y - _lastMousePosition.y);
    pointers.emplace_back(Pointer::MouseId, PointerActionEnum::Move, position, delta);
  } else {
    return pointers;
  }

  // Reached only after a Down or a Move, so the first Move of a press is measured from its Down
  // and not from an older press.
  _lastMousePosition = position;
  return pointers;
}

}  // namespace tovrin
