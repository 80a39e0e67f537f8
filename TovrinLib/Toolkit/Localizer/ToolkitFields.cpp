/*
 * Fills the NamedFields table with the members of toolkit and settings types that can be set by
 * name. Each entry ties a type and a string to the member that takes the value, so the same string
 * can serve several types, as "Label" does for the settings rows.
 */
#include "TovrinLib/Toolkit/Localizer/ToolkitFields.h"

#include <filesystem>
#include <mutex>

#include "TovrinLib/Core/StandardClassesExtended/NamedFields.h"
#include "TovrinLib/Toolkit/Settings/SettingsButtonSimple.h"
#include "TovrinLib/Toolkit/Settings/SettingsCheckbox.h"
#include "TovrinLib/Toolkit/Settings/SettingsRadioButtonGroup.h"
#include "TovrinLib/Toolkit/Settings/SettingsRedirect.h"
#include "TovrinLib/Toolkit/Settings/SettingsSlider.h"
#include "TovrinLib/Toolkit/Settings/SettingsTitle.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/Toggle.h"
#include "toolkit/Widget.h"

namespace tovrin {

void ToolkitFields::Register() {
  static std::once_flag once;
  // The flag is shared by all callers, and callers on other threads wait until the first
  // registration is complete. If the registration throws, the flag stays unset and the next call
  // runs it from the top.
  std::call_once(once, [] {
    // The strings are what data refers to, so renaming one here breaks the data that uses it, even
    // though the code still compiles.
    NamedFields::Register<toolkit::Widget>("Color", &toolkit::Widget::SetColor);
    NamedFields::Register<toolkit::Widget>("Alpha", &toolkit::Widget::SetAlpha);
    NamedFields::Register<toolkit::Widget>("Depth", &toolkit::Widget::SetDepth);
    NamedFields::Register<toolkit::Widget>("Width", &toolkit::Widget::SetWidth);
    NamedFields::Register<toolkit::Widget>("Height", &toolkit::Widget::SetHeight);
    NamedFields::Register<toolkit::LabelWidget>("Text", &toolkit::LabelWidget::SetText);
    NamedFields::Register<toolkit::LabelWidget>("FontSize", &toolkit::LabelWidget::SetFontSize);
    NamedFields::Register<toolkit::LabelWidget>("FontFile", &toolkit::LabelWidget::SetFontFile);
    NamedFields::Register<toolkit::SpriteWidget>("SpriteName", &toolkit::SpriteWidget::SetSpriteName);
    NamedFields::Register<toolkit::SpriteWidget>("FillAmount", &toolkit::SpriteWidget::SetFillAmount);
    NamedFields::Register<toolkit::Toggle>("Group", &toolkit::Toggle::Group);
    // The settings rows' texts, so that a localizer can choose them before the rows show.
    NamedFields::Register<SettingsCheckbox>("Label", &SettingsCheckbox::Label);
    NamedFields::Register<SettingsSlider>("Label", &SettingsSlider::Label);
    NamedFields::Register<SettingsTitle>("Label", &SettingsTitle::Label);
    NamedFields::Register<SettingsRedirect>("Label", &SettingsRedirect::Label);
    NamedFields::Register<SettingsButtonSimple>("Label", &SettingsButtonSimple::Label);
    // The radio button group offers its text as "Title", not "Label" like the rows above.
    NamedFields::Register<SettingsRadioButtonGroup>("Title", &SettingsRadioButtonGroup::Title);
  });
}

}  // namespace tovrin
