/*
 * Swaps the sprite on the button's own widget between a normal and a pressed picture as the touch
 * listener reports presses. OnStart finds the widget and remembers its sprite; until then OnPress
 * returns without doing anything.
 */
#include "TovrinLib/Toolkit/Pages/Buttons/UIImageButtonSimple.h"

#include "engine/Bind.h"
#include "engine/Log.h"
#include "toolkit/TouchListener.h"

namespace tovrin {

void UIImageButtonSimple::OnCreate() {
  _press = toolkit::TouchListener::Get(Object()).Press.Connect(
      engine::Bind(*this, [](UIImageButtonSimple& button, engine::SceneObject&, bool down) { button.OnPress(down); }));
}

void UIImageButtonSimple::OnStart() {
  TargetUiSprite = Object().GetComponent<toolkit::SpriteWidget>();
  toolkit::SpriteWidget* sprite = TargetUiSprite.Get();
  if (!sprite) {
    engine::Log::Error(Describe() + ": the image button has no sprite widget; add one to its object");
    return;
  }
  Atlas = sprite->GetAtlas();
  // Must be read before ShowSprite below replaces the name, or the scene's own sprite could not be
  // restored on release.
  _sceneSpriteName = sprite->SpriteName();
  if (!NormalSpriteName.empty()) ShowSprite(NormalSpriteName);
}

void UIImageButtonSimple::OnPress(bool pressed) {
  if (!TargetUiSprite) return;
  // Releases without a press (disable, resume) leave an untouched button as the scene made it.
  if (!pressed && !_pressed) return;
  // Set on press and cleared on release, so a second release in a row stops at the check above.
  _pressed = pressed;
  if (pressed) {
    ShowSprite(PressedSpriteName);
  } else {
    ShowSprite(NormalSpriteName.empty() ? _sceneSpriteName : NormalSpriteName);
  }
}

void UIImageButtonSimple::ShowSprite(const std::string& name) {
  // Callers make sure that TargetUiSprite is set; there is no null check here.
  toolkit::SpriteWidget* sprite = TargetUiSprite.Get();
  sprite->SetSpriteName(name);
  if (SetSourceSize) sprite->MakePixelPerfect();
}

}  // namespace tovrin
