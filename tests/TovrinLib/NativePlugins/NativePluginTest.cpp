/*
 * Checks the plugins used where there is no Android activity. The factory creates one for the
 * desktop and hands out the same object again. EditorNativePlugin logs a line for each call and
 * gives fixed answers, while DefaultNativePlugin gives much the same answers without logging.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TovrinLib/Core/NativePlugins/DefaultNativePlugin.h"
#include "TovrinLib/Core/NativePlugins/EditorNativePlugin.h"
#include "TovrinLib/Core/NativePlugins/NativePluginFactory.h"
#include "engine/Log.h"

namespace {

using tovrin::INativePlugin;

TEST(NativePluginFactoryTest, TheDesktopGetsThePluginThatLogsAndKeepsItPerFactory) {
  tovrin::NativePluginFactory factory;
  INativePlugin& first = factory.GetNativePlugin();
  EXPECT_NE(dynamic_cast<tovrin::EditorNativePlugin*>(&first), nullptr);
  // The same address means the factory keeps its plugin, so callers share its state; a second
  // factory makes its own.
  EXPECT_EQ(&factory.GetNativePlugin(), &first);

  tovrin::NativePluginFactory other;
  EXPECT_NE(&other.GetNativePlugin(), &first);
}

TEST(EditorNativePluginTest, EveryCallLeavesItsLineAndTheDefaultAnswer) {
  tovrin::EditorNativePlugin plugin;
  // Questions check their answer inside the call, so one row covers both answer and line. The
  // lines are compared exactly: CountInstalledApps logs with a "Get" and FreeSpace without the
  // class name.
  const struct {
    std::function<void()> call;
    const char* line;
  } cases[] = {
      {[&] { plugin.Vibrate(250); }, "EditorNativePlugin.Vibrate(250)"},
      {[&] { plugin.RateThisApp(); }, "EditorNativePlugin.RateThisApp"},
      {[&] { plugin.OpenAppPage(); }, "EditorNativePlugin.OpenAppPage"},
      {[&] { plugin.RunOtherApp("com.a"); }, "EditorNativePlugin.RunOtherApp(com.a)"},
      {[&] { plugin.ShowOtherApp("com.b"); }, "EditorNativePlugin.ShowOtherApp(com.b)"},
      {[&] { plugin.ShowPublisherApps(); }, "EditorNativePlugin.ShowPublisherApps(Tovrin)"},
      {[&] { plugin.ShowPublisherApps("Someone"); }, "EditorNativePlugin.ShowPublisherApps(Someone)"},
      {[&] { EXPECT_EQ(plugin.CountInstalledApps({"a", "b"}), 0); }, "EditorNativePlugin.GetCountInstalledApps"},
      {[&] { EXPECT_FALSE(plugin.IsAppInstalled("a")); }, "EditorNativePlugin.IsAppInstalled"},
      {[&] { EXPECT_EQ(plugin.Country(), "US"); }, "EditorNativePlugin.Country"},
      {[&] { EXPECT_EQ(plugin.Language(), "en"); }, "EditorNativePlugin.Language"},
      {[&] { EXPECT_EQ(plugin.FreeSpace(), 1000); }, "FreeSpace"},
  };
  for (const auto& c : cases) {
    engine::LogCapture log;
    c.call();
    // Ends the test on an empty log, before Lines()[0] would read past its end.
    ASSERT_EQ(log.Lines().size(), 1u) << c.line;
    EXPECT_EQ(log.Lines()[0].text, c.line);
  }
}

TEST(DefaultNativePluginTest, AnswersQuietlyAndGivesNoFreeSpace) {
  tovrin::DefaultNativePlugin plugin;
  engine::LogCapture log;
  plugin.RateThisApp();
  plugin.Vibrate(10);
  EXPECT_EQ(plugin.Country(), "US");
  EXPECT_EQ(plugin.Language(), "en");
  EXPECT_EQ(plugin.CountInstalledApps({"a"}), 0);
  EXPECT_FALSE(plugin.IsAppInstalled("a"));
  // Stands before FreeSpace, so it covers just the calls above. FreeSpace answers 0 here, against
  // 1000 from the editor's plugin.
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(plugin.FreeSpace(), 0);
}

}  // namespace
