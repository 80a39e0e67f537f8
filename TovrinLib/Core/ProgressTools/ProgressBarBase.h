#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "TovrinLib/Core/ProgressTools/ProgressBarLayout.h"
#include "TovrinLib/Core/ProgressTools/ProgressItemBase.h"
#include "TovrinLib/Core/ProgressTools/ProgressSegmentBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

namespace tovrin {

// A row of ItemsCount + 1 stars joined by ItemsCount segments, showing how
// far a series of tasks has come. A caller draws it once and then reports
// progress; newly reached stars pop when the segments have grown to them.
class ProgressBarBase : public engine::Component {
 public:
  std::int32_t ItemsCount = 0;
  // Gap between neighbouring stars, as a fraction of a star's width.
  float XItemOffset = 0.4f;
  // A segment is 2 x this x the first star's width wide.
  float XItemPadding = 0.32f;
  // Distance from the screen's edge, as a fraction of its height.
  float YScreenOffset = 0.02f;
  ProgressBarLayout Layout = ProgressBarLayout::TopOfScreen;
  engine::Template ProgressItemPrefab;
  engine::Template ProgressSegmentPrefab;
  // Empty until the bar is drawn.
  std::vector<engine::Ref<ProgressItemBase>> ProgressItems;
  std::vector<engine::Ref<ProgressSegmentBase>> ProgressSegments;
  // The last star lit by the previous fill.
  std::uint16_t ItemsAlreadyMarked = 0;
  // Parent of the made stars and segments.
  engine::Ref<engine::SceneObject> Root;

  virtual void LayoutItems() = 0;
  virtual void LayoutProgressBar() = 0;
  virtual void InitProgressSegment(ProgressSegmentBase& segment) {}
  virtual void InitProgressItem(ProgressItemBase& item) {}

  // (Re)builds the whole bar: every star empty but the first.
  virtual void DrawProgressItems();
  virtual void InitItems();
  virtual void DestroyProgress();
  // `progress` is the fraction of the series done, 0 to 1 (clamped).
  virtual void FillProgress(float progress, bool animateNewItems);
  virtual void FillProgress(int markedItems, bool animateNewItems);

  std::string TypeName() const override { return "ProgressBarBase"; }
};

}  // namespace tovrin
