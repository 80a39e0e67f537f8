/*
 * Fetches the textures of the listed entries in one batch, puts them into materials and component
 * slots, and takes them out again on unload. Enabling and disabling the component start these
 * passes when the flags allow, and both can also be called directly. Attaching records on each
 * target what was filled, and resetting reads that record, so the two sides must agree on slot
 * order and component lookup. Materials are handled before images in both directions.
 */
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoaderSettingsBase.h"

#include <typeinfo>
#include <utility>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/ResourcesHelpers/ReflectionLoader.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBase.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace tovrin {

namespace {

// Each slot has one bit in FilledSlots, and 1u << i is defined only while i is below the width of
// unsigned, 32 bits on common platforms. Slots past this limit are neither filled nor emptied.
constexpr std::size_t kMaxSlots = 32;

// The result points into `sprites` and is valid only while that vector is unchanged. The first of
// several equal names wins.
const engine::Sprite* SpriteNamed(const std::vector<engine::Sprite>& sprites, const std::string& name) {
  for (const engine::Sprite& sprite : sprites) {
    if (sprite.name == name) return &sprite;
  }
  return nullptr;
}

}  // namespace

void ResourcesLoaderSettingsBase::OnCreate() { InitComponentsWithoutReflection(); }

void ResourcesLoaderSettingsBase::OnEnable() {
  if (LoadOnEnable) LoadAssets();
}

void ResourcesLoaderSettingsBase::OnDisable() {
  if (UnloadOnDisable) UnloadAssets();
}

void ResourcesLoaderSettingsBase::InitComponentsWithoutReflection() {
  // The engine draws no pictures outside the toolkit: its kinds add nothing here.
  ComponentsWithoutReflection.clear();
}

// Reports a missing loader on behalf of the load paths. The unload methods read
// EntryPointBase::ResourcesLoader directly, so there the targets are still emptied and nothing is
// logged.
ResourcesLoaderBase* ResourcesLoaderSettingsBase::Loader() const {
  ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader;
  if (!loader) engine::Log::Error(Describe() + ": no resource loader to load the page's pictures with");
  return loader;
}

template <typename Self>
auto ResourcesLoaderSettingsBase::EntriesToLoad(Self& self) {
  // The element type follows Self: pointers to const entries for PathsToLoad, to mutable ones for
  // LoadAssets. front() is not evaluated inside decltype, so an empty list does no harm.
  std::vector<decltype(&self.ImagesToLoad.front())> entries;
  for (auto& entry : self.MaterialsToLoad) {
    if (Wanted(entry)) entries.push_back(&entry);
  }
  for (auto& entry : self.ImagesToLoad) {
    if (WantedImage(entry)) entries.push_back(&entry);
  }
  return entries;
}

std::vector<std::string> ResourcesLoaderSettingsBase::PathsToLoad() const {
  std::vector<std::string> paths;
  for (const AssetToLoad* entry : EntriesToLoad(*this)) paths.push_back(entry->PathWithoutExtension());
  return paths;
}

void ResourcesLoaderSettingsBase::LoadAssets() {
  OnLoadStarted();
  if (ResourcesLoaderBase* loader = Loader()) {
    // Every picture of the page in one request, so that they decode together.
    const std::vector<AssetToLoad*> entries = EntriesToLoad(*this);
    // Both lists come from EntriesToLoad, so paths[i] belongs to entries[i]. The entries are
    // pointers into the member vectors, which must not be resized until the textures are stored.
    const std::vector<std::string> paths = PathsToLoad();
    std::vector<std::shared_ptr<engine::Texture>> textures = loader->LoadTextures(paths);
    // With one material and two images, textures[0] goes to the material and textures[1] and [2]
    // to the images.
    for (std::size_t i = 0; i < entries.size() && i < textures.size(); ++i) entries[i]->LoadedTexture = std::move(textures[i]);

    for (AssetToLoad& entry : MaterialsToLoad) {
      if (Wanted(entry)) AttachMaterial(entry);
    }
    for (AssetToLoad& entry : ImagesToLoad) {
      if (WantedImage(entry)) AttachImage(*loader, entry);
    }
    // Tells that the load pass ran, not that each picture was found. It is set before
    // OnLoadFinished so that listeners see IsLoaded() as true.
    _loaded = true;
  }
  OnLoadFinished();
}

