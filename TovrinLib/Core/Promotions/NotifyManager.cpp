/*
 * Works through a queue of message helpers one pop-up at a time. Init belongs after Notifies is
 * filled, since it subscribes to the close event of the helpers it finds there. ShowPopUps takes
 * one helper out and shows it, and the close event calls ShowPopUps again for the next.
 */
#include "TovrinLib/Core/Promotions/NotifyManager.h"

#include <exception>

#include "engine/Log.h"

namespace tovrin {

void NotifyManager::Init() {
  _showedOptionalSequentallyCount = 1;
  _closeListeners.clear();
  _helpers = Notifies;
  for (const std::shared_ptr<NotifyHelperBase>& helper : Notifies) {
    helper->Init();
    _closeListeners.push_back(helper->PopUpClosedEvent.Connect([this] {
      SetPopUpIsShowing(false);
      ShowPopUps(false);
    }));
  }
}

void NotifyManager::ShowPopUps(bool runOnlyOnce) {
  // A helper that shows nothing is dropped and the next one tried, until one
  // shows or none is left.
  while (true) {
    if (runOnlyOnce && _isFirstPopupShown) return;
    _isFirstPopupShown = true;

    auto chosen = Notifies.end();
    for (auto it = Notifies.begin(); it != Notifies.end(); ++it) {
      if (!(*it)->NeedShowPopUp()) continue;
      // Of equal priorities the one latest in the queue.
      if (chosen == Notifies.end() || (*it)->Priority() >= (*chosen)->Priority()) chosen = it;
    }
    // The counter starts at 1 and the limit is 1: one optional pop-up raises it to 2, and 2 > 1
    // then ends the run whatever is left in the queue.
    if (chosen == Notifies.end() || _showedOptionalSequentallyCount > MaxOptionalSequentCount) {
      for (const std::shared_ptr<NotifyHelperBase>& helper : Notifies) helper->UnloadResoursesIfNotShowed();
      return;
    }

    // Copied before the erase, which invalidates the iterator and drops the queue's own pointer.
    const std::shared_ptr<NotifyHelperBase> helper = *chosen;
    Notifies.erase(chosen);

    bool showing = false;
    try {
      showing = helper->ShowPopUp();
    } catch (const std::exception& error) {
      engine::Log::Error(std::string("NotifyManager: a message could not be shown: ") + error.what());
    }
    if (showing) {
      SetPopUpIsShowing(true);
      if (helper->Status() == NotifyStatus::Optional) ++_showedOptionalSequentallyCount;
      return;
    }
    SetPopUpIsShowing(false);
    // The first-call flag is already set by now, so without this the loop would return instead of
    // trying the next helper.
    runOnlyOnce = false;
  }
}

}  // namespace tovrin
