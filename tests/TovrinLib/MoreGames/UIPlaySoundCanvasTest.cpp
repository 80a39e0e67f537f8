#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TovrinLib/Toolkit/MoreGames/UIPlaySoundCanvas.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "toolkit/TouchListener.h"

namespace {

using Trigger = tovrin::UIPlaySoundCanvas::Trigger;

TEST(UIPlaySoundCanvasTest, PlaysOnlyOnTheTouchItIsSetFor) {
  const struct {
    const char* touch;
    std::function<void(toolkit::TouchListener&, engine::SceneObject&)> raise;
    Trigger plays;
  } touches[] = {
      {"click", [](toolkit::TouchListener& t, engine::SceneObject& o) { t.Click.Raise(o); }, Trigger::OnClick},
      {"press", [](toolkit::TouchListener& t, engine::SceneObject& o) { t.Press.Raise(o, true); }, Trigger::OnPress},
      {"release", [](toolkit::TouchListener& t, engine::SceneObject& o) { t.Press.Raise(o, false); }, Trigger::OnRelease},
      {"over", [](toolkit::TouchListener& t, engine::SceneObject& o) { t.DragOver.Raise(o); }, Trigger::OnMouseOver},
      {"out", [](toolkit::TouchListener& t, engine::SceneObject& o) { t.DragOut.Raise(o); }, Trigger::OnMouseOut},
  };
  for (const Trigger trigger :
       {Trigger::OnClick, Trigger::OnMouseOver, Trigger::OnMouseOut, Trigger::OnPress, Trigger::OnRelease}) {
    engine::Scene scene;
    engine::SceneObject& object = scene.CreateObject("Item");
    auto& sound = object.AddComponent<tovrin::UIPlaySoundCanvas>();
    sound.trigger = trigger;
    for (const auto& touch : touches) {
      engine::LogCapture log;
      touch.raise(toolkit::TouchListener::Get(object), object);
      EXPECT_EQ(log.Contains("Play sound"), touch.plays == trigger)
          << touch.touch << " with trigger " << static_cast<int>(trigger);
    }
  }
}

}  // namespace
