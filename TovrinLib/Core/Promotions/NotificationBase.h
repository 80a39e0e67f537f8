#pragma once

#include <memory>
#include <string>

#include "TovrinLib/Core/Promotions/NotificationDocument.h"
#include "engine/Event.h"

namespace tovrin {

class NavigationControl;
class OptionsProviderBase;

// A message of the maker's news: shown in a pop-up on a page; dismissed
// through its action button it is not offered again (its "show later" flag
// is cleared in the option store).
class NotificationBase : public std::enable_shared_from_this<NotificationBase> {
 public:
  static constexpr const char* NotificationPrefix = "notification_";
  // The application's option store, set at start-up.
  static inline OptionsProviderBase* Options = nullptr;

  virtual ~NotificationBase() = default;

  engine::Event<> PopUpClosed{"PopUpClosed"};

  const std::string& Type() const { return _type; }
  const std::string& Id() const { return _id; }

  virtual void OnPopUpClosed() { PopUpClosed.Raise(); }
  // Opens the pop-up on `page`; false when nothing could be shown, so that
  // nobody waits for a close that never comes.
  virtual bool Show(NavigationControl& page) = 0;

  std::string NotificationId() const { return NotificationPrefix + _id; }
  bool NeedShowLater() const;
  void DoNotShowLater();

 protected:
  explicit NotificationBase(const NotificationDocument& document) : _type(document.type), _id(document.id) {}

  // Listens to the pop-up's close for as long as this notification exists.
  template <typename PopUp>
  void ListenToClose(PopUp& popUp) {
    popUp.ClosedEvent.Add([weak = weak_from_this()] {
      if (const auto self = weak.lock()) self->OnPopUpClosed();
    });
  }

 private:
  std::string _type;
  std::string _id;
};

}  // namespace tovrin
