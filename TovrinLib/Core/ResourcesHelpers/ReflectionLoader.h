#pragma once

#include <string>

#include "TovrinLib/Core/ResourcesHelpers/AssetToLoad.h"
#include "TovrinLib/Core/ResourcesHelpers/ObjectToAttach.h"
#include "engine/Component.h"

namespace tovrin {

// Puts a loaded picture into a component's field found by name (NamedFields):
// a texture, a sprite, or the marked places of a list or array of either.
class ReflectionLoader : public engine::Component {
 public:
  // False, with an error line, when the field takes neither the texture nor the sprite.
  static bool SetImageWithReflection(const ObjectToAttach& objectToAttach, const AssetToLoad& currentImageObject);
  // Empties what SetImageWithReflection filled.
  static void ResetImageWithReflection(const ObjectToAttach& objectToAttach);

  std::string TypeName() const override { return "ReflectionLoader"; }

 private:
  // Tries `value` on the field, at its marked places when it has any.
  template <typename T>
  static bool LoadListOfImages(const ObjectToAttach& target, const T& value);
};

}  // namespace tovrin
