#pragma once

#include <cstdint>
#include <memory>

#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBase.h"

namespace tovrin {

// Makes the loader that the application's LoadType setting asks for.
class ResourcesLoaderFactory {
 public:
  // The values of EntryPointBase::ResourcesLoadType.
  static constexpr std::int32_t kBytes = 1;
  static constexpr std::int32_t kStreamingAssets = 2;

  ResourcesLoaderFactory() = delete;

  // Bytes and StreamingAssets make their loaders; any other value the default one.
  static std::unique_ptr<ResourcesLoaderBase> Create(std::int32_t loadType, engine::Scene& scene);
};

}  // namespace tovrin