void ResourcesLoaderSettingsBase::LoadMaterialNow(AssetToLoad& entry) {
  ResourcesLoaderBase* loader = Loader();
  if (!loader || !Wanted(entry)) return;
  entry.LoadedTexture = loader->Load<engine::Texture>(entry.PathWithoutExtension());
  AttachMaterial(entry);
}

void ResourcesLoaderSettingsBase::AttachMaterial(AssetToLoad& entry) {
  for (ObjectToAttach& target : entry.ObjectsToLoading) {
    if (!target.Material) {
      engine::Log::Error("Missing material! " + entry.Path);
      continue;
    }
    target.Material->SetMainTexture(entry.LoadedTexture);
    target.Attached = true;
  }
}

void ResourcesLoaderSettingsBase::AttachImage(ResourcesLoaderBase& loader, AssetToLoad& entry) {
  std::vector<engine::Sprite> sprites;
  // A flag of its own is needed because an empty sprite list is also an answer; the sprites are
  // extracted at most once per entry, and only if a sprite slot asks.
  bool spritesRead = false;
  for (ObjectToAttach& target : entry.ObjectsToLoading) {
    engine::Component* component = target.Component.Get();
    if (!component) continue;
    // typeid of the dereferenced component gives its run-time type, so a class derived from a
    // listed kind is not found here and goes through reflection.
    const auto slots = ComponentsWithoutReflection.find(std::type_index(typeid(*component)));
    if (slots == ComponentsWithoutReflection.end()) {
      target.Attached = ReflectionLoader::SetImageWithReflection(target, entry);
      continue;
    }
    target.FilledSlots = 0;
    for (std::size_t i = 0; i < slots->second.size() && i < kMaxSlots; ++i) {
      const AccessResources& slot = slots->second[i];
      if (slot.Type == ResourceKind::Texture) {
        slot.SetResources(*component, entry.LoadedTexture);
      } else if (slot.Type == ResourceKind::Sprite) {
        if (!spritesRead) {
          sprites = loader.ExtractSprites(entry.Path, entry.LoadedTexture);
          spritesRead = true;
        }
        const engine::Sprite* sprite = SpriteNamed(sprites, target.SpriteName);
        // Without a sprite of that name the slot keeps its content and its bit stays clear, so the
        // reset will not touch it.
        if (!sprite) continue;
        slot.SetResources(*component, *sprite);
      } else {
        continue;  // materials come through MaterialsToLoad
      }
      // Filling slots 0 and 2 gives binary 101, which is 5.
      target.FilledSlots |= 1u << i;
    }
    target.Attached = target.FilledSlots != 0;
  }
}

void ResourcesLoaderSettingsBase::UnloadAssets() {
  OnUnloadStarted();
  UnloadMaterials();
  UnloadImages();
  _loaded = false;
  OnUnloadFinished();
}

void ResourcesLoaderSettingsBase::UnloadMaterials() {
  ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader;
  for (AssetToLoad& entry : MaterialsToLoad) {
    if (Wanted(entry)) ResetMaterial(loader, entry);
  }
  // The detected entries may hold textures too; dropping them keeps this component from holding a
  // picture in memory.
  for (AssetToLoad& entry : DetectedMaterials) entry.LoadedTexture.reset();
}

void ResourcesLoaderSettingsBase::UnloadImages() {
  ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader;
  for (AssetToLoad& entry : ImagesToLoad) {
    if (WantedImage(entry)) ResetImage(loader, entry);
  }
  for (AssetToLoad& entry : DetectedImages) entry.LoadedTexture.reset();
}

