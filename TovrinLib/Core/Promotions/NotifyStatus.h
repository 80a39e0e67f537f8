#pragma once

#include <cstdint>

namespace tovrin {

// Optional messages are limited in how many follow each other; required ones are not.
enum class NotifyStatus : std::int32_t { Optional = 0, Required = 1 };

}  // namespace tovrin
