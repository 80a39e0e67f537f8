/*
 * Turns a load-type number into a newly built loader for the given scene; the caller owns the
 * result.
 */
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderFactory.h"

#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBytes.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderDefault.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderStreamingAssets.h"

namespace tovrin {

std::unique_ptr<ResourcesLoaderBase> ResourcesLoaderFactory::Create(std::int32_t loadType, engine::Scene& scene) {
  switch (loadType) {
    case kBytes:
      return std::make_unique<ResourcesLoaderBytes>(scene);
    case kStreamingAssets:
      return std::make_unique<ResourcesLoaderStreamingAssets>(scene);
    // A value such as 0 or 3 lands here too, so an unknown setting still yields a loader and the
    // result is never null.
    default:
      return std::make_unique<ResourcesLoaderDefault>(scene);
  }
}

}  // namespace tovrin
