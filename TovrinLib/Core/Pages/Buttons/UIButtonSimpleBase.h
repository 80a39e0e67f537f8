#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace tovrin {

// Base of the library's buttons: whatever input reaches a button ends in one
// Click event.
class UIButtonSimpleBase : public engine::Component {
 public:
  engine::Event<UIButtonSimpleBase&> Click{"Click"};

  // The player acted on the button.
  virtual void HandleUsersAction();

 protected:
  void OnDisable() override {}
};

}  // namespace tovrin
