/*
 * Draws small toolkit scenes through the headless backend and checks them by their picture or by
 * the number of textures made. SetUp opens the backend, turns a picture made in code into an atlas
 * of two sprites and creates the root; TearDown closes the backend. The tests hang widgets under
 * that root and call Draw, which runs one frame and returns its pixels. One test compares those
 * with a stored picture, the other ignores them and reads the renderer's counter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"
#include "tests/support/Golden.h"
#include "toolkit/Atlas.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/Panel.h"
#include "toolkit/Root.h"
#include "toolkit/SpriteWidget.h"

namespace {

using engine::Color;
using engine::Vector2;

// A picture drawn in code: an arrow pointing right, orange above its middle
// and blue below, so that mirroring, flipping and turning all show; and a
// white square with a dark frame, a clear gap between them as in any atlas.
engine::Image ArrowSheet() {
  // Columns 0 to 63 hold the arrow and 72 to 103 the square; the 8 between them stay clear. The
  // sprite rectangles in SetUp repeat these numbers, so both places must change together.
  engine::Image image(104, 32, Color::Clear());
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Integer division gives 16 at x = 0, 10 at x = 24 and 1 at x = 63, so the tip is still two
      // rows high.
      const int half = 16 - (x * 16) / 64;  // narrows to the tip
      // Rows from the middle line: 0 for rows 15 and 16, 15 for rows 0 and 31, which makes both
      // halves the same shape.
      const int distance = y < 16 ? 15 - y : y - 16;
      // The extra 6 lifts the limit to at least 17 for x below 24. The distance never exceeds 15,
      // so those columns are filled from top to bottom.
      if (distance >= half + (x < 24 ? 6 : 0)) continue;
      image.SetPixel(x, y, y < 16 ? Color(1.0f, 0.55f, 0.1f) : Color(0.15f, 0.45f, 0.95f));
    }
    for (int x = 72; x < 104; ++x) {
      const bool frame = x < 75 || x > 100 || y < 3 || y > 28;
      image.SetPixel(x, y, frame ? Color(0.1f, 0.1f, 0.2f) : Color::White());
    }
  }
  return image;
}

class ToolkitGoldenTest : public ::testing::Test {
 protected:
  engine::Scene scene{1};
  engine::headless::HeadlessBackend backend;
  std::shared_ptr<toolkit::Atlas> atlas;
  toolkit::Root* root = nullptr;

  void SetUp() override {
    engine::BackendOptions options;
    options.width = 640;
    options.height = 360;
    // A failure here ends SetUp, and GoogleTest then skips the test body, so no test draws without
    // an open backend.
    ASSERT_TRUE(backend.Open(scene, options));
    scene.Service<engine::Renderer>()->SetClearColor(Color(0.7f, 0.88f, 0.98f));
    atlas = std::make_shared<toolkit::Atlas>("Test", scene.Service<engine::Renderer>()->CreateTexture(ArrowSheet()));
    engine::Sprite arrow;
    arrow.name = "Arrow";
    arrow.rect = {0, 0, 64, 32};
    atlas->AddSprite(arrow);
    engine::Sprite square;
    square.name = "Square";
    square.rect = {72, 0, 32, 32};
    atlas->AddSprite(square);
    root = &toolkit::Root::Create(scene);
  }

  void TearDown() override { backend.Close(scene); }

  toolkit::SpriteWidget& Sprite(const char* name, engine::SceneObject& parent, Vector2 at, int w, int h,
                                const char* sprite, int depth = 0) {
    engine::SceneObject& object = scene.CreateObject(name, &parent);
    object.SetLocalPosition({at.x, at.y, 0});
    auto& widget = object.AddComponent<toolkit::SpriteWidget>();
    widget.SetAtlas(atlas);
    widget.SetSpriteName(sprite);
    widget.SetDimensions(w, h);
    widget.SetDepth(depth);
    return widget;
  }

  engine::Image Draw() {
    backend.BeginFrame(scene);
    scene.Step(backend.FrameSeconds());
    backend.EndFrame(scene);
    return backend.ReadPixels();
  }
};

TEST_F(ToolkitGoldenTest, SpritesPanelsClippingAndALabel) {
  engine::SceneObject& ui = root->Object();

  // Mirrored, flipped and turned: the orange half tells which is which.
  Sprite("plain", ui, {-240, 110}, 128, 64, "Arrow");
  Sprite("mirrored", ui, {-80, 110}, 128, 64, "Arrow").Object().SetLocalScale({-1, 1, 1});
  Sprite("flipped", ui, {80, 110}, 128, 64, "Arrow").Object().SetLocalScale({1, -1, 1});
  Sprite("turned", ui, {240, 110}, 128, 64, "Arrow").Object().SetLocalEulerAngles({0, 0, 45});

  // A dark bar under a panel at half opacity.
  Sprite("bar", ui, {-160, -40}, 280, 30, "Square").SetColor({0.1f, 0.1f, 0.1f, 1});
  engine::SceneObject& faded = scene.CreateObject("faded", &ui);
  auto& fadedPanel = faded.AddComponent<toolkit::Panel>();
  fadedPanel.SetDepth(1);
  fadedPanel.SetAlpha(0.5f);
  Sprite("red", faded, {-160, -40}, 200, 100, "Square").SetColor({0.9f, 0.1f, 0.1f, 1});

  // An arrow much larger than the clipping panel that holds it.
  engine::SceneObject& window = scene.CreateObject("window", &ui);
  window.SetLocalPosition({160, -40, 0});
  auto& clip = window.AddComponent<toolkit::Panel>();
  clip.SetDepth(2);
  clip.SetClipping(toolkit::Panel::Clipping::Clip);
  clip.SetClipRegion({0, 0, 160, 90});
  // Sticks out of the 160 x 90 region by 5 pixels on each side, so the backdrop is cut as well as
  // the arrow.
  Sprite("frame", window, {}, 170, 100, "Square").SetColor({0.3f, 0.3f, 0.3f, 1});
  Sprite("big arrow", window, {40, 0}, 320, 160, "Arrow", 1);

  engine::SceneObject& text = scene.CreateObject("label", &ui);
  text.SetLocalPosition({0, -140, 0});
  auto& label = text.AddComponent<toolkit::LabelWidget>();
  label.SetFontFile(std::filesystem::path(HICKORY_SOURCE_DIR) / "assets/Fonts/Andika-Bold.ttf");
  label.SetFontSize(40);
  label.SetText("Hickory 9:45");
  label.SetColor({0.1f, 0.15f, 0.5f, 1});

  EXPECT_TRUE(testing_support::MatchesGolden(Draw(), "toolkit_scene"));
}

TEST_F(ToolkitGoldenTest, LabelsMakeTheirTextureOnceUntilTheTextChanges) {
  engine::SceneObject& text = scene.CreateObject("label", &root->Object());
  auto& label = text.AddComponent<toolkit::LabelWidget>();
  label.SetFontFile(std::filesystem::path(HICKORY_SOURCE_DIR) / "assets/Fonts/Andika-Regular.ttf");
  label.SetText("12:30");
  engine::Renderer& renderer = *scene.Service<engine::Renderer>();

  Draw();
  // Read after a first draw, so the atlas picture and the label's first texture are already
  // counted and only the difference matters below.
  const long long afterFirst = renderer.TexturesCreated();
  for (int i = 0; i < 5; ++i) {
    // Alpha runs from 0 to 0.8 while the label moves 10 pixels a step; neither may cost a new
    // texture.
    label.SetColor({1, 0, 0, 0.2f * static_cast<float>(i)});
    text.SetLocalPosition({static_cast<float>(i * 10), 0, 0});
    Draw();
  }
  EXPECT_EQ(renderer.TexturesCreated(), afterFirst);

  label.SetText("12:35");
  Draw();
  EXPECT_EQ(renderer.TexturesCreated(), afterFirst + 1);
  // Resize freely: the widget takes the size of its text.
  EXPECT_GT(label.Width(), 40);
  EXPECT_GT(label.Height(), 20);
}

}  // namespace
