#include "hickory/Scene/PageStage.h"

#include <cmath>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "hickory/DesignSize.h"
#include "toolkit/TextureWidget.h"

namespace hickory {

toolkit::Widget& PageStage::Of(engine::SceneObject& page) {
  engine::SceneObject* stage = page.FindChild(kName);
  if (!stage) {
    stage = &page.Scene().CreateObject(kName, &page);
    // A texture widget without a picture draws nothing: it only has a size.
    stage->AddComponent<toolkit::TextureWidget>();
    stage->AddComponent<PageStage>();
  }
  return *stage->GetComponent<toolkit::Widget>();
}

void PageStage::OnCreate() {
  _widget = Object().GetComponent<toolkit::Widget>();
  if (!_widget) _widget = &Object().AddComponent<toolkit::TextureWidget>();
  // The window's new size is known before the frame's layouts look at it.
  _screenChanged = Scene().Platform().ScreenChanged.Connect([this] { Fit(); });
  Fit();
}

void PageStage::Fit() {
  const engine::Platform& platform = Scene().Platform();
  const engine::Vector2 stage =
      StageSize({static_cast<float>(platform.ScreenWidth()), static_cast<float>(platform.ScreenHeight())});
  _widget->SetDimensions(static_cast<int>(std::lround(stage.x)), static_cast<int>(std::lround(stage.y)));
}

}  // namespace hickory
