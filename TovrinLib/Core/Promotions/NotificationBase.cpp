/*
 * Keeps the show-later flag in the option store under the prefixed id; without a store the answer
 * is false and nothing is recorded.
 */
#include "TovrinLib/Core/Promotions/NotificationBase.h"

#include "TovrinLib/Core/LocalStorage/OptionsProviderBase.h"

namespace tovrin {

bool NotificationBase::NeedShowLater() const { return Options && Options->IsShowNotificationLater(NotificationId()); }

void NotificationBase::DoNotShowLater() {
  if (Options) Options->ShowNotificationLater(NotificationId(), false);
}

}  // namespace tovrin
