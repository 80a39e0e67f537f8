#include <gtest/gtest.h>

#include <cstdint>

#include "engine/Vector3.h"
#include "hickory/Dial.h"

namespace {

using hickory::Dial;

TEST(Dial, TouchAnglesRunClockwiseFromThreeOClock) {
  const engine::Vector3 centre{1.0f, 2.0f, 0.0f};
  struct Case {
    engine::Vector3 offset;
    float angle;
  };
  const Case cases[] = {
      {{0.5f, 0.0f, 0.0f}, 0.0f},    // three o'clock
      {{0.0f, 0.5f, 0.0f}, -90.0f},  // twelve: y is up
      {{0.0f, -0.5f, 0.0f}, 90.0f},  // six
      {{-0.5f, 0.0f, 0.0f}, 180.0f},
      {{0.0f, 0.0f, 0.0f}, 0.0f},  // on the centre: no direction
  };
  for (const Case& c : cases) {
    const engine::Vector3 point{centre.x + c.offset.x, centre.y + c.offset.y, 0.0f};
    EXPECT_NEAR(Dial::TouchAngle(centre, point), c.angle, 1e-4f) << c.offset.x << "," << c.offset.y;
  }
}

TEST(Dial, TheMinuteHandCarriesTheHourAcrossTwelveBothWays) {
  struct Case {
    std::int32_t hours, previous, minutes, carried;
  };
  const Case cases[] = {
      {3, 50, 5, 4},    // clockwise past twelve
      {3, 5, 50, 2},    // back past twelve
      {0, 5, 50, 11},   // back below noon wraps
      {11, 55, 0, 12},  // forwards is not wrapped
      {3, 20, 40, 3},   // within the hour
      {3, 45, 14, 3},   // the jump must leave the last quarter
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Dial::CarryHour(c.hours, c.previous, c.minutes), c.carried)
        << c.hours << " " << c.previous << "->" << c.minutes;
  }
}

TEST(Dial, HandsShowATimeWithinTheirTolerances) {
  // Rotations count counter-clockwise from three o'clock: the minute hand on twelve is at 90.
  EXPECT_TRUE(Dial::ShowsTime(0.0f, 90.0f, {3, 0}, 3.0f, 12.0f));
  // Twelve o'clock is a dial angle of 360 for the hour hand: the same direction as 0.
  EXPECT_TRUE(Dial::ShowsTime(90.0f, 90.0f, {12, 0}, 3.0f, 12.0f));
  // Half past three: the hour hand halfway to four.
  EXPECT_TRUE(Dial::ShowsTime(-15.0f, -90.0f, {3, 30}, 3.0f, 12.0f));
  EXPECT_FALSE(Dial::ShowsTime(0.0f, -90.0f, {3, 30}, 3.0f, 12.0f)) << "the hour hand left on three";
  EXPECT_FALSE(Dial::ShowsTime(0.0f, 75.0f, {3, 0}, 3.0f, 12.0f)) << "the minute hand 15 degrees off";
  EXPECT_TRUE(Dial::ShowsTime(360.0f, 450.0f, {3, 0}, 3.0f, 12.0f)) << "whole turns apart";
}

TEST(Dial, PlacesOnTheFaceRunClockwiseFromTwelve) {
  const engine::Vector2 twelve = Dial::PointAt(0.0f, 2.0f);
  const engine::Vector2 three = Dial::PointAt(Dial::HourDialAngle(3, 0), 2.0f);
  EXPECT_NEAR(twelve.x, 0.0f, 1e-5f);
  EXPECT_NEAR(twelve.y, 2.0f, 1e-5f);
  EXPECT_NEAR(three.x, 2.0f, 1e-5f);
  EXPECT_NEAR(three.y, 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(Dial::HourDialAngle(3, 30), 105.0f);
  EXPECT_FLOAT_EQ(Dial::DialAngleOfRotation(90.0f), 0.0f) << "a hand at rotation 90 points to twelve";
}

}  // namespace
