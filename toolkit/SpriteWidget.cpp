/*
 * Builds the quads that show one atlas sprite across the widget's rectangle. The setters store a
 * value and call MarkAsChanged only when it differs, so repeating an assignment marks nothing.
 * Fill looks the sprite up by name on each call, keeping no pointer into the atlas, and draws it
 * as a left part, a whole quad or up to nine quads.
 */
#include "toolkit/SpriteWidget.h"

#include <algorithm>

#include "engine/Log.h"

namespace toolkit {

void SpriteWidget::SetAtlas(std::shared_ptr<const Atlas> atlas) {
  if (atlas == _atlas) return;
  _atlas = std::move(atlas);
  MarkAsChanged();
}

void SpriteWidget::SetSpriteName(std::string name) {
  if (name == _spriteName) return;
  _spriteName = std::move(name);
  MarkAsChanged();
}

const engine::Sprite* SpriteWidget::GetSprite() const {
  return _atlas ? _atlas->Find(_spriteName) : nullptr;
}

void SpriteWidget::SetSpriteType(Type type) {
  if (type == _type) return;
  _type = type;
  MarkAsChanged();
}

void SpriteWidget::SetFillAmount(float amount) {
  // Clamped before the comparison, so setting 1.5 on a full sprite counts as no change.
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount == _fillAmount) return;
  _fillAmount = amount;
  MarkAsChanged();
}

void SpriteWidget::MakePixelPerfect() {
  const engine::Sprite* sprite = GetSprite();
  if (!sprite) return;
  SetDimensions(static_cast<int>(sprite->rect.width), static_cast<int>(sprite->rect.height));
}

void SpriteWidget::WarnIfMissing() const {
  // Without an atlas or a name there is nothing to miss, so neither warns. Fill can run many times
  // with the same missing name; remembering it keeps the log to one line until another missing
  // name comes up.
  if (!_atlas || _spriteName.empty() || _warnedName == _spriteName) return;
  _warnedName = _spriteName;
  engine::Log::Warning(Describe() + ": atlas '" + _atlas->Name() + "' has no sprite '" + _spriteName + "'");
}

void SpriteWidget::Fill(WidgetGeometry& geometry) {
  const engine::Sprite* sprite = GetSprite();
  if (!sprite) {
    WarnIfMissing();
    return;
  }
  if (sprite->Empty()) return;
  geometry.SetTexture(sprite->texture);

  const engine::Vector2 min = RectMin();
  const engine::Vector2 size = LocalSize();
  const engine::Vector2 max = min + size;

  if (_type == Type::Filled) {
    // The quad and its texture coordinates are cut at the same fraction, so the sprite is cropped,
    // not squashed: at 0.25 a 200 wide widget draws its left 50 units with the left quarter of the
    // sprite.
    const float x = min.x + size.x * _fillAmount;
    if (_fillAmount > 0.0f) {
      geometry.AddQuad(min, {x, max.y}, sprite->Uv({0, 0}), sprite->Uv({_fillAmount, 1}));
    }
    return;
  }

  const engine::Vector4 border = sprite->border;
  const bool sliced = _type == Type::Sliced && (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0);
  if (!sliced) {
    geometry.AddQuad(min, max, sprite->Uv({0, 0}), sprite->Uv({1, 1}));
    return;
  }

  // Nine quads: the corners keep their pixels; a widget smaller than its
  // borders squeezes them evenly instead of overlapping them.
  const float squeezeX = std::min(1.0f, size.x / std::max(1.0f, border.x + border.z));
  // The lower bound of 1 avoids dividing by zero on an axis without borders. Borders of 20 and 20
  // on a height of 30 give 30 / 40 = 0.75, so each is drawn 15 high and the middle row, left with
  // no height, is skipped below.
  const float squeezeY = std::min(1.0f, size.y / std::max(1.0f, border.y + border.w));
  const float xs[4] = {min.x, min.x + border.x * squeezeX, max.x - border.z * squeezeX, max.x};
  const float ys[4] = {min.y, min.y + border.y * squeezeY, max.y - border.w * squeezeY, max.y};
  const float us[4] = {0.0f, border.x / sprite->rect.width, 1.0f - border.z / sprite->rect.width, 1.0f};
  const float vs[4] = {0.0f, border.y / sprite->rect.height, 1.0f - border.w / sprite->rect.height, 1.0f};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      geometry.AddQuad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]},
                       sprite->Uv({us[column], vs[row]}), sprite->Uv({us[column + 1], vs[row + 1]}));
    }
  }
}

}  // namespace toolkit
