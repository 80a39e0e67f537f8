#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Ref.h"

namespace tovrin {

// Where one listed picture goes: a component's picture slot, a named field of
// it (or marked places of a list or array field), or a material.
struct ObjectToAttach {
  engine::Ref<engine::Component> Component;
  // For targets reached by field name.
  std::string FieldName;
  // For list and array fields: true at each index that receives the picture.
  std::vector<bool> PositionsInCollection;
  // For sprite targets: which sprite of the picture.
  std::string SpriteName;
  // For material targets: its main texture receives the picture.
  std::shared_ptr<engine::Material> Material;

  // Run state: what the last load filled (the field, or each slot of the
  // component's kind by its bit), so that a reset leaves alone what it never filled.
  bool Attached = false;
  std::uint32_t FilledSlots = 0;
};

}  // namespace tovrin
