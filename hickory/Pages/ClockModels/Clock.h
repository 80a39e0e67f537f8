#pragma once

#include <cstdint>

#include "engine/CircleCollider2D.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "hickory/Pages/ClockModels/ClockHand.h"

namespace hickory {

// The analog clock that the child sets. It maps hours and minutes to hand
// rotations and back and carries the clock's tuning values; the game logic
// lives in the pages that use it.
//
// Three angle conventions meet here, all in degrees:
//   hand rotation  the hand object's rotation about the face axis,
//                  counter-clockwise from 3 o'clock, as the engine reports it;
//   clock angle    clockwise from 3 o'clock (12 o'clock is -90), the
//                  convention of the setters and the nearness tests;
//   dial angle     clockwise from 12 o'clock, 90 - hand rotation.
// Hand artwork points to 3 o'clock at rotation 0. Every clock is drawn twice
// (small and big presentation); setting a hand turns both.
class Clock : public engine::Component {
 public:
  static constexpr float DefaultHookEpsilon = 8.0f;
  static constexpr float DefaultHourSnapingEpsilon = 3.0f;
  static constexpr float DefaultMinutesSnapingEpsilon = 12.0f;

  // --- Scene configuration -------------------------------------------------
  ClockHand ActivHand = ClockHand::Minutes;
  engine::Ref<engine::SceneObject> BigHoursHand;
  engine::Ref<engine::SceneObject> BigLayout;
  engine::Ref<engine::SceneObject> BigMinutesHand;
  engine::Ref<engine::SceneObject> SmallHoursHand;
  engine::Ref<engine::SceneObject> SmallLayout;
  engine::Ref<engine::SceneObject> SmallMinutesHand;
  // The face: its centre is the hands' pivot for touches, and a touch is on
  // the clock when this circle holds it.
  engine::Ref<engine::CircleCollider2D> FaceCollider;
  engine::Vector2 ZoomCenter;
  float ZoomCoeff = 1.0f;
  float HookEpsilon = DefaultHookEpsilon;
  float HourSnapingEpsilon = DefaultHourSnapingEpsilon;
  float MinutesSnapingEpsilon = DefaultMinutesSnapingEpsilon;
  // The starting time; afterwards an echo of the hands, refreshed each frame.
  float mHour = 0.0f;
  float mMinutes = 0.0f;

  // --- Time and angles -----------------------------------------------------
  // Clock angles of a hand showing that time. The hour hand takes its minute
  // offset from where the minute hand stands now, so show a time by writing
  // the minutes first and the hours second.
  float MinutesToAngle(std::uint32_t minutes) const;
  float HoursToAngle(std::uint32_t hours) const;

  // Read from the small hands: 0-59 and 0-11 (twelve o'clock reads 0).
  std::uint32_t Minutes() const;
  std::uint32_t Hours() const;
  void SetMinutes(std::uint32_t minutes);
  void SetHours(std::uint32_t hours);

  // Reads give the big hand's rotation (hand rotation); writes take a clock
  // angle and turn the small and the big hand together.
  float MinutesAngle() const;
  float HoursAngle() const;
  void SetMinutesAngle(float clockAngle);
  void SetHoursAngle(float clockAngle);

  // Whether the big hand points within HookEpsilon of a clock angle.
  bool IsMinutesNearly(float clockAngle) const;
  bool IsHoursNearly(float clockAngle) const;
  // Whether two directions lie less than `epsilon` apart along the shorter arc.
  static bool IsAnglesNearly(float angle1, float angle2, float epsilon);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  // Each hand position carries 0.01 degrees of slack clockwise, so reading a
  // time back (which truncates) never falls one step short through the
  // rounding of the stored rotation.
  static constexpr float kBaseOffset = -89.99f;

  static float Rotation(const engine::Ref<engine::SceneObject>& hand);
  static void Turn(const engine::Ref<engine::SceneObject>& hand, float rotation);
  static std::uint32_t Read(const engine::Ref<engine::SceneObject>& hand, float degreesPerStep,
                            std::uint32_t steps);
};

}  // namespace hickory
