#pragma once

#include <cstdint>
#include <string>

#include "TovrinLib/Core/ProgressTools/ProgressBarBase.h"

namespace tovrin {

// The progress bar drawn with the toolkit's sprites, centred across the
// screen near its top or bottom edge.
class ProgressBar : public ProgressBarBase {
 public:
  // Base depth of the made stars and segments.
  std::int32_t ItemDepth = 36;

  void DrawProgressItems() override;
  void InitProgressSegment(ProgressSegmentBase& segment) override;
  void InitProgressItem(ProgressItemBase& item) override;
  void LayoutItems() override;
  void LayoutProgressBar() override;

  // The screen height (pixels from the bottom) the bar's line sits at on a
  // screen `screenHeight` pixels high.
  static float TargetScreenHeight(ProgressBarLayout layout, float yScreenOffset, float screenHeight);

  std::string TypeName() const override { return "ProgressBar"; }
};

}  // namespace tovrin
