#include "toolkit/ComponentKinds.h"

#include <algorithm>

#include "engine/Collider2D.h"
#include "toolkit/Panel.h"
#include "toolkit/Widget.h"

namespace toolkit {

unsigned ComponentKinds::Lookup(const std::type_info* type, const engine::Component& component) {
  unsigned kind = None;
  const auto known = std::find_if(_known.begin(), _known.end(), [type](const auto& entry) { return entry.first == type; });
  if (known != _known.end()) {
    kind = known->second;
  } else {
    if (dynamic_cast<const Panel*>(&component)) kind |= PanelKind;
    if (dynamic_cast<const Widget*>(&component)) kind |= WidgetKind;
    if (dynamic_cast<const engine::Collider2D*>(&component)) kind |= ColliderKind;
    _known.emplace_back(type, kind);
  }
  _slots[Hash(type)] = {type, kind};
  return kind;
}

// The kind was checked with dynamic_cast once for the class; a static cast
// down from Component is then exact (no virtual bases on the way).
Panel* ComponentKinds::AsPanel(engine::Component& component) {
  return Of(component) & PanelKind ? static_cast<Panel*>(&component) : nullptr;
}

Widget* ComponentKinds::AsWidget(engine::Component& component) {
  return Of(component) & WidgetKind ? static_cast<Widget*>(&component) : nullptr;
}

engine::Collider2D* ComponentKinds::AsCollider(engine::Component& component) {
  return Of(component) & ColliderKind ? static_cast<engine::Collider2D*>(&component) : nullptr;
}

}  // namespace toolkit
