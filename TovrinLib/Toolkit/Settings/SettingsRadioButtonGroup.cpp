/*
 * Builds a radio button for each member of the setting's enumeration and keeps the setting in step
 * with the one switched on. Start checks the value and the content list, takes a group number,
 * adds the buttons and only then lays them out, since the frame's size is summed from the finished
 * rows. A failed check ends the start before a button is made.
 */
#include "TovrinLib/Toolkit/Settings/SettingsRadioButtonGroup.h"

#include <algorithm>

#include "TovrinLib/Core/StandardClassesExtended/SceneObjectExtendetMethods.h"
#include "engine/Bind.h"
#include "engine/BoxCollider2D.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "toolkit/SpriteWidget.h"

namespace tovrin {

int SettingsRadioButtonGroup::_lastGroupIndex = 1;

namespace {

constexpr float kTitleRoom = 20.0f;
constexpr float kTopInset = 30.0f;
constexpr float kBehind = -0.5f;

toolkit::SpriteWidget* BackgroundOf(engine::SceneObject& button) {
  engine::SceneObject* background = button.FindDescendant("Background");
  return background ? background->GetComponent<toolkit::SpriteWidget>() : nullptr;
}

}  // namespace

void SettingsRadioButtonGroup::OnStart() {
  if (!Value()) {
    engine::Log::Error("Value of SettingsRadioButtonGroup can not be null.");
    return;
  }
  if (!Value()->IsEnum()) {
    engine::Log::Error(Describe() + ": the value must be a value of an enumeration");
    return;
  }
  engine::SceneObject* content = ContentList.Get();
  if (!content) {
    engine::Log::Error(Describe() + ": ContentList is not set");
    return;
  }
  if (Label.IsEmpty()) {
    if (auto* label = content->GetComponentInChildren<toolkit::LabelWidget>(true)) Label = *label;
  }
  if (auto* label = Label.Get()) label->SetText(Title);

  // Taken after the checks, so a group that fails them uses up no number.
  const int group = _lastGroupIndex++;
  const auto& members = Value()->Type->members;
  for (std::size_t i = 0; i < members.size(); ++i) AddButton(members[i], i, members.size(), group);
  LayOut();
}

void SettingsRadioButtonGroup::AddButton(const EnumType::Member& member, std::size_t index, std::size_t count,
                                         int group) {
  engine::SceneObject& button = SceneObjectExtendetMethods::AddChild(Scene(), ContentList.Get(), RadioButtonPrefab, false);
  auto* toggle = button.GetComponentInChildren<toolkit::Toggle>(true);
  // A button without a toggle stays in the list unwired, and LayOut still counts its collider.
  if (!toggle) {
    engine::Log::Error(Describe() + ": radio button '" + button.Name() + "' has no toggle");
    return;
  }
  toggle->Group = group;
  // Members sharing a number share one entry, which keeps the later toggle.
  _valueCheckboxesMap[member.value] = *toggle;

  const EnumValue value = MakeEnumValue(Value()->Type, member.value);
  // The stored value is shown before the handler is added, so it isn't written back.
  toggle->SetValue(value == *Value());
  toggle->Changed.Add(engine::Bind(*this, [value](SettingsRadioButtonGroup& radio, bool on) {
    // A change to off is ignored, so the button being left doesn't write its value over the chosen
    // one.
    if (on) radio.SetValue(value);
  }));

  if (auto* label = button.GetComponentInChildren<toolkit::LabelWidget>(true)) {
    const auto custom = RadiobuttonsLabels.find(member.value);
    const std::string text = custom != RadiobuttonsLabels.end() ? custom->second : member.name;
    label->SetText(text);
    button.SetName(std::to_string(index + 1) + ". " + text);
  }
  if (toolkit::SpriteWidget* background = BackgroundOf(button)) {
    // With a single member both tests hold, and the bottom sprite, set last, stays.
    if (index == 0) background->SetSpriteName(TopBackgroundSprite);
    if (index + 1 == count) background->SetSpriteName(BottomBackgroundSprite);
  }
}

void SettingsRadioButtonGroup::LayOut() {
  engine::SceneObject& content = *ContentList.Get();
  // Two rows of 200 by 40 give a height of 20 + 40 + 40 = 100 and a width of 200, and the content
  // then goes to (-100, 50 - 30 = 20). Children without a collider add nothing.
  float height = kTitleRoom;
  float width = 0.0f;
  for (std::size_t j = 0; j < content.ChildCount(); ++j) {
    engine::SceneObject& child = content.Child(j);
    child.SetName(std::to_string(j) + ". " + child.Name());
    if (const auto* collider = child.GetComponent<engine::BoxCollider2D>()) {
      height += collider->Size().y;
      width = std::max(width, collider->Size().x);
    }
  }
  if (auto* frame = Object().GetComponent<toolkit::SpriteWidget>()) {
    frame->SetDimensions(static_cast<int>(width), static_cast<int>(height));
  }
  // A list that stacks its rows by their touch areas makes room for the whole group.
  if (auto* area = Object().GetComponent<engine::BoxCollider2D>()) area->SetSize({width, height});
  content.SetLocalPosition({-width / 2.0f, height / 2.0f - kTopInset, kBehind});
}

}  // namespace tovrin
