#pragma once

#include <string>

#include "TovrinLib/Core/Strip/StripItemBase.h"
#include "engine/BoxCollider2D.h"
#include "engine/Connection.h"
#include "engine/Ref.h"

namespace tovrin {

// A strip item that the widget toolkit's touches drive: drags and presses on
// its collider become the item's drag and press events.
class StripItem : public StripItemBase {
 public:
  engine::Ref<engine::BoxCollider2D> BoxCollider;

  float Width() const override;

  std::string TypeName() const override { return "StripItem"; }

 protected:
  void OnCreate() override;

 private:
  engine::Connection _drag;
  engine::Connection _press;
};

}  // namespace tovrin
