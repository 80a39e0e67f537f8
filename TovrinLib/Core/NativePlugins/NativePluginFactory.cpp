/*
 * Creates a plugin on the first request and keeps it for the factory's lifetime, so the returned
 * reference is valid only as long as the factory.
 */
#include "TovrinLib/Core/NativePlugins/NativePluginFactory.h"

#include "TovrinLib/Core/NativePlugins/EditorNativePlugin.h"

#if defined(__ANDROID__)
#include "TovrinLib/Core/NativePlugins/AndroidNativePlugin.h"
#include "TovrinLib/Core/NativePlugins/Jni/JniAndroidActivity.h"
#include "TovrinLib/Core/NativePlugins/Jni/JniEnvironment.h"
#endif

namespace tovrin {

INativePlugin& NativePluginFactory::GetNativePlugin() {
  // MakePlugin is consulted only while no plugin is held, so setting it later does not affect this
  // factory. It must return a non-null plugin.
  if (!_curentNativePlugin) _curentNativePlugin = MakePlugin ? MakePlugin() : SelectRuntimePlatform();
  return *_curentNativePlugin;
}

std::unique_ptr<INativePlugin> NativePluginFactory::SelectRuntimePlatform() {
#if defined(__ANDROID__)
  // The environment belongs to the calling thread, so the first request must come from the thread
  // that will use the plugin.
  return std::make_unique<AndroidNativePlugin>(std::make_unique<JniAndroidActivity>(JniEnvironment::ForThisThread()));
#else
  return std::make_unique<EditorNativePlugin>();
#endif
}

}  // namespace tovrin
