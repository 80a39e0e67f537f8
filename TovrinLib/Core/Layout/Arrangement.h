#pragma once

#include <cstdint>

namespace tovrin {

// Which way a list stacks its children.
enum class Arrangement : std::int32_t {
  Horizontal = 0,
  Vertical = 1,
};

}  // namespace tovrin
