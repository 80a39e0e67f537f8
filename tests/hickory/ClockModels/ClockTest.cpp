#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "hickory/Pages/ClockModels/Clock.h"

namespace {

using engine::Scene;
using engine::SceneObject;
using hickory::Clock;

// Hand rotations go through the engine's quaternions and come back a few
// millionths of a degree off; the 0.01 degree slack of the clock covers that.
constexpr float kRotationTolerance = 1e-3f;

// A clock with both presentations, built the way a scene builds one: inactive
// while it is wired, so that the clock shows its starting time on activation.
class ClockTest : public ::testing::Test {
 protected:
  Scene scene{1};
  SceneObject* clockObject = nullptr;
  Clock* clock = nullptr;

  Clock& MakeClock(float startHour, float startMinutes) {
    SceneObject& root = scene.CreateObject("Clock");
    root.SetActive(false);
    SceneObject& small = scene.CreateObject("SmallLayout", &root);
    SceneObject& big = scene.CreateObject("BigLayout", &root);
    Clock& made = root.AddComponent<Clock>();
    made.SmallLayout = small;
    made.BigLayout = big;
    made.SmallHoursHand = scene.CreateObject("Hours", &small);
    made.SmallMinutesHand = scene.CreateObject("Minutes", &small);
    made.BigHoursHand = scene.CreateObject("Hours", &big);
    made.BigMinutesHand = scene.CreateObject("Minutes", &big);
    made.mHour = startHour;
    made.mMinutes = startMinutes;
    root.SetActive(true);
    clockObject = &root;
    clock = &made;
    return made;
  }

