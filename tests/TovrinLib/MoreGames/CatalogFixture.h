/*
 * Gives a test a current application and a loaded catalog, then clears both kinds of global state.
 * A derived fixture that overrides SetUp or TearDown has to call these.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/MoreGames/AppData.h"
#include "TovrinLib/Toolkit/Application/ApplicationBase.h"
#include "engine/Scene.h"

namespace catalog_test {

// The application's configuration alone: its start-up never runs.
class CatalogApp : public tovrin::ApplicationBase {};

inline std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  // A file that cannot be opened gives an empty string, which then fails as a catalog in SetUp's
  // assertion.
  return text.str();
}

// The demo's catalog of the maker's apps, read for this app and a build.
inline std::string FixtureCatalog() { return ReadFile(std::string(HICKORY_SOURCE_DIR) + "/assets/Demo/AppsData.json"); }

class CatalogFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before AddComponent: on an active object the application would start up.
    object.SetActive(false);
    app = &object.AddComponent<CatalogApp>();
    app->ShortName = "hickory";
    app->BuildName = "googlePlayFull";
    tovrin::EntryPointBase::Current = app;
    ASSERT_TRUE(tovrin::AppData::ReadAddsData(FixtureCatalog()));
  }

  void TearDown() override {
    // The catalog and the registry outlive the fixture, while the app dies with its scene.
    tovrin::AppData::Clear();
    tovrin::EntryPointBase::ClearRegistry();
  }

  engine::Scene scene;
  engine::SceneObject& object = scene.CreateObject("Application");
  CatalogApp* app = nullptr;
};

}  // namespace catalog_test
