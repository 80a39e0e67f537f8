/*
 * Makes engine templates for progress stars, progress segments and settings rows. Each public
 * method returns a Template holding a function that creates the objects under a given parent, adds
 * their components and connects these to the widgets they need. The functions capture the atlas,
 * font and sizes by value and not this object, so they can run after it is gone and may use only
 * its static members. Pictures come from ComponentArt by sprite name, and the shared helpers keep
 * positions and depths alike between rows.
 */
#include "hickory/Scene/ComponentTemplates.h"

#include <utility>

#include "TovrinLib/Toolkit/Layout/UIList.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonSimple.h"
#include "TovrinLib/Toolkit/ProgressTools/ProgressSegment.h"
#include "TovrinLib/Toolkit/ProgressTools/ProgressStar.h"
#include "TovrinLib/Toolkit/Settings/SettingsButtonSimple.h"
#include "TovrinLib/Toolkit/Settings/SettingsCheckbox.h"
#include "TovrinLib/Toolkit/Settings/SettingsRadioButtonGroup.h"
#include "TovrinLib/Toolkit/Settings/SettingsRedirect.h"
#include "TovrinLib/Toolkit/Settings/SettingsSlider.h"
#include "TovrinLib/Toolkit/Settings/SettingsTitle.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider2D.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "hickory/Scene/ComponentArt.h"
#include "hickory/Scene/FrameArt.h"
#include "toolkit/DragScrollView.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/Slider.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/Toggle.h"

