/*
 * Shows a text message in a two-button pop-up whose words all come from the news document. The
 * close listener is attached first, then the texts, then the button handlers. Only the OK button
 * clears the show-later flag; cancelling just goes back.
 */
#include "TovrinLib/Core/Promotions/TextNotification.h"

#include "TovrinLib/Core/Pages/NavigationControl.h"
#include "TovrinLib/Core/Popup/TextPopUpBase.h"
#include "TovrinLib/Core/Promotions/PopUpButtons.h"
#include "engine/Platform.h"
#include "engine/Scene.h"

namespace tovrin {

TextNotification::TextNotification(const NotificationDocument& document)
    : NotificationBase(document),
      _title(document.title),
      _text(document.text),
      _okText(document.okText),
      _okAction(document.okAction),
      _cancelText(document.cancelText) {}

bool TextNotification::Show(NavigationControl& page) {
  TextPopUpBase* popUp = page.CreatePopUp();
  if (!popUp) return false;
  ListenToClose(*popUp);

  popUp->SetTitle(_title);
  popUp->SetMessage(_text);
  popUp->SetButtonsCount(2, false);
  popUp->SetCancelButtonLable(_cancelText);
  popUp->SetOkButtonLable(_okText);

  PopUpButtons::Plain(popUp->CancelButton, [] { PopUpButtons::GoBack(); });
  engine::Scene& scene = page.Scene();
  // The link is copied and the notification held weakly, so the link can open after the
  // notification is gone. The scene is captured by reference and has to outlive the button.
  PopUpButtons::Locked(popUp->OkButton, [weak = weak_from_this(), &scene, link = _okAction] {
    if (const auto self = weak.lock()) self->DoNotShowLater();
    PopUpButtons::GoBack();
    // The platform opens web and store links only, and refuses the rest with an error line.
    scene.Platform().OpenUrl(link);
  });
  return true;
}

}  // namespace tovrin
