#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessBackend.h"
#include "toolkit/Root.h"

namespace hickory::testing {

// A small headless scene under a toolkit root, with the committed assets as
// its resources: for tests of templates built from the packed art. Frames
// are fixed steps; nothing is drawn.
class PackedArtTest : public ::testing::Test {
 protected:
  engine::LogCapture log;
  engine::Resources resources{std::filesystem::path(HICKORY_SOURCE_DIR) / "assets"};
  engine::Scene scene{1};
  engine::headless::HeadlessBackend backend{engine::Time::kFixedStep};
  toolkit::Root* root = nullptr;

  void SetUp() override {
    scene.SetService<engine::Resources>(&resources);
    engine::BackendOptions options;
    options.width = 320;
    options.height = 240;
    ASSERT_TRUE(backend.Open(scene, options));
    backend.SetDrawing(false);
    root = &toolkit::Root::Create(scene);
  }

  void TearDown() override { backend.Close(scene); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      backend.BeginFrame(scene);
      scene.Step(backend.FrameSeconds());
      backend.EndFrame(scene);
    }
  }
};

}  // namespace hickory::testing
