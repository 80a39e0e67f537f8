/*
 * Holds the news of a run and offers it to a notification queue. The picture callback sets
 * IsFetched, which together with a Notification not yet shown makes NeedShowPopUp true. ShowPopUp
 * then shows it on the active page, and its close comes back through a listener that raises the
 * helper's own closed event.
 */
#include "TovrinLib/Core/Promotions/NewsHelper.h"

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/NavigationControl.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "TovrinLib/Core/Promotions/ImageNotification.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/Url.h"

namespace tovrin {

const std::shared_ptr<NewsHelper>& NewsHelper::Instance() {
  static const std::shared_ptr<NewsHelper> instance = std::make_shared<NewsHelper>();
  return instance;
}

void NewsHelper::Reset() {
  IsShowed = false;
  IsFetched = false;
  Notification.reset();
}

engine::Routine NewsHelper::FetchNotification(std::string url, EntryPointBase& applicationBase) {
  co_await engine::NextFrame();
}

void NewsHelper::FetchBackgroundImage(const std::shared_ptr<ImageNotification>& notification,
                                      EntryPointBase& applicationBase) {
  engine::Log::Info("News: Starting fetching background image...");
  const std::string url = notification ? notification->BackgroundUrl() : std::string();
  if (!engine::Url::IsAllowed(url) || url.starts_with("market:") || url.starts_with("itms-apps:")) {
    engine::Log::Error("News: the picture's address \"" + engine::Log::Excerpt(url) + "\" is not a web address");
    return;
  }
  std::weak_ptr<ImageNotification> weak = notification;
  applicationBase.BackgroundLoadImage(url, [this, weak](std::shared_ptr<engine::Texture> picture) {
    engine::Log::Info("News: Background is fetched. Image = " + (picture ? picture->Name() : std::string("null")));
    if (const auto fetched = weak.lock()) fetched->Background = std::move(picture);
    // Set even when the picture is null or the notification is gone: it records that the load has
    // ended, and Show still decides whether there is anything to draw.
    IsFetched = true;
  });
}

bool NewsHelper::ShowNotification(NavigationControl& page) {
  if (!Notification) return false;
  // Marked before the attempt, so a failed one also uses up the showing and NeedShowPopUp stays
  // false until the flag is cleared.
  IsShowed = true;
  if (!Notification->Show(page)) return false;
  // Connected only after a successful Show, so a refused attempt leaves no listener behind.
  _closeListeners.push_back(Notification->PopUpClosed.Connect([this] { OnPopUpClosedEvent(); }));
  return true;
}

bool NewsHelper::ShowPopUp() {
  NavigationControllerBase* navigation = EntryPointBase::NavigationController;
  NavigationControl* page = navigation ? navigation->ActivPage() : nullptr;
  return page && ShowNotification(*page);
}

}  // namespace tovrin
