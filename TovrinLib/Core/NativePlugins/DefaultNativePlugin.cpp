#include "TovrinLib/Core/NativePlugins/DefaultNativePlugin.h"

#include <stdexcept>

namespace tovrin {

std::int32_t DefaultNativePlugin::FreeSpace() { throw std::logic_error("DefaultNativePlugin.FreeSpace is not implemented"); }

}  // namespace tovrin
