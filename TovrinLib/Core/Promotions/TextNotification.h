#pragma once

#include <string>

#include "TovrinLib/Core/Promotions/NotificationBase.h"

namespace tovrin {

// A text message with a title, a cancel button and a child-locked OK button
// that opens its link (web and store links only).
class TextNotification : public NotificationBase {
 public:
  explicit TextNotification(const NotificationDocument& document);

  const std::string& Title() const { return _title; }
  const std::string& Text() const { return _text; }
  const std::string& OkText() const { return _okText; }
  const std::string& OkAction() const { return _okAction; }
  const std::string& CancelText() const { return _cancelText; }

  bool Show(NavigationControl& page) override;

 private:
  std::string _title;
  std::string _text;
  std::string _okText;
  std::string _okAction;
  std::string _cancelText;
};

}  // namespace tovrin
