#pragma once

#include <functional>

#include "engine/Component.h"

namespace tovrin {

// A pop-up that a page opens over itself. The page keeps it in its PopUps
// list; the navigation controller closes the newest one on back.
class PopUpBase : public engine::Component {
 public:
  // Plays the closing and then calls `onComplete`, which removes the pop-up.
  virtual void Close(std::function<void()> onComplete) = 0;
};

}  // namespace tovrin
