/*
 * Connects the touch listener of the button's object to the report methods that drive the lock,
 * and switches the object's stretch back on when its banner ends.
 */
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonLockable.h"

#include "engine/Bind.h"
#include "toolkit/Stretch.h"
#include "toolkit/TouchListener.h"

namespace tovrin {

void UIButtonLockable::OnCreate() {
  toolkit::TouchListener& listener = toolkit::TouchListener::Get(Object());
  // The press event carries a down flag; a call with down false is not a press and is ignored
  // here.
  _press = listener.Press.Connect(engine::Bind(*this, [](UIButtonLockable& button, engine::SceneObject&, bool down) {
    if (down) button.ReportPress();
  }));
  _release = listener.Release.Connect(engine::Bind(*this, &UIButtonLockable::ReportRelease));
  _dragOut = listener.DragOut.Connect(engine::Bind(*this, &UIButtonLockable::ReportDragOut));
  _click = listener.Click.Connect(engine::Bind(*this, &UIButtonLockable::ReportClick));
}

void UIButtonLockable::FinishBanner() {
  if (OwnsBanner()) {
    if (auto* stretch = Object().GetComponent<toolkit::Stretch>()) stretch->SetEnabled(true);
  }
  UIButtonLockableBase::FinishBanner();
}

}  // namespace tovrin
