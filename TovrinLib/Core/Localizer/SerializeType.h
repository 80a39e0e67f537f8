#pragma once

#include <cstdint>

namespace tovrin {

// Which member of a SerializableValue is meaningful. The numbers are stored
// with scenes.
enum class SerializeType : std::int32_t {
  Int = 0,
  Boolean = 1,
  Color = 2,
  Object = 3,
  Vector2 = 4,
  Vector3 = 5,
  Vector4 = 6,
  Float = 7,
  String = 8,
  Enum = 9,
  Curve = 10,
};

}  // namespace tovrin
