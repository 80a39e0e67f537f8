#pragma once

#include <memory>

namespace engine {
class Scene;
}
namespace toolkit {
class Atlas;
}

namespace hickory {

// The pictures of the library's ready-made components (progress stars and
// segments, settings rows, check boxes, sliders, radio buttons), drawn in
// code in the game's palette and packed into one atlas.
class ComponentArt {
 public:
  static constexpr const char* kAtlasName = "Components";

  static constexpr const char* kStar = "Star";
  static constexpr const char* kUnmarkedStar = "unmarkedStar";
  static constexpr const char* kUnmarkedStarLast = "unmarkedStar_last";
  static constexpr const char* kSegmentBar = "SegmentBar";
  static constexpr const char* kSegmentFill = "SegmentFill";
  static constexpr const char* kRow = "Row";
  static constexpr const char* kTitleBand = "TitleBand";
  static constexpr const char* kButton = "Button";
  static constexpr const char* kBox = "CheckBox";
  static constexpr const char* kTick = "CheckTick";
  static constexpr const char* kTrack = "SliderTrack";
  static constexpr const char* kTrackFill = "SliderFill";
  static constexpr const char* kThumb = "SliderThumb";
  static constexpr const char* kArrow = "Arrow";
  static constexpr const char* kRadioOff = "RadioOff";
  static constexpr const char* kRadioDot = "RadioDot";
  static constexpr const char* kRadioTop = "RadiobuttonTopBackground";
  static constexpr const char* kRadioMiddle = "RadiobuttonMiddleBackground";
  static constexpr const char* kRadioBottom = "RadiobuttonBotomBackground";
  static constexpr const char* kWhite = "White";
  // The slider's track and fill are drawn this long and 36 pixels high.
  static constexpr int kSliderLength = 440;

  // Without a renderer the atlas has its sprites but no picture.
  static std::shared_ptr<toolkit::Atlas> Make(engine::Scene& scene);
};

}  // namespace hickory
