#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace toolkit {

// One picture cut into named sprites. Sprite widgets share an atlas
// (std::shared_ptr) and name the sprite they show.
class Atlas {
 public:
  Atlas(std::string name, std::shared_ptr<engine::Texture> texture);

  const std::string& Name() const { return _name; }
  const std::shared_ptr<engine::Texture>& Texture() const { return _texture; }

  // The sprite's texture becomes the atlas's. A second sprite of the same
  // name replaces the first in place.
  void AddSprite(engine::Sprite sprite);

  // Null when the atlas has no sprite of that name.
  const engine::Sprite* Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }

  std::size_t SpriteCount() const { return _sprites.size(); }
  const std::vector<engine::Sprite>& Sprites() const { return _sprites; }
  // Names in the order the sprites were added.
  std::vector<std::string> SpriteNames() const;
  // Names that begin with `prefix` ("Door_" finds Door_0, Door_1 ...), in the
  // order the sprites were added; every name for an empty prefix.
  std::vector<std::string> SpriteNamesStartingWith(std::string_view prefix) const;

 private:
  std::string _name;
  std::shared_ptr<engine::Texture> _texture;
  std::vector<engine::Sprite> _sprites;
  std::unordered_map<std::string, std::size_t> _byName;
};

}  // namespace toolkit
