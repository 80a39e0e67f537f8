/*
 * Compares a drawn image with a stored PNG, pixel by pixel, under two limits: how far a channel
 * may stray and what share of pixels may stray further. Sizes are checked first, then one pass
 * counts the differing pixels and paints a diff image. Image files are written only in update mode
 * or on a mismatch.
 */
#include "tests/support/Golden.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/ImageCodec.h"

namespace testing_support {

namespace {

bool UpdatingGoldens() {
  const char* update = std::getenv("HICKORY_UPDATE_GOLDENS");
  // Only the exact value "1" switches updating on; unset, empty or "0" means compare.
  return update && std::string(update) == "1";
}

std::string Path(const std::filesystem::path& path) { return path.string(); }

}  // namespace

std::filesystem::path GoldenFolder() { return std::filesystem::path(HICKORY_SOURCE_DIR) / "tests" / "goldens"; }

std::filesystem::path GoldenFailureFolder() {
  return std::filesystem::path(HICKORY_BINARY_DIR) / "golden-failures";
}

::testing::AssertionResult MatchesGolden(const engine::Image& image, std::string_view name,
                                         GoldenTolerance tolerance) {
  const std::filesystem::path golden = GoldenFolder() / (std::string(name) + ".png");
  // Checked before update mode, so that an empty drawing cannot replace a golden.
  if (image.Empty()) return ::testing::AssertionFailure() << "the image to compare with " << name << " is empty";

  if (UpdatingGoldens()) {
    // Makes the parent of the file itself, so a name with a subfolder in it works too.
    std::filesystem::create_directories(golden.parent_path());
    if (!engine::SavePng(image, golden)) {
      return ::testing::AssertionFailure() << "could not write the golden " << Path(golden);
    }
    return ::testing::AssertionSuccess() << "wrote the golden " << Path(golden);
  }

  const engine::Image expected = engine::LoadImageFile(golden);
  const std::filesystem::path failures = GoldenFailureFolder();
  const std::filesystem::path actualFile = failures / (std::string(name) + ".actual.png");
  const std::filesystem::path diffFile = failures / (std::string(name) + ".diff.png");
  const auto writeActual = [&] {
    std::filesystem::create_directories(failures);
    engine::SavePng(image, actualFile);
  };

  if (expected.Empty()) {
    writeActual();
    return ::testing::AssertionFailure() << "there is no golden " << Path(golden)
                                         << " (run scripts/update-goldens to make it); this run drew "
                                         << Path(actualFile);
  }
  // The loop below walks both images with the same x and y, so it needs equal sizes.
  if (expected.Width() != image.Width() || expected.Height() != image.Height()) {
    writeActual();
    return ::testing::AssertionFailure() << "the golden " << name << " is " << expected.Width() << "x"
                                         << expected.Height() << ", this run drew " << image.Width() << "x"
                                         << image.Height() << " (" << Path(actualFile) << ")";
  }

  engine::Image diff(image.Width(), image.Height());
  long long differing = 0;
  int worst = 0;
  for (int y = 0; y < image.Height(); ++y) {
    const std::uint8_t* a = image.Row(y);
    const std::uint8_t* e = expected.Row(y);
    std::uint8_t* d = diff.Row(y);
    for (int x = 0; x < image.Width(); ++x, a += 4, e += 4, d += 4) {
      int largest = 0;
      // A pixel is judged by its worst channel, not by the sum: differences of 3, 9, 0 and 0 give
      // 9, which exceeds the default tolerance of 8.
      for (int c = 0; c < 4; ++c) largest = std::max(largest, std::abs(int{a[c]} - int{e[c]}));
      worst = std::max(worst, largest);
      if (largest > tolerance.channel) {
        ++differing;
        d[0] = 255, d[1] = 0, d[2] = 0, d[3] = 255;
      } else {
        // Squeezes the golden into greys from 128 (black) to 191 (white, 128 + 765 / 12), pale
        // enough for the red pixels to stand out.
        const auto faded = static_cast<std::uint8_t>(128 + (int{e[0]} + e[1] + e[2]) / 12);
        d[0] = d[1] = d[2] = faded;
        d[3] = 255;
      }
    }
  }

  const double fraction = static_cast<double>(differing) / (static_cast<double>(image.Width()) * image.Height());
  // At 1280x720 the default 0.002 allows 1843 of 921600 pixels to differ; 1844 fail.
  if (fraction <= tolerance.pixels) return ::testing::AssertionSuccess();

  writeActual();
  engine::SavePng(diff, diffFile);
  return ::testing::AssertionFailure() << differing << " pixels (" << fraction * 100.0 << "%) differ from the golden "
                                       << name << " by more than " << tolerance.channel << " (worst " << worst
                                       << "); see " << Path(actualFile) << " and " << Path(diffFile);
}

}  // namespace testing_support
