#pragma once

namespace hickory {

// How finely the game keeps its pictures. The art is drawn for a 2048 x 1536
// screen and the pages fit it whole into the screen; where it is shown at half
// its size or less, a picture halved still has a texel for every pixel of the
// screen, in a quarter of the memory and of the time to prepare it.
class PictureDetail {
 public:
  PictureDetail() = delete;

  static constexpr float kDesignWidth = 2048.0f;
  static constexpr float kDesignHeight = 1536.0f;
  static constexpr int kMaxHalvings = 2;

  // Times the pictures may be halved for a screen of this size (its largest).
  static int HalvingsFor(int screenWidth, int screenHeight);
};

}  // namespace hickory
