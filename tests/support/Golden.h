#pragma once

#include <filesystem>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/Image.h"

namespace testing_support {

struct GoldenTolerance {
  // Largest difference of one channel (0..255) that still counts as equal:
  // anti-aliasing and blending round differently between library versions.
  int channel = 8;
  // Fraction of pixels that may differ by more than that.
  double pixels = 0.002;
};

// Compares `image` with tests/goldens/NAME.png. On a mismatch, writes
// NAME.actual.png and NAME.diff.png (differing pixels in red over a faded
// golden) into GoldenFailureFolder() and fails, saying where they are.
// With HICKORY_UPDATE_GOLDENS=1 in the environment it writes the golden
// instead, and passes: goldens change only through scripts/update-goldens.
::testing::AssertionResult MatchesGolden(const engine::Image& image, std::string_view name,
                                         GoldenTolerance tolerance = {});

std::filesystem::path GoldenFolder();
std::filesystem::path GoldenFailureFolder();

}  // namespace testing_support
