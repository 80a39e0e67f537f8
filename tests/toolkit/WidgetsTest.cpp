/*
 * Checks the toolkit's widgets one kind at a time: their geometry, atlases, layout helpers and the
 * controls a finger works. Widgets are built under the fixture's root in pixels from the screen's
 * centre, then changed by setters or by touches. Layout and input take effect when Frame steps the
 * scene, so those tests run a frame before they check, while geometry is asked for directly.
 * Expected numbers follow from the 1280 x 720 screen unless a test changes it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/Anchor.h"
#include "toolkit/DragScrollView.h"
#include "toolkit/ScrollView.h"
#include "toolkit/Slider.h"
#include "toolkit/ShrinkToFit.h"
#include "toolkit/Stretch.h"
#include "toolkit/TextInput.h"
#include "toolkit/Toggle.h"
#include "toolkit/TouchDispatcher.h"
#include "toolkit/TouchListener.h"
#include "toolkit/WidgetTouchArea.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

class WidgetsTest : public toolkit_test::ToolkitFixture {
 protected:
  // The sprites share one size, so tests tell them apart by name and order. The bird stands
  // between the doors to show that a search by prefix skips it and keeps the order of adding.
  std::shared_ptr<toolkit::Atlas> Sheet() {
    auto atlas = std::make_shared<toolkit::Atlas>("Sheet", texture);
    for (const char* name : {"Door_0", "Door_1", "Bird", "Door_2", "DoorFrame"}) {
      engine::Sprite sprite;
      sprite.name = name;
      sprite.rect = {0, 0, 32, 16};
      atlas->AddSprite(sprite);
    }
    return atlas;
  }

  // Takes three frames. The finger lifts where it last moved to, so the final frame adds no
  // movement of its own.
  void Drag(std::int64_t id, Vector2 from, Vector2 to) {
    Frame([&](engine::Input& in) { in.SetTouch(id, TouchPhase::Began, from); });
    Frame([&](engine::Input& in) { in.SetTouch(id, TouchPhase::Moved, to); });
    Frame([&](engine::Input& in) { in.SetTouch(id, TouchPhase::Ended, to); });
  }
};

TEST_F(WidgetsTest, CornersFollowThePivotAndTheTransform) {
  auto& widget = WidgetAt("w", nullptr, {100, 50}, 40, 20);
  auto corners = widget.LocalCorners();
  EXPECT_EQ(corners[0], (Vector3{-20, -10, 0}));
  EXPECT_EQ(corners[2], (Vector3{20, 10, 0}));

  // With the pivot at the top right the object's position is that corner, so the rectangle runs
  // from -40 to 0 and from -20 to 0.
  widget.SetPivot(toolkit::Pivot::TopRight);
  corners = widget.LocalCorners();
  EXPECT_EQ(corners[0], (Vector3{-40, -20, 0}));  // bottom-left
  EXPECT_EQ(corners[1], (Vector3{-40, 0, 0}));    // top-left
  EXPECT_EQ(corners[3], (Vector3{0, -20, 0}));    // bottom-right

  // World corners in world units: the root scales pixels by 2 / 720.
  const auto world = widget.WorldCorners();
  // The top-right corner now sits on the object at (100, 50), and the bottom-left lies 20 pixels
  // lower, at y = 30. Both are then scaled to world units.
  EXPECT_NEAR(world[2].x, 100.0f * 2 / 720, 1e-6);
  EXPECT_NEAR(world[0].y, 30.0f * 2 / 720, 1e-6);

  // A negative size is held at 0 and does not disturb the other side.
  widget.SetDimensions(-5, 7);
  EXPECT_EQ(widget.Width(), 0);
  EXPECT_EQ(widget.Height(), 7);
}

TEST_F(WidgetsTest, AtlasesFindSpritesByNameAndByPrefixInTheirOrder) {
  auto atlas = Sheet();
  EXPECT_NE(atlas->Find("Bird"), nullptr);
  EXPECT_EQ(atlas->Find("bird"), nullptr);
  EXPECT_EQ(atlas->SpriteNamesStartingWith("Door_"), (std::vector<std::string>{"Door_0", "Door_1", "Door_2"}));
  // Without the underscore the door frame matches as well, which makes four.
  EXPECT_EQ(atlas->SpriteNamesStartingWith("Door").size(), 4u);
  EXPECT_EQ(atlas->SpriteNamesStartingWith("").size(), 5u);
  // Sheet leaves the sprites' texture unset; it is the atlas that supplies its own.
  EXPECT_EQ(atlas->Find("Bird")->texture, texture);

  // A second sprite of a name replaces the first in its place.
  engine::Sprite bigger;
  bigger.name = "Door_1";
  bigger.rect = {0, 0, 64, 64};
  atlas->AddSprite(bigger);
  // The count stays at 5 and the name keeps index 1, so lists made from the order do not shift
  // when a sprite is replaced.
  EXPECT_EQ(atlas->SpriteCount(), 5u);
  EXPECT_EQ(atlas->Find("Door_1")->rect.width, 64.0f);
  EXPECT_EQ(atlas->SpriteNames()[1], "Door_1");
}

TEST_F(WidgetsTest, SpriteWidgetsSizeToTheirSpriteAndWarnOnceOfAMissingOne) {
  // Must exist before the widget looks for the missing sprite, since the test counts the warnings
  // it catches.
  engine::LogCapture log;
  auto& widget = Object("sprite").AddComponent<toolkit::SpriteWidget>();
  widget.SetAtlas(Sheet());
  widget.SetSpriteName("Door_2");
  widget.MakePixelPerfect();
  EXPECT_EQ(widget.Width(), 32);
  EXPECT_EQ(widget.Height(), 16);
  EXPECT_EQ(widget.Geometry().QuadCount(), 1u);

  widget.SetSpriteName("Nope");
  EXPECT_EQ(widget.Geometry().QuadCount(), 0u);
  // Forces the geometry to be built again with the sprite still missing; the count must stay at
  // one, or a widget would fill the log as it is redrawn.
  widget.MarkAsChanged();
  widget.Geometry();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);

  // A filled sprite covers the filled part only.
  widget.SetSpriteName("Bird");
  widget.SetSpriteType(toolkit::SpriteWidget::Type::Filled);
  widget.SetDimensions(100, 10);
  widget.SetFillAmount(0.25f);
  ASSERT_EQ(widget.Geometry().QuadCount(), 1u);
  // A width of 100 starts at -50, and a quarter of it is 25, so the right edge stands at -25.
  EXPECT_FLOAT_EQ(widget.Geometry().corners[2].position.x, -50.0f + 25.0f);
  widget.SetFillAmount(0.0f);
  EXPECT_EQ(widget.Geometry().QuadCount(), 0u);
}

// A page builds its widgets before its picture is loaded and lets the picture
// go when it is hidden: the widgets follow the atlas on their own, and a hidden
// widget's old quads must not keep the picture in memory.
TEST_F(WidgetsTest, SpriteWidgetsFollowTheirAtlasAsItsPictureComesAndGoes) {
  // An atlas may describe its sprites before it has a texture.
  auto atlas = std::make_shared<toolkit::Atlas>("Page", nullptr);
  engine::Sprite door;
  door.name = "Door_0";
  door.rect = {0, 0, 32, 16};
  atlas->AddSprite(door);

  auto& widget = Object("sprite").AddComponent<toolkit::SpriteWidget>();
  widget.SetAtlas(atlas);
  widget.SetSpriteName("Door_0");
  widget.MakePixelPerfect();
  EXPECT_EQ(widget.Width(), 32) << "sizes come from the description, without the picture";
  EXPECT_EQ(widget.Geometry().QuadCount(), 0u) << "nothing to draw yet";

  auto picture = std::make_shared<toolkit_test::SizedTexture>(64, 64);
  // Nothing is called on the widget: its next request for geometry has to notice the atlas's new
  // texture by itself.
  atlas->SetTexture(picture);
  ASSERT_EQ(widget.Geometry().QuadCount(), 1u);
  EXPECT_EQ(widget.Geometry().Texture(), picture.get());
  EXPECT_EQ(widget.GetSprite()->texture, picture);

  // Hidden: nobody asks for its geometry, yet the picture must be free to go.
  widget.Object().SetActive(false);
  atlas->SetTexture(nullptr);
  // A weak pointer does not keep the picture alive, so once the test's own pointer is reset it
  // expires only if neither the atlas, its sprites nor the hidden widget still hold one.
  const std::weak_ptr<engine::Texture> released = picture;
  picture.reset();
  EXPECT_TRUE(released.expired()) << "the widget's old quads kept the picture";

  widget.Object().SetActive(true);
  EXPECT_EQ(widget.Geometry().QuadCount(), 0u);
  atlas->SetTexture(std::make_shared<toolkit_test::SizedTexture>(64, 64));
  EXPECT_EQ(widget.Geometry().QuadCount(), 1u) << "shown again when the picture comes back";
}

TEST_F(WidgetsTest, SlicedSpritesKeepTheirBorders) {
  auto atlas = std::make_shared<toolkit::Atlas>("Frames", texture);
  engine::Sprite frame;
  frame.name = "Frame";
  frame.rect = {0, 0, 30, 30};
  frame.border = {10, 10, 10, 10};
  atlas->AddSprite(frame);
  auto& widget = Object("frame").AddComponent<toolkit::SpriteWidget>();
  widget.SetAtlas(atlas);
  widget.SetSpriteName("Frame");
  widget.SetSpriteType(toolkit::SpriteWidget::Type::Sliced);
  widget.SetDimensions(200, 100);
  const auto& geometry = widget.Geometry();
  // Borders of 10 on all sides cut the sprite into three columns and three rows. At 200 x 100 the
  // lower-left piece runs from (-100, -50) to (-90, -40).
  ASSERT_EQ(geometry.QuadCount(), 9u);
  // The bottom-left corner quad keeps 10 x 10 pixels however large the widget.
  EXPECT_EQ(geometry.corners[2].position, (Vector2{-90, -40}));
}

TEST_F(WidgetsTest, AnchorsHoldASideOfTheirContainerAndStretchesSizeToIt) {
  // The screen is 1280 x 720: its top-right corner lies at (640, 360).
  engine::SceneObject& corner = Object("corner");
  auto& anchor = corner.AddComponent<toolkit::Anchor>();
  anchor.Side = toolkit::Pivot::TopRight;
  anchor.PixelOffset = {-20, -10};
  engine::SceneObject& bar = Object("bar");
  auto& barWidget = bar.AddComponent<toolkit::SpriteWidget>();
  auto& stretch = bar.AddComponent<toolkit::Stretch>();
  stretch.StretchStyle = toolkit::Stretch::Style::Horizontal;
  stretch.RelativeSize = {0.5f, 1.0f};
  Frame();
  // The corner at (640, 360) plus the offset of (-20, -10).
  EXPECT_EQ(corner.LocalPosition(), (Vector3{620, 350, 0}));
  // Half of the screen's 1280 pixels; the horizontal style ignores the height given in the
  // relative size.
  EXPECT_EQ(barWidget.Width(), 640);
  EXPECT_EQ(barWidget.Height(), 100);  // left alone

  // Against a widget, with a part of its size.
  auto& box = WidgetAt("box", nullptr, {100, 100}, 200, 100, 0, false);
  engine::SceneObject& inside = Object("inside", &box.Object());
  auto& left = inside.AddComponent<toolkit::Anchor>();
  left.Container = box.Object();
  left.Side = toolkit::Pivot::Left;
  // A tenth of the box's width of 200 is 20, counted from its left side at -100, so the object
  // stands at -80.
  left.RelativeOffset = {0.1f, 0.0f};
  auto& fit = inside.AddComponent<toolkit::Stretch>();
  auto& insideWidget = inside.AddComponent<toolkit::SpriteWidget>();
  fit.Container = box.Object();
  fit.StretchStyle = toolkit::Stretch::Style::FitInternalKeepingRatio;
  // The box is 200 x 100, so 50 x 50 could grow 4 times in width but only 2 times in height. The
  // smaller factor wins and gives 100 x 100.
  fit.InitialSize = {50, 50};
  Frame();
  EXPECT_NEAR(inside.LocalPosition().x, -100 + 20, 1e-3);
  EXPECT_NEAR(inside.LocalPosition().y, 0, 1e-3);
  EXPECT_EQ(insideWidget.Width(), 100);
  EXPECT_EQ(insideWidget.Height(), 100);

  // They follow the screen.
  scene.Platform().SetScreen(1000, 600);
  Frame();
  // Half of 1000 less 20 is 480, half of 600 less 10 is 290, and the bar shrinks to half the new
  // width.
  EXPECT_NEAR(corner.LocalPosition().x, 480, 1e-3);
  EXPECT_NEAR(corner.LocalPosition().y, 290, 1e-3);
  EXPECT_EQ(barWidget.Width(), 500);
}

TEST_F(WidgetsTest, TheRootKeepsOnePixelPerUnitAndTellsOfScreenChanges) {
  EXPECT_FLOAT_EQ(root->Object().LocalScale().x, 2.0f / 720.0f);
  std::vector<Vector2> seen;
  root->ScreenChanged.Add([&](Vector2 size) { seen.push_back(size); });
  Frame();
  // The size set before the root was made is not a change, so the first frame reports nothing.
  EXPECT_TRUE(seen.empty());
  scene.Platform().SetScreen(2340, 1080);
  Frame();
  EXPECT_EQ(seen, (std::vector<Vector2>{{2340, 1080}}));
  // The scale follows the height alone; the new width plays no part in it.
  EXPECT_FLOAT_EQ(root->Object().LocalScale().y, 2.0f / 1080.0f);
  EXPECT_EQ(toolkit::Root::Find(scene), root);
}

TEST_F(WidgetsTest, ASliderFollowsTheFingerAlongItsWidget) {
  auto& track = WidgetAt("track", nullptr, {0, 0}, 200, 20);
  auto& slider = track.Object().AddComponent<toolkit::Slider>();
  auto& fill = Object("fill", &track.Object()).AddComponent<toolkit::SpriteWidget>();
  slider.Foreground = fill;
  std::vector<float> values;
  slider.Changed.Add([&](float v) { values.push_back(v); });
  Frame();

  Drag(1, Screen(-50, 0), Screen(150, 5));  // past the right end
  // One change comes from the press and one from the move; the lift adds none. The press is at
  // (100 - 50) / 200 = 0.25, and the move, past the end at 100, is held at 1.
  ASSERT_EQ(values.size(), 2u);
  EXPECT_NEAR(values[0], 0.25f, 1e-4);
  EXPECT_FLOAT_EQ(values[1], 1.0f);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 1.0f);

  // A slider that is not interactive ignores the finger and keeps the value it had.
  slider.Interactive = false;
  Drag(2, Screen(0, 0), Screen(-100, 0));
  EXPECT_FLOAT_EQ(slider.Value(), 1.0f);

  // A progress bar shows what it is told, and its thumb stands at the value.
  auto& barTrack = WidgetAt("bar", nullptr, {0, -100}, 400, 20);
  auto& bar = barTrack.Object().AddComponent<toolkit::ProgressBar>();
  engine::SceneObject& thumb = Object("thumb", &barTrack.Object());
  bar.Thumb = thumb;
  bar.SetValue(0.4f);
  // The track begins at -200, and 0.4 of its 400 pixels is 160, so the thumb stands at -40. No
  // frame runs in between: setting the value moves it at once.
  EXPECT_FLOAT_EQ(thumb.LocalPosition().x, -200.0f + 160.0f);
  bar.SetValue(7.0f);
  EXPECT_FLOAT_EQ(bar.Value(), 1.0f);
}

TEST_F(WidgetsTest, TogglesFlipOnClickAndRadioGroupsKeepOneOn) {
  auto& a = WidgetAt("a", nullptr, {-200, 0}, 50, 50);
  auto& b = WidgetAt("b", nullptr, {0, 0}, 50, 50);
  auto& check = WidgetAt("c", nullptr, {200, 0}, 50, 50);
  auto& first = a.Object().AddComponent<toolkit::Toggle>();
  auto& second = b.Object().AddComponent<toolkit::Toggle>();
  auto& box = check.Object().AddComponent<toolkit::Toggle>();
  // The two radio buttons share a group number; the third toggle is left without one, so it may be
  // switched off again.
  first.Group = second.Group = 1;
  box.Checkmark = check;
  Frame();
  // The checkmark is the very widget that carries the toggle's collider. At alpha 0 it is not
  // drawn, yet the tap below must still reach it.
  EXPECT_FLOAT_EQ(check.Alpha(), 0.0f);

  const auto tap = [&](Vector2 at) {
    Frame([&](engine::Input& in) { in.SetTouch(1, TouchPhase::Began, at); });
    Frame([&](engine::Input& in) { in.SetTouch(1, TouchPhase::Ended, at); });
  };
  tap(Screen(200, 0));
  EXPECT_TRUE(box.Value());
  EXPECT_FLOAT_EQ(check.Alpha(), 1.0f);
  tap(Screen(200, 0));
  EXPECT_FALSE(box.Value());

  tap(Screen(-200, 0));
  EXPECT_TRUE(first.Value());
  tap(Screen(0, 0));
  EXPECT_TRUE(second.Value());
  EXPECT_FALSE(first.Value());
  // A tap on a toggle without a group would switch it off here; in a group that would leave none
  // on.
  tap(Screen(0, 0));  // the one that is on stays on
  EXPECT_TRUE(second.Value());
}

TEST_F(WidgetsTest, ATextFieldShowsItsPlaceholderUntilSomethingIsTyped) {
  auto& field = WidgetAt("field", nullptr, {0, 0}, 300, 60);
  auto& input = field.Object().AddComponent<toolkit::TextInput>();
  auto& label = Object("label", &field.Object()).AddComponent<toolkit::LabelWidget>();
  input.Label = label;
  input.CharacterLimit = 6;
  input.SetPlaceholder("Name");
  Frame();
  EXPECT_EQ(label.Text(), "Name");
  // Half opacity marks the placeholder; once there is a value, the label returns to full opacity.
  EXPECT_FLOAT_EQ(label.Alpha(), 0.5f);

  input.Insert("ignored");  // not selected yet
  EXPECT_EQ(input.Value(), "");
  Frame([&](engine::Input& in) { in.SetTouch(1, TouchPhase::Began, Screen(0, 0)); });
  Frame([&](engine::Input& in) { in.SetTouch(1, TouchPhase::Ended, Screen(0, 0)); });
  ASSERT_TRUE(input.IsSelected());
  input.Insert("Zoë");
  // "Zoë" already takes 4 of the 6 bytes, so two letters fit and the rest is dropped, not the
  // whole insertion.
  input.Insert("Mouse");
  EXPECT_EQ(input.Value(), "ZoëMo");  // six bytes: ë takes two
  input.Erase();
  input.Erase();
  EXPECT_EQ(input.Value(), "Zoë");
  // Two calls took off the "o" and the "M". This one must remove both bytes of the last letter, or
  // half a character would remain.
  input.Erase();  // the whole ë
  EXPECT_EQ(input.Value(), "Zo");
  input.CharacterLimit = 3;
  // The value needs 4 bytes and the limit is 3, so a plain cut would leave the first byte of the
  // last letter behind.
  input.SetValue("Zoë");  // the limit falls inside ë, which goes as a whole
  EXPECT_EQ(input.Value(), "Zo");
  EXPECT_EQ(label.Text(), "Zo");
  EXPECT_FLOAT_EQ(label.Alpha(), 1.0f);
}

TEST_F(WidgetsTest, ASelectedTextFieldTakesTheFramesTypingUntilAPressLandsElsewhere) {
  auto& field = WidgetAt("field", nullptr, {0, 0}, 300, 60);
  auto& input = field.Object().AddComponent<toolkit::TextInput>();
  auto& label = Object("label", &field.Object()).AddComponent<toolkit::LabelWidget>();
  // Made without a collider, so that it cannot take the press meant for the field.
  auto& caret = WidgetAt("caret", &field.Object(), {0, 0}, 4, 40, 0, false);
  input.Label = label;
  input.Caret = caret;
  input.HideInput = true;
  // Types three letters, erases the last and types two characters more within one frame, so the
  // result "Zoë!" comes out only if typing and erasing are applied in order.
  const auto type = [&](engine::Input& in) {
    in.Type("Zoe");
    in.EraseTyped();
    in.Type("\xC3\xAB!");
  };
  Frame(type);
  // Input typed while no field is selected is lost, not saved up for the field that is selected
  // later.
  EXPECT_EQ(input.Value(), "");  // nobody asked for typing yet
  EXPECT_FALSE(scene.Platform().TextInputActive());
  EXPECT_FALSE(caret.Object().ActiveSelf());

  Frame([&](engine::Input& in) { in.SetTouch(1, TouchPhase::Began, Screen(0, 0)); });
  Frame([&](engine::Input& in) { in.SetTouch(1, TouchPhase::Ended, Screen(0, 0)); });
  ASSERT_TRUE(input.IsSelected());
  EXPECT_TRUE(scene.Platform().TextInputActive());
  // The field's HideInput setting is passed on to the platform when typing begins.
  EXPECT_TRUE(scene.Platform().TextInputHidesLine());
  Frame(type);
  EXPECT_EQ(input.Value(), "Zo\xC3\xAB!");
  // The caret stands after the text, and blinks.
  EXPECT_TRUE(caret.Object().ActiveSelf());
  // The label is centred on its object, so half its width to the right is where the text ends.
  EXPECT_GT(caret.Object().LocalPosition().x, label.Object().LocalPosition().x + label.Width() / 2.0f);
  // At 60 frames a second this is a little under 0.6 seconds, enough for the caret to be in a
  // hidden part of its blink.
  for (int i = 0; i < 35; ++i) Frame();
  EXPECT_FALSE(caret.Object().ActiveSelf());

  // A press on the field keeps it; one beside it ends the typing.
  Frame([&](engine::Input& in) { in.SetTouch(2, TouchPhase::Began, Screen(100, 0)); });
  Frame([&](engine::Input& in) { in.SetTouch(2, TouchPhase::Ended, Screen(100, 0)); });
  EXPECT_TRUE(input.IsSelected());
  // The field reaches only 30 pixels up from the centre, so a press at 200 is beside it. It comes
  // from the mouse, which ends the typing just as a finger would.
  Frame([&](engine::Input& in) {
    in.SetMouse(Screen(0, 200));
    in.SetMouseButton(true);
  });
  EXPECT_FALSE(input.IsSelected());
  EXPECT_FALSE(scene.Platform().TextInputActive());
  Frame([&](engine::Input& in) {
    in.SetMouseButton(false);
    in.Type("lost");
  });
  // The typing after the press elsewhere must not reach the field, and losing the selection keeps
  // the value.
  EXPECT_EQ(input.Value(), "Zo\xC3\xAB!");

  // A field that goes away while selected gives the keyboard back.
  input.SetSelected(true);
  EXPECT_TRUE(scene.Platform().TextInputActive());
  // No press and no frame comes first: deactivating the object must itself end the platform's text
  // input.
  field.Object().SetActive(false);
  EXPECT_FALSE(scene.Platform().TextInputActive());
}

TEST_F(WidgetsTest, AWidgetTooBigForItsPlaceIsDrawnSmallerAndNeverLarger) {
  auto& box = WidgetAt("box", nullptr, {0, 0}, 400, 100, 0, false);
  auto& content = WidgetAt("content", &box.Object(), {0, 0}, 300, 40, 0, false);
  auto& shrink = content.Object().AddComponent<toolkit::ShrinkToFit>();
  shrink.Container = box.Object();
  // Room is 0.5 of 400 by 0.8 of 100. The content would need 200 / 300 in width and could take 80
  // / 40 in height; the smaller factor is used for both axes, so it keeps its shape.
  shrink.Part = {0.5f, 0.8f};
  Frame();
  // 200 x 80 of room: the width decides.
  EXPECT_NEAR(content.Object().LocalScale().x, 2.0f / 3.0f, 1e-5f);
  EXPECT_NEAR(content.Object().LocalScale().y, 2.0f / 3.0f, 1e-5f);
  content.SetDimensions(100, 40);
  Frame();
  // A content of 100 x 40 would fit twice over in both directions, but the scale is held at 1.
  EXPECT_EQ(content.Object().LocalScale(), Vector3(1, 1, 1));
}

TEST_F(WidgetsTest, ATouchAreaFollowsItsWidgetWhereverItsPivotPutsIt) {
  auto& button = WidgetAt("button", nullptr, {0, 0}, 100, 40, 0, true);
  // The touch area is a multiple of the widget's size, taken about its middle: larger than the
  // picture by half in width and by all of its height again.
  button.Object().AddComponent<toolkit::WidgetTouchArea>().Scale = {1.5f, 2.0f};
  button.SetPivot(toolkit::Pivot::BottomLeft);
  button.SetDimensions(200, 60);
  Frame();
  const auto* collider = button.Object().GetComponent<engine::BoxCollider2D>();
  // Pivot and size changed after the area was added. The frame brings the collider to 200 x 1.5 by
  // 60 x 2 and moves it to the middle of the widget, (100, 30) from its pivot.
  EXPECT_EQ(collider->Size(), Vector2(300, 120));
  EXPECT_EQ(collider->Offset(), Vector2(100, 30));
  EXPECT_EQ(root->Touches().HitTest(Screen(390, 110)), nullptr);
  // The area covers x from -50 to 250 and y from -30 to 90, so this point hits although the
  // picture itself ends at 200 and 60.
  EXPECT_EQ(root->Touches().HitTest(Screen(240, 80)), &button.Object());
}

TEST_F(WidgetsTest, AScrollViewMovesItsContentThroughAFixedViewAndStopsAtTheEnds) {
  engine::SceneObject& viewObject = Object("view");
  auto& panel = viewObject.AddComponent<toolkit::Panel>();
  panel.SetClipping(toolkit::Panel::Clipping::Clip);
  panel.SetClipRegion({0, 0, 200, 100});
  auto& scroll = viewObject.AddComponent<toolkit::ScrollView>();
  // Content 300 pixels tall, its top level with the view's top.
  for (int i = 0; i < 3; ++i) {
    auto& item = WidgetAt("item" + std::to_string(i), &viewObject, {0, 0 - 100.0f * static_cast<float>(i)}, 200,
                          100);
    // Every item passes its drags on, so scrolling works whichever of them the finger lands on.
    item.Object().AddComponent<toolkit::DragScrollView>();
  }
  Frame();

  // Drag up by 150 pixels: the content rises 150, the view stays on the screen.
  Drag(1, Screen(0, 0), Screen(0, 150));
  EXPECT_NEAR(viewObject.LocalPosition().y, 150, 1e-3);
  // The object carries both the content and the clipping, so the clip offset moves the opposite
  // way by the same amount. If the two did not cancel out, the window would slide over the screen
  // with its content.
  EXPECT_NEAR(panel.ClipOffset().y, -150, 1e-3);
  EXPECT_NEAR(panel.ScreenClip()->y, 360 - 50, 1e-3);

  // Further than the content reaches: held at its bottom end.
  Drag(2, Screen(0, 0), Screen(0, 400));
  // The content is 300 tall and the view 100, which leaves 200 to scroll. From 150 this drag asks
  // for 550 and is held at 200.
  EXPECT_NEAR(viewObject.LocalPosition().y, 200, 1e-3);
  // And back past the top.
  Drag(3, Screen(0, 0), Screen(0, -500));
  // From 200 the drag asks for -300 and is held at 0, where the first item fills the view again.
  EXPECT_NEAR(viewObject.LocalPosition().y, 0, 1e-3);
  EXPECT_NEAR(panel.ClipOffset().y, 0, 1e-3);
  (void)scroll;
}

}  // namespace
