/*
 * Checks which Android methods and links AndroidNativePlugin uses for a store build and how it
 * turns their answers into results. The plugin owns a recording activity that writes each call as
 * text into `calls` and gives back prepared answers. Links go to a callback that collects them in
 * `urls` instead of opening them. The store is chosen by the BuildName of the catalog fixture's
 * app, so a test sets it before calling the plugin.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TovrinLib/Core/NativePlugins/AndroidNativePlugin.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "tests/TovrinLib/MoreGames/CatalogFixture.h"
#include "tests/support/RecordingAndroidActivity.h"

namespace {

using hickory::testing::RecordingAndroidActivity;
using tovrin::AndroidNativePlugin;
using Calls = std::vector<std::string>;

class AndroidNativePluginTest : public catalog_test::CatalogFixture {
 protected:
  // A plugin on a recording activity; links it opens are kept in `urls`.
  AndroidNativePlugin& Plugin(bool hasActivity = true) {
    auto activity = std::make_unique<RecordingAndroidActivity>(hasActivity);
    activity->calls = &calls;
    // Taken before the move below; afterwards the plugin owns the activity and this pointer lasts
    // as long as the plugin.
    recorder = activity.get();
    plugin = std::make_unique<AndroidNativePlugin>(std::move(activity), [this](const std::string& url) {
      urls.push_back(url);
      return true;
    });
    return *plugin;
  }

  Calls calls;
  Calls urls;
  RecordingAndroidActivity* recorder = nullptr;
  std::unique_ptr<AndroidNativePlugin> plugin;
};

TEST_F(AndroidNativePluginTest, StorePagesOpenThroughTheMethodOfTheBuildsStore) {
  // The full and free builds of a store share a method, and amazonUnderground counts as Amazon
  // too.
  const struct {
    const char* build;
    const char* method;
  } cases[] = {
      {"googlePlayFull", "openAppInGooglePlay"},  {"googlePlayFree", "openAppInGooglePlay"},
      {"nookFull", "openAppInNookStore"},         {"nookFree", "openAppInNookStore"},
      {"amazonFull", "openAppInAmazonStore"},     {"amazonFree", "openAppInAmazonStore"},
      {"amazonUnderground", "openAppInAmazonStore"}, {"samsungFull", "openAppInSamsungStore"},
      {"fuhuFull", "openAppInFuhuStore"},         {"fuhuFree", "openAppInFuhuStore"},
  };
  for (const auto& c : cases) {
    app->BuildName = c.build;
    calls.clear();
    Plugin().ShowOtherApp("com.tovrin.abacus");
    EXPECT_EQ(calls, (Calls{std::string(c.method) + "(com.tovrin.abacus)"})) << c.build;
  }
  // Only the full Samsung build has a store method; the free one gives an empty name.
  EXPECT_EQ(plugin->StoreMethod("samsungFree"), "");
}

TEST_F(AndroidNativePluginTest, RatingAndTheAppsPageOpenThisAppsOwnId) {
  app->BuildName = "googlePlayFree";
  Plugin().RateThisApp();
  // Uses the plugin made in the line above; another Plugin() would build a new one.
  plugin->OpenAppPage();
  EXPECT_EQ(calls, (Calls{"openAppInGooglePlay(com.tovrin.hickory.free)", "openAppInGooglePlay(com.tovrin.hickory.free)"}));
}

TEST_F(AndroidNativePluginTest, ABuildWithoutAStoreLogsAndOpensNothing) {
  for (const char* build : {"desktop", "", "samsungFree"}) {
    app->BuildName = build;
    calls.clear();
    engine::LogCapture log;
    EXPECT_NO_THROW(Plugin().ShowOtherApp("com.tovrin.abacus"));
    EXPECT_NO_THROW(plugin->RateThisApp());
    EXPECT_TRUE(calls.empty()) << build;
    // One error for each of the two calls, and no exception.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u) << build;
  }
}

TEST_F(AndroidNativePluginTest, ThePublishersAppsOpenAsAnEncodedSearchOrTheDevelopersList) {
  const struct {
    const char* build;
    std::string url;
  } cases[] = {
      {"googlePlayFull", "https://play.google.com/store/search?q=pub%3ATovrin%20Educational%20Games%20for%20Kids"},
      {"amazonFull", "https://www.amazon.com/gp/mas/dl/android?p=com.tovrin.hickory.amazon&showAll=1"},
      {"amazonFree", "https://www.amazon.com/gp/mas/dl/android?p=&showAll=1"},
      // Only the two Amazon builds use the developer's list.
      {"amazonUnderground", "https://play.google.com/store/search?q=pub%3ATovrin%20Educational%20Games%20for%20Kids"},
  };
  for (const auto& c : cases) {
    app->BuildName = c.build;
    urls.clear();
    engine::LogCapture log;
    Plugin().ShowPublisherApps();
    EXPECT_EQ(urls, (Calls{c.url})) << c.build;
    EXPECT_TRUE(log.Contains("Showing MoreGames. URL=" + c.url)) << c.build;
  }
  urls.clear();
  app->BuildName = "googlePlayFull";
  Plugin().ShowPublisherApps("A&B=C #1");
  // Left unencoded, "&" would begin a new parameter and "#" would cut off the rest as a fragment.
  EXPECT_EQ(urls, (Calls{"https://play.google.com/store/search?q=pub%3AA%26B%3DC%20%231"}));
}

TEST_F(AndroidNativePluginTest, QuestionsGoToTheActivityWithTheirArguments) {
  AndroidNativePlugin& p = Plugin();
  // Answers are keyed by the Java method's name and have to be set after Plugin(), which makes a
  // new recorder.
  recorder->ints["getNumberOfInstalledApps"] = 2;
  recorder->bools["isInstalled"] = true;
  recorder->strings["getCountry"] = "DE";
  recorder->strings["getLanguage"] = "de";
  p.Vibrate(250);
  p.RunOtherApp("com.tovrin.notes");
  EXPECT_EQ(p.CountInstalledApps({"com.a", "com.b"}), 2);
  EXPECT_TRUE(p.IsAppInstalled("com.a"));
  EXPECT_EQ(p.Country(), "DE");
  EXPECT_EQ(p.Language(), "de");
  // The list of ids goes over in a single call, not one per app.
  EXPECT_EQ(calls, (Calls{"vibrate(250)", "startAnotherAppAndFinishCurrent(com.tovrin.notes)",
                          "getNumberOfInstalledApps([com.a,com.b])", "isInstalled(com.a)", "getCountry()",
                          "getLanguage()"}));
}

// Questions still get an answer without an activity: zero, false or an empty string.
TEST_F(AndroidNativePluginTest, WithoutAnActivityEveryCallIsSkipped) {
  AndroidNativePlugin& p = Plugin(false);
  p.Vibrate(1);
  p.RateThisApp();
  p.OpenAppPage();
  p.RunOtherApp("x");
  p.ShowOtherApp("x");
  EXPECT_EQ(p.CountInstalledApps({"a", "b"}), 0);
  EXPECT_FALSE(p.IsAppInstalled("a"));
  EXPECT_EQ(p.Country(), "");
  EXPECT_EQ(p.Language(), "");
  EXPECT_TRUE(calls.empty());
}

TEST_F(AndroidNativePluginTest, FreeSpaceUsesTheStorageMethodsOfTheSdkLevel) {
  scene.Platform().SetPersistentDataPath("/data/app");
  // Up to level 17 the int methods are used, from 18 the Long ones. Bytes become whole megabytes,
  // so 3 * 1048576 + 5 gives 3. A failed query gives 0, and 2^62 bytes, which are 2^42 megabytes,
  // are capped at the 32-bit maximum.
  const struct {
    std::optional<std::int32_t> level;
    std::optional<std::int64_t> bytes;
    std::int32_t megabytes;
    const char* query;
  } cases[] = {
      {17, 3 * 1048576 + 5, 3, "StatFs(/data/app):getAvailableBlocks*getBlockSize"},
      {18, 1048576LL * 70000, 70000, "StatFs(/data/app):getAvailableBlocksLong*getBlockSizeLong"},
      {30, std::nullopt, 0, "StatFs(/data/app):getAvailableBlocksLong*getBlockSizeLong"},
      // Far beyond what 32 bits hold in megabytes.
      {30, std::int64_t{1} << 62, std::numeric_limits<std::int32_t>::max(),
       "StatFs(/data/app):getAvailableBlocksLong*getBlockSizeLong"},
      {std::nullopt, 5, 0, nullptr},
  };
  for (const auto& c : cases) {
    calls.clear();
    AndroidNativePlugin& p = Plugin();
    recorder->sdkLevel = c.level;
    recorder->freeBytes = c.bytes;
    EXPECT_EQ(p.FreeSpace(), c.megabytes);
    // The level is asked first because it decides the methods. When it is unknown, storage is not
    // queried at all.
    Calls expected{"android/os/Build$VERSION.SDK_INT"};
    if (c.query) expected.push_back(c.query);
    EXPECT_EQ(calls, expected);
  }
}

}  // namespace
