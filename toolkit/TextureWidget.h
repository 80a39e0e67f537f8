#pragma once

#include <memory>

#include "engine/Rect.h"
#include "engine/Texture.h"
#include "toolkit/Widget.h"

namespace toolkit {

// Shows a whole texture, or the part of it that UvRect selects, stretched to
// the widget's size.
class TextureWidget : public Widget {
 public:
  const std::shared_ptr<engine::Texture>& MainTexture() const { return _texture; }
  void SetMainTexture(std::shared_ptr<engine::Texture> texture);

  // Fractions of the texture with (0, 0) at its lower-left corner; the whole
  // texture by default.
  engine::Rect UvRect() const { return _uvRect; }
  void SetUvRect(engine::Rect rect);

  // Sizes the widget to the texture's pixels (of the UvRect part).
  void MakePixelPerfect() override;

 protected:
  void Fill(WidgetGeometry& geometry) override;

 private:
  std::shared_ptr<engine::Texture> _texture;
  engine::Rect _uvRect{0, 0, 1, 1};
};

}  // namespace toolkit
