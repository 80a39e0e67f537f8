#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "TovrinLib/Core/Localizer/SerializeType.h"
#include "TovrinLib/Core/StandardClassesExtended/EnumValue.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/Vector4.h"

namespace engine {
class Entity;
}

namespace tovrin {

// A typed value as a scene stores it for one language: every kind has its
// member, and only the one that `Type` names is meaningful.
struct SerializableValue {
  // A keyframe curve: the value at a time.
  using AnimationCurve = std::function<float(float)>;

  bool BooleanValue = false;
  engine::Color ColorValue{};
  AnimationCurve CurveValue;
  tovrin::EnumValue EnumValue;
  float FloatValue = 0.0f;
  std::int32_t IntValue = 0;
  engine::Ref<engine::Entity> ObjectValue;
  std::string StringValue;
  SerializeType Type = SerializeType::Int;
  engine::Vector2 Vector2Value;
  engine::Vector3 Vector3Vaulue;
  engine::Vector4 Vector4Value;

  // The meaningful member as a dynamically typed value; empty for an unknown type.
  std::any Value() const;

  static SerializableValue OfString(std::string value);
  static SerializableValue OfInt(std::int32_t value);
  static SerializableValue OfFloat(float value);
  static SerializableValue OfBoolean(bool value);
  static SerializableValue OfColor(engine::Color value);
};

}  // namespace tovrin
