/*
 * Turns times into hand rotations and rotations back into times. The rotations of the hands are
 * the real state: the setters go through a clock angle to both copies of a hand, Minutes and Hours
 * decode the small copy, and the nearness tests look at the big one. OnCreate applies the
 * configured time once, and from then on OnUpdate copies the hands' time into the fields.
 */
#include "hickory/Pages/ClockModels/Clock.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "hickory/Dial.h"

namespace hickory {

namespace {

constexpr float kDegreesPerMinute = Dial::kDegreesPerMinute;
constexpr float kDegreesPerHour = Dial::kDegreesPerHour;
constexpr float kHourDegreesPerMinute = Dial::kHourDegreesPerMinute;

}  // namespace

float Clock::MinutesToAngle(std::uint32_t minutes) const {
  return static_cast<float>(minutes * 6u) + kBaseOffset;
}

// Hour 12 comes out 360 degrees above hour 0, and the remainder in SetHoursAngle folds both onto
// the same rotation.
float Clock::HoursToAngle(std::uint32_t hours) const {
  return static_cast<float>(hours * 30u) + kBaseOffset +
         static_cast<float>(Minutes()) * kHourDegreesPerMinute;
}

std::uint32_t Clock::Minutes() const { return Read(SmallMinutesHand, kDegreesPerMinute, 60); }

std::uint32_t Clock::Hours() const { return Read(SmallHoursHand, kDegreesPerHour, 12); }

// Moves the minute hand alone; the hour hand keeps its old minute offset until SetHours runs
// again.
void Clock::SetMinutes(std::uint32_t minutes) { SetMinutesAngle(MinutesToAngle(minutes)); }

void Clock::SetHours(std::uint32_t hours) { SetHoursAngle(HoursToAngle(hours)); }

float Clock::MinutesAngle() const { return Rotation(BigMinutesHand); }

float Clock::HoursAngle() const { return Rotation(BigHoursHand); }

void Clock::SetMinutesAngle(float clockAngle) {
  // The remainder keeps the sign of the dividend, as the engine accepts any angle.
  const float rotation = std::fmod(360.0f - clockAngle, 360.0f);
  // Both copies must turn together, because Minutes reads the small hand and MinutesAngle the big
  // one.
  Turn(SmallMinutesHand, rotation);
  Turn(BigMinutesHand, rotation);
}

void Clock::SetHoursAngle(float clockAngle) {
  const float rotation = std::fmod(360.0f - clockAngle, 360.0f);
  Turn(SmallHoursHand, rotation);
  Turn(BigHoursHand, rotation);
}

bool Clock::IsMinutesNearly(float clockAngle) const {
  // Negating a clock angle makes it a hand rotation, so like is compared with like.
  return IsAnglesNearly(-clockAngle, MinutesAngle(), HookEpsilon);
}

bool Clock::IsHoursNearly(float clockAngle) const {
  return IsAnglesNearly(-clockAngle, HoursAngle(), HookEpsilon);
}

bool Clock::IsAnglesNearly(float angle1, float angle2, float epsilon) {
  return Dial::AnglesNearly(angle1, angle2, epsilon);
}

void Clock::OnCreate() {
  if (!SmallMinutesHand || !SmallHoursHand || !BigMinutesHand || !BigHoursHand) {
    engine::Log::Error(Describe() + ": a clock hand is not set; the clock shows no time on it");
  }
  // The fraction of a configured value is dropped, and the values must not be negative, as they
  // are cast to unsigned.
  SetMinutes(static_cast<std::uint32_t>(mMinutes));
  SetHours(static_cast<std::uint32_t>(mHour));
}

void Clock::OnUpdate() {
  // Overwritten on every update, so assigning these fields later does not move the hands.
  mMinutes = static_cast<float>(Minutes());
  mHour = static_cast<float>(Hours());
}

float Clock::Rotation(const engine::Ref<engine::SceneObject>& hand) {
  return hand ? hand->LocalEulerAngles().z : 0.0f;
}

void Clock::Turn(const engine::Ref<engine::SceneObject>& hand, float rotation) {
  if (!hand) return;
  // Only z changes; the hand keeps its x and y angles.
  engine::Vector3 angles = hand->LocalEulerAngles();
  angles.z = rotation;
  hand->SetLocalEulerAngles(angles);
}

std::uint32_t Clock::Read(const engine::Ref<engine::SceneObject>& hand, float degreesPerStep,
                          std::uint32_t steps) {
  const float rotation = Rotation(hand);
  // The remainder can be negative, so a full turn is added before the unsigned cast, and the
  // modulo takes the surplus turn off again. Minute 15 is stored as rotation 359.99: 90 - 359.99
  // is -269.99, plus 360 is 90.01, and at 6 degrees a step that truncates to 15.
  const float position = (std::fmod(90.0f - rotation, 360.0f) + 360.0f) / degreesPerStep;
  return static_cast<std::uint32_t>(position) % steps;
}

}  // namespace hickory
