#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBase.h"
#include "engine/AudioClip.h"

namespace testing_support {

// A resource loader whose clips are silence of lengths the test chooses, by
// resource path; everything else is missing. It records what was asked for.
class FakeClipLoader : public tovrin::ResourcesLoaderBase {
 public:
  explicit FakeClipLoader(engine::Scene& scene) : ResourcesLoaderBase(scene) {}

  // A clip at `path` lasting `seconds` (sampled finely enough that lengths
  // such as 1.2346 s are exact).
  void AddClip(const std::string& path, double seconds) {
    auto clip = engine::AudioClip::Silence(path.substr(path.rfind('/') + 1), seconds, kRate);
    clip->SetResourcePath(path);
    _clips[path] = clip;
  }
  void RemoveClip(const std::string& path) { _clips.erase(path); }

  const std::vector<std::string>& Requests() const { return _requests; }

  std::vector<engine::Sprite> ExtractSprites(std::string_view, const std::shared_ptr<engine::Texture>&) override {
    return {};
  }
  void SetNavigationController(tovrin::NavigationControllerBase*) override {}

 protected:
  std::shared_ptr<void> LoadAsset(std::string_view path, AssetKind kind) override {
    _requests.emplace_back(path);
    if (kind != AssetKind::AudioClip) return nullptr;
    const auto it = _clips.find(std::string(path));
    return it == _clips.end() ? nullptr : it->second;
  }
  void UnloadAsset(const std::shared_ptr<void>&, AssetKind) override {}

 private:
  static constexpr int kRate = 10000;
  std::map<std::string, std::shared_ptr<engine::AudioClip>> _clips;
  std::vector<std::string> _requests;
};

}  // namespace testing_support
