#pragma once

#include <cstdint>

namespace tovrin {

// The result of checking where a picture lies in the project.
enum class PathStatus : std::int32_t {
  EmptyPath = 0,
  CorrectPath = 1,
  FileDoesNotExist = 2,
  OutsideOfResources = 3,
};

}  // namespace tovrin
