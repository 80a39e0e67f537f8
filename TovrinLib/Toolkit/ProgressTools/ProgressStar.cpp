/*
 * Switches a star between its lit and unlit sprites by enabling one and disabling the other.
 * Animating the fill sets the lit state first, then plays the zoom and the sound if the object has
 * them, so a star without either still lights up.
 */
#include "TovrinLib/Toolkit/ProgressTools/ProgressStar.h"

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/SceneObject.h"

namespace tovrin {

namespace {

void Show(const engine::Ref<toolkit::SpriteWidget>& widget, bool shown) {
  if (toolkit::SpriteWidget* sprite = widget.Get()) sprite->SetEnabled(shown);
}

}  // namespace

void ProgressStar::OnCreate() { FindParts(); }

// Looks up only what is still empty, so repeated calls are cheap and a component added after
// creation is found at the next animated fill.
void ProgressStar::FindParts() {
  if (_animator.IsEmpty()) {
    if (auto* animator = Object().GetComponent<engine::Animator>()) _animator = *animator;
  }
  if (_appearingSound.IsEmpty()) {
    if (auto* sound = Object().GetComponent<engine::AudioSource>()) _appearingSound = *sound;
  }
}

void ProgressStar::SetDepth(int depth) {
  if (auto* background = Background.Get()) background->SetDepth(depth);
  if (auto* foreground = Foreground.Get()) foreground->SetDepth(depth + 3);
}

void ProgressStar::SetFill() {
  Show(Background, false);
  Show(Foreground, true);
}

void ProgressStar::AnimateFill() {
  SetFill();
  FindParts();
  if (auto* animator = _animator.Get()) animator->Play(ZoomState);
  if (auto* sound = _appearingSound.Get()) sound->Play();
}

void ProgressStar::SetEmpty() {
  // The start of the row counts as reached from the beginning.
  if (IsFirst()) {
    SetFill();
    return;
  }
  Show(Foreground, false);
  Show(Background, true);
  if (auto* background = Background.Get()) background->SetSpriteName(IsLast() ? UnmarkedLastSprite : UnmarkedSprite);
}

// Measured on the unlit sprite even while it is hidden, so the layout does not depend on the fill;
// without that sprite the size is 0.
int ProgressStar::GetWidth() { return Background ? Background->Width() : 0; }

int ProgressStar::GetHeight() { return Background ? Background->Height() : 0; }

}  // namespace tovrin