  static float Rotation(const engine::Ref<SceneObject>& hand) { return hand->LocalEulerAngles().z; }
};

// One write sequence and what the clock shows afterwards. Expected values are
// those the clock's formulas give in 32-bit floats: rotations are hand
// rotations (counter-clockwise from 3 o'clock).
struct Setting {
  std::string what;
  std::function<void(Clock&)> set;
  std::uint32_t hours;
  std::uint32_t minutes;
  float hourRotation;
  float minuteRotation;
};

TEST_F(ClockTest, WritesAndReadsFollowTheThreeAngleConventions) {
  const std::vector<Setting> settings = {
      {"minutes 0: clock angle -89.99, rotation 89.99, reads (0.01 + 360) / 6 -> 0",
       [](Clock& c) { c.SetMinutes(0); }, 3, 0, 359.99f, 89.99f},
      {"minutes 59: rotation 95.99, reads (-5.99 + 360) / 6 -> 59",
       [](Clock& c) { c.SetMinutes(59); }, 3, 59, 359.99f, 95.99f},
      {"minutes 30 then hours 12: hour hand at dial 15.01, hours read 0",
       [](Clock& c) { c.SetMinutes(30); c.SetHours(12); }, 0, 30, 74.99f, 269.99f},
      {"hours 12 at minute 0 reads 0",
       [](Clock& c) { c.SetMinutes(0); c.SetHours(12); }, 0, 0, 89.99f, 89.99f},
      {"hours 5 then minutes 30: the minute writer leaves the hour hand on 5",
       [](Clock& c) { c.SetMinutes(0); c.SetHours(5); c.SetMinutes(30); }, 5, 30, 299.99f, 269.99f},
      {"minutes 30 then hours 5: hour hand half-way between 5 and 6",
       [](Clock& c) { c.SetMinutes(30); c.SetHours(5); }, 5, 30, 284.99f, 269.99f},
      {"minute hand a hair counter-clockwise of 12 reads 59",
       [](Clock& c) { c.SetMinutesAngle(-90.01f); }, 3, 59, 359.99f, 90.01f},
      {"minute hand a hair clockwise of 12 reads 0",
       [](Clock& c) { c.SetMinutesAngle(-89.99f); }, 3, 0, 359.99f, 89.99f},
      {"minute hand at dial 179.9 truncates to 29",
       [](Clock& c) { c.SetMinutesAngle(89.9f); }, 3, 29, 359.99f, 270.1f},
      {"hours 9 at minute 45: clock angle 270 - 89.99 + 22.5",
       [](Clock& c) { c.SetMinutes(45); c.SetHours(9); }, 9, 45, 157.49f, 179.99f},
  };

  for (const Setting& setting : settings) {
    SCOPED_TRACE(setting.what);
    Clock& c = MakeClock(3, 0);
    setting.set(c);
    EXPECT_EQ(c.Hours(), setting.hours);
    EXPECT_EQ(c.Minutes(), setting.minutes);
    EXPECT_NEAR(c.HoursAngle(), setting.hourRotation, kRotationTolerance);
    EXPECT_NEAR(c.MinutesAngle(), setting.minuteRotation, kRotationTolerance);
    // Both presentations always show the same time.
    EXPECT_NEAR(Rotation(c.SmallHoursHand), Rotation(c.BigHoursHand), 1e-6f);
    EXPECT_NEAR(Rotation(c.SmallMinutesHand), Rotation(c.BigMinutesHand), 1e-6f);
    scene.Destroy(*clockObject);
  }
}

TEST_F(ClockTest, AngleFormulasUseTheSlackedBaseOffset) {
  Clock& c = MakeClock(3, 0);
  EXPECT_FLOAT_EQ(c.MinutesToAngle(0), -89.99f);
  EXPECT_FLOAT_EQ(c.MinutesToAngle(15), 90.0f - 89.99f);
  EXPECT_FLOAT_EQ(c.MinutesToAngle(59), 354.0f - 89.99f);
  EXPECT_FLOAT_EQ(c.HoursToAngle(12), 360.0f - 89.99f);
  c.SetMinutes(45);
  // The hour angle takes the minute hand's current position into account.
  EXPECT_FLOAT_EQ(c.HoursToAngle(3), 90.0f - 89.99f + 22.5f);
}

TEST_F(ClockTest, ShowsItsStartingTimeOnFirstActivationAndEchoesTheHandsEachFrame) {
  Clock& c = MakeClock(3.0f, 0.0f);
  EXPECT_EQ(c.Hours(), 3u);
  EXPECT_EQ(c.Minutes(), 0u);
  // Hour hand on 3 (rotation 0 less the clockwise slack), minute hand on 12.
  EXPECT_NEAR(c.HoursAngle(), 359.99f, kRotationTolerance);
  EXPECT_NEAR(c.MinutesAngle(), 89.99f, kRotationTolerance);

  c.SetMinutes(20);
  c.SetHours(7);
  scene.Step(1.0 / 60.0);
  EXPECT_EQ(c.mHour, 7.0f);
  EXPECT_EQ(c.mMinutes, 20.0f);

  // The starting time is taken with its fraction dropped.
  Clock& other = MakeClock(9.9f, 44.7f);
  EXPECT_EQ(other.Hours(), 9u);
  EXPECT_EQ(other.Minutes(), 44u);
}

TEST_F(ClockTest, EveryTimeOfTheDialReadsBackAsWritten) {
  Clock& c = MakeClock(3, 0);
  for (std::uint32_t hours = 1; hours <= 12; ++hours) {
    for (std::uint32_t minutes = 0; minutes < 60; ++minutes) {
      c.SetMinutes(minutes);
      c.SetHours(hours);
      ASSERT_EQ(c.Minutes(), minutes) << hours << ":" << minutes;
      ASSERT_EQ(c.Hours(), hours % 12) << hours << ":" << minutes;
    }
  }
}

TEST_F(ClockTest, AClockAngleAboveAFullTurnGivesTheSameHandPosition) {
  Clock& c = MakeClock(3, 0);
  c.SetHoursAngle(60.0f);
  const engine::Quaternion sixty = c.BigHoursHand->LocalRotation();
  c.SetHoursAngle(420.0f);  // rotation -60: the engine takes it as 300
  EXPECT_LT(engine::Quaternion::Angle(c.BigHoursHand->LocalRotation(), sixty), 1e-3f);
  EXPECT_NEAR(c.HoursAngle(), 300.0f, kRotationTolerance);
}

TEST_F(ClockTest, WritingAHandKeepsItsOtherRotationComponents) {
  Clock& c = MakeClock(3, 0);
  c.BigMinutesHand->SetLocalEulerAngles({0.0f, 180.0f, 10.0f});
  c.SetMinutes(15);
  const engine::Vector3 angles = c.BigMinutesHand->LocalEulerAngles();
  EXPECT_NEAR(angles.y, 180.0f, kRotationTolerance);
  EXPECT_NEAR(angles.x, 0.0f, kRotationTolerance);
}

// IsAnglesNearly in 32-bit floats, as the clock computes it: through unit
// direction vectors and acos. Directions exactly epsilon apart land a few
// hundred-thousandths of a degree short of it, so they count as near.
struct Nearness {
  float angle1;
  float angle2;
  float epsilon;
  bool near;
};

TEST(ClockAngles, NearnessIsStrictSymmetricAndWrapsAroundTheCircle) {
  const std::vector<Nearness> cases = {
      {0.0f, 8.0f, 8.0f, true},  // 7.99998 degrees apart in floats
      {0.0f, 8.001f, 8.0f, false},
      {0.0f, 7.9f, 8.0f, true},
      {350.0f, 5.0f, 20.0f, true},
      {350.0f, 5.0f, 15.0f, false},  // 15.0000038 apart
      {5.0f, 350.0f, 20.0f, true},
      {0.0f, 180.0f, 180.0f, false},
      {90.0f, -270.0f, 0.5f, true},
      {-89.99f, 270.01f, 0.01f, true},
      {10.0f, 10.0f, 0.0f, false},  // nothing is less than 0 apart
      {0.0f, 12.5f, 12.0f, false},
      {0.0f, 3.5f, 3.0f, false},
      {720.0f, 2.0f, 3.0f, true},
  };
  for (const Nearness& c : cases) {
    EXPECT_EQ(Clock::IsAnglesNearly(c.angle1, c.angle2, c.epsilon), c.near)
        << c.angle1 << " vs " << c.angle2 << " within " << c.epsilon;
    EXPECT_EQ(Clock::IsAnglesNearly(c.angle2, c.angle1, c.epsilon), c.near) << "symmetric";
  }
}

TEST_F(ClockTest, HandNearnessComparesAClockAngleWithTheBigHand) {
  Clock& c = MakeClock(3, 0);  // minute hand on 12 (clock angle -90), hour hand on 3 (0)
  EXPECT_TRUE(c.IsMinutesNearly(-90.0f));
  EXPECT_TRUE(c.IsMinutesNearly(-83.0f));
  EXPECT_FALSE(c.IsMinutesNearly(-80.0f));
  EXPECT_FALSE(c.IsMinutesNearly(90.0f));
  EXPECT_TRUE(c.IsHoursNearly(0.0f));
  EXPECT_TRUE(c.IsHoursNearly(355.0f));
  EXPECT_FALSE(c.IsHoursNearly(-90.0f));

  c.HookEpsilon = 12.0f;
  EXPECT_TRUE(c.IsMinutesNearly(-80.0f));
}

TEST_F(ClockTest, AClockWithoutHandsSaysSoAndShowsNothing) {
  engine::LogCapture log;
  SceneObject& root = scene.CreateObject("Bare");
  Clock& c = root.AddComponent<Clock>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "hand"));
  // Inert, not broken: writes go nowhere and frames run on.
  c.SetMinutes(30);
  c.SetHours(4);
  scene.Step(1.0 / 60.0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

}  // namespace
