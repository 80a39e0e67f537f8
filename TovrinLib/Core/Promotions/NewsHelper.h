#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TovrinLib/Core/Promotions/NotificationBase.h"
#include "TovrinLib/Core/Promotions/NotifyHelperBase.h"
#include "engine/Connection.h"
#include "engine/Routine.h"

namespace tovrin {

class EntryPointBase;
class ImageNotification;
class NavigationControl;

// The maker's news: one notification fetched at start and shown at most once
// a run. There is no news service: the fetch waits one frame and ends with
// nothing fetched, so the helper has nothing to show unless a notification
// is handed to it.
class NewsHelper : public NotifyHelperBase {
 public:
  static const std::shared_ptr<NewsHelper>& Instance();

  bool IsShowed = false;
  bool IsFetched = false;
  std::shared_ptr<NotificationBase> Notification;

  // The fetch routine, run on the application object.
  engine::Routine FetchNotification(std::string url, EntryPointBase& applicationBase);
  // Asks the application for the notification's picture; once it arrives the
  // news counts as fetched. Only web addresses are asked for.
  void FetchBackgroundImage(const std::shared_ptr<ImageNotification>& notification, EntryPointBase& applicationBase);
  bool ShowNotification(NavigationControl& page);

  void Init() override {}
  bool ShowPopUp() override;
  bool NeedShowPopUp() const override { return IsFetched && !IsShowed && Notification; }
  void UnloadResoursesIfNotShowed() override {}

  // Forgets the news of this run; a new run of the game starts from nothing.
  void Reset();

 private:
  // One per show: whoever handed the notification in may keep it, and close
  // it, after this helper is gone.
  std::vector<engine::Connection> _closeListeners;
};

}  // namespace tovrin
