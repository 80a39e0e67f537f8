/*
 * Turns pointer events on the clock face into a new time and keeps the digits in step. The
 * reporter calls OnManipulated, which either lets Grab pick a hand for a new pointer or passes the
 * held pointer's angle to Turn. The clock holds the displayed time, but the hour is also kept here
 * in the range 0 to 11, because minute turns must carry across twelve.
 */
#include "app/demos/ClockDemoDriver.h"

#include <cmath>
#include <string>

#include "engine/Maths.h"
#include "engine/Scene.h"
#include "toolkit/ScreenSpace.h"

namespace hickory::app {

void ClockDemoDriver::ShowTime(std::uint32_t hours, std::uint32_t minutes) {
  if (!TargetClock) return;
  TargetClock->SetMinutes(minutes);
  TargetClock->SetHours(hours);
  // Stored modulo 12, so 12 o'clock is kept as 0; Turn relies on that range when it counts hours
  // up and down.
  _hours = hours % 12;
  ShowDigits();
}

void ClockDemoDriver::OnStart() {
  if (!Reporter) return;
  const engine::Ref<ClockDemoDriver> self(this);
  // The callback holds a Ref and tests it on each call, so it does nothing once the driver is no
  // longer there.
  _listener = Reporter->Manipulated.Add([self](auto&, const std::vector<tovrin::Pointer>& pointers) {
    if (self) self->OnManipulated(pointers);
  });
  if (TargetClock) _hours = TargetClock->Hours();
  ShowDigits();
}

void ClockDemoDriver::OnDestroy() {
  if (Reporter) Reporter->Manipulated.Remove(_listener);
}

void ClockDemoDriver::OnUpdate() {
  // The touch area follows the screen, which a window may resize.
  if (TouchPanel) {
    const engine::Vector2 screen = toolkit::ScreenSpace::ScreenSize(Scene());
    TouchPanel->SetClipRegion({0.0f, 0.0f, screen.x, screen.y});
  }
  ShowDigits();
}

float ClockDemoDriver::AngleAt(engine::Vector3 screen) const {
  if (!TargetClock || !TargetClock->FaceCollider) return 0.0f;
  const engine::Vector3 world = toolkit::ScreenSpace::ScreenToWorldPoint(Scene(), {screen.x, screen.y});
  const engine::Vector2 centre = TargetClock->FaceCollider->Center();
  // Clockwise from 3 o'clock with y up: the negated mathematical angle.
  return -std::atan2(world.y - centre.y, world.x - centre.x) * engine::kRadiansToDegrees;
}

bool ClockDemoDriver::OnFace(engine::Vector3 screen) const {
  if (!TargetClock || !TargetClock->FaceCollider) return false;
  return TargetClock->FaceCollider->ContainsPoint(
      toolkit::ScreenSpace::ScreenToWorldPoint(Scene(), {screen.x, screen.y}));
}

void ClockDemoDriver::OnManipulated(const std::vector<tovrin::Pointer>& pointers) {
  if (!TargetClock) return;
  if (!_pointerId) {
    // The first pointer on the face that is not being lifted wins; others are ignored until it is
    // released.
    for (const tovrin::Pointer& pointer : pointers) {
      if (pointer.Action() != tovrin::PointerActionEnum::Up && OnFace(pointer.Position())) {
        Grab(pointer);
        break;
      }
    }
    return;
  }

  for (const tovrin::Pointer& pointer : pointers) {
    if (pointer.Id() != *_pointerId) continue;
    // Sliding off the face also lets go. Coming back without lifting grabs afresh, and may take
    // the other hand.
    if (pointer.Action() == tovrin::PointerActionEnum::Up || !OnFace(pointer.Position())) {
      _pointerId.reset();
    } else {
      Turn(AngleAt(pointer.Position()));
    }
    return;
  }
  // The pointer left the area without a word.
  _pointerId.reset();
}

void ClockDemoDriver::Grab(const tovrin::Pointer& pointer) {
  const float angle = AngleAt(pointer.Position());
  Clock& clock = *TargetClock;
  // Minutes are tested first, so they win where the hands overlap.
  if (clock.IsMinutesNearly(angle)) {
    _hand = ClockHand::Minutes;
  } else if (clock.IsHoursNearly(angle)) {
    _hand = ClockHand::Hours;
  } else {
    // Off both hands: take the nearer one, so that any touch on the face turns something.
    const auto apart = [](float a, float b) {
      // Takes the shorter way round: 350 and 10 differ by 340, which becomes 20.
      const float d = std::fmod(std::fabs(a - b), 360.0f);
      return d > 180.0f ? 360.0f - d : d;
    };
    _hand = apart(-angle, clock.MinutesAngle()) <= apart(-angle, clock.HoursAngle()) ? ClockHand::Minutes
                                                                                      : ClockHand::Hours;
  }
  clock.ActivHand = _hand;
  _pointerId = pointer.Id();
  // Turns at once, so the chosen hand jumps to the press without waiting for a move.
  Turn(angle);
}

void ClockDemoDriver::Turn(float clockAngle) {
  Clock& clock = *TargetClock;
  if (_hand == ClockHand::Hours) {
    clock.SetHoursAngle(clockAngle);
    _hours = clock.Hours();
    return;
  }
  const std::uint32_t before = clock.Minutes();
  clock.SetMinutesAngle(clockAngle);
  const std::uint32_t after = clock.Minutes();
  // Past twelve clockwise is the next hour; back past it, the one before.
  if (before >= 45 && after < 15) _hours = (_hours + 1) % 12;
  if (before < 15 && after >= 45) _hours = (_hours + 11) % 12;
  clock.SetHours(_hours);
}

void ClockDemoDriver::ShowDigits() {
  if (!TimeLabel || !TargetClock) return;
  const std::uint32_t hours = TargetClock->Hours();
  const std::uint32_t minutes = TargetClock->Minutes();
  std::string text = std::to_string(hours == 0 ? 12 : hours) + ":";
  if (minutes < 10) text += '0';
  text += std::to_string(minutes);
  TimeLabel->SetText(std::move(text));
}

}  // namespace hickory::app
