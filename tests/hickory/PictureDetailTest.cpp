#include <gtest/gtest.h>

#include "hickory/PictureDetail.h"

namespace {

using hickory::PictureDetail;

TEST(PictureDetail, PicturesAreHalvedOnlyWhereTheArtIsShownAtHalfItsSizeOrLess) {
  struct Case {
    int width, height, halvings;
  };
  const Case cases[] = {
      {2048, 1536, 0},  // the size the art is drawn for
      {2732, 2048, 0},  // a large tablet
      {1920, 1080, 0},  // shown at 0.70
      {2340, 1080, 0},  // a long phone: its height decides
      {1280, 720, 1},   // shown at 0.47
      {1024, 768, 1},   // shown at exactly half
      {1025, 769, 0},   // just over half
      {720, 1280, 1},   // a phone held upright
      {480, 320, 2},    // shown at 0.21: never more than two halvings
      {0, 720, 0},      // no screen yet
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PictureDetail::HalvingsFor(c.width, c.height), c.halvings) << c.width << "x" << c.height;
  }
}

}  // namespace
