/*
 * Passes a user's action on as a Click event carrying the button.
 */
#include "TovrinLib/Core/Pages/Buttons/UIButtonSimpleBase.h"

namespace tovrin {

void UIButtonSimpleBase::HandleUsersAction() { Click.Raise(*this); }

}  // namespace tovrin
