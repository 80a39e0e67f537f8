#pragma once

#include <cstdint>
#include <functional>

#include "engine/Component.h"

namespace tovrin {

// The bar between two stars, filled from its left end.
class ProgressSegmentBase : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // The segment's index: the stars to its left, minus one.
  std::int32_t CountMarketStarsBefore = 0;

  virtual void SetEmpty() = 0;
  // `progress` counts segments along the whole bar (2.5: two full, half of
  // the third); `callback` runs when this segment's change has been shown,
  // and not at all when it had nothing to change.
  virtual void FillProgress(float progress, Callback callback, bool animate) = 0;
  virtual void SetWidth(int width) = 0;
};

}  // namespace tovrin
