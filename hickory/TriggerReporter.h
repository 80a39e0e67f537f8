#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace hickory {

// Tells its user what enters the trigger area of its object: a dragged item
// meeting its target, a piece of cheese reaching the mouse.
class TriggerReporter : public engine::Component {
 public:
  // Called with the other collider; no call while it is empty.
  std::function<void(engine::Collider2D&)> TriggerEnterAction;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Subscription {
    engine::Ref<engine::Collider2D> collider;
    std::uint64_t listener = 0;
  };

  std::vector<Subscription> _subscriptions;
};

}  // namespace hickory
