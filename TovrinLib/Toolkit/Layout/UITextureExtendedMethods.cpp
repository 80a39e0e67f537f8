/*
 * Reads and changes the size, position and picture of texture widgets through static calls that
 * tolerate a null widget. Sizes come from the widget's dimensions, whereas Widht and Height read
 * the object's scale, so the two groups are not interchangeable.
 */
#include "TovrinLib/Toolkit/Layout/UITextureExtendedMethods.h"

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBase.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace tovrin {

engine::Vector2 UITextureExtendedMethods::GetScale(const engine::Image& image) {
  return {static_cast<float>(image.Width()), static_cast<float>(image.Height())};
}

engine::Vector2 UITextureExtendedMethods::GetScale(const toolkit::TextureWidget* texture) {
  return texture ? texture->LocalSize() : engine::Vector2{};
}

void UITextureExtendedMethods::SetScale(toolkit::TextureWidget* texture, engine::Vector2 scale) {
  // The casts cut towards zero: 99.9 becomes 99.
  if (texture) texture->SetDimensions(static_cast<int>(scale.x), static_cast<int>(scale.y));
}

// A widget 200 wide whose object has a local scale of 1 gives 1 here, while GetScale gives 200.
float UITextureExtendedMethods::Widht(const toolkit::TextureWidget* texture) {
  return texture ? texture->Object().LocalScale().x : 0.0f;
}

float UITextureExtendedMethods::Height(const toolkit::TextureWidget* texture) {
  return texture ? texture->Object().LocalScale().y : 0.0f;
}

void UITextureExtendedMethods::SetPosition(toolkit::TextureWidget* texture, engine::Vector3 position) {
  if (texture) texture->Object().SetLocalPosition(position);
}

engine::Vector3 UITextureExtendedMethods::GetPosition(const toolkit::TextureWidget* texture) {
  return texture ? texture->Object().LocalPosition() : engine::Vector3{};
}

// Goes through GetPosition, so a null widget gives 0.
float UITextureExtendedMethods::X(const toolkit::TextureWidget* texture) { return GetPosition(texture).x; }

float UITextureExtendedMethods::Y(const toolkit::TextureWidget* texture) { return GetPosition(texture).y; }

void UITextureExtendedMethods::LoadTexture(toolkit::TextureWidget* texture, std::string_view path) {
  if (!texture) return;
  ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader;
  // Without a registered loader the failure is logged and the widget keeps its current picture and
  // size.
  if (!loader) {
    engine::Log::Error("UITextureExtendedMethods.LoadTexture: no resource loader is registered for " +
                       std::string(path));
    return;
  }
  std::shared_ptr<engine::Texture> picture = loader->Load<engine::Texture>(path);
  texture->SetMainTexture(std::move(picture));
  // Must follow SetMainTexture, because the size is taken from the picture now shown.
  texture->MakePixelPerfect();
}

}  // namespace tovrin
