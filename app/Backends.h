#pragma once

#include <memory>

#include "engine/Backend.h"

namespace hickory::app {

// The real window with sound and input.
std::unique_ptr<engine::Backend> MakeWindowBackend();

// No window: frames of a fixed length, for tests, benchmarks and --headless.
std::unique_ptr<engine::Backend> MakeHeadlessBackend(double frameSeconds);

}  // namespace hickory::app
