#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "TovrinLib/Core/ResourcesHelpers/AccessResources.h"
#include "TovrinLib/Core/ResourcesHelpers/AssetToLoad.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace tovrin {

class ResourcesLoaderBase;

// A page's pictures, listed with where each one goes, loaded through the
// resource loader while the page is shown and handed back while it is hidden.
// It sits on the page's object. Loading is synchronous; a page's pictures are
// asked of the loader together, so they decode side by side.
class ResourcesLoaderSettingsBase : public engine::Component {
 public:
  static constexpr const char* PathToResources = "Assets/Resources/";

  // The editor tool's findings, and what is loaded.
  std::vector<AssetToLoad> DetectedImages;
  std::vector<AssetToLoad> ImagesToLoad;
  std::vector<AssetToLoad> DetectedMaterials;
  std::vector<AssetToLoad> MaterialsToLoad;
  // Load when enabled (the page activated), not in the page's OnNavigatedTo.
  bool LoadOnEnable = true;
  // Unload when disabled (the page deactivated), not in the page's navigation steps.
  bool UnloadOnDisable = true;
  // When the page unloads: at OnNavigatedFromCompleted instead of OnNavigatedFrom.
  bool UnloadOnNavigateFromCompleted = false;

  engine::Event<> LoadStarted{"LoadStarted"};
  engine::Event<> LoadFinished{"LoadFinished"};
  engine::Event<> UnloadStarted{"UnloadStarted"};
  engine::Event<> UnloadFinished{"UnloadFinished"};

  // Picture slots by exact component kind.
  std::map<std::type_index, std::vector<AccessResources>> ComponentsWithoutReflection;

  void LoadAssets();
  // The pictures LoadAssets asks the loader for, in its order.
  std::vector<std::string> PathsToLoad() const;
  void UnloadAssets();
  void UnloadImages();
  void UnloadMaterials();
  // The project files the lists name, for packaging: each as a line break,
  // "Assets/Resources/" + path, a line break, and the same + ".meta".
  std::string GetLoadUnloadRules() const;
  // Loads, then removes this component at once, leaving the pictures in place.
  void RemoveSafely();

  bool IsLoaded() const { return _loaded; }

  std::string TypeName() const override { return "ResourcesLoaderSettingsBase"; }

 protected:
  virtual void OnLoadStarted();
  virtual void OnLoadFinished();
  virtual void OnUnloadStarted();
  virtual void OnUnloadFinished();
  virtual void InitComponentsWithoutReflection();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // Loads and attaches one material entry now (a page that is already shown
  // and names another picture).
  void LoadMaterialNow(AssetToLoad& entry);

 private:
  static bool Wanted(const AssetToLoad& entry) { return !entry.Path.empty(); }
  static bool WantedImage(const AssetToLoad& entry) { return Wanted(entry) && !entry.ObjectsToLoading.empty(); }
  // Every entry LoadAssets loads: the materials, then the images.
  template <typename Self>
  static auto EntriesToLoad(Self& self);
  void AttachMaterial(AssetToLoad& entry);
  void AttachImage(ResourcesLoaderBase& loader, AssetToLoad& entry);
  void ResetMaterial(ResourcesLoaderBase* loader, AssetToLoad& entry);
  void ResetImage(ResourcesLoaderBase* loader, AssetToLoad& entry);
  ResourcesLoaderBase* Loader() const;

  bool _loaded = false;
};

}  // namespace tovrin
