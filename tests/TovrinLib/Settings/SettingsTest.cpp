/*
 * Drives the settings controls through real toolkit widgets in a small scene and checks what they
 * show, store and report. The helpers switch an object off, add and fill in the control, create
 * the child widgets it works with, then switch the object on and step one frame, so the control
 * starts with everything in place. After that a test moves the widget and reads the control's
 * value and what its OnChange heard. Setup mistakes are expected as error lines in the captured
 * log and not as exceptions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TovrinLib/Toolkit/Settings/SettingsCheckbox.h"
#include "TovrinLib/Toolkit/Settings/SettingsHelper.h"
#include "TovrinLib/Toolkit/Settings/SettingsRadioButtonGroup.h"
#include "TovrinLib/Toolkit/Settings/SettingsSlider.h"
#include "TovrinLib/Toolkit/Settings/SettingsTitle.h"
#include "engine/BoxCollider2D.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/Root.h"
#include "toolkit/Slider.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/Toggle.h"

namespace {

using tovrin::EnumType;
using tovrin::EnumValue;
using tovrin::SettingsRadioButtonGroup;
using tovrin::SettingsSlider;

constexpr double kFrame = 1.0 / 60.0;

// An EnumValue pairs this shared type with a number, so both groups in a test can refer to the
// same three names.
const auto kDayTime = std::make_shared<const EnumType>(EnumType{"DayTime", {{0, "Morning"}, {1, "Noon"}, {2, "Evening"}}});

// Returns the outer object; the text sits in its "Label" child, which is why tests look for the
// LabelWidget among the children.
engine::SceneObject& Labelled(engine::Scene& scene, engine::SceneObject& parent, const std::string& name) {
  engine::SceneObject& object = scene.CreateObject(name, &parent);
  engine::SceneObject& text = scene.CreateObject("Label", &object);
  text.AddComponent<toolkit::LabelWidget>();
  return object;
}

class SettingsTest : public ::testing::Test {
 protected:
  // Must stay above rootObject, whose initializer already uses the scene.
  engine::Scene scene{1};
  engine::SceneObject& rootObject = toolkit::Root::Create(scene).Object();
  engine::LogCapture log;

  void SetUp() override {
    scene.Platform().SetScreen(1280, 720);
    // Group numbers are counted across scenes, so without this reset the numbers expected below
    // would depend on which tests ran before.
    SettingsRadioButtonGroup::ResetGroupIndexForTests();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Step(kFrame);
  }

  // The object stays off until range, label, value and bar are set. A control started earlier
  // would see its default range and find no bar to move.
  SettingsSlider& Slider(float min, float max, float value) {
    engine::SceneObject& object = Labelled(scene, rootObject, "Slider");
    object.SetActive(false);
    auto& control = object.AddComponent<SettingsSlider>();
    control.Min = min;
    control.Max = max;
    control.Label = "Volume";
    control.InitValue(value);
    engine::SceneObject& bar = scene.CreateObject("Bar", &object);
    bar.AddComponent<toolkit::Slider>();
    object.SetActive(true);
    Frames(1);
    return control;
  }

  // A group over the three-valued DayTime, each button 200 x 50 with a "Background" sprite.
  SettingsRadioButtonGroup& Group(std::int32_t value) {
    engine::SceneObject& object = scene.CreateObject("Group", &rootObject);
    object.SetActive(false);
    object.AddComponent<toolkit::SpriteWidget>();
    auto& group = object.AddComponent<SettingsRadioButtonGroup>();
    engine::SceneObject& content = Labelled(scene, object, "Content");
    group.ContentList = content;
    group.Title = "When";
    // Replaces the name of value 1, so its button reads "Midday" and not "Noon"; the other two
    // keep the names from the type.
    group.RadiobuttonsLabels = {{1, "Midday"}};
    // Runs once per button. The group finds the sprite to change through the "Background" child,
    // so that name has to match.
    group.RadioButtonPrefab = engine::Template("Radio", [](engine::Scene& s, engine::SceneObject& parent) -> engine::SceneObject& {
      engine::SceneObject& button = Labelled(s, parent, "Radio");
      button.AddComponent<engine::BoxCollider2D>().SetSize({200, 50});
      button.AddComponent<toolkit::Toggle>();
      s.CreateObject("Background", &button).AddComponent<toolkit::SpriteWidget>().SetSpriteName("RadiobuttonMiddle");
      return button;
    });
    group.InitValue(EnumValue{kDayTime, value});
    object.SetActive(true);
    Frames(1);
    return group;
  }
};

TEST_F(SettingsTest, ASliderShowsItsValueClampedAndWritesWhereItIsMoved) {
  SettingsSlider& slider = Slider(0.0f, 10.0f, 15.0f);
  auto* bar = slider.Object().GetComponentInChildren<toolkit::Slider>(true);
  EXPECT_FLOAT_EQ(bar->Value(), 1.0f) << "15 of 0..10 stands at the right end";
  EXPECT_EQ(slider.Object().GetComponentInChildren<toolkit::LabelWidget>(true)->Text(), "Volume");

  // Set after the first frame, so placing the bar at its starting value is not recorded. Moving it
  // to 0.5 of 0..10 then gives exactly one call with 5.
  std::vector<float> heard;
  slider.OnChange = [&](const float& value) { heard.push_back(value); };
  bar->SetValue(0.5f);
  EXPECT_EQ(heard, (std::vector<float>{5.0f}));
  EXPECT_FLOAT_EQ(slider.Value(), 5.0f);

  // Both conversions clamp. -3 lies below the range and gives position 0; position 1.4 in 2..4
  // would come to 2 + 1.4 * 2 = 4.8 and is held at 4.
  EXPECT_FLOAT_EQ(SettingsSlider::PositionOf(-3.0f, 0.0f, 10.0f), 0.0f);
  EXPECT_FLOAT_EQ(SettingsSlider::ValueAt(1.4f, 2.0f, 4.0f), 4.0f);
}

// With Min equal to Max the range has no width, so no position can be worked out from a value. The
// control logs this at its start and then ignores the bar.
TEST_F(SettingsTest, ASliderWithoutARangeIsInert) {
  SettingsSlider& slider = Slider(3.0f, 3.0f, 3.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Insert correct Max and Min."));
  auto* bar = slider.Object().GetComponentInChildren<toolkit::Slider>(true);
  bool heard = false;
  slider.OnChange = [&](const float&) { heard = true; };
  bar->SetValue(0.7f);
  EXPECT_FALSE(heard);
}

// The initial value is given before the toggle exists and reaches it when the object starts. From
// then on changes run the other way, from the toggle to the checkbox and its OnChange.
TEST_F(SettingsTest, ACheckboxFollowsItsToggle) {
  engine::SceneObject& object = scene.CreateObject("Checkbox", &rootObject);
  object.SetActive(false);
  auto& checkbox = object.AddComponent<tovrin::SettingsCheckbox>();
  checkbox.Label = "Music";
  checkbox.InitValue(true);
  engine::SceneObject& toggleObject = Labelled(scene, object, "Toggle");
  toggleObject.AddComponent<engine::BoxCollider2D>();
  auto& toggle = toggleObject.AddComponent<toolkit::Toggle>();
  object.SetActive(true);
  Frames(1);
  EXPECT_TRUE(toggle.Value());
  EXPECT_EQ(toggleObject.GetComponentInChildren<toolkit::LabelWidget>(true)->Text(), "Music");

  std::vector<bool> heard;
  checkbox.OnChange = [&](const bool& on) { heard.push_back(on); };
  toggle.SetValue(false);
  EXPECT_EQ(heard, (std::vector<bool>{false}));
  EXPECT_FALSE(checkbox.Value());
}

// Toggles exclude one another by group number, so two groups on screen need different ones.
// Counting starts at 1 after the reset in SetUp.
TEST_F(SettingsTest, ARadioGroupHasAButtonPerValueInItsOwnToggleGroup) {
  SettingsRadioButtonGroup& first = Group(2);
  SettingsRadioButtonGroup& second = Group(0);
  ASSERT_EQ(first.Buttons().size(), 3u);
  EXPECT_EQ(first.Buttons().at(0)->Group, 1);
  EXPECT_EQ(second.Buttons().at(0)->Group, 2);
  EXPECT_TRUE(first.Buttons().at(2)->Value());
  EXPECT_FALSE(first.Buttons().at(0)->Value());

  // Named in order with their texts, the title label first; top and bottom backgrounds.
  engine::SceneObject& content = *first.ContentList;
  // The title label is child 0 and the buttons follow by place, while Buttons() is keyed by
  // enumeration value: value 1 is child 2.
  ASSERT_EQ(content.ChildCount(), 4u);
  EXPECT_EQ(content.Child(1).Name(), "1. 1. Morning");
  EXPECT_EQ(content.Child(2).Name(), "2. 2. Midday");
  EXPECT_EQ(content.Child(3).Name(), "3. 3. Evening");
  EXPECT_EQ(content.Child(1).FindChild("Background")->GetComponent<toolkit::SpriteWidget>()->SpriteName(),
            SettingsRadioButtonGroup::TopBackgroundSprite);
  EXPECT_EQ(content.Child(2).FindChild("Background")->GetComponent<toolkit::SpriteWidget>()->SpriteName(), "RadiobuttonMiddle");
  EXPECT_EQ(content.Child(3).FindChild("Background")->GetComponent<toolkit::SpriteWidget>()->SpriteName(),
            SettingsRadioButtonGroup::BottomBackgroundSprite);
  EXPECT_EQ(content.GetComponentInChildren<toolkit::LabelWidget>(true)->Text(), "When");

  // 20 plus the heights of what the list holds (the title's collider has none here).
  auto* frame = first.Object().GetComponent<toolkit::SpriteWidget>();
  // Three buttons of 50 and the fixed 20 make 170. The width is that of a button.
  EXPECT_EQ(frame->Height(), 20 + 3 * 50);
  EXPECT_EQ(frame->Width(), 200);

  std::vector<std::int32_t> heard;
  // Choosing value 0 also turns off the button of value 2, yet a single call is expected: the
  // button going off is not reported.
  first.OnChange = [&](const std::optional<EnumValue>& value) { heard.push_back(value->Value); };
  first.Buttons().at(0)->SetValue(true);
  EXPECT_EQ(heard, (std::vector<std::int32_t>{0}));
  EXPECT_TRUE(second.Buttons().at(0)->Value()) << "the other group keeps its choice";
}

// Covers both ways of lacking a value: InitValue not called at all, and a value whose type pointer
// is null. They give different messages.
TEST_F(SettingsTest, ARadioGroupNeedsAnEnumerationValue) {
  engine::SceneObject& object = scene.CreateObject("Group", &rootObject);
  object.SetActive(false);
  auto& group = object.AddComponent<SettingsRadioButtonGroup>();
  object.SetActive(true);
  Frames(1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Value of SettingsRadioButtonGroup can not be null."));

  object.SetActive(false);
  engine::SceneObject& other = scene.CreateObject("Other", &rootObject);
  other.SetActive(false);
  other.AddComponent<SettingsRadioButtonGroup>().InitValue(EnumValue{nullptr, 1});
  other.SetActive(true);
  Frames(1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "must be a value of an enumeration"));
  // The first group that starts properly gets number 1, so a counter still at 1 shows that the
  // failed groups used none up.
  EXPECT_EQ(SettingsRadioButtonGroup::LastGroupIndex(), 1) << "neither took a toggle group";
  (void)group;
}

TEST_F(SettingsTest, AddControlNamesControlsInOrderAndNeedsAListAndATemplate) {
  engine::SceneObject& object = scene.CreateObject("Settings", &rootObject);
  object.SetActive(false);
  auto& helper = object.AddComponent<tovrin::SettingsHelper>();
  helper.TitlePrefab = engine::Template("TitleRow", [](engine::Scene& s, engine::SceneObject& parent) -> engine::SceneObject& {
    engine::SceneObject& row = Labelled(s, parent, "TitleRow");
    row.AddComponent<tovrin::SettingsTitle>();
    return row;
  });
  object.SetActive(true);

  // The title template is set but the list is not, so the call logs an error and returns null
  // without creating a row.
  EXPECT_EQ(helper.AddControl<tovrin::SettingsTitle>(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can`t find SettingsList."));

  engine::SceneObject& list = scene.CreateObject("List", &object);
  helper.SettingsList = list;
  tovrin::SettingsTitle* a = helper.AddControl<tovrin::SettingsTitle>();
  tovrin::SettingsTitle* b = helper.AddControl<tovrin::SettingsTitle>();
  ASSERT_TRUE(a && b);
  // The number in front counts from 0 here, unlike the radio buttons, which start at 1.
  EXPECT_EQ(a->Object().Name(), "0.TitleRow");
  EXPECT_EQ(b->Object().Name(), "1.TitleRow");
  EXPECT_EQ(helper.AddControl<tovrin::SettingsCheckbox>(), nullptr) << "no template for checkboxes";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no template"));
}

}  // namespace
