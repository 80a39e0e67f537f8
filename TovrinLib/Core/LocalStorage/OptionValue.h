#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "TovrinLib/Core/LocalStorage/DateTime.h"

namespace tovrin {

// A value of one of the option kinds, or none. A 16-bit integer is stored as
// an "Int" and reads back as 32 bits; a char16_t is one UTF-16 code unit.
using OptionValue = std::variant<std::monostate, std::int16_t, std::int32_t, float, std::string,
                                 bool, char16_t, DateTime>;

}  // namespace tovrin
