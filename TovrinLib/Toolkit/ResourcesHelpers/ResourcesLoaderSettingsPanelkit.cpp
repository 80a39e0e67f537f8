/*
 * Gives the resource settings hand-written access to the pictures of two widget types. Each entry
 * pairs a getter with a setter that exchange a ResourceValue, and it is filed under the widget's
 * type; the static casts inside rely on being handed a component of that very type. The base fills
 * the table first, so an entry made here replaces one of its own for the same type.
 */
#include "TovrinLib/Toolkit/ResourcesHelpers/ResourcesLoaderSettingsPanelkit.h"

#include <memory>
#include <typeindex>

#include "toolkit/Atlas.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/TextureWidget.h"

namespace tovrin {

void ResourcesLoaderSettingsPanelkit::InitComponentsWithoutReflection() {
  ResourcesLoaderSettingsBase::InitComponentsWithoutReflection();

  AccessResources texture;
  texture.Type = ResourceKind::Texture;
  texture.GetResources = [](engine::Component& component) -> ResourceValue {
    return static_cast<toolkit::TextureWidget&>(component).MainTexture();
  };
  texture.SetResources = [](engine::Component& component, const ResourceValue& value) {
    auto& widget = static_cast<toolkit::TextureWidget&>(component);
    // An empty value clears the widget's texture, while a value holding another kind of resource
    // leaves it alone.
    if (const auto* picture = std::get_if<std::shared_ptr<engine::Texture>>(&value)) {
      widget.SetMainTexture(*picture);
    } else if (std::holds_alternative<std::monostate>(value)) {
      widget.SetMainTexture(nullptr);
    }
  };
  ComponentsWithoutReflection[std::type_index(typeid(toolkit::TextureWidget))] = {texture};

  AccessResources material;
  material.Type = ResourceKind::Material;
  material.GetResources = [](engine::Component& component) -> ResourceValue {
    const auto& atlas = static_cast<toolkit::SpriteWidget&>(component).GetAtlas();
    if (!atlas) return std::monostate{};
    // ResourceValue holds a mutable Material, so const is dropped after the upcast; the result
    // shares ownership of the atlas.
    return std::const_pointer_cast<engine::Material>(std::static_pointer_cast<const engine::Material>(atlas));
  };
  material.SetResources = [](engine::Component& component, const ResourceValue& value) {
    // Only an atlas can be a sprite widget's material; anything else leaves it as it is.
    if (const auto* given = std::get_if<std::shared_ptr<engine::Material>>(&value)) {
      if (auto atlas = std::dynamic_pointer_cast<toolkit::Atlas>(*given)) {
        static_cast<toolkit::SpriteWidget&>(component).SetAtlas(std::move(atlas));
      }
    }
  };
  ComponentsWithoutReflection[std::type_index(typeid(toolkit::SpriteWidget))] = {material};
}

}  // namespace tovrin
