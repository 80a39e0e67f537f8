#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "TovrinLib/Core/Settings/SettingsControlBase.h"
#include "TovrinLib/Core/StandardClassesExtended/EnumValue.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/Toggle.h"

namespace tovrin {

// One choice among the values of an enumeration: a radio button per value,
// in declaration order, under a title, in a toggle group of its own.
class SettingsRadioButtonGroup : public SettingsControlBase<std::optional<EnumValue>> {
 public:
  static constexpr const char* TopBackgroundSprite = "RadiobuttonTopBackground";
  static constexpr const char* BottomBackgroundSprite = "RadiobuttonBotomBackground";

  engine::Template RadioButtonPrefab;
  // Not set: the first label inside ContentList.
  engine::Ref<toolkit::LabelWidget> Label;
  std::string Title;
  // Display texts by value; a value without one shows its name.
  std::map<std::int32_t, std::string> RadiobuttonsLabels;
  engine::Ref<engine::SceneObject> ContentList;

  // The toggle group the next group takes; every group has its own, from 1 up.
  static int LastGroupIndex() { return _lastGroupIndex; }
  // For tests: start counting groups from 1 again.
  static void ResetGroupIndexForTests() { _lastGroupIndex = 1; }

  const std::map<std::int32_t, engine::Ref<toolkit::Toggle>>& Buttons() const { return _valueCheckboxesMap; }

  std::string TypeName() const override { return "SettingsRadioButtonGroup"; }

 protected:
  void OnStart() override;

 private:
  void AddButton(const EnumType::Member& member, std::size_t index, std::size_t count, int group);
  void LayOut();

  std::map<std::int32_t, engine::Ref<toolkit::Toggle>> _valueCheckboxesMap;
  static int _lastGroupIndex;
};

}  // namespace tovrin
