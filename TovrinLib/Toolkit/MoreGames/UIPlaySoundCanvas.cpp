#include "TovrinLib/Toolkit/MoreGames/UIPlaySoundCanvas.h"

#include "engine/Bind.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "toolkit/TouchListener.h"

namespace tovrin {

void UIPlaySoundCanvas::OnCreate() {
  // Touch screens know no pointer passing over: a finger sliding onto the
  // widget counts as over, and off it as out.
  toolkit::TouchListener& touches = toolkit::TouchListener::Get(Object());
  const auto playOn = [this](Trigger on) {
    return engine::Bind(*this, [on](UIPlaySoundCanvas& canvas) {
      if (canvas.trigger == on) canvas.PlaySound();
    });
  };
  _touches.push_back(touches.Click.Connect(playOn(Trigger::OnClick)));
  _touches.push_back(touches.DragOver.Connect(playOn(Trigger::OnMouseOver)));
  _touches.push_back(touches.DragOut.Connect(playOn(Trigger::OnMouseOut)));
  _touches.push_back(touches.Press.Connect(engine::Bind(*this, [](UIPlaySoundCanvas& canvas, engine::SceneObject&, bool down) {
    if (canvas.trigger == (down ? Trigger::OnPress : Trigger::OnRelease)) canvas.PlaySound();
  })));
}

void UIPlaySoundCanvas::PlaySound() {
  if (engine::AudioSource* source = AudioSourceClick.Get()) source->Play();
  engine::Log::Info("Play sound");
}

}  // namespace tovrin
