#pragma once

#include <array>

namespace hickory {

// How finely the game keeps its pictures. The art is drawn for a kDesignSize
// screen and the pages fit it whole into the screen; a picture kept at the
// size it is shown at still has a texel for every pixel of the screen, in
// less memory and less time to prepare it.
class PictureDetail {
 public:
  PictureDetail() = delete;

  // The details a picture may be kept at, finest first. Between neighbours
  // there is at most a third more texels than screen pixels, so the
  // nearest-texel drawing hardly aliases, and no more memory is spent than that.
  static constexpr std::array<float, 5> kDetails{1.0f, 0.75f, 0.5f, 0.375f, 0.25f};

  // The detail for a screen of this size (its largest): the coarsest of
  // kDetails that still needs no enlarging of the art; 1 for no screen yet.
  static float DetailFor(int screenWidth, int screenHeight);
};

}  // namespace hickory
