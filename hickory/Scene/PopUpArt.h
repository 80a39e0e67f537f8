#pragma once

#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/Texture.h"
#include "toolkit/Atlas.h"

namespace engine {
class Renderer;
class Scene;
}  // namespace engine

namespace hickory {

// The pictures of the pop-ups, drawn in code in the frame's palette: a
// rounded cream frame with a soft blue outline, an orange title band, big
// rounded buttons in three colours (each with its pressed look), a red
// corner cross, a text field with its caret, a frame for pictures, and the
// veils. Sliced sprites keep their rounded corners at any size.
class PopUpArt {
 public:
  enum class ButtonColor { Green, Red, Blue, Orange };

  static constexpr const char* kFrame = "Frame";
  static constexpr const char* kBand = "Band";
  static constexpr const char* kCross = "Cross";
  static constexpr const char* kField = "Field";
  static constexpr const char* kCaret = "Caret";
  static constexpr const char* kPictureFrame = "PictureFrame";
  static constexpr const char* kCard = "Card";
  static constexpr const char* kPressedSuffix = "_Pressed";

  // The art for the scene's renderer: what `cache` holds, or drawn into it
  // when it holds nothing or the art of another renderer.
  static std::shared_ptr<const PopUpArt> For(engine::Scene& scene, std::shared_ptr<const PopUpArt>& cache);

  static std::string ButtonSprite(ButtonColor color);

  const std::shared_ptr<toolkit::Atlas>& Atlas() const { return _atlas; }
  // White and opaque, tinted by the veil widget.
  const std::shared_ptr<engine::Texture>& Veil() const { return _veil; }
  // White at half opacity, for veils that fade all the way to 1.
  const std::shared_ptr<engine::Texture>& HalfVeil() const { return _halfVeil; }
  // A friendly clock: the free-form picture's foreground.
  const std::shared_ptr<engine::Texture>& Clock() const { return _clock; }

  static constexpr engine::Color kVeilColor = engine::Color::FromBytes(30, 40, 66);

 private:
  const engine::Renderer* _renderer = nullptr;
  std::shared_ptr<toolkit::Atlas> _atlas;
  std::shared_ptr<engine::Texture> _veil;
  std::shared_ptr<engine::Texture> _halfVeil;
  std::shared_ptr<engine::Texture> _clock;
};

}  // namespace hickory
