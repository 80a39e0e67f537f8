#pragma once

#include <cstdint>

#include "TovrinLib/Core/Input/PointerActionEnum.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace tovrin {

// One touch or the mouse in a pointer report: screen pixels, origin at the
// bottom left. The mouse always has id -1.
class Pointer {
 public:
  static constexpr std::int32_t MouseId = -1;

  Pointer(std::int32_t id, PointerActionEnum action, engine::Vector3 position, engine::Vector2 delta)
      : _action(action), _id(id), _position(position), _delta(delta) {}

  PointerActionEnum Action() const { return _action; }
  std::int32_t Id() const { return _id; }
  engine::Vector3 Position() const { return _position; }
  // Movement since the previous frame, in pixels.
  engine::Vector2 Delta() const { return _delta; }

 private:
  PointerActionEnum _action;
  std::int32_t _id;
  engine::Vector3 _position;
  engine::Vector2 _delta;
};

}  // namespace tovrin
