#pragma once

#include <string>

#include "TovrinLib/Core/Popup/TextPopUpBase.h"

namespace tovrin {

// A text pop-up that asks the player to type something. Its texts come from
// its template.
class InputPopUpBase : public TextPopUpBase {
 public:
  // The OK button reacts only once something has been typed.
  bool BlockOkButtonIfEmpty = false;

  virtual std::string InputText() const = 0;
  virtual void SetPlaceholder(const std::string& text) = 0;

  std::string TypeName() const override { return "InputPopUpBase"; }
};

}  // namespace tovrin
