#pragma once

#include <cstdint>

namespace hickory {

// What a solved clock room hands to the pantry: the kind of cheese won (1-4).
class PantryNavigationArgs {
 public:
  explicit PantryNavigationArgs(std::int32_t cheeseKind) : CheeseKind(cheeseKind) {}

  std::int32_t CheeseKind;
};

}  // namespace hickory
