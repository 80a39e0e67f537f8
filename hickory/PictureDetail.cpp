#include "hickory/PictureDetail.h"

#include <algorithm>

namespace hickory {

int PictureDetail::HalvingsFor(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return 0;
  const float shown = std::min(static_cast<float>(screenWidth) / kDesignWidth,
                               static_cast<float>(screenHeight) / kDesignHeight);
  int halvings = 0;
  // A halving is taken only while the art still needs no enlarging.
  for (float scale = shown * 2.0f; halvings < kMaxHalvings && scale <= 1.0f; scale *= 2.0f) ++halvings;
  return halvings;
}

}  // namespace hickory
