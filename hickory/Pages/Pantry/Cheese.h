#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "toolkit/SpriteWidget.h"

namespace hickory {

// One piece of cheese in the pantry: its kind (1-4, the shelf it lies on)
// and the shadow that shows while it lies there.
class Cheese : public engine::Component {
 public:
  std::int32_t Kind = 1;
  engine::Ref<toolkit::SpriteWidget> Shadow;

  void ShowShadow(bool shown) {
    if (Shadow) Shadow->Object().SetActive(shown);
  }

  std::string TypeName() const override { return "Cheese"; }
};

}  // namespace hickory
