#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TovrinLib/Core/ResourcesHelpers/ObjectToAttach.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Texture.h"

namespace tovrin {

// One picture file a page needs while it shows, and where it goes.
struct AssetToLoad {
  std::vector<ObjectToAttach> ObjectsToLoading;
  // The editor's notes; not used while the game runs.
  std::vector<engine::Ref<engine::SceneObject>> AdditionalSceneObjects;
  // Relative to the resources root, with its extension and '/' between folders.
  std::string Path;
  // While loaded.
  std::shared_ptr<engine::Texture> LoadedTexture;
  bool IsExpandedInInspector = false;

  // The resource path the loader takes: Path without its extension, with '/'.
  std::string PathWithoutExtension() const;
};

}  // namespace tovrin
