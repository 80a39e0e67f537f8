#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonSimple.h"

#include "toolkit/TouchListener.h"

namespace tovrin {

void UIButtonSimple::OnCreate() {
  toolkit::TouchListener& listener = toolkit::TouchListener::Get(Object());
  _clickListener = listener.Click.Add([this](engine::SceneObject&) { OnClicked(); });
  _listener = listener;
}

void UIButtonSimple::OnDestroy() {
  if (toolkit::TouchListener* listener = _listener.Get()) listener->Click.Remove(_clickListener);
}

void UIButtonSimple::OnClicked() { HandleUsersAction(); }

}  // namespace tovrin