void ResourcesLoaderSettingsBase::ResetMaterial(ResourcesLoaderBase* loader, AssetToLoad& entry) {
  for (ObjectToAttach& target : entry.ObjectsToLoading) {
    if (!target.Material) {
      engine::Log::Error("Missing material! " + entry.Path);
      continue;
    }
    // A material this component never attached to keeps the texture it has.
    if (target.Attached) target.Material->SetMainTexture(nullptr);
    target.Attached = false;
  }
  // The texture goes back once nothing of the page holds it; the loader
  // keeps it while another page still shows it.
  std::shared_ptr<engine::Texture> texture = std::move(entry.LoadedTexture);
  entry.LoadedTexture.reset();
  // The targets let go first and the last local reference is moved into the call, under the same
  // extensionless path used for loading.
  if (loader && texture) loader->ReleaseTexture(entry.PathWithoutExtension(), std::move(texture));
}

void ResourcesLoaderSettingsBase::ResetImage(ResourcesLoaderBase* loader, AssetToLoad& entry) {
  for (ObjectToAttach& target : entry.ObjectsToLoading) {
    engine::Component* component = target.Component.Get();
    // A component that is gone, or that got nothing from the load, has nothing to empty.
    if (!component || !target.Attached) continue;
    const auto slots = ComponentsWithoutReflection.find(std::type_index(typeid(*component)));
    // The lookup must mirror the one in AttachImage, so that each target is reset by the same
    // route that filled it.
    if (slots == ComponentsWithoutReflection.end()) {
      ReflectionLoader::ResetImageWithReflection(target);
    } else {
      // Only the slots the load filled: a slot it never wrote (an atlas's
      // material) is not the binding's to empty.
      for (std::size_t i = 0; i < slots->second.size() && i < kMaxSlots; ++i) {
        if (target.FilledSlots & (1u << i)) slots->second[i].SetResources(*component, ResourceValue{});
      }
    }
    target.Attached = false;
    target.FilledSlots = 0;
  }
  std::shared_ptr<engine::Texture> texture = std::move(entry.LoadedTexture);
  entry.LoadedTexture.reset();
  if (loader && texture) loader->ReleaseTexture(entry.PathWithoutExtension(), std::move(texture));
}

std::string ResourcesLoaderSettingsBase::GetLoadUnloadRules() const {
  std::string rules;
  // No filter applies here: an image without targets, which LoadAssets skips, is still listed.
  for (const std::vector<AssetToLoad>* list : {&MaterialsToLoad, &ImagesToLoad}) {
    for (const AssetToLoad& entry : *list) {
      rules += "\n";
      rules += PathToResources + entry.Path;
      rules += "\n";
      rules += PathToResources + entry.Path + ".meta";
    }
  }
  return rules;
}

void ResourcesLoaderSettingsBase::RemoveSafely() {
  LoadAssets();
  // The pictures stay where they were put; nothing will hand them back.
  LoadOnEnable = false;
  // Both flags are cleared before the destroy, so an OnDisable it may trigger does not unload the
  // pictures just placed.
  UnloadOnDisable = false;
  // The component must not be used after this call.
  Scene().Destroy(*this);
}

// The event is raised from a virtual hook, so an override of this or the three below must call the
// base version if listeners are still to be told.
void ResourcesLoaderSettingsBase::OnLoadStarted() {
  if (LoadStarted.HasListeners()) LoadStarted.Raise();
}
void ResourcesLoaderSettingsBase::OnLoadFinished() {
  if (LoadFinished.HasListeners()) LoadFinished.Raise();
}
void ResourcesLoaderSettingsBase::OnUnloadStarted() {
  if (UnloadStarted.HasListeners()) UnloadStarted.Raise();
}
void ResourcesLoaderSettingsBase::OnUnloadFinished() {
  if (UnloadFinished.HasListeners()) UnloadFinished.Raise();
}

}  // namespace tovrin
