#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

struct PixelSize {
  int width = 0;
  int height = 0;

  bool FitsWithin(PixelSize bounds) const { return width <= bounds.width && height <= bounds.height; }

  // The largest size of the same shape within the bounds, or this size when
  // it fits already; never below one pixel a side.
  PixelSize FittedWithin(PixelSize bounds) const {
    if (FitsWithin(bounds) || width <= 0 || height <= 0) return *this;
    // Scale by the tighter of the two ratios, in integers so that a side
    // that meets its bound meets it exactly.
    const bool widthBinds = std::int64_t{width} * bounds.height >= std::int64_t{height} * bounds.width;
    PixelSize fitted = widthBinds
                           ? PixelSize{bounds.width, static_cast<int>(std::int64_t{height} * bounds.width / width)}
                           : PixelSize{static_cast<int>(std::int64_t{width} * bounds.height / height), bounds.height};
    fitted.width = std::max(fitted.width, 1);
    fitted.height = std::max(fitted.height, 1);
    return fitted;
  }
};

}  // namespace engine
