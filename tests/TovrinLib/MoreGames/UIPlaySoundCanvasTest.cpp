/*
 * Checks that UIPlaySoundCanvas reacts to the one touch its trigger names and stops listening once
 * destroyed. Touches are raised directly on the object's TouchListener, and the log line "Play
 * sound" stands for the sound.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TovrinLib/Toolkit/MoreGames/UIPlaySoundCanvas.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "toolkit/TouchListener.h"

namespace {

using Trigger = tovrin::UIPlaySoundCanvas::Trigger;

TEST(UIPlaySoundCanvasTest, PlaysOnlyOnTheTouchItIsSetFor) {
  // Press and release arrive through the same event and differ just in its flag. Five triggers by
  // five touches make 25 pairs, of which the five matching ones must play.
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
      // A new capture for each touch, so that a sound from the one before is not counted.
      engine::LogCapture log;
      touch.raise(toolkit::TouchListener::Get(object), object);
      EXPECT_EQ(log.Contains("Play sound"), touch.plays == trigger)
          << touch.touch << " with trigger " << static_cast<int>(trigger);
    }
  }
}

TEST(UIPlaySoundCanvasTest, DestroyedOnAnObjectThatStaysItHearsNoMoreTouches) {
  engine::Scene scene;
  engine::SceneObject& object = scene.CreateObject("Item");
  toolkit::TouchListener& touches = toolkit::TouchListener::Get(object);
  // Destroyed by an earlier listener of the same click, then gone for good.
  engine::Ref<tovrin::UIPlaySoundCanvas> sound;
  // Added before the component exists, so it is called first in the click. The reference turns
  // false after the destruction, which keeps the second click from destroying again.
  touches.Click.Add([&](engine::SceneObject&) {
    if (sound) scene.Destroy(*sound);
  });
  sound = object.AddComponent<tovrin::UIPlaySoundCanvas>();
  sound->trigger = Trigger::OnClick;
  engine::LogCapture log;
  touches.Click.Raise(object);
  scene.Step(0.016);
  touches.Click.Raise(object);
  // Covers both clicks: the one during which the component was destroyed and the one after the
  // step.
  EXPECT_FALSE(log.Contains("Play sound"));
}

}  // namespace
