/*
 * Draws a texture, or a part of it, as one quad over the widget's rectangle. The setters mark the
 * widget changed only for a new value, and an empty or absent texture adds no geometry and leaves
 * the size alone.
 */
#include "toolkit/TextureWidget.h"

namespace toolkit {

void TextureWidget::SetMainTexture(std::shared_ptr<engine::Texture> texture) {
  if (texture == _texture) return;
  _texture = std::move(texture);
  MarkAsChanged();
}

void TextureWidget::SetUvRect(engine::Rect rect) {
  if (rect == _uvRect) return;
  _uvRect = rect;
  MarkAsChanged();
}

void TextureWidget::MakePixelPerfect() {
  if (!_texture || _texture->Empty()) return;
  // Adding 0.5 before the cast rounds to the nearest pixel: half of 101 pixels gives 51, not 50.
  SetDimensions(static_cast<int>(static_cast<float>(_texture->Width()) * _uvRect.width + 0.5f),
                static_cast<int>(static_cast<float>(_texture->Height()) * _uvRect.height + 0.5f));
}

void TextureWidget::Fill(WidgetGeometry& geometry) {
  if (!_texture || _texture->Empty()) return;
  geometry.SetTexture(_texture);
  const engine::Vector2 min = RectMin();
  // Texture coordinates run from the top-left corner; the UV rect from the bottom-left.
  geometry.AddQuad(min, min + LocalSize(), {_uvRect.XMin(), 1.0f - _uvRect.YMin()},
                   {_uvRect.XMax(), 1.0f - _uvRect.YMax()});
}

}  // namespace toolkit
