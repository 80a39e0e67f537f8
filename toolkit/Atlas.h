#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Material.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace toolkit {

// One picture cut into named sprites. Sprite widgets share an atlas
// (std::shared_ptr) and name the sprite they show.
//
// The atlas keeps its identity and its sprites while its picture comes and
// goes: a page gives it the texture when it is shown and takes it back when it
// is hidden, and every widget and component that holds the atlas shows the
// picture again without being told. Without a texture the sprites keep their
// places and sizes, so layouts are built before the picture is loaded.
class Atlas : public engine::Material {
 public:
  Atlas(std::string name, std::shared_ptr<engine::Texture> texture);

  const std::string& Name() const { return _name; }
  // The atlas is its sprites' material: its main texture is their picture.
  const std::shared_ptr<engine::Texture>& Texture() const { return MainTexture(); }
  bool IsLoaded() const { return MainTexture() != nullptr; }

  // Every sprite shows `texture` from now on (null: the picture is let go).
  void SetTexture(std::shared_ptr<engine::Texture> texture) { SetMainTexture(std::move(texture)); }
  // Changes whenever the texture does; widgets rebuild what they drew from it.
  std::uint64_t Version() const { return _version; }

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

 protected:
  void OnMainTextureChanged() override;

 private:
  std::string _name;
  std::vector<engine::Sprite> _sprites;
  std::unordered_map<std::string, std::size_t> _byName;
  std::uint64_t _version = 1;
};

}  // namespace toolkit
