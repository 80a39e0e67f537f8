/*
 * Turns a stored value into a std::any by its Type, and builds such values for five of the kinds.
 */
#include "TovrinLib/Core/Localizer/SerializableValue.h"

#include <utility>

namespace tovrin {

// The any holds a copy in the member's exact type, so a reader must cast to that type: an Int
// comes out as std::int32_t and no other integer type.
std::any SerializableValue::Value() const {
  switch (Type) {
    case SerializeType::Int: return IntValue;
    case SerializeType::Boolean: return BooleanValue;
    case SerializeType::Color: return ColorValue;
    case SerializeType::Object: return ObjectValue;
    case SerializeType::Vector2: return Vector2Value;
    case SerializeType::Vector3: return Vector3Vaulue;
    case SerializeType::Vector4: return Vector4Value;
    case SerializeType::Float: return FloatValue;
    case SerializeType::String: return StringValue;
    case SerializeType::Enum: return EnumValue;
    case SerializeType::Curve: return CurveValue;
  }
  // A number outside the enum, such as 11, matches no case and ends here.
  return {};
}

// Like the other builders, sets Type together with its member, because Value reads only the member
// that Type names.
SerializableValue SerializableValue::OfString(std::string value) {
  SerializableValue v;
  v.Type = SerializeType::String;
  v.StringValue = std::move(value);
  return v;
}

SerializableValue SerializableValue::OfInt(std::int32_t value) {
  SerializableValue v;
  v.Type = SerializeType::Int;
  v.IntValue = value;
  return v;
}

SerializableValue SerializableValue::OfFloat(float value) {
  SerializableValue v;
  v.Type = SerializeType::Float;
  v.FloatValue = value;
  return v;
}

SerializableValue SerializableValue::OfBoolean(bool value) {
  SerializableValue v;
  v.Type = SerializeType::Boolean;
  v.BooleanValue = value;
  return v;
}

SerializableValue SerializableValue::OfColor(engine::Color value) {
  SerializableValue v;
  v.Type = SerializeType::Color;
  v.ColorValue = value;
  return v;
}

}  // namespace tovrin
