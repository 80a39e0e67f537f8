/*
 * Keeps sprites in a vector in the order added, with a map from name to index beside it; each
 * sprite has its own texture pointer, so a new main texture is written into all.
 */
#include "toolkit/Atlas.h"

namespace toolkit {

Atlas::Atlas(std::string name, std::shared_ptr<engine::Texture> texture)
    : engine::Material(std::move(texture)), _name(std::move(name)) {}

void Atlas::OnMainTextureChanged() {
  for (engine::Sprite& sprite : _sprites) sprite.texture = MainTexture();
  ++_version;
}

void Atlas::AddSprite(engine::Sprite sprite) {
  sprite.texture = MainTexture();
  const auto found = _byName.find(sprite.name);
  if (found != _byName.end()) {
    // Reuses the old index, so the map entry stays right.
    _sprites[found->second] = std::move(sprite);
    ++_version;
    return;
  }
  // The size before the push is the new sprite's index, and the name must be copied before the
  // sprite is moved from.
  _byName.emplace(sprite.name, _sprites.size());
  _sprites.push_back(std::move(sprite));
  ++_version;
}

const engine::Sprite* Atlas::Find(std::string_view name) const {
  const auto found = _byName.find(std::string(name));
  // The pointer holds only until AddSprite makes the vector reallocate.
  return found == _byName.end() ? nullptr : &_sprites[found->second];
}

std::vector<std::string> Atlas::SpriteNames() const { return SpriteNamesStartingWith({}); }

std::vector<std::string> Atlas::SpriteNamesStartingWith(std::string_view prefix) const {
  std::vector<std::string> names;
  for (const engine::Sprite& sprite : _sprites) {
    if (std::string_view(sprite.name).starts_with(prefix)) names.push_back(sprite.name);
  }
  return names;
}

}  // namespace toolkit
