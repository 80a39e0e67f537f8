/*
 * Hands out the SDL and headless backends as owned pointers to the abstract engine type, so
 * callers need neither concrete header.
 */
#include "app/Backends.h"

#include "engine/headless/HeadlessBackend.h"
#include "engine/sdl/SdlBackend.h"

namespace hickory::app {

std::unique_ptr<engine::Backend> MakeWindowBackend() { return std::make_unique<engine::sdl::SdlBackend>(); }

std::unique_ptr<engine::Backend> MakeHeadlessBackend(double frameSeconds) {
  return std::make_unique<engine::headless::HeadlessBackend>(frameSeconds);
}

}  // namespace hickory::app
