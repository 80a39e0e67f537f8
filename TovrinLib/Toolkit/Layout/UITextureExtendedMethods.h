#pragma once

#include <string_view>

#include "engine/Image.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "toolkit/TextureWidget.h"

namespace tovrin {

// Small helpers on texture widgets. A missing widget (null) reads as zero
// and is left alone.
class UITextureExtendedMethods {
 public:
  UITextureExtendedMethods() = delete;

  // An image's pixel size; a widget's width and height.
  static engine::Vector2 GetScale(const engine::Image& image);
  static engine::Vector2 GetScale(const toolkit::TextureWidget* texture);
  // Width and height, truncated to whole pixels.
  static void SetScale(toolkit::TextureWidget* texture, engine::Vector2 scale);

  // The x and y of the widget object's local scale.
  static float Widht(const toolkit::TextureWidget* texture);
  static float Height(const toolkit::TextureWidget* texture);

  static void SetPosition(toolkit::TextureWidget* texture, engine::Vector3 position);
  static engine::Vector3 GetPosition(const toolkit::TextureWidget* texture);
  static float X(const toolkit::TextureWidget* texture);
  static float Y(const toolkit::TextureWidget* texture);

  // Loads a picture through the registry's resource loader, shows it and
  // sizes the widget to its pixels. Throws the loader's argument error for
  // a picture that does not exist.
  static void LoadTexture(toolkit::TextureWidget* texture, std::string_view path);
};

}  // namespace tovrin
