#pragma once

#include <functional>
#include <memory>
#include <variant>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace tovrin {

// A picture as a slot holds it: nothing, a texture, a sprite or a material.
using ResourceValue =
    std::variant<std::monostate, std::shared_ptr<engine::Texture>, engine::Sprite, std::shared_ptr<engine::Material>>;

enum class ResourceKind { Texture, Sprite, Material };

// How to reach one picture slot of a kind of component without its field's name.
struct AccessResources {
  std::function<void(engine::Component&, const ResourceValue&)> SetResources;
  std::function<ResourceValue(engine::Component&)> GetResources;
  ResourceKind Type = ResourceKind::Texture;
};

}  // namespace tovrin
