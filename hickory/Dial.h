#pragma once

#include <cstdint>

#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "hickory/ClockState.h"

namespace hickory {

// The clock's three angle conventions, all in degrees, and the conversions
// between them:
//   hand rotation  a hand object's rotation about the face axis,
//                  counter-clockwise from 3 o'clock, as the engine reports it
//                  (hand artwork points to 3 o'clock at rotation 0);
//   clock angle    clockwise from 3 o'clock, 12 o'clock at -90: touches and
//                  the clock's setters;
//   dial angle     clockwise from 12 o'clock: times and places on the face.
class Dial {
 public:
  Dial() = delete;

  static constexpr float kDegreesPerMinute = 6.0f;
  static constexpr float kDegreesPerHour = 30.0f;
  static constexpr float kHourDegreesPerMinute = 0.5f;
  static constexpr std::int32_t kHoursPerDial = 12;
  // The minute hand passes twelve when it jumps between these quarters.
  static constexpr std::int32_t kLastMinuteOfFirstQuarter = 14;
  static constexpr std::int32_t kFirstMinuteOfLastQuarter = 45;

  // Dial angle of the hour hand at a time, its minutes' share included;
  // twelve o'clock gives 360, the same direction as 0.
  static float HourDialAngle(std::uint32_t hours, std::uint32_t minutes);
  static float HourDialAngle(const ClockState& time) { return HourDialAngle(time.Hours, time.Minutes); }
  // Dial angle of the minute hand at `minutes`.
  static float MinuteDialAngle(std::uint32_t minutes) { return static_cast<float>(minutes) * kDegreesPerMinute; }

  // Dial angle of a hand turned to `rotation`.
  static float DialAngleOfRotation(float rotation) { return 90.0f - rotation; }

  // A point `radius` out from the face's centre at a dial angle, y up.
  static engine::Vector2 PointAt(float dialAngle, float radius);

  // Clock angle of `point` about `centre` (x right, y up); 0 at the centre itself.
  static float TouchAngle(engine::Vector3 centre, engine::Vector3 point);

  // The hour the minute hand carries when it moves from `previousMinutes` to
  // `minutes`: one on when it passes twelve clockwise, one back the other way;
  // not wrapped above 11, wrapped to 11 below 0.
  static std::int32_t CarryHour(std::int32_t hours, std::int32_t previousMinutes, std::int32_t minutes);

  // Whether two angles point within `epsilon` degrees of each other, whole
  // turns apart or not.
  static bool AnglesNearly(float angle1, float angle2, float epsilon);

  // Whether hands at these rotations show `time`, each within its tolerance.
  static bool ShowsTime(float hoursRotation, float minutesRotation, const ClockState& time, float hoursEpsilon,
                        float minutesEpsilon);
};

}  // namespace hickory
