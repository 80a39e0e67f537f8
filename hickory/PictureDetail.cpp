/*
 * Scales the design size to fit the screen, then walks kDetails to the last entry not below that
 * scale.
 */
#include "hickory/PictureDetail.h"

#include <algorithm>

#include "hickory/DesignSize.h"
namespace hickory {

float PictureDetail::DetailFor(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return 1.0f;
  const float shown = std::min(static_cast<float>(screenWidth) / kDesignSize.x,
                               static_cast<float>(screenHeight) / kDesignSize.y);
  float detail = kDetails.front();
  for (const float coarser : kDetails) {
    // At 0.6 the walk stops at 0.5 and keeps 0.75; above 1 it keeps 1.
    if (coarser < shown) break;
    detail = coarser;
  }
  return detail;
}

}  // namespace hickory
