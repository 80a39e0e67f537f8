#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "toolkit/LabelWidget.h"

namespace tovrin {

// A header row of the more-games panel.
class UIMoreGamesHeader : public engine::Component {
 public:
  engine::Ref<toolkit::LabelWidget> Label;

  void SetLable(const std::string& text) {
    if (toolkit::LabelWidget* label = Label.Get()) label->SetText(text);
  }

  std::string TypeName() const override { return "UIMoreGamesHeader"; }
};

}  // namespace tovrin
