#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonLockable.h"

#include "toolkit/Stretch.h"
#include "toolkit/TouchListener.h"

namespace tovrin {

void UIButtonLockable::OnCreate() {
  toolkit::TouchListener& listener = toolkit::TouchListener::Get(Object());
  _pressListener = listener.Press.Add([this](engine::SceneObject&, bool down) {
    if (down) ReportPress();
  });
  _releaseListener = listener.Release.Add([this](engine::SceneObject&) { ReportRelease(); });
  _dragOutListener = listener.DragOut.Add([this](engine::SceneObject&) { ReportDragOut(); });
  _clickListener = listener.Click.Add([this](engine::SceneObject&) { ReportClick(); });
  _listener = listener;
}

void UIButtonLockable::OnDestroy() {
  toolkit::TouchListener* listener = _listener.Get();
  if (!listener) return;
  listener->Press.Remove(_pressListener);
  listener->Release.Remove(_releaseListener);
  listener->DragOut.Remove(_dragOutListener);
  listener->Click.Remove(_clickListener);
}

void UIButtonLockable::FinishBanner() {
  if (OwnsBanner()) {
    if (auto* stretch = Object().GetComponent<toolkit::Stretch>()) stretch->SetEnabled(true);
  }
  UIButtonLockableBase::FinishBanner();
}

}  // namespace tovrin
