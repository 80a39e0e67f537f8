/*
 * Checks how layout components size and place objects for different screens. The first and the
 * smart scaler tests call static functions with plain numbers; the others build objects under a
 * toolkit root, step a frame and read back positions, scales and sizes. Screen sets the platform
 * size that the components react to, so a test changes the screen first and then calls Frame.
 * Expected values follow from the ratio of screen to design size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TovrinLib/Core/Layout/OrientationManager.h"
#include "TovrinLib/Core/Layout/ScreenRatioManager.h"
#include "TovrinLib/Core/Layout/Stretch.h"
#include "TovrinLib/Toolkit/Layout/NotchLayoutPanelkit.h"
#include "TovrinLib/Toolkit/Layout/Scaler.h"
#include "TovrinLib/Toolkit/Layout/UICornerLayout.h"
#include "TovrinLib/Toolkit/Layout/UIList.h"
#include "engine/BoxCollider2D.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "toolkit/Root.h"
#include "toolkit/SpriteWidget.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using tovrin::Position;
using tovrin::Stretch;

TEST(StretchTest, UniformFitTakesTheSmallerRatioAndFillTheLarger) {
  // The ratios are 2048 / 1024 = 2 and 1536 / 1024 = 1.5. Fit takes 1.5 so that nothing sticks
  // out, fill takes 2 so that nothing stays uncovered.
  EXPECT_FLOAT_EQ(Stretch::FindScaleCoefficientUniform({2048, 1536}, {1024, 1024}), 1.5f);
  EXPECT_FLOAT_EQ(Stretch::FindScaleCoefficientUniformToFill({2048, 1536}, {1024, 1024}), 2.0f);

  // The 2048 x 1536 design on the screens the game must look right on.
  struct Screen {
    Vector2 size;
    float fit;
    float fill;
  };
  // For 1280 x 720 the ratios are 1280 / 2048 = 0.625 and 720 / 1536 = 0.46875. On 2340 x 1080 the
  // height is again the tighter side; 1024 x 768 has the design's own shape, so both results are
  // equal.
  const std::vector<Screen> screens = {
      {{1280, 720}, 0.46875f, 0.625f},
      {{1024, 768}, 0.5f, 0.5f},
      {{2340, 1080}, 0.703125f, 1.142578f},
  };
  for (const Screen& s : screens) {
    EXPECT_NEAR(Stretch::FindScaleCoefficientUniform(s.size, {2048, 1536}), s.fit, 1e-5) << s.size.x;
    EXPECT_NEAR(Stretch::FindScaleCoefficientUniformToFill(s.size, {2048, 1536}), s.fill, 1e-5) << s.size.x;
  }

  // The size is set on the class, not on an object, which is why the next call needs nothing but
  // the design size.
  Stretch::SetScreenSize({1024, 768});
  EXPECT_FLOAT_EQ(Stretch::FindLayoutScaleCoefficient({2048, 1536}), 0.5f);
}

class ScreenLayoutTest : public ::testing::Test {
 protected:
  engine::Scene scene{1};
  // A pointer, because the root is first created in Screen, after the platform has its size.
  toolkit::Root* root = nullptr;

  void SetUp() override { Screen(1280, 720); }

  // Also resets the safe area to the full screen, so a test that wants a notch must set its own
  // safe area after this call. The root is made on the first call and kept on later ones.
  void Screen(int width, int height) {
    scene.Platform().SetScreen(width, height);
    scene.Platform().SetSafeArea({0, 0, static_cast<float>(width), static_cast<float>(height)});
    if (!root) root = &toolkit::Root::Create(scene);
  }

  // Without a parent the object goes under the root, whose origin is the centre of the screen.
  engine::SceneObject& Object(const std::string& name, engine::SceneObject* parent = nullptr) {
    return scene.CreateObject(name, parent ? parent : &root->Object());
  }

  void Frame() { scene.Step(1.0 / 60.0); }
};

TEST_F(ScreenLayoutTest, ACornerButtonScalesWithTheScreenAndSitsItsMarginInFromTheCorner) {
  Screen(1296, 776);  // twice the design screen of 648 x 388
  struct Corner {
    Position position;
    Vector2 centre;  // from the screen's centre
  };
  // At scale 2 the button is 92 wide and the margin 20, so its centre lies 92 / 2 + 20 = 66 in
  // from both edges. The screen's edges are 648 and 388 from the centre, and y grows upwards.
  const std::vector<Corner> corners = {
      {Position::LeftBottom, {-648 + 66, -388 + 66}},
      {Position::LeftTop, {-648 + 66, 388 - 66}},
      {Position::RightBottom, {648 - 66, -388 + 66}},
      {Position::RightTop, {648 - 66, 388 - 66}},
  };
  for (const Corner& corner : corners) {
    engine::SceneObject& button = Object("button");
    auto& widget = button.AddComponent<toolkit::SpriteWidget>();
    button.AddComponent<engine::BoxCollider2D>();
    auto& layout = button.AddComponent<tovrin::UICornerLayout>();
    layout.PositionLayout = corner.position;
    Frame();
    EXPECT_FLOAT_EQ(layout.ScaleCoeff(), 2.0f);
    EXPECT_EQ(widget.Width(), 92);
    EXPECT_EQ(widget.Height(), 92);
    EXPECT_EQ(button.LocalPosition(), (Vector3{corner.centre.x, corner.centre.y, 0}))
        << static_cast<int>(corner.position);
    // Removed before the next corner, so the loop handles one button at a time.
    scene.Destroy(button);
  }
}

TEST_F(ScreenLayoutTest, TheTouchAreaGrowsAsTheExtensionModeSays) {
  Screen(1296, 776);  // size 92, margin 20
  struct Mode {
    tovrin::BoxColliderExtension mode;
    Vector2 size;
    Vector2 offset;
  };
  // Equally grows 92 by a fifth to 110.4. FillCorner adds the margin on the two outer sides: 92 +
  // 20 = 112, shifted by half of 20 so that the inner edges stay where they were. The last mode
  // adds the margin on both sides, 92 + 2 * 20 = 132, and so stays centred.
  const std::vector<Mode> modes = {
      {tovrin::BoxColliderExtension::None, {92, 92}, {3, 4}},  // the offset is left alone
      {tovrin::BoxColliderExtension::Equally, {92 * 1.2f, 92 * 1.2f}, {0, 0}},
      {tovrin::BoxColliderExtension::FillCorner, {112, 112}, {10, -10}},  // right bottom: towards +x, -y
      {tovrin::BoxColliderExtension::EquallyAndFillCorner, {132, 132}, {0, 0}},
  };
  for (const Mode& m : modes) {
    engine::SceneObject& button = Object("button");
    button.AddComponent<toolkit::SpriteWidget>();
    auto& collider = button.AddComponent<engine::BoxCollider2D>();
    // A start value that is not zero shows which modes write the offset and which leave it.
    collider.SetOffset({3, 4});
    auto& layout = button.AddComponent<tovrin::UICornerLayout>();
    layout.PositionLayout = Position::RightBottom;
    layout.ColliderExtensionMode = m.mode;
    Frame();
    EXPECT_NEAR(collider.Size().x, m.size.x, 1e-3) << static_cast<int>(m.mode);
    EXPECT_NEAR(collider.Size().y, m.size.y, 1e-3) << static_cast<int>(m.mode);
    EXPECT_EQ(collider.Offset(), m.offset) << static_cast<int>(m.mode);
    scene.Destroy(button);
  }
}

TEST_F(ScreenLayoutTest, ACornerLayoutDoneOnceIsDoneAgainWhenTheScreenChanges) {
  engine::SceneObject& button = Object("button");
  auto& widget = button.AddComponent<toolkit::SpriteWidget>();
  auto& layout = button.AddComponent<tovrin::UICornerLayout>();
  layout.ScaleModeValue = tovrin::ScaleMode::ScreenHeight;
  Frame();
  // 46 * 720 / 388 is about 85.4, cut to 85. Scaling by width would give 46 * 1280 / 648, about
  // 90.9, so the result also shows that the height was used.
  EXPECT_EQ(widget.Height(), static_cast<int>(46.0f * 720.0f / 388.0f));
  // Spoils the size on purpose: a layout that ran again in the next frame would overwrite the 1.
  widget.SetDimensions(1, 1);
  Frame();
  EXPECT_EQ(widget.Height(), 1);  // once means once ...
  Screen(1296, 776);
  Frame();
  EXPECT_EQ(widget.Height(), 92);  // ... until the screen changes
}

TEST_F(ScreenLayoutTest, ACornerLayoutWithoutAWidgetSaysSoAndDoesNothing) {
  engine::LogCapture log;
  engine::SceneObject& button = Object("button");
  button.SetLocalPosition({5, 5, 0});
  button.AddComponent<tovrin::UICornerLayout>();
  Frame();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UICornerLayout: I can not find widget"));
  // The position set above must survive, so the layout gives up before it moves the object.
  EXPECT_EQ(button.LocalPosition(), (Vector3{5, 5, 0}));
}

TEST_F(ScreenLayoutTest, VeryWideScreensMoveTheRatioManagersObjects) {
  struct Case {
    int width, height;
    float x;
  };
  // Designed at x 0, wide place at x 100; ratios 2.05 and 2.165 bound the move.
  const std::vector<Case> cases = {
      {1920, 1080, 0.0f},   // 16:9
      {2340, 1080, 100.0f},  // 19.5:9, about 2.167
      {2106, 1000, 48.696f},  // 2.106: (2.106 - 2.05) / 0.115 of the way
      {1000, 1000, 0.0f},
  };
  for (const Case& c : cases) {
    Screen(c.width, c.height);
    engine::SceneObject& holder = Object("holder");
    // The holder stays inactive until its rule is in the list, so the manager finds the rule when
    // it wakes. No frame is stepped before the check: the move has to happen on activation.
    holder.SetActive(false);
    engine::SceneObject& moved = Object("moved");
    auto& manager = holder.AddComponent<tovrin::ScreenRatioManager>();
    manager.MoveRules.push_back({{}, {100, 20, 0}, moved});
    holder.SetActive(true);
    EXPECT_NEAR(moved.LocalPosition().x, c.x, 0.01f) << c.width << "x" << c.height;
    scene.Destroy(holder);
    scene.Destroy(moved);
  }
}

TEST_F(ScreenLayoutTest, TheNotchPushesAWidgetBackIntoTheSafeAreaPlusItsOffset) {
  // Set after SetUp, which had opened the full screen. The safe part now runs from x 100 to 1180.
  scene.Platform().SetSafeArea({100, 0, 1080, 720});
  engine::SceneObject& inside = Object("inside");
  inside.SetLocalPosition({0, 0, 0});
  auto& insideWidget = inside.AddComponent<toolkit::SpriteWidget>();
  insideWidget.SetDimensions(100, 50);
  auto& keep = inside.AddComponent<tovrin::NotchLayoutPanelkit>();
  keep.Widget = insideWidget;
  // This widget already lies inside the safe area, so its offset must have no effect.
  keep.Offset = 7;

  // Left edge at screen x 60: 40 pixels left of the safe area.
  engine::SceneObject& left = Object("left");
  // The left edge of the screen is at -640 from the centre. Adding 60 and half the width, 50, puts
  // the widget's centre at -530.
  left.SetLocalPosition({-640 + 60 + 50, 0, 0});
  auto& leftWidget = left.AddComponent<toolkit::SpriteWidget>();
  leftWidget.SetDimensions(100, 50);
  auto& push = left.AddComponent<tovrin::NotchLayoutPanelkit>();
  push.Widget = leftWidget;
  push.Offset = 7;

  Frame();
  EXPECT_EQ(inside.LocalPosition(), (Vector3{0, 0, 0}));
  // Pushed right by the 40 it lacked plus the offset 7, to -483, which leaves its left edge at
  // screen x 107.
  EXPECT_NEAR(left.LocalPosition().x, -640 + 60 + 50 + 40 + 7, 1e-3);
}

TEST_F(ScreenLayoutTest, AListStacksItsChildrenByTheirColliders) {
  engine::SceneObject& list = Object("list");
  auto& layout = list.AddComponent<tovrin::UIList>();
  layout.arrangement = tovrin::Arrangement::Horizontal;
  const std::vector<Vector2> sizes = {{40, 10}, {60, 10}, {20, 30}};
  std::vector<engine::SceneObject*> children;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    engine::SceneObject& child = Object("item" + std::to_string(i), &list);
    child.AddComponent<engine::BoxCollider2D>().SetSize(sizes[i]);
    children.push_back(&child);
  }
  // Has no size to stack by; the layout must cope with it and still place the others.
  Object("no collider", &list);
  Frame();
  // The first child is centred at 0, and each next centre is half of both widths further: 20 + 30
  // = 50, then 50 + 30 + 10 = 90. In y each child hangs by half its own height, so the tops line
  // up at 0.
  EXPECT_EQ(children[0]->LocalPosition(), (Vector3{0, -5, 0}));
  EXPECT_EQ(children[1]->LocalPosition(), (Vector3{50, -5, 0}));
  EXPECT_EQ(children[2]->LocalPosition(), (Vector3{90, -15, 0}));

  // With the first child hidden, nothing shifts the start: the next one is centred at a / 2.
  children[0]->SetActive(false);
  // The flag asks for another pass in the next frame, now without the hidden child.
  layout.Reposition = true;
  Frame();
  // Half of its own width, 60 / 2 = 30; the child after it follows at 30 + 30 + 10 = 70.
  EXPECT_EQ(children[1]->LocalPosition(), (Vector3{30, -5, 0}));
  EXPECT_EQ(children[2]->LocalPosition(), (Vector3{70, -15, 0}));

  // Vertical and sorted by name: the inactive one is left out of the order.
  layout.arrangement = tovrin::Arrangement::Vertical;
  layout.sorted = true;
  // "a" sorts before "item1", so the last child becomes the first of the column.
  children[2]->SetName("a");
  layout.Reposition = true;
  Frame();
  EXPECT_EQ(children[2]->LocalPosition(), (Vector3{10, 0, 0}));  // index 0 after sorting
  // Down the column the centres are half of both heights apart, 15 + 5 = 20, while x is half the
  // child's own width, 30.
  EXPECT_EQ(children[1]->LocalPosition(), (Vector3{30, -20, 0}));
}

TEST_F(ScreenLayoutTest, AScalerFitsTheDesignIntoItsContainer) {
  struct Case {
    int width, height;
    bool uniform;
    float scale;
  };
  const std::vector<Case> cases = {
      {1280, 720, true, 0.46875f}, {1280, 720, false, 0.625f}, {1024, 768, true, 0.5f}, {2340, 1080, true, 0.703125f},
  };
  for (const Case& c : cases) {
    Screen(c.width, c.height);
    engine::SceneObject& layout = Object("layout");
    auto& scaler = layout.AddComponent<tovrin::Scaler>();
    // True asks for the smaller ratio and false for the larger, as the two 1280 x 720 cases show.
    scaler.IsUniform = c.uniform;
    Frame();
    EXPECT_NEAR(layout.LocalScale().x, c.scale, 1e-5) << c.width << "x" << c.height;
    scene.Destroy(layout);
  }

  // Rescaled when the window is resized.
  Screen(1280, 720);
  engine::SceneObject& layout = Object("layout");
  layout.AddComponent<tovrin::Scaler>();
  Frame();
  // Nothing on the scaler is touched here; it has to notice the new size by itself in the next
  // frame.
  Screen(1024, 768);
  Frame();
  // 1024 / 2048 and 768 / 1536 are both 0.5, so the result is the same for either value of
  // IsUniform.
  EXPECT_FLOAT_EQ(layout.LocalScale().y, 0.5f);
}

TEST(ScalerTest, ASmartScalerKeepsThePicturesScaleWhileTheWorkAreaFits) {
  // Pictures at 1.0 overflow a 1280 x 720 screen, but a 1200 x 700 work area fits.
  EXPECT_FLOAT_EQ(tovrin::Scaler::GetSmartScaleCoefficient(true, true, {1280, 720}, {2048, 1536}, {1200, 700},
                                                           {1280, 720}, 1.0f),
                  1.0f);
  // A work area that does not fit falls back to the plain fit.
  EXPECT_FLOAT_EQ(tovrin::Scaler::GetSmartScaleCoefficient(true, true, {1280, 720}, {2048, 1536}, {1300, 700},
                                                           {1280, 720}, 1.0f),
                  0.46875f);
  // With the first argument false the work area is not considered: it would fit here, yet the
  // plain fit is returned.
  EXPECT_FLOAT_EQ(tovrin::Scaler::GetSmartScaleCoefficient(false, true, {1280, 720}, {2048, 1536}, {1200, 700},
                                                           {1280, 720}, 1.0f),
                  0.46875f);
}

TEST_F(ScreenLayoutTest, TheOrientationWatcherTellsWhenTheScreenTurns) {
  std::vector<tovrin::ScreenOrientation> seen;
  // The event belongs to the class and outlives this test, while the listener refers to the local
  // vector. The id is kept so the listener can be removed before that vector is gone.
  const auto id = tovrin::OrientationManager::orientationChangedEvent.Add(
      [&](tovrin::ScreenOrientation o) { seen.push_back(o); });
  Object("watcher").AddComponent<tovrin::OrientationManager>();
  Frame();
  Frame();
  // Starting up in landscape is not a change, so the first frames raise nothing.
  EXPECT_TRUE(seen.empty());
  Screen(720, 1280);
  Frame();
  Frame();
  // Two frames passed after the turn but there is one entry, so the event is raised on the change
  // and not on each frame in portrait.
  EXPECT_EQ(seen, (std::vector<tovrin::ScreenOrientation>{tovrin::ScreenOrientation::Portrait}));
  tovrin::OrientationManager::orientationChangedEvent.Remove(id);
}

}  // namespace
