/*
 * Checks what ModuleStarter offers to a host and what it does to the application. Its map of
 * exercises has to stay fixed, starting a module has to leave no trace, and PrepareApp has to
 * switch off the splash and loading screens. The results are read from public fields and from a
 * captured log.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "hickory/Application.h"
#include "hickory/TasksManagers/ModuleStarter.h"

namespace {

using hickory::ModuleStarter;

// Makes a template that counts as set. Its builder just hands back the parent, which is enough
// because PrepareApp is judged by IsSet alone.
engine::Template Named(const char* name) {
  return engine::Template(name, [](engine::Scene&, engine::SceneObject& parent) -> engine::SceneObject& {
    return parent;
  });
}

TEST(ModuleStarterTest, OffersTheFourKindsOfTimeEachNamedAfterItself) {
  const ModuleStarter starter;
  const std::map<std::string, std::string> expected = {
      {"hours", "hours"}, {"halfHours", "halfHours"}, {"quarterHours", "quarterHours"}, {"minutes", "minutes"}};
  EXPECT_EQ(starter.modules, expected);
}

TEST(ModuleStarterTest, StartingAnyExerciseChangesNothingInAGameThatStandsAlone) {
  engine::LogCapture log;
  ModuleStarter starter;
  const nlohmann::json parameters = {{"level", 2}, {"tasks", {1, 2, 3}}};

  // The list mixes offered exercises with \"juggling\", which is not in the map. Known and unknown
  // names must be treated alike: no asset bundles, no log line and no error.
  for (const char* exercise : {"hours", "minutes", "halfHours", "juggling", ""}) {
    starter.StartModule("omnikit", exercise, parameters);
    EXPECT_EQ(starter.GetModuleAssetBundles("omnikit", exercise, parameters), std::nullopt) << exercise;
  }
  EXPECT_EQ(starter.modules.size(), 4u);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(ModuleStarterTest, PreparingTheAppForAHostTurnsOffTheSplashAndTheLoadingScreen) {
  hickory::Application application;  // before start-up: it has joined no scene yet
  application.ShowSplashScreen = true;
  application.SplashScreenPrefab = Named("Splash");
  application.LoadingSplashScreenPrefab = Named("Loading");
  // Set as a control: PrepareApp must clear the two screen templates and leave this one.
  application.PopUpPrefab = Named("PopUp");

  ModuleStarter().PrepareApp(application);

  EXPECT_FALSE(application.ShowSplashScreen);
  EXPECT_FALSE(application.SplashScreenPrefab.IsSet());
  EXPECT_FALSE(application.LoadingSplashScreenPrefab.IsSet());
  EXPECT_TRUE(application.PopUpPrefab.IsSet());  // the rest of the start-up stays as it was
}

}  // namespace
