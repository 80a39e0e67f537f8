/*
 * Fills or empties a component's field, found by name, with a loaded picture.
 * SetImageWithReflection offers the texture first and, if the field refuses it, the sprite whose
 * name the target gives, cut by the application's current loader. Both attempts and the reset go
 * through Apply, which picks between the whole field and its marked positions.
 */
#include "TovrinLib/Core/ResourcesHelpers/ReflectionLoader.h"

#include <any>
#include <vector>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBase.h"
#include "TovrinLib/Core/StandardClassesExtended/NamedFields.h"
#include "engine/Log.h"

namespace tovrin {

namespace {

// The component must be alive: both callers check that before they come here.
NamedFields::Result Apply(const ObjectToAttach& target, const std::any& value) {
  engine::Component& component = *target.Component.Get();
  if (!target.PositionsInCollection.empty()) {
    return NamedFields::FillPositions(component, target.FieldName, target.PositionsInCollection, value);
  }
  return NamedFields::Set(component, target.FieldName, value);
}

}  // namespace

template <typename T>
bool ReflectionLoader::LoadListOfImages(const ObjectToAttach& target, const T& value) {
  // The value travels as std::any under its exact type, which is how a texture pointer and a
  // sprite stay distinguishable to the field.
  return Apply(target, std::any(value)) == NamedFields::Result::Set;
}

bool ReflectionLoader::SetImageWithReflection(const ObjectToAttach& objectToAttach,
                                              const AssetToLoad& currentImageObject) {
  engine::Component* component = objectToAttach.Component.Get();
  if (!component) return false;
  if (LoadListOfImages(objectToAttach, currentImageObject.LoadedTexture)) return true;

  // Not a texture field: a sprite of the picture, by name.
  ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader;
  if (loader && currentImageObject.LoadedTexture) {
    for (const engine::Sprite& sprite : loader->ExtractSprites(currentImageObject.Path, currentImageObject.LoadedTexture)) {
      if (sprite.name == objectToAttach.SpriteName) {
        if (LoadListOfImages(objectToAttach, sprite)) return true;
        // The first sprite of that name decides; a refusal ends in the error below, without trying
        // further ones.
        break;
      }
    }
  }
  engine::Log::Error(component->Describe() + ": field '" + objectToAttach.FieldName +
                     "' takes neither the picture nor its sprite '" + objectToAttach.SpriteName + "' (" +
                     currentImageObject.Path + ")");
  return false;
}

void ReflectionLoader::ResetImageWithReflection(const ObjectToAttach& objectToAttach) {
  if (!objectToAttach.Component) return;
  // An empty value is the field's own "nothing", texture and sprite alike.
  Apply(objectToAttach, std::any());
}

}  // namespace tovrin
