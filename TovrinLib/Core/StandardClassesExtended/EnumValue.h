#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovrin {

// What C++ does not tell at run time about an enumeration: its name and its
// values with their names, in declaration order.
struct EnumType {
  struct Member {
    std::int32_t value;
    std::string name;
  };
  std::string name;
  std::vector<Member> members;

  // The member's name, or the number when the value names none.
  std::string NameOf(std::int32_t value) const {
    for (const Member& member : members) {
      if (member.value == value) return member.name;
    }
    return std::to_string(value);
  }
};

// One value of a described enumeration. Without a type it is not an
// enumeration value at all (what an empty setting holds).
struct EnumValue {
  std::shared_ptr<const EnumType> Type;
  std::int32_t Value = 0;

  bool IsEnum() const { return Type != nullptr; }
  std::string Name() const { return Type ? Type->NameOf(Value) : std::to_string(Value); }
  bool operator==(const EnumValue& other) const { return Type == other.Type && Value == other.Value; }
  bool operator<(const EnumValue& other) const { return Value < other.Value; }
};

// A value of `type`, sharing its description.
inline EnumValue MakeEnumValue(std::shared_ptr<const EnumType> type, std::int32_t value) {
  return EnumValue{std::move(type), value};
}

}  // namespace tovrin
