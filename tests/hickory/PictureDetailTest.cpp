#include <gtest/gtest.h>

#include "hickory/PictureDetail.h"

namespace {

using hickory::PictureDetail;

TEST(PictureDetail, PicturesAreKeptAtTheCoarsestDetailThatNeverEnlargesTheArt) {
  struct Case {
    int width, height;
    float detail;
  };
  const Case cases[] = {
      {2048, 1536, 1.0f},   // the size the art is drawn for
      {2732, 2048, 1.0f},   // a large tablet: never finer than whole
      {2047, 1536, 1.0f},   // just under whole: 0.75 would enlarge it
      {1920, 1080, 0.75f},  // shown at 0.70
      {1536, 1152, 0.75f},  // shown at exactly 0.75
      {2340, 1080, 0.75f},  // a long phone: its height decides
      {1280, 720, 0.5f},    // shown at 0.47
      {1024, 768, 0.5f},    // shown at exactly half
      {1025, 769, 0.75f},   // just over half
      {720, 1280, 0.375f},  // a phone held upright: shown at 0.35
      {768, 576, 0.375f},   // shown at exactly 0.375
      {480, 320, 0.25f},    // shown at 0.21: never coarser than a quarter
      {0, 720, 1.0f},       // no screen yet
      {1280, -1, 1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PictureDetail::DetailFor(c.width, c.height), c.detail) << c.width << "x" << c.height;
  }
}

}  // namespace
