#pragma once

#include <string>

#include "TovrinLib/Core/Pages/Buttons/UIButtonSimpleBase.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace toolkit {
class TouchListener;
}

namespace tovrin {

// A plain button: every click the widget toolkit reports on its object is a Click.
class UIButtonSimple : public UIButtonSimpleBase {
 protected:
  virtual void OnClicked();

  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Ref<toolkit::TouchListener> _listener;
  std::uint64_t _clickListener = 0;
};

}  // namespace tovrin
