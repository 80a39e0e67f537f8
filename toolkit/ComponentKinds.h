#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Collider2D;
}

namespace toolkit {

class Panel;
class Widget;

// What the toolkit's walks need to know of a component: is it a panel, a
// widget, a collider? The answer depends only on the component's class, so it
// is worked out once per class and remembered; the walks meet hundreds of
// components a frame and a dynamic_cast each would cost more than the walk.
class ComponentKinds {
 public:
  enum Kind : unsigned { None = 0, PanelKind = 1u, WidgetKind = 2u, ColliderKind = 4u };

  unsigned Of(const engine::Component& component) {
    const std::type_info* type = &typeid(component);
    const Slot& slot = _slots[Hash(type)];
    return slot.type == type ? slot.kind : Lookup(type, component);
  }

  // The component as that kind, or null.
  Panel* AsPanel(engine::Component& component);
  Widget* AsWidget(engine::Component& component);
  engine::Collider2D* AsCollider(engine::Component& component);

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    unsigned kind = None;
  };
  static constexpr std::size_t kSlots = 16;
  static std::size_t Hash(const std::type_info* type) {
    return (reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots;
  }
  unsigned Lookup(const std::type_info* type, const engine::Component& component);

  // Few classes ever meet a walk: a small table of recent ones in front of
  // the full list.
  Slot _slots[kSlots];
  std::vector<std::pair<const std::type_info*, unsigned>> _known;
};

}  // namespace toolkit
