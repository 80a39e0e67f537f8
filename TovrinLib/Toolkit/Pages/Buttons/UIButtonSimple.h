#pragma once

#include <string>

#include "TovrinLib/Core/Pages/Buttons/UIButtonSimpleBase.h"
#include "engine/Connection.h"

namespace tovrin {

// A plain button: every click the widget toolkit reports on its object is a Click.
class UIButtonSimple : public UIButtonSimpleBase {
 protected:
  virtual void OnClicked();

  void OnCreate() override;

 private:
  engine::Connection _click;
};

}  // namespace tovrin
