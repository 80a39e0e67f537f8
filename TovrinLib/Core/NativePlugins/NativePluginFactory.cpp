#include "TovrinLib/Core/NativePlugins/NativePluginFactory.h"

#include "TovrinLib/Core/NativePlugins/EditorNativePlugin.h"

namespace tovrin {

INativePlugin& NativePluginFactory::GetNativePlugin() {
  if (!_curentNativePlugin) _curentNativePlugin = SelectRuntimePlatform();
  return *_curentNativePlugin;
}

std::unique_ptr<INativePlugin> NativePluginFactory::SelectRuntimePlatform() {
  return std::make_unique<EditorNativePlugin>();
}

}  // namespace tovrin
