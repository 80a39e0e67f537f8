#pragma once

#include <string>

#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoaderSettingsBase.h"

namespace tovrin {

// The resource settings of a page built from the widget toolkit: texture
// widgets take a picture as their main texture; a sprite widget's slot is
// its atlas, the material its sprites are drawn from.
class ResourcesLoaderSettingsPanelkit : public ResourcesLoaderSettingsBase {
 public:
  std::string TypeName() const override { return "ResourcesLoaderSettingsPanelkit"; }

 protected:
  void InitComponentsWithoutReflection() override;
};

}  // namespace tovrin
