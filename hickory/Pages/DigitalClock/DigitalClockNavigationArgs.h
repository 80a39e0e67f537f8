#pragma once

#include "engine/Ref.h"
#include "hickory/Pages/Pantry/Cheese.h"

namespace hickory {

// What the pantry hands to the digital-clock game: the piece the mouse took.
class DigitalClockNavigationArgs {
 public:
  explicit DigitalClockNavigationArgs(hickory::Cheese& cheese) : Cheese(cheese) {}

  engine::Ref<hickory::Cheese> Cheese;
};

}  // namespace hickory
