#pragma once

#include <string>

#include "TovrinLib/Core/ProgressTools/ProgressSegmentBase.h"
#include "engine/Ref.h"
#include "engine/Slot.h"
#include "engine/Time.h"
#include "toolkit/SpriteWidget.h"

#include "TovrinLib/Core/Animations/Storyboard.h"

namespace tovrin {

// A segment drawn as a whole bar (Unmarked) with its filled part (Marked)
// growing from the bar's left end.
class ProgressSegment : public ProgressSegmentBase {
 public:
  static constexpr engine::Duration kFillDuration{500};

  engine::Ref<toolkit::SpriteWidget> Marked;
  engine::Ref<toolkit::SpriteWidget> Unmarked;

  // The bar at `depth` - 2, its filled part at `depth` - 1.
  void SetDepth(int depth);

  void SetEmpty() override;
  void FillProgress(float progress, Callback callback, bool animate) override;
  void SetWidth(int width) override;

  std::string TypeName() const override { return "ProgressSegment"; }

 protected:
  void OnCreate() override;

 private:
  engine::Slot<Storyboard> _storyboard;
};

}  // namespace tovrin
