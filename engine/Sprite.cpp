/*
 * Turns a sprite's pixel rectangle into world sizes and texture coordinates.
 */
#include "engine/Sprite.h"

namespace engine {

Sprite Sprite::WholeTexture(std::shared_ptr<Texture> texture, std::string name) {
  Sprite sprite;
  sprite.name = std::move(name);
  // The size is read before the pointer is moved from below; a null texture leaves the rect as it
  // was made.
  if (texture) {
    sprite.rect = Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  }
  sprite.texture = std::move(texture);
  return sprite;
}

Vector2 Sprite::WorldSize() const {
  if (pixelsPerUnit <= 0.0f) return {};
  return rect.Size() / pixelsPerUnit;
}

Vector2 Sprite::Uv(Vector2 fraction) const {
  if (!texture || texture->Empty()) return {};
  const float width = static_cast<float>(texture->Width());
  const float height = static_cast<float>(texture->Height());
  const float x = rect.x + rect.width * fraction.x;
  const float yFromBottom = rect.y + rect.height * fraction.y;
  // The rect counts up from the bottom, v down from the top: in a texture 100 high, a point 30
  // from the bottom gets v = 0.7.
  return {x / width, (height - yFromBottom) / height};
}

}  // namespace engine
