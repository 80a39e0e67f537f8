#include "hickory/PictureDetail.h"

#include <algorithm>

namespace hickory {

float PictureDetail::DetailFor(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return 1.0f;
  const float shown = std::min(static_cast<float>(screenWidth) / kDesignWidth,
                               static_cast<float>(screenHeight) / kDesignHeight);
  float detail = kDetails.front();
  for (const float coarser : kDetails) {
    if (coarser < shown) break;
    detail = coarser;
  }
  return detail;
}

}  // namespace hickory
