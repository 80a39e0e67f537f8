#pragma once

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Vector2.h"

namespace engine {
class SceneObject;
}

namespace toolkit {
class Widget;
}

namespace hickory {

// The part of the screen a page covers (StageSize: a portrait window shows
// the page between two bars) as an empty widget of that size, kept so as the
// window changes, that corner buttons are laid out in: they stay at the
// page's corners and never stand out in a bar.
class PageStage : public engine::Component {
 public:
  static constexpr const char* kName = "Stage";

  // The stage's widget on `page` (made the first time it is asked for).
  static toolkit::Widget& Of(engine::SceneObject& page);

 protected:
  void OnCreate() override;

 private:
  void Fit();

  toolkit::Widget* _widget = nullptr;
  engine::Connection _screenChanged;
};

}  // namespace hickory
