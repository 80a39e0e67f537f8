#pragma once

#include <memory>
#include <string>

#include "TovrinLib/Core/Promotions/NotificationBase.h"

namespace engine {
class Texture;
}

namespace tovrin {

// A picture promoting one of the maker's apps, with a close cross and a
// child-locked button to the app's store page.
class ImageNotification : public NotificationBase {
 public:
  static constexpr std::int32_t kMarginPercent = 5;

  explicit ImageNotification(const NotificationDocument& document);

  const std::string& FreePackage() const { return _freePackage; }
  const std::string& PaidPackage() const { return _paidPackage; }
  const std::string& Prefix() const { return _prefix; }
  const std::string& BackgroundUrl() const { return _backgroundUrl; }
  // None until the picture has been fetched.
  std::shared_ptr<engine::Texture> Background;

  // Nothing is shown, and false returned, while there is no picture.
  bool Show(NavigationControl& page) override;

 private:
  std::string _freePackage;
  std::string _paidPackage;
  std::string _prefix;
  std::string _backgroundUrl;
};

}  // namespace tovrin
