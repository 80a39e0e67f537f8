/*
 * Passes each click from the touch listener to OnClicked, a virtual step that runs
 * HandleUsersAction unless a subclass replaces it.
 */
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonSimple.h"

#include "engine/Bind.h"
#include "toolkit/TouchListener.h"

namespace tovrin {

void UIButtonSimple::OnCreate() {
  _click = toolkit::TouchListener::Get(Object()).Click.Connect(engine::Bind(*this, &UIButtonSimple::OnClicked));
}

void UIButtonSimple::OnClicked() { HandleUsersAction(); }

}  // namespace tovrin