namespace hickory {

namespace {

using engine::Scene;
using engine::SceneObject;
using engine::Vector2;
using Art = ComponentArt;

// Drawing depths within a row: its panel, then what lies on it.
enum Depth : int { kPanel = 1, kOnPanel = 2, kMark = 3, kText = 4 };

constexpr int kBoxSize = 84;
constexpr int kThumbSize = 76;
constexpr int kTrackHeight = 36;
constexpr int kTrackWidth = ComponentArt::kSliderLength;
constexpr int kRadioSize = 64;
constexpr float kTextInset = 50.0f;
constexpr float kZoomPeak = 1.35f;
constexpr float kZoomSeconds = 0.35f;

const engine::Color kInk = engine::Color::FromBytes(74, 90, 122);

SceneObject& Child(Scene& scene, SceneObject& parent, const char* name, Vector2 at = {}) {
  SceneObject& object = scene.CreateObject(name, &parent);
  object.SetLocalPosition({at.x, at.y, 0.0f});
  return object;
}

toolkit::SpriteWidget& Picture(SceneObject& object, const std::shared_ptr<toolkit::Atlas>& atlas, const char* sprite,
                               int width, int height, int depth, bool sliced = false) {
  auto& widget = object.AddComponent<toolkit::SpriteWidget>();
  widget.SetAtlas(atlas);
  widget.SetSpriteName(sprite);
  widget.SetDimensions(width, height);
  widget.SetDepth(depth);
  // Sliced suits the pictures that ComponentArt gives borders, whose corners then keep their size.
  // Without the flag the widget keeps its default type, which a caller may still change, as the
  // slider's fill does.
  if (sliced) widget.SetSpriteType(toolkit::SpriteWidget::Type::Sliced);
  return widget;
}

toolkit::LabelWidget& Text(SceneObject& object, const std::filesystem::path& font, int size, engine::Color color,
                           toolkit::Pivot pivot) {
  auto& label = object.AddComponent<toolkit::LabelWidget>();
  label.SetFontFile(font);
  label.SetFontSize(size);
  label.SetColor(color);
  label.SetPivot(pivot);
  // The alignment follows the pivot, so left-anchored text starts at its anchor; a pivot other
  // than Left gets centred text.
  label.SetTextAlignment(pivot == toolkit::Pivot::Left ? toolkit::LabelWidget::Alignment::Left
                                                       : toolkit::LabelWidget::Alignment::Center);
  label.SetDepth(kText);
  return label;
}

// A row of the settings list: the panel, its touch area, and the drag that scrolls the list.
SceneObject& Row(Scene& scene, SceneObject& parent, const char* name, const std::shared_ptr<toolkit::Atlas>& atlas,
                 const char* panel, int height) {
  SceneObject& row = Child(scene, parent, name);
  Picture(row, atlas, panel, ComponentTemplates::kRowWidth, height, kPanel, true);
  row.AddComponent<engine::BoxCollider2D>().SetSize(
      {static_cast<float>(ComponentTemplates::kRowWidth), static_cast<float>(height)});
  row.AddComponent<toolkit::DragScrollView>();
  return row;
}

// In from the row's left edge by kTextInset: a row 1000 wide would put the label at -500 + 50 =
// -450. Labels placed here have a Left pivot, so they run right from that point.
Vector2 LabelAt() { return {-ComponentTemplates::kRowWidth / 2.0f + kTextInset, 0.0f}; }

// The inset reaches to the child's origin, not its edge, so a centred picture has to count half
// its width: the 84 wide box at inset 84 ends 42 short of the row's edge.
Vector2 RightEnd(float inset) { return {ComponentTemplates::kRowWidth / 2.0f - inset, 0.0f}; }

std::shared_ptr<const engine::AnimatorController> StarZoom() {
  auto clip = std::make_shared<engine::AnimationClip>("StarZoom");
  // One pulse: full size, 1.35 at 0.175 s, full size again at 0.35 s. It ends where it began, so
  // the star keeps its size afterwards.
  clip->AddScaleKey("", 0.0f, {1, 1, 1})
      .AddScaleKey("", kZoomSeconds / 2.0f, {kZoomPeak, kZoomPeak, 1})
      .AddScaleKey("", kZoomSeconds, {1, 1, 1});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Rest");
  // The name comes from the star's own class, so the two cannot drift apart; Rest has no clip.
  controller->AddState(tovrin::ProgressStar::ZoomState, std::move(clip));
  return controller;
}

}  // namespace

engine::Template ComponentTemplates::ProgressStar(int size) const {
  // Made once per template and captured, so the stars built from it share one controller and clip.
  const auto controller = StarZoom();
  return engine::Template("ProgressStar", [atlas = _atlas, controller, size](Scene& scene, SceneObject& parent) -> SceneObject& {
    SceneObject& object = Child(scene, parent, "Star");
    auto& star = object.AddComponent<tovrin::ProgressStar>();
    star.Background = Picture(Child(scene, object, "Background"), atlas, Art::kUnmarkedStar, size, size, 0);
    star.Foreground = Picture(Child(scene, object, "Foreground"), atlas, Art::kStar, size, size, 0);
    object.AddComponent<engine::Animator>(controller);
    auto& sound = object.AddComponent<engine::AudioSource>();
    // Without a Resources service the source gets no clip, and the star is still built.
    if (auto* resources = scene.Service<engine::Resources>()) sound.SetClip(resources->LoadAudioClip(kStarSound));
    return object;
  });
}

engine::Template ComponentTemplates::ProgressSegment(int thickness) const {
  return engine::Template("ProgressSegment", [atlas = _atlas, thickness](Scene& scene, SceneObject& parent) -> SceneObject& {
    SceneObject& object = Child(scene, parent, "Segment");
    auto& segment = object.AddComponent<tovrin::ProgressSegment>();
    segment.Unmarked = Picture(Child(scene, object, "Unmarked"), atlas, Art::kSegmentBar, thickness, thickness, 0, true);
    // Starts one unit wide; with its pivot on the left, a greater width extends it to the right
    // from a fixed end.
    auto& marked = Picture(Child(scene, object, "Marked"), atlas, Art::kSegmentFill, 1, thickness, 0, true);
    marked.SetPivot(toolkit::Pivot::Left);
    segment.Marked = marked;
    return object;
  });
}

engine::Template ComponentTemplates::CheckboxRow() const {
  return engine::Template("Checkbox", [atlas = _atlas, font = _font](Scene& scene, SceneObject& parent) -> SceneObject& {
    SceneObject& row = Row(scene, parent, "Checkbox", atlas, Art::kRow, kRowHeight);
    row.AddComponent<tovrin::SettingsCheckbox>();
    SceneObject& toggleObject = Child(scene, row, "Toggle");
    // Spans the row rather than the box, so the label lies inside the toggle's touch area too.
    toggleObject.AddComponent<engine::BoxCollider2D>().SetSize({static_cast<float>(kRowWidth), static_cast<float>(kRowHeight)});
    auto& toggle = toggleObject.AddComponent<toolkit::Toggle>();
    Picture(Child(scene, toggleObject, "Box", RightEnd(kBoxSize)), atlas, Art::kBox, kBoxSize, kBoxSize, kOnPanel);
    // Same place and size as the box, one depth higher, so the two pictures line up. Only the tick
    // is handed to the toggle; the box stays a plain picture.
    toggle.Checkmark = Picture(Child(scene, toggleObject, "Tick", RightEnd(kBoxSize)), atlas, Art::kTick, kBoxSize, kBoxSize, kMark);
    Text(Child(scene, toggleObject, "Label", LabelAt()), font, kLabelSize, kInk, toolkit::Pivot::Left);
    return row;
  });
}

engine::Template ComponentTemplates::SliderRow() const {
  return engine::Template("Slider", [atlas = _atlas, font = _font](Scene& scene, SceneObject& parent) -> SceneObject& {
    SceneObject& row = Row(scene, parent, "Slider", atlas, Art::kRow, kRowHeight);
    row.AddComponent<tovrin::SettingsSlider>();
    Text(Child(scene, row, "Label", LabelAt()), font, kLabelSize, kInk, toolkit::Pivot::Left);

    // 440 / 2 + 50 = 270 in from the right edge, which leaves the track's end as far from the
    // row's edge as the label's start is on the left.
    SceneObject& bar = Child(scene, row, "Bar", RightEnd(kTrackWidth / 2.0f + kTextInset));
    Picture(bar, atlas, Art::kTrack, kTrackWidth, kTrackHeight, kOnPanel, true);
    // The touch area is taller than the track, for a finger.
    bar.AddComponent<engine::BoxCollider2D>().SetSize({static_cast<float>(kTrackWidth + kThumbSize), static_cast<float>(kRowHeight)});
    // The touch area is 440 + 76 = 516 wide, 38 beyond each end of the track. That is half a
    // thumb, so a thumb standing at either end still lies wholly inside it.
    auto& slider = bar.AddComponent<toolkit::Slider>();
    auto& fill = Picture(Child(scene, bar, "Fill"), atlas, Art::kTrackFill, kTrackWidth, kTrackHeight, kMark);
    fill.SetSpriteType(toolkit::SpriteWidget::Type::Filled);
    slider.Foreground = fill;
    SceneObject& thumb = Child(scene, bar, "Thumb");
    // Takes the text depth, 4, to stand above the fill at 3.
    Picture(thumb, atlas, Art::kThumb, kThumbSize, kThumbSize, kText);
    slider.Thumb = thumb;
    return row;
  });
}

engine::Template ComponentTemplates::TitleRow() const {
  return engine::Template("Title", [atlas = _atlas, font = _font](Scene& scene, SceneObject& parent) -> SceneObject& {
    SceneObject& row = Row(scene, parent, "Title", atlas, Art::kTitleBand, kRowHeight);
    row.AddComponent<tovrin::SettingsTitle>();
    Text(Child(scene, row, "Label"), font, kLabelSize + 8, engine::Color::White(), toolkit::Pivot::Center);
    return row;
  });
}

engine::Template ComponentTemplates::RedirectRow() const {
  return engine::Template("Redirect", [atlas = _atlas, font = _font](Scene& scene, SceneObject& parent) -> SceneObject& {
    SceneObject& row = Row(scene, parent, "Redirect", atlas, Art::kRow, kRowHeight);
    row.AddComponent<tovrin::SettingsRedirect>();
    Text(Child(scene, row, "Label", LabelAt()), font, kLabelSize, kInk, toolkit::Pivot::Left);
    // The inset is kBoxSize though the arrow is 60 wide, which puts its centre in one column with
    // the check boxes of other rows.
    Picture(Child(scene, row, "Arrow", RightEnd(kBoxSize)), atlas, Art::kArrow, 60, 60, kOnPanel);
    return row;
  });
}

engine::Template ComponentTemplates::ButtonRow() const {
  return engine::Template("Button", [atlas = _atlas, font = _font](Scene& scene, SceneObject& parent) -> SceneObject& {
    // Does not go through Row: this object gets a touch area of full row size, but neither a panel
    // nor a DragScrollView.
    SceneObject& row = Child(scene, parent, "Button");
    row.AddComponent<engine::BoxCollider2D>().SetSize({static_cast<float>(kRowWidth), static_cast<float>(kRowHeight)});
    auto& control = row.AddComponent<tovrin::SettingsButtonSimple>();
    SceneObject& button = Child(scene, row, "Press");
    Picture(button, atlas, Art::kButton, kRowWidth / 2, kRowHeight - 20, kPanel, true);
    // Matches the picture, half the row's width and 20 less than its height, so the space around
    // the button lies outside its own touch area.
    button.AddComponent<engine::BoxCollider2D>().SetSize({kRowWidth / 2.0f, kRowHeight - 20.0f});
    control.UiButtonSimple = button.AddComponent<tovrin::UIButtonSimple>();
    Text(Child(scene, button, "Label"), font, kLabelSize, engine::Color::White(), toolkit::Pivot::Center);
    return row;
  });
}

engine::Template ComponentTemplates::RadioGroupRow() const {
  // Captured by value below, so the group's template carries the button's template with it and can
  // hand it on as the prefab.
  const engine::Template button = RadioButton();
  return engine::Template("RadioGroup", [atlas = _atlas, font = _font, button](Scene& scene, SceneObject& parent) -> SceneObject& {
    SceneObject& group = Child(scene, parent, "RadioGroup");
    // Fully transparent: the group keeps a widget of row size, while the panels that can be seen
    // are those of its buttons.
    Picture(group, atlas, Art::kRow, kRowWidth, kRowHeight, 0, true).SetAlpha(0.0f);
    group.AddComponent<engine::BoxCollider2D>().SetSize({static_cast<float>(kRowWidth), static_cast<float>(kRowHeight)});
    auto& radio = group.AddComponent<tovrin::SettingsRadioButtonGroup>();
    radio.RadioButtonPrefab = button;
    SceneObject& content = Child(scene, group, "Content");
    auto& list = content.AddComponent<tovrin::UIList>();
    // The buttons arrive when the group starts: lay them out whenever they change.
    list.RunOnlyOnce = false;
    SceneObject& title = Child(scene, content, "Title");
    title.AddComponent<engine::BoxCollider2D>().SetSize({static_cast<float>(kRowWidth), static_cast<float>(kRadioRowHeight)});
    Text(Child(scene, title, "Label"), font, kLabelSize, kInk, toolkit::Pivot::Center);
    radio.ContentList = content;
    return group;
  });
}

engine::Template ComponentTemplates::RadioButton() const {
  return engine::Template("RadioButton", [atlas = _atlas, font = _font](Scene& scene, SceneObject& parent) -> SceneObject& {
    SceneObject& button = Child(scene, parent, "Radio");
    button.AddComponent<engine::BoxCollider2D>().SetSize({static_cast<float>(kRowWidth), static_cast<float>(kRadioRowHeight)});
    auto& toggle = button.AddComponent<toolkit::Toggle>();
    // The middle panel has square ends with no line across them, so buttons stacked at
    // kRadioRowHeight look like one piece.
    Picture(Child(scene, button, "Background"), atlas, Art::kRadioMiddle, kRowWidth, kRadioRowHeight, kPanel, true);
    Picture(Child(scene, button, "Ring", RightEnd(kRadioSize)), atlas, Art::kRadioOff, kRadioSize, kRadioSize, kOnPanel);
    // Only the dot is the toggle's Checkmark; the ring below it is a plain picture that the toggle
    // does not hold.
    toggle.Checkmark = Picture(Child(scene, button, "Dot", RightEnd(kRadioSize)), atlas, Art::kRadioDot, kRadioSize, kRadioSize, kMark);
    Text(Child(scene, button, "Label", LabelAt()), font, kLabelSize, kInk, toolkit::Pivot::Left);
    // Added here because the button is not made by Row, which gives the other rows theirs.
    button.AddComponent<toolkit::DragScrollView>();
    return button;
  });
}

}  // namespace hickory
