/*
 * Runs scenes on the headless backend and checks that it offers what a windowed one would:
 * services, screen size, input, focus and pause, resizing, screenshots and physics. The fixture
 * opens a 320 by 200 backend and closes it afterwards. Its Frame helper runs BeginFrame,
 * scene.Step and EndFrame in that order. Scripted input and state changes are made between frames
 * and show up in the next one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/ImageCodec.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/TextRenderer.h"
#include "engine/headless/HeadlessBackend.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Vector2;
using engine::headless::HeadlessBackend;

// Writes the focus and pause calls it receives.
class Watcher : public engine::Component {
 public:
  // Keeps a reference, so the journal must outlive the component; the fixture declares it before
  // the scene for that reason.
  explicit Watcher(std::vector<std::string>& journal) : _journal(journal) {}

 protected:
  void OnFocusChanged(bool hasFocus) override { _journal.push_back(hasFocus ? "focus" : "blur"); }
  void OnPause(bool paused) override { _journal.push_back(paused ? "pause" : "resume"); }

 private:
  std::vector<std::string>& _journal;
};

class InputHeadlessBackendTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal;
  engine::Scene scene{1};
  HeadlessBackend backend{0.05};

  void SetUp() override {
    engine::BackendOptions options;
    options.width = 320;
    options.height = 200;
    ASSERT_TRUE(backend.Open(scene, options));
  }
  // Also runs after a test that has closed the backend itself, so a second Close must do no harm.
  void TearDown() override { backend.Close(scene); }

  // A failed ASSERT leaves only this helper, not the test that called it.
  void Frame() {
    ASSERT_TRUE(backend.BeginFrame(scene));
    scene.Step(backend.FrameSeconds());
    backend.EndFrame(scene);
  }
};

TEST_F(InputHeadlessBackendTest, OpensTheServicesAtTheChosenSize) {
  EXPECT_EQ(scene.Platform().ScreenWidth(), 320);
  EXPECT_EQ(scene.Platform().ScreenHeight(), 200);
  ASSERT_NE(scene.Service<engine::Renderer>(), nullptr);
  EXPECT_EQ(scene.Service<engine::Renderer>()->OutputWidth(), 320);
  EXPECT_NE(scene.Service<engine::TextRenderer>(), nullptr);
  EXPECT_EQ(scene.Service<engine::Physics2D>(), &backend.Physics());

  // Close takes the services out of the scene, so pointers fetched from it earlier must not be
  // used afterwards.
  backend.Close(scene);
  EXPECT_EQ(scene.Service<engine::Renderer>(), nullptr);
  EXPECT_EQ(scene.Service<engine::TextRenderer>(), nullptr);
  EXPECT_EQ(scene.Service<engine::Physics2D>(), nullptr);
}

TEST_F(InputHeadlessBackendTest, FramesLastTheChosenTime) {
  Frame();
  Frame();
  EXPECT_DOUBLE_EQ(scene.Time().UnscaledDeltaTime(), 0.05);
  EXPECT_EQ(scene.Time().FrameCount(), 2u);
  // The length is read anew for each frame, so a change counts from the next one on.
  backend.SetFrameSeconds(0.02);
  Frame();
  EXPECT_DOUBLE_EQ(scene.Time().UnscaledDeltaTime(), 0.02);
}

TEST_F(InputHeadlessBackendTest, ScriptedTouchesMouseAndBackReachTheNextFrame) {
  backend.TouchDown(7, {30, 40});
  // The touch waits in the backend; the scene's input changes only once a frame begins.
  EXPECT_EQ(scene.Input().TouchCount(), 0u);
  Frame();
  ASSERT_EQ(scene.Input().TouchCount(), 1u);
  EXPECT_EQ(scene.Input().Touches()[0].id, 7);
  EXPECT_EQ(scene.Input().Touches()[0].position, Vector2(30, 40));

  backend.TouchMove(7, {35, 40});
  backend.MouseDown({300, 10});
  backend.PressBack();
  // Touch, mouse and back are independent: all three arrive in this one frame.
  Frame();
  EXPECT_EQ(scene.Input().Touches()[0].phase, engine::TouchPhase::Moved);
  EXPECT_TRUE(scene.Input().MouseButtonDown());
  EXPECT_EQ(scene.Input().MousePosition(), Vector2(300, 10));
  EXPECT_TRUE(scene.Input().BackPressed());

  backend.TouchUp(7, {35, 40});
  backend.MouseUp({300, 10});
  Frame();
  EXPECT_EQ(scene.Input().Touches()[0].phase, engine::TouchPhase::Ended);
  EXPECT_TRUE(scene.Input().MouseButtonUp());
  EXPECT_FALSE(scene.Input().BackPressed());
}

TEST_F(InputHeadlessBackendTest, FocusAndPauseReachTheComponentsOnce) {
  scene.CreateObject("watcher").AddComponent<Watcher>(journal);
  Frame();  // started: focus and pause calls go to started components
  backend.SetFocus(false);
  backend.SetPaused(true);
  Frame();
  backend.SetPaused(true);  // already paused: nothing new
  Frame();
  backend.SetPaused(false);
  backend.SetFocus(true);
  Frame();
  // Within a frame the focus call comes before the pause call, even though the last frame was told
  // to resume first. The repeated SetPaused(true) leaves no entry.
  EXPECT_EQ(journal, (std::vector<std::string>{"blur", "pause", "focus", "resume"}));
  EXPECT_FALSE(scene.Paused());
}

TEST_F(InputHeadlessBackendTest, ResizeUpdatesTheScreenRaisesTheEventAndKeepsTextures) {
  int changes = 0;
  scene.Platform().ScreenChanged.Add([&] { ++changes; });
  auto* renderer = scene.Service<engine::Renderer>();
  const auto texture = renderer->CreateTexture(engine::Image(4, 4, engine::Color::White()), "kept");

  backend.Resize(640, 480);
  Frame();
  EXPECT_EQ(scene.Platform().ScreenWidth(), 640);
  EXPECT_EQ(scene.Platform().ScreenHeight(), 480);
  EXPECT_EQ(changes, 1);
  // A second frame at the same size must not raise the event again.
  Frame();
  EXPECT_EQ(changes, 1);

  // The quad covers x 600 to 640 and y 0 to 40, an area that exists only at the new size. Its
  // texture was made before the resize, so white pixels prove that the texture survived.
  engine::DrawList list;
  const engine::Color32 white{255, 255, 255, 255};
  list.AddQuad(texture.get(), {engine::Vertex{{600, 0}, white, {0, 1}}, engine::Vertex{{600, 40}, white, {0, 0}},
                               engine::Vertex{{640, 40}, white, {1, 0}}, engine::Vertex{{640, 0}, white, {1, 1}}});
  renderer->Submit(list);
  const engine::Image frame = backend.ReadPixels();
  ASSERT_EQ(frame.Width(), 640);
  // Vertices count y from the bottom and image rows from the top: row 460 of 480 lies about 20
  // above the bottom edge, inside the quad.
  EXPECT_EQ(frame.PixelAt(620, 460), engine::Color::White());
}

TEST_F(InputHeadlessBackendTest, RequestCloseEndsTheLoop) {
  Frame();
  backend.RequestClose();
  EXPECT_FALSE(backend.BeginFrame(scene));
}

TEST_F(InputHeadlessBackendTest, ScreenshotSavesTheLastFrame) {
  const hickory::testing::TempFolder folder("hickory-headless-shot");
  const std::filesystem::path file = folder.Path() / "shot.png";
  engine::LogCapture log;
  // Without a frame there is nothing to save: the call returns false and logs exactly one error,
  // which LogCapture collects.
  EXPECT_FALSE(backend.SaveScreenshot(file));  // nothing drawn yet
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);

  // The clear colour is used when a frame is drawn, so it is set before Frame and read back from
  // the saved file.
  scene.Service<engine::Renderer>()->SetClearColor(engine::Color(0, 0, 1, 1));
  Frame();
  ASSERT_TRUE(backend.SaveScreenshot(file));
  const engine::Image saved = engine::LoadImageFile(file);
  EXPECT_EQ(saved.Width(), 320);
  EXPECT_EQ(saved.Height(), 200);
  EXPECT_EQ(saved.PixelAt(10, 10), engine::Color(0, 0, 1, 1));
}

TEST_F(InputHeadlessBackendTest, TriggersRunUnderTheBackendsPhysics) {
  // Neither object is moved, so the two boxes overlap from the start. Only a is a trigger, yet b,
  // the other side of the pair, gets the event too.
  engine::SceneObject& a = scene.CreateObject("a");
  a.AddComponent<engine::BoxCollider2D>().SetIsTrigger(true);
  engine::SceneObject& b = scene.CreateObject("b");
  int entered = 0;
  b.AddComponent<engine::BoxCollider2D>().TriggerEntered.Add([&](engine::Collider2D&) { ++entered; });
  Frame();
  EXPECT_EQ(entered, 1);
}

}  // namespace

namespace {

// The scene is destroyed while the backend is still open, with a collider alive and a frame begun
// but not ended. There is no call to Close, so the backend's own destructor has to cope.
TEST(InputHeadlessBackendLifetime, TheBackendMayOutliveItsScene) {
  HeadlessBackend backend;
  {
    engine::Scene scene(1);
    ASSERT_TRUE(backend.Open(scene, {}));
    scene.CreateObject("item").AddComponent<engine::BoxCollider2D>().SetIsTrigger(true);
    ASSERT_TRUE(backend.BeginFrame(scene));
    scene.Step(backend.FrameSeconds());
  }
  // Gone with the scene: the backend lets go of its devices without reaching
  // back into it (the sanitizers watch).
}

}  // namespace
