#include "TovrinLib/Core/NativePlugins/DefaultNativePlugin.h"

namespace tovrin {

// No device to measure: the answer the phone's plugin gives when it cannot
// tell, so that a caller checking for room never has the game thrown out.
std::int32_t DefaultNativePlugin::FreeSpace() { return 0; }

}  // namespace tovrin
