#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "TovrinLib/Core/Promotions/NotifyHelperBase.h"
#include "engine/Connection.h"

namespace tovrin {

// A queue of message helpers: shows the most important one that has
// something to show, and when its pop-up closes, the next; optional messages
// follow each other only up to MaxOptionalSequentCount until the counter is
// reset. A helper leaves the queue when it is chosen.
class NotifyManager {
 public:
  static constexpr std::int32_t MaxOptionalSequentCount = 1;

  std::vector<std::shared_ptr<NotifyHelperBase>> Notifies;

  // Some manager's pop-up is on screen.
  static bool PopUpIsShowing() { return _popUpIsShowing; }
  static void SetPopUpIsShowing(bool showing) { _popUpIsShowing = showing; }

  NotifyManager() = default;
  virtual ~NotifyManager() = default;
  NotifyManager(const NotifyManager&) = delete;
  NotifyManager& operator=(const NotifyManager&) = delete;

  // Once the queue is filled: prepares each helper and listens for its close.
  void Init();
  void ShowPopUps() { ShowPopUps(true); }
  // With `runOnlyOnce`, shows only on the first call.
  virtual void ShowPopUps(bool runOnlyOnce);
  // Allows one more optional pop-up.
  void ResetShowsCounter() { _showedOptionalSequentallyCount = 1; }

 private:
  static inline bool _popUpIsShowing = false;

  std::int32_t _showedOptionalSequentallyCount = 1;
  bool _isFirstPopupShown = false;
  // A helper chosen leaves the queue but lives on here until the manager
  // goes, so that its pop-up's close still reaches it; helpers may also
  // outlive a manager (the news helper lives as long as the process).
  std::vector<std::shared_ptr<NotifyHelperBase>> _helpers;
  std::vector<engine::Connection> _closeListeners;
};

}  // namespace tovrin
