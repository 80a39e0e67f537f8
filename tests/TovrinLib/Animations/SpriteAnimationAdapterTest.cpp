/*
 * Checks how the adapter's colour, depth and sprite fields reach a sprite widget as frames are
 * stepped. The fixture puts an adapter on the tail, a child of the mouse, while some tests build
 * objects of their own. Field changes are made between steps, and the widget is read afterwards.
 * The last test lets an animator write the fields instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TovrinLib/Toolkit/Animations/SpriteAnimationAdapter.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Color.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "toolkit/Panel.h"
#include "toolkit/SpriteWidget.h"

namespace {

using engine::Color;
using tovrin::SpriteAnimationAdapter;

// An eighth of a second is exact in binary, so four frames add up to exactly half a second.
constexpr double kFrame = 0.125;

// Members are built in order: the log listens before the scene exists, and the objects need the
// scene. The adapter is left to each test, as some must prepare the widget first.
class SpriteAnimationAdapterTest : public ::testing::Test {
 protected:
  engine::LogCapture log;
  engine::Scene scene{1};
  engine::SceneObject& mouse = scene.CreateObject("Mouse");
  engine::SceneObject& tail = scene.CreateObject("Tail", &mouse);
  toolkit::SpriteWidget& widget = tail.AddComponent<toolkit::SpriteWidget>();

  SpriteAnimationAdapter& AddAdapter() { return tail.AddComponent<SpriteAnimationAdapter>(); }
};

TEST_F(SpriteAnimationAdapterTest, TakesItsColourToTheWidgetWhenCreated) {
  // While the object is inactive the adapter is not yet created in the engine's sense, which
  // leaves time to set its colour.
  tail.SetActive(false);
  widget.SetColor(Color::Black());
  SpriteAnimationAdapter& adapter = AddAdapter();
  adapter.Color = {1, 0, 0, 0.5f};

  tail.SetActive(true);  // created only now
  EXPECT_EQ(widget.Color(), (Color{1, 0, 0, 0.5f}));
}

TEST_F(SpriteAnimationAdapterTest, CopiesADepthTruncatedTowardZeroAndAnyNamedSpriteOnTheFirstFrame) {
  struct Case {
    float depth;
    int expected;
  };
  // The case -2.7 tells truncation from rounding down, which would give -3. The case 0.5 differs
  // from the default depth, so it is copied, yet arrives as 0.
  for (const Case c : {Case{3.9f, 3}, Case{-2.7f, -2}, Case{0.5f, 0}, Case{12.0f, 12}}) {
    // A new object per case makes each step the adapter's first frame.
    engine::SceneObject& part = scene.CreateObject("Ear");
    auto& sprite = part.AddComponent<toolkit::SpriteWidget>();
    // A starting depth that no case expects, so a missing copy shows.
    sprite.SetDepth(99);
    auto& adapter = part.AddComponent<SpriteAnimationAdapter>();
    adapter.Depth = c.depth;
    adapter.Sprite = "earLeft2";

    scene.Step(kFrame);
    EXPECT_EQ(sprite.Depth(), c.expected) << c.depth;
    EXPECT_EQ(sprite.SpriteName(), "earLeft2") << c.depth;
  }
}

TEST_F(SpriteAnimationAdapterTest, LeavesTheWidgetAloneWhileNothingChangedOrTheSpriteIsEmpty) {
  SpriteAnimationAdapter& adapter = AddAdapter();
  widget.SetDepth(7);
  widget.SetSpriteName("tail1");
  scene.Step(kFrame);  // depth 0 and no sprite: nothing to copy
  EXPECT_EQ(widget.Depth(), 7);
  EXPECT_EQ(widget.SpriteName(), "tail1");

  adapter.Sprite = "tail3";
  scene.Step(kFrame);
  EXPECT_EQ(widget.SpriteName(), "tail3");
  // An empty name means no copy, not a cleared sprite, so the name set directly on the widget
  // stays.
  adapter.Sprite = "";
  widget.SetSpriteName("tail1");
  scene.Step(kFrame);
  EXPECT_EQ(widget.SpriteName(), "tail1");
}

TEST_F(SpriteAnimationAdapterTest, AColourChangeBelowTheThresholdDoesNotReachTheWidget) {
  SpriteAnimationAdapter& adapter = AddAdapter();
  // The adapter does not notice this, so the widget stays black until the adapter's own colour
  // changes enough.
  widget.SetColor(Color::Black());  // set behind the adapter's back

  adapter.Color = {1.0f, 1.0f, 1.0f, 1.0f - 5e-6f};  // 2.5e-11 in squares
  scene.Step(kFrame);
  EXPECT_EQ(widget.Color(), Color::Black());

  // Alpha now differs by about 0.5, or 0.25 in squares, far above the threshold.
  adapter.Color = {1.0f, 1.0f, 1.0f, 0.5f};
  scene.Step(kFrame);
  EXPECT_EQ(widget.Color(), (Color{1, 1, 1, 0.5f}));
}

TEST_F(SpriteAnimationAdapterTest, ANewDepthRebuildsAClippingPanelOnly) {
  for (const bool clips : {true, false}) {
    engine::SceneObject& window = scene.CreateObject("Window");
    auto& panel = window.AddComponent<toolkit::Panel>();
    panel.SetClipping(clips ? toolkit::Panel::Clipping::Clip : toolkit::Panel::Clipping::None);
    engine::SceneObject& part = scene.CreateObject("Part", &window);
    part.AddComponent<toolkit::SpriteWidget>();
    auto& adapter = part.AddComponent<SpriteAnimationAdapter>();

    // Depth is still 0, so this frame shows that merely running the adapter asks for no rebuild.
    scene.Step(kFrame);
    EXPECT_FALSE(panel.RebuildRequested());
    adapter.Depth = 4;
    scene.Step(kFrame);
    EXPECT_EQ(panel.RebuildRequested(), clips);
  }
}

TEST_F(SpriteAnimationAdapterTest, DrivesAnotherWidgetOnceToldAndNothingWithoutOne) {
  engine::SceneObject& bare = scene.CreateObject("Bare");
  auto& adapter = bare.AddComponent<SpriteAnimationAdapter>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SpriteAnimationAdapter on 'Bare': no sprite widget"));
  // Set while there is no widget; the name is kept and reaches the widget given later.
  adapter.Sprite = "eye2";
  scene.Step(kFrame);

  adapter.SetUISprite(&widget);
  scene.Step(kFrame);
  EXPECT_EQ(widget.SpriteName(), "eye2");
}

// A keyframe clip steps the tail's sprite frame by frame and fades it; the
// widget shows each frame in the frame the clip reaches it.
TEST_F(SpriteAnimationAdapterTest, AnAnimatorsClipReachesTheWidgetInTheSameFrame) {
  AddAdapter();
  auto clip = std::make_shared<engine::AnimationClip>("wag");
  for (int frame = 1; frame <= 4; ++frame) {
    // Keys fall at 0, 0.125, 0.25 and 0.375 s, and name the child as seen from the mouse, which
    // carries the animator.
    clip->AddSpriteKey("Tail", kFrame * static_cast<float>(frame - 1), "tail" + std::to_string(frame));
  }
  clip->AddColorKey("Tail", 0.0f, Color::White()).AddColorKey("Tail", 0.5f, Color::Clear());
  clip->AddDepthKey("Tail", 0.0f, 10.0f).AddDepthKey("Tail", 0.5f, 12.0f);
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Wag", clip, true);
  mouse.AddComponent<engine::Animator>(controller);

  // Read before any step: adding the animator has already put the first frame on the widget. The
  // fourth step reaches 0.5 s, where the loop begins again with "tail1".
  std::vector<std::string> shown{widget.SpriteName()};
  for (int i = 0; i < 4; ++i) {
    scene.Step(kFrame);
    shown.push_back(widget.SpriteName());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"tail1", "tail2", "tail3", "tail4", "tail1"}));

  scene.Step(kFrame * 2);  // a quarter of a second into the turn
  // At 0.25 s the clip is halfway between its colour and depth keys: alpha 0.5 and depth 11.
  EXPECT_EQ(widget.SpriteName(), "tail3");
  EXPECT_NEAR(widget.Color().a, 0.5f, 1e-5f);
  EXPECT_EQ(widget.Depth(), 11);
}

}  // namespace
