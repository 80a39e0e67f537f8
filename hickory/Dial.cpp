/*
 * Turns times into hand angles, angles into points and touches into angles, and judges whether two
 * hands show a given time. Dial angles run clockwise from twelve, with y pointing up. The time
 * check compares directions, so full turns make no difference.
 */
#include "hickory/Dial.h"

#include <algorithm>
#include <cmath>

#include "engine/Maths.h"

namespace hickory {

namespace {

// Below this a touch lies on the centre and points nowhere.
constexpr float kNoTouchDirection = 1e-15f;
// Below this the product of the squared lengths counts as no direction at all.
constexpr float kNoDirection = 1e-30f;

// The library's float functions: computed in double, rounded to float.
float Cos(float radians) { return static_cast<float>(std::cos(static_cast<double>(radians))); }
float Sin(float radians) { return static_cast<float>(std::sin(static_cast<double>(radians))); }

}  // namespace

// Twelve o'clock comes out as 360 rather than 0, which AnglesNearly treats as the same direction.
float Dial::HourDialAngle(std::uint32_t hours, std::uint32_t minutes) {
  return static_cast<float>(minutes) * kHourDegreesPerMinute + static_cast<float>(hours * 30u);
}

engine::Vector2 Dial::PointAt(float dialAngle, float radius) {
  const float radians = dialAngle * engine::kDegreesToRadians;
  return {radius * std::sin(radians), radius * std::cos(radians)};
}

// Measured clockwise from three o'clock: a point to the right gives 0, one straight above -90, one
// straight below 90. A touch on the centre gives 0.
float Dial::TouchAngle(engine::Vector3 centre, engine::Vector3 point) {
  const engine::Vector3 v{point.x - centre.x, point.y - centre.y, point.z - centre.z};
  const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  float alpha = 0.0f;
  if (length >= kNoTouchDirection) alpha = std::acos(std::clamp(v.x / length, -1.0f, 1.0f)) * engine::kRadiansToDegrees;
  return v.y > 0.0f ? -alpha : alpha;
}

// A jump between the last and first quarters counts as passing the full hour. Going back from hour
// 0 wraps to kHoursPerDial - 1; going forward is not wrapped here.
std::int32_t Dial::CarryHour(std::int32_t hours, std::int32_t previousMinutes, std::int32_t minutes) {
  if (previousMinutes > kFirstMinuteOfLastQuarter && minutes <= kLastMinuteOfFirstQuarter) ++hours;
  if (previousMinutes <= kLastMinuteOfFirstQuarter && minutes > kFirstMinuteOfLastQuarter) --hours;
  if (hours < 0) hours = kHoursPerDial - 1;
  return hours;
}

// Compares unit vectors instead of numbers, so 359 and 1 are 2 degrees apart. The limit itself is
// excluded.
bool Dial::AnglesNearly(float angle1, float angle2, float epsilon) {
  const float r1 = angle1 * engine::kDegreesToRadians;
  const float r2 = angle2 * engine::kDegreesToRadians;
  const float x1 = Cos(r1), y1 = Sin(r1);
  const float x2 = Cos(r2), y2 = Sin(r2);

  const float lengths = (x1 * x1 + y1 * y1) * (x2 * x2 + y2 * y2);
  float between = 0.0f;
  if (lengths >= kNoDirection) {
    const float denominator = static_cast<float>(std::sqrt(static_cast<double>(lengths)));
    // Rounding can push the quotient just past 1, where acos would give NaN.
    const float cosine = std::clamp((x1 * x2 + y1 * y2) / denominator, -1.0f, 1.0f);
    between = static_cast<float>(std::acos(static_cast<double>(cosine))) * engine::kRadiansToDegrees;
  }
  return between < epsilon;
}

bool Dial::ShowsTime(float hoursRotation, float minutesRotation, const ClockState& time, float hoursEpsilon,
                     float minutesEpsilon) {
  const bool hoursRight = AnglesNearly(HourDialAngle(time), DialAngleOfRotation(hoursRotation), hoursEpsilon);
  const bool minutesRight =
      AnglesNearly(MinuteDialAngle(time.Minutes), DialAngleOfRotation(minutesRotation), minutesEpsilon);
  return hoursRight && minutesRight;
}

}  // namespace hickory
