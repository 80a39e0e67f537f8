#pragma once

#include <functional>
#include <memory>

#include "TovrinLib/Core/NativePlugins/INativePlugin.h"

namespace tovrin {

// Hands out the plugin of the platform the game runs on. Callers make a new
// factory for each use, so each use gets a plugin of its own.
class NativePluginFactory {
 public:
  // Where tests put a plugin of their choosing; empty: the platform's.
  static inline std::function<std::unique_ptr<INativePlugin>()> MakePlugin;

  INativePlugin& GetNativePlugin();

 private:
  // The phone gets the plugin that calls its activity; the desktop has no
  // phone side, and its plugin logs each call instead.
  static std::unique_ptr<INativePlugin> SelectRuntimePlatform();

  std::unique_ptr<INativePlugin> _curentNativePlugin;
};

}  // namespace tovrin
