/*
 * Plays the cover's swing and slide as two parallel animations in one storyboard, which is rebuilt
 * for each opening. Closing and opening both drop a running storyboard first, so a single one
 * drives the cover. Unset scene references are skipped, and the callback still follows when the
 * storyboard completes.
 */
#include "hickory/Pages/Kitchen/Jar.h"

#include <memory>

#include "TovrinLib/Core/Animations/DoubleAnimation.h"
#include "TovrinLib/Core/Animations/Storyboard.h"
#include "engine/Scene.h"

namespace hickory {

void Jar::StopAnimation() {
  if (tovrin::Storyboard* opening = _openingAnimation.Get()) {
    opening->IsEnabled = false;
    Scene().Destroy(*opening);
  }
  _openingAnimation.Reset();
}

void Jar::Close() {
  // Must precede the resets below, or a running opening could move the cover away again.
  StopAnimation();
  if (CoverCenter) CoverCenter->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  if (Mount) Mount->Object().SetActive(true);
  if (Cover) Cover->Object().SetLocalPosition({CoverDefaultPosition.x, CoverDefaultPosition.y, 0.0f});
}

void Jar::OpeningAnimation(Callback callback) {
  if (Mount) Mount->Object().SetActive(false);
  StopAnimation();

  tovrin::Storyboard& opening = Object().AddComponent<tovrin::Storyboard>();

  auto swing = std::make_shared<tovrin::DoubleAnimation>();
  swing->Duration = kOpeningDuration;
  swing->From = CoverCenter ? CoverCenter->LocalEulerAngles().z : 0.0f;
  swing->To = TargetAngle;
  swing->Tick.Add([pivot = CoverCenter](float degrees) {
    if (pivot) pivot->SetLocalEulerAngles({0.0f, 0.0f, degrees});
  });
  opening.Children.push_back(swing);

  auto slide = std::make_shared<tovrin::DoubleAnimation>();
  slide->Duration = kOpeningDuration;
  // Starts from where the cover stands now. After Close with the default settings, x goes from -62
  // to 121 in one second.
  slide->From = Cover ? Cover->Object().LocalPosition().x : 0.0f;
  slide->To = TargetXPositiont;
  slide->Tick.Add([cover = Cover](float x) {
    if (!cover) return;
    // Reads the position afresh and replaces x alone, keeping y and z.
    engine::Vector3 position = cover->Object().LocalPosition();
    position.x = x;
    cover->Object().SetLocalPosition(position);
  });
  opening.Children.push_back(slide);

  opening.Completed.Add([callback = std::move(callback)](tovrin::Storyboard&) {
    if (callback) callback();
  });
  _openingAnimation = opening;
  opening.Begin();
}

}  // namespace hickory
