/*
 * Checks that a pixel size shrinks to fit its bounds, keeps its proportions and is never enlarged.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/PixelSize.h"

namespace {

TEST(PixelSize, ASizeTooLargeShrinksInItsShapeToTheBounds) {
  struct Case {
    engine::PixelSize size;
    engine::PixelSize bounds;
    engine::PixelSize fitted;
  };
  // 16000 to 4096 is a factor of 0.256, which takes 9000 to 2304. The last height would come to
  // about 0.2 and is held at 1.
  const std::vector<Case> cases = {
      {{1280, 720}, {1920, 1080}, {1280, 720}},   // fits already
      {{1920, 1080}, {1920, 1080}, {1920, 1080}}, // exactly
      {{16000, 9000}, {4096, 4096}, {4096, 2304}},
      {{3000, 6000}, {2560, 1400}, {700, 1400}},  // the height binds
      {{20000, 1}, {4096, 4096}, {4096, 1}},      // never below a pixel
  };
  for (const Case& c : cases) {
    const engine::PixelSize fitted = c.size.FittedWithin(c.bounds);
    EXPECT_EQ(fitted.width, c.fitted.width) << c.size.width << "x" << c.size.height;
    EXPECT_EQ(fitted.height, c.fitted.height) << c.size.width << "x" << c.size.height;
  }
}

}  // namespace
