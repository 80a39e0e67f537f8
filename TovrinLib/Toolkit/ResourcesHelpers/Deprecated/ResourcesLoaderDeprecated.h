#pragma once

#include <memory>
#include <string>

#include "TovrinLib/Core/ResourcesHelpers/Deprecated/PathStatus.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Texture.h"
#include "toolkit/Atlas.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/TextureWidget.h"

namespace tovrin {

// The older way of keeping one picture in memory only while its widget
// shows: a texture widget's texture, or a sprite widget's atlas, loaded from
// PathForLoading when enabled and let go when disabled.
class ResourcesLoaderDeprecated : public engine::Component {
 public:
  enum class ResourceType { None, Texture, Atlas };

  engine::Ref<toolkit::TextureWidget> TargetTexture;
  engine::Ref<toolkit::SpriteWidget> TargetSprite;
  // A resource path without extension.
  std::string PathForLoading;
  // The file's project path, from which PathForLoading is worked out.
  std::string FullPath;
  PathStatus CurrentPathStatus = PathStatus::EmptyPath;
  // The atlas when TargetSprite is set (it wins when both are), else the texture.
  ResourceType TypeOfResource = ResourceType::None;

  void Load();
  void Unload();
  // PathForLoading from FullPath: what follows its "Resources" folder.
  void UpdatePathForLoad();
  void RemoveResourceFromInspector();
  void SetResource(const std::shared_ptr<engine::Texture>& texture);
  void SetResource(const std::shared_ptr<toolkit::Atlas>& atlas);

  std::string TypeName() const override { return "ResourcesLoaderDeprecated"; }

 protected:
  void OnEnable() override { Load(); }
  void OnDisable() override { Unload(); }

 private:
  std::string Prefix() const;

  std::shared_ptr<engine::Texture> _loadedTexture;
  // The scene's form of a template holding an atlas: the atlas itself, cut
  // from the picture and its description.
  std::shared_ptr<toolkit::Atlas> _loadedPrefab;
};

}  // namespace tovrin
