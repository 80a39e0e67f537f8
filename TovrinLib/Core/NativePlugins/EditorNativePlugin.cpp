/*
 * Stands in for the phone on the desktop by writing a log line for each request and answering
 * questions with fixed values. The app id, publisher name or duration appears in the line for
 * calls that perform an action, while the questions log only their name. No call changes any
 * state, so the order of calls does not matter.
 */
#include "TovrinLib/Core/NativePlugins/EditorNativePlugin.h"

#include "engine/Log.h"

namespace tovrin {

void EditorNativePlugin::Vibrate(std::int64_t milliseconds) {
  engine::Log::Info("EditorNativePlugin.Vibrate(" + std::to_string(milliseconds) + ")");
}

void EditorNativePlugin::RateThisApp() { engine::Log::Info("EditorNativePlugin.RateThisApp"); }

void EditorNativePlugin::OpenAppPage() { engine::Log::Info("EditorNativePlugin.OpenAppPage"); }

void EditorNativePlugin::RunOtherApp(const std::string& appId) {
  engine::Log::Info("EditorNativePlugin.RunOtherApp(" + appId + ")");
}

void EditorNativePlugin::ShowOtherApp(const std::string& appId) {
  engine::Log::Info("EditorNativePlugin.ShowOtherApp(" + appId + ")");
}

// Goes through the named overload, so the call still leaves a single line:
// "EditorNativePlugin.ShowPublisherApps(Tovrin)".
void EditorNativePlugin::ShowPublisherApps() { ShowPublisherApps("Tovrin"); }

void EditorNativePlugin::ShowPublisherApps(const std::string& publisherName) {
  engine::Log::Info("EditorNativePlugin.ShowPublisherApps(" + publisherName + ")");
}

std::int32_t EditorNativePlugin::CountInstalledApps(const std::vector<std::string>&) {
  engine::Log::Info("EditorNativePlugin.GetCountInstalledApps");
  return 0;
}

bool EditorNativePlugin::IsAppInstalled(const std::string&) {
  engine::Log::Info("EditorNativePlugin.IsAppInstalled");
  return false;
}

std::string EditorNativePlugin::Country() {
  engine::Log::Info("EditorNativePlugin.Country");
  return "US";
}

std::string EditorNativePlugin::Language() {
  engine::Log::Info("EditorNativePlugin.Language");
  return "en";
}

std::int32_t EditorNativePlugin::FreeSpace() {
  // This line carries no class prefix, so anything matching the log has to look for the bare word.
  engine::Log::Info("FreeSpace");
  return kFreeSpaceMegabytes;
}

}  // namespace tovrin
