#include "TovrinLib/Toolkit/MoreGames/UIPlaySoundCanvas.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "toolkit/TouchListener.h"

namespace tovrin {

void UIPlaySoundCanvas::OnCreate() {
  // Touch screens know no pointer passing over: a finger sliding onto the
  // widget counts as over, and off it as out.
  toolkit::TouchListener& touches = toolkit::TouchListener::Get(Object());
  touches.Click.Add([this](engine::SceneObject&) {
    if (trigger == Trigger::OnClick) PlaySound();
  });
  touches.Press.Add([this](engine::SceneObject&, bool down) {
    if ((down && trigger == Trigger::OnPress) || (!down && trigger == Trigger::OnRelease)) PlaySound();
  });
  touches.DragOver.Add([this](engine::SceneObject&) {
    if (trigger == Trigger::OnMouseOver) PlaySound();
  });
  touches.DragOut.Add([this](engine::SceneObject&) {
    if (trigger == Trigger::OnMouseOut) PlaySound();
  });
}

void UIPlaySoundCanvas::PlaySound() {
  if (engine::AudioSource* source = AudioSourceClick.Get()) source->Play();
  engine::Log::Info("Play sound");
}

}  // namespace tovrin
