#include "TovrinLib/Toolkit/Localizer/ToolkitFields.h"

#include <filesystem>
#include <mutex>

#include "TovrinLib/Core/StandardClassesExtended/NamedFields.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/Toggle.h"
#include "toolkit/Widget.h"

namespace tovrin {

void ToolkitFields::Register() {
  static std::once_flag once;
  std::call_once(once, [] {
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
  });
}

}  // namespace tovrin
