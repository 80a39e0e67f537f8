/*
 * Turns a news document into a picture pop-up. The texture arrives separately through the public
 * Background member, so Show refuses until that is set. After that it fills a pop-up created by
 * the page, wires the close cross and the store button, and passes the pop-up's close on through
 * the base class.
 */
#include "TovrinLib/Core/Promotions/ImageNotification.h"

#include "TovrinLib/Core/Pages/NavigationControl.h"
#include "TovrinLib/Core/Popup/ImagePopUpBase.h"
#include "TovrinLib/Core/Promotions/PopUpButtons.h"
#include "engine/Log.h"

namespace tovrin {

ImageNotification::ImageNotification(const NotificationDocument& document)
    : NotificationBase(document),
      _freePackage(document.freePackage),
      _paidPackage(document.paidPackage),
      _prefix(document.prefix.value_or(document.id)),
      _backgroundUrl(document.backgroundUrl) {
  engine::Log::Info("News: Creating image notification id = " + Id());
}

bool ImageNotification::Show(NavigationControl& page) {
  engine::Log::Info("News: Is showing");
  if (!Background) {
    engine::Log::Warning("News: notification " + engine::Log::Excerpt(Id()) + " has no picture; nothing is shown");
    return false;
  }
  ImagePopUpBase* popUp = page.CreateImagePopUp();
  if (!popUp) return false;
  ListenToClose(*popUp);

  popUp->MarginPercent = kMarginPercent;
  popUp->ShowCloseButton = true;
  popUp->Init(Background, 1);

  PopUpButtons::Plain(popUp->CloseButton, [] {
    engine::Log::Info(" click on CloseButton");
    PopUpButtons::GoBack();
  });
  // The notification is held weakly because the click may come after it is gone; the package name
  // is copied, so the store page can still be opened then.
  PopUpButtons::Locked(popUp->YesButton, [weak = weak_from_this(), package = _freePackage] {
    PopUpButtons::GoBack();
    if (const auto self = weak.lock()) self->DoNotShowLater();
    PopUpButtons::ShowOtherApp(package);
  });
  return true;
}

}  // namespace tovrin
