#pragma once

#include <string>
#include <vector>

#include "TovrinLib/Toolkit/Pages/PageBase.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace hickory {

// Game selection: the rooms' buttons, and the pantry's once cheese has been
// brought there.
class SelectGamePage : public tovrin::PageBase {
 public:
  std::vector<engine::Ref<engine::SceneObject>> PantryButtons;

  void OnNavigatedTo(const std::any& arg) override;

  std::string TypeName() const override { return "SelectGamePage"; }
};

}  // namespace hickory
