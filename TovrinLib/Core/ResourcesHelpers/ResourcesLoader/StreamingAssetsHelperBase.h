#pragma once

#include "engine/Component.h"

namespace tovrin {

class NavigationControllerBase;
class ResourcesLoaderStreamingAssets;

// Supplied by a scene that loads from asset bundles: decides which bundles to
// open (ResourcesLoaderStreamingAssets::LoadBundles) and reacts to navigation.
class StreamingAssetsHelperBase : public engine::Component {
 public:
  virtual void Init(ResourcesLoaderStreamingAssets& loader) = 0;
  virtual void InitNavigationControllerActions(NavigationControllerBase* navigationController) = 0;
};

}  // namespace tovrin
