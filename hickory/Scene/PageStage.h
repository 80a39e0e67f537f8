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

// The part of the screen a page covers: the whole screen from 4:3 to the
// widest screen a page's background fills, and a band of that shape in the
// middle of any screen narrower or wider (a portrait window shows the page
// between two bars). An empty widget of that size, kept so as the window
// changes, that corner buttons are laid out in, so they stay at the page's
// corners and never stand out in a bar.
class PageStage : public engine::Component {
 public:
  static constexpr const char* kName = "Stage";

  // The stage of a screen of `screen` pixels.
  static engine::Vector2 Size(engine::Vector2 screen);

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
