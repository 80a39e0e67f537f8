/*
 * Runs two storyboards, a zoom of the page's layout onto the machine and the fall of the cheese,
 * each kept in its own slot and each ending in the caller's callback. ZoomIn works on the layout
 * it is handed, DropCheese on the cheese widget. Init empties both slots and restores the resting
 * picture, and it also runs when the component is disabled. It leaves the zoomed layout as it is,
 * so the owner of that layout has to put its scale and position back.
 */
#include "hickory/Pages/Safe/CheeseMachine.h"

#include <memory>
#include <utility>

#include "TovrinLib/Core/Animations/DoubleAnimation.h"
#include "TovrinLib/Core/Animations/EasingFunction/QuinticEase.h"
#include "TovrinLib/Core/Animations/Vector2Animation.h"
#include "TovrinLib/Core/Animations/Vector3Animation.h"
#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Media/MediaPlayerBase.h"
#include "engine/Bind.h"
#include "hickory/GameConsts.h"

namespace hickory {

bool CheeseMachine::IsZooming() const { return _zoomInAnimation && _zoomInAnimation->IsEnabled; }

bool CheeseMachine::IsDropping() const { return _dropCheeseAnimation && _dropCheeseAnimation->IsEnabled; }

void CheeseMachine::OnDisable() { Init(); }

void CheeseMachine::PlaceCheese(engine::Vector2 at) {
  if (Cheese) Cheese->Object().SetLocalPosition({at.x, at.y, 0.0f});
}

void CheeseMachine::Init() {
  _zoomInAnimation.Clear();
  _dropCheeseAnimation.Clear();
  if (SmallLayout) SmallLayout->SetActive(true);
  if (BigLayout) BigLayout->SetActive(false);
  PlaceCheese(CheeseStartPosition);
  if (Cheese) Cheese->Object().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

void CheeseMachine::ZoomIn(engine::SceneObject& gameLayout, Callback callback) {
  tovrin::Storyboard& zoom = _zoomInAnimation.Replace(Object());
  zoom.Completed.Add(
      engine::Bind(*this, [callback = std::move(callback)](CheeseMachine& machine) { machine.OnZoomedIn(callback); }));
  zoom.Children.clear();

  // Read while still unset, so later zooms start from the first visit's scale whatever the layout
  // has by then.
  if (_defaultScale <= 0.0f) _defaultScale = gameLayout.LocalScale().x;
  const float zs = _defaultScale * ZoomCoeff;
  const engine::Vector3 p = Object().LocalPosition();
  // The ticks run after this call has returned, so they hold a Ref and test it before each use.
  const engine::Ref<engine::SceneObject> layout(gameLayout);

  auto scale = std::make_shared<tovrin::DoubleAnimation>();
  scale->Duration = kZoomDuration;
  // The pause is given as a negative start: -1000 ms waits 1 s before the 750 ms of growth.
  scale->BeginTime = -kZoomDelay;
  scale->AutoReverse = false;
  scale->From = _defaultScale;
  scale->To = zs;
  scale->Tick.Add([layout](float value) {
    if (layout) layout->SetLocalScale({value, value, 0.0f});
  });
  zoom.Children.push_back(scale);

  // Brings the machine's zoom centre to the layout's origin, the middle of the screen.
  auto move = std::make_shared<tovrin::Vector3Animation>();
  move->Duration = kZoomDuration;
  move->BeginTime = -kZoomDelay;
  move->AutoReverse = false;
  move->From = {0.0f, 0.0f, 0.0f};
  // A point q directly under the layout lands at q * zs + position. With the machine at (2, 1),
  // ZoomCenter (0.5, 0) and zs 2 the target is (-5, -2), which brings (2.5, 1) to the origin.
  move->To = {-(p.x + ZoomCenter.x) * zs, -(p.y + ZoomCenter.y) * zs, -p.z * zs};
  move->Tick.Add([layout](engine::Vector3 value) {
    if (layout) layout->SetLocalPosition(value);
  });
  zoom.Children.push_back(move);

  zoom.Begin();
}

void CheeseMachine::OnZoomedIn(const Callback& callback) {
  if (SmallLayout) SmallLayout->SetActive(false);
  if (BigLayout) BigLayout->SetActive(true);
  if (callback) callback();
}

void CheeseMachine::DropCheese(Callback callback) {
  tovrin::Storyboard& drop = _dropCheeseAnimation.Replace(Object());

  auto fall = std::make_shared<tovrin::Vector2Animation>();
  fall->Duration = kDropDuration;
  fall->From = CheeseStartPosition;
  fall->To = CheeseFinalPosition;
  auto ease = std::make_shared<tovrin::QuinticEase>();
  ease->SetEasingMode(tovrin::EasingMode::EaseInOut);
  fall->SetEasingFunction(ease);
  fall->Tick.Add(engine::Bind(*this, &CheeseMachine::PlaceCheese));
  drop.Children.push_back(fall);

  // The callback runs with or without a media player, so a silent game still goes on.
  drop.Completed.Add([callback = std::move(callback)](tovrin::Storyboard&) {
    if (tovrin::MediaPlayerBase* player = tovrin::EntryPointBase::MediaPlayer) {
      player->PlaySound(std::string(GameConsts::SoundCheeseDroped), false);
    }
    if (callback) callback();
  });
  drop.Begin();
}

}  // namespace hickory
