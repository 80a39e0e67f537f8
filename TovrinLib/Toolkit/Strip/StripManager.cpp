/*
 * Lays items out along a strip and moves it by drags, glides and springs. Redraw places the items
 * and connects their events, so it has to follow a change of Items. A press makes the body
 * kinematic and stops the glide; drags shift the strip and gather deltas; the release turns these
 * into a factor, from which MoveStrip picks a place to glide to. The fixed step watches the
 * strip's ends and lets a spring pull back one that has gone too far, for which the body must be
 * dynamic.
 */
#include "TovrinLib/Toolkit/Strip/StripManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "TovrinLib/Core/Animations/EasingFunction/QuarticEase.h"
#include "TovrinLib/Core/Animations/Storyboard.h"
#include "TovrinLib/Core/Animations/Vector3Animation.h"
#include "TovrinLib/Core/StandardClassesExtended/SceneObjectExtendetMethods.h"
#include "engine/Bind.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Scene.h"

namespace tovrin {

namespace {

constexpr float kNoOffset = 1e-6f;

// Zero matches only zero, so a delta of 0 followed by one of 3 counts as a change of direction.
bool SameSign(float a, float b) { return (a > 0.0f) == (b > 0.0f) && (a < 0.0f) == (b < 0.0f); }

}  // namespace

// A held mouse button counts as a touch, while a touch that has just ended or been canceled
// doesn't.
bool StripManager::NoActualTouches(engine::Scene& scene) {
  const engine::Input& input = scene.Input();
  if (input.MouseButton()) return false;
  return std::none_of(input.Touches().begin(), input.Touches().end(), [](const engine::Touch& touch) {
    return touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled;
  });
}

void StripManager::OnCreate() {
  if (engine::SceneObject* strip = Strip.Get()) {
    if (auto* body = strip->GetComponent<engine::Rigidbody2D>()) _cashedRigidbody2D = *body;
  }
  // The springs pull the strip unless the scene tied them to another body.
  for (engine::SpringJoint2D* spring : {LeftSpring.Get(), RightSpring.Get()}) {
    if (spring && spring->Body.IsEmpty() && _cashedRigidbody2D) spring->Body = _cashedRigidbody2D;
  }

  const auto width = static_cast<float>(Scene().Platform().ScreenWidth());
  const auto height = static_cast<float>(Scene().Platform().ScreenHeight());
  // Sizes of zero would spoil the divisions, so the coefficients then stay as they were. A layout
  // made for 480 by 800 and shown at 1080 by 1920 gets 0.5625 / 0.6 = 0.9375 for the screen and
  // 1080 / 480 = 2.25 for the drag.
  if (height > 0.0f && InitScreenSize.x > 0.0f && InitScreenSize.y > 0.0f) {
    _screenCoeff = (width / height) / (InitScreenSize.x / InitScreenSize.y);
    _dragCoeff = width / InitScreenSize.x;
  }

  const engine::Camera* camera = Camera ? Camera.Get() : engine::Camera::Main(Scene());
  if (camera) _worldRightPosition = camera->OrthographicSize() * camera->Aspect();

  // A position given earlier through SetRightSpringLocalPosition is kept. Redraw uses its x as the
  // furthest right the spring may go.
  if (!_rightSpringLocalPosition) {
    if (engine::SpringJoint2D* spring = RightSpring.Get()) {
      const engine::Vector3 at = spring->Object().LocalPosition();
      _rightSpringLocalPosition = engine::Vector2{at.x, at.y};
    }
  }

  if (engine::SceneObject* strip = Strip.Get()) {
    for (StripItemBase* item : strip->GetComponentsInChildren<StripItemBase>(true)) {
      // The search isn't limited to direct children, so this test keeps just the items lying
      // directly on the strip.
      if (item->Object().Parent() == strip) Items.emplace_back(*item);
    }
  }
}

// Only records the item; Redraw puts it on the strip and connects its events.
void StripManager::AddNewItem(StripItemBase& item) { Items.emplace_back(item); }

void StripManager::RemoveAllItems() {
  if (engine::SceneObject* strip = Strip.Get()) SceneObjectExtendetMethods::RemoveAllChild(*strip);
  // The items are gone with their objects; a fixed step must not reach for them.
  Items.clear();
  _wiring.clear();
  _startManipulationItem = {};
}

void StripManager::SetRightSpringLocalPosition(engine::Vector2 position) { _rightSpringLocalPosition = position; }

// Items whose objects are gone are left out, in the order of Items, which itself isn't shortened.
std::vector<StripItemBase*> StripManager::LiveItems() const {
  std::vector<StripItemBase*> live;
  live.reserve(Items.size());
  for (const auto& ref : Items) {
    if (StripItemBase* item = ref.Get()) live.push_back(item);
  }
  return live;
}

void StripManager::Redraw() {
  engine::SceneObject* strip = Strip.Get();
  if (!strip) return;
  const std::vector<StripItemBase*> items = LiveItems();

  float x = 0.0f;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Items are placed by their centres, so each step is half of both neighbours: widths of 100,
    // 60 and 80 give 0, 80 and 150.
    if (i > 0) x += items[i - 1]->Width() / 2.0f + items[i]->Width() / 2.0f;
    engine::SceneObject& object = items[i]->Object();
    object.SetParent(strip, false);
    object.SetLocalScale(engine::Vector3::One());
    object.SetLocalPosition({x, 0.0f, 0.0f});
  }

  // The connections are made afresh for the items now alive, so that a repeated Redraw doesn't
  // pile up old ones.
  _wiring.clear();
  for (StripItemBase* item : items) {
    _wiring.push_back(item->DragEvent.Connect(engine::Bind(
        *this, [](StripManager& manager, StripItemBase&, const DragEventArgs& args) { manager.OnItemDrag(args); })));
    _wiring.push_back(item->PressEvent.Connect(engine::Bind(
        *this, [](StripManager& manager, StripItemBase&, const PressEventArgs& args) { manager.OnItemPress(args); })));
  }

  engine::SpringJoint2D* left = LeftSpring.Get();
  engine::SpringJoint2D* right = RightSpring.Get();
  if (AutoLayoutRightSpring && !items.empty() && left && right) {
    float total = 0.0f;
    for (StripItemBase* item : items) total += item->Width();
    // The total less half of both end items is the distance between their centres: widths of 100,
    // 60 and 80 give 240 - 90 = 150, which is the last item's x. A short strip so draws the right
    // spring in, while a long one stops at the saved position.
    float springX = total + left->Object().LocalPosition().x - (items.back()->Width() + items.front()->Width()) / 2.0f;
    if (_rightSpringLocalPosition) springX = std::min(springX, _rightSpringLocalPosition->x);
    right->Object().SetLocalPosition({springX, strip->LocalPosition().y, 0.0f});
  }
}

void StripManager::OnItemDrag(const DragEventArgs& args) {
  if (!IsManipulationsEnabled) return;
  const float dx = args.DeltaPosition.x;
  // A change of direction starts the swipe afresh.
  if (!_deltaPositions.empty() && !SameSign(_deltaPositions.front(), dx)) _deltaPositions.clear();
  // Only the latest QueueCapacity deltas are kept, so the end of a swipe decides the glide, not
  // its start.
  _deltaPositions.push_back(dx);
  if (_deltaPositions.size() > QueueCapacity) _deltaPositions.pop_front();

  if (engine::SceneObject* strip = Strip.Get()) {
    engine::Vector3 at = strip->LocalPosition();
    at.x += dx * _borderSlowCoefficient / ScaleCoeffForDrag;
    strip->SetLocalPosition(at);
  }
}

void StripManager::OnItemPress(const PressEventArgs& args) {
  if (!IsManipulationsEnabled) return;
  if (args.IsDown) {
    // A kinematic body isn't moved by springs, and the glide is stopped too, so that nothing but
    // the finger moves the strip.
    MakeKinematic();
    _deltaPositions.clear();
    StopGlide();
    // The item nearest the correcting point at the press is the one that a one-item step counts
    // from.
    StripItemBase* nearest = NearestItem();
    _startManipulationItem = nearest ? engine::Ref<StripItemBase>(*nearest) : engine::Ref<StripItemBase>{};
    return;
  }
  // The springs are checked before the glide is chosen: if one holds the strip, a glide would work
  // against it.
  if (BorderControl) CheckBorderSprings();
  const bool held = (LeftSpring && LeftSpring->Enabled()) || (RightSpring && RightSpring->Enabled());
  if (!held) {
    MoveStrip(ResultDragFactor());
    _startManipulationItem = {};
  }
}

void StripManager::OnFixedUpdate() {
  if (Items.empty()) return;
  // Reset on each step, because CheckBorderSprings has early returns and sets it only while an end
  // is past the middle.
  _borderSlowCoefficient = 1.0f;
  if (BorderControl) CheckBorderSprings();
}

void StripManager::CheckBorderSprings() {
  // Every fixed step: the ends are found without building a list.
  StripItemBase* firstItem = nullptr;
  StripItemBase* lastItem = nullptr;
  // The first and last live items are taken for the left and right ends, so Items must be in the
  // order in which they lie.
  for (const auto& ref : Items) {
    if (StripItemBase* item = ref.Get()) {
      if (!firstItem) firstItem = item;
      lastItem = item;
    }
  }
  engine::SpringJoint2D* left = LeftSpring.Get();
  engine::SpringJoint2D* right = RightSpring.Get();
  if (!firstItem || !left || !right) return;
  const float first = firstItem->Object().Position().x;
  const float last = lastItem->Object().Position().x;
  const bool untouched = NoActualTouches(Scene());
  // A spring that has brought its end back lets go, and the strip comes to
  // rest there instead of coasting on with the spring's last velocity.
  auto letGo = [&](engine::SpringJoint2D& spring) {
    if (!spring.Enabled()) return;
    spring.SetEnabled(false);
    if (untouched) MakeKinematic();
  };

  if (first > left->FixedEnd().x && untouched) {
    const engine::Vector3 local = firstItem->Object().LocalPosition();
    // The anchor is the end item's place on the strip, so the spring pulls that item to its fixed
    // end and not the strip's origin.
    left->BodyAnchor = {local.x, local.y};
    left->SetEnabled(true);
    ReleaseToPhysics();
    // Returning here means that one check switches on at most one spring, the left one first.
    return;
  }
  letGo(*left);
  if (last < right->FixedEnd().x && untouched) {
    const engine::Vector3 local = lastItem->Object().LocalPosition();
    right->BodyAnchor = {local.x, local.y};
    right->SetEnabled(true);
    ReleaseToPhysics();
    return;
  }
  letGo(*right);

  const float r = _worldRightPosition;
  // Slows the drag as an end nears the screen's edge: with r at 4, a first item at 1 gives 0.75
  // and one at 3 gives 0.25. OnItemDrag multiplies its shift by this.
  if (first > 0.0f) _borderSlowCoefficient = std::fabs(first - r) / r;
  if (last < 0.0f) _borderSlowCoefficient = std::fabs(last + r) / r;
}

// Lets the springs act on the strip, unless it is being touched. It is called on each fixed step
// while an end is out of place, so the type is set only if the body is still kinematic. The glide
// stops so that it doesn't write positions against the spring.
void StripManager::ReleaseToPhysics() {
  if (!NoActualTouches(Scene())) return;
  if (engine::Rigidbody2D* body = Body(); body && body->IsKinematic()) {
    body->SetType(engine::Rigidbody2D::BodyType::Dynamic);
  }
  StopGlide();
}

// Sorts a swipe by its mean delta. With a minimum of 1, a maximum of 10 and a _dragCoeff of 2, a
// mean of 0.5 gives 0, one of -8 gives -DragFactorForOnePosition and one of 25 stays 25; the
// screen coefficient is applied last. No deltas count as a mean of 0.
float StripManager::ResultDragFactor() const {
  float mean = 0.0f;
  if (!_deltaPositions.empty()) {
    for (const float value : _deltaPositions) mean += value;
    mean /= static_cast<float>(_deltaPositions.size());
  }
  const float size = std::fabs(mean);
  float factor = mean;
  if (size < MinimumOneSwipeDragFactor) {
    factor = 0.0f;
  } else if (size > MinimumOneSwipeDragFactor && size < MaximumOneSwipeDragFactor * _dragCoeff) {
    factor = mean > 0.0f ? DragFactorForOnePosition : -DragFactorForOnePosition;
  }
  return factor * _screenCoeff;
}

// Null without a correcting point or live items; of two equally near items the earlier one wins.
StripItemBase* StripManager::NearestItem() const {
  const engine::SceneObject* point = AutoCorrectingPoint.Get();
  if (!point) return nullptr;
  const engine::Vector3 target = point->Position();
  StripItemBase* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (StripItemBase* item : LiveItems()) {
    const float distance = (item->Object().Position() - target).Length();
    if (distance < best) {
      best = distance;
      nearest = item;
    }
  }
  return nearest;
}

void StripManager::MoveStrip(float factor) {
  engine::SceneObject* strip = Strip.Get();
  if (!strip) return;
  const float offset = SenseCoefficient * factor;
  engine::Vector3 place;
  if (OneItemStep) {
    place = OneStepPlace(offset);
  } else {
    place = strip->Position() + engine::Vector3{offset, 0.0f, 0.0f};
    // The correction is worked out for the items as they would lie after the offset, so the two
    // are added.
    if (AutoCorrectPosition) place = place + SnapCorrection(offset);
  }
  GlideTo(place);
}

engine::Vector3 StripManager::OneStepPlace(float offset) const {
  const std::vector<StripItemBase*> items = LiveItems();
  StripItemBase* start = _startManipulationItem.Get();
  StripItemBase* target = nullptr;
  bool neighbour = false;
  if (!start) {
    target = NearestItem();
  } else if (std::fabs(offset) < kNoOffset) {
    target = start;
  } else {
    // A swipe to the left brings the next item on the right, and the other way round.
    const float from = start->Object().Position().x;
    // Looks for the closest item on the side the swipe uncovers.
    float best = std::numeric_limits<float>::max();
    for (StripItemBase* item : items) {
      if (item == start) continue;
      const float x = item->Object().Position().x;
      const bool onTheSide = offset < 0.0f ? x > from : x < from;
      if (onTheSide && std::fabs(x - from) < best) {
        best = std::fabs(x - from);
        target = item;
      }
    }
    neighbour = target != nullptr;
    // Past the last item on that side, the one nearest the correcting point is taken, so the strip
    // still ends on an item.
    if (!target) target = NearestItem();
  }
  if (!target || items.empty()) return Strip->Position();
  // Redraw puts the first item at the strip's origin, so this is the strip position that brings
  // the target to world x 0: a first item at -80 and a target at 70 give -150, a move of -70.
  const engine::Vector3 place = items.front()->Object().Position() - target->Object().Position();
  return neighbour ? engine::Vector3{place.x, 0.0f, 0.0f} : place;
}

// Finds the extra shift that brings an item exactly to the correcting point. With the point at 0,
// an offset of 50 and items at -120, -30 and 60, the shifted items lie at -70, 20 and 110; the one
// at 20 is chosen and the correction is -20, so the strip moves 30 in all.
engine::Vector3 StripManager::SnapCorrection(float offset) const {
  const engine::SceneObject* point = AutoCorrectingPoint.Get();
  if (!point) return {};
  const engine::Vector3 at = point->Position();
  const StripItemBase* best = nullptr;
  float bestX = 0.0f;
  float bestDistance = std::numeric_limits<float>::max();
  for (StripItemBase* item : LiveItems()) {
    const engine::Vector3 shifted = item->Object().Position() + engine::Vector3{offset, 0.0f, 0.0f};
    // Only items that the swipe carries to or past the point qualify, so the correction shortens
    // the swipe and doesn't lengthen it. With no such item the offset stands as it is.
    const bool onTheSide = std::fabs(offset) <= kNoOffset || (offset > 0.0f ? shifted.x >= at.x : shifted.x <= at.x);
    if (!onTheSide) continue;
    const float distance = (shifted - at).Length();
    if (distance < bestDistance) {
      best = item;
      bestX = shifted.x;
      bestDistance = std::fabs(shifted.x - at.x);
    }
  }
  return best ? engine::Vector3{at.x - bestX, 0.0f, 0.0f} : engine::Vector3{};
}

void StripManager::GlideTo(engine::Vector3 place) {
  engine::SceneObject* strip = Strip.Get();
  if (!strip) return;
  // The strip's local position lives in its parent's space.
  const engine::SceneObject* parent = strip->Parent();
  const engine::Vector3 target = parent ? parent->InverseTransformPoint(place) : place;

  Storyboard* storyboard = _animatingStoryboard.Get();
  if (!storyboard) {
    storyboard = &Object().AddComponent<Storyboard>();
    // The storyboard is used again for later glides, so it has to outlive a stop.
    storyboard->IsDestroyOnStop = false;
    _animatingStoryboard = *storyboard;
  }
  // The last glide's animation and handler are dropped, or they would run along with the new ones.
  storyboard->Children.clear();
  storyboard->Completed.Clear();

  auto glide = std::make_shared<Vector3Animation>();
  glide->From = strip->LocalPosition();
  glide->To = target;
  // Seconds become whole milliseconds, rounded and not cut off: 0.3 gives 300.
  glide->Duration = engine::Duration{static_cast<engine::Duration::rep>(std::lround(AnimationTimeInSeconds * 1000.0f))};
  auto ease = std::make_shared<QuarticEase>();
  ease->SetEasingMode(EasingMode::EaseOut);
  glide->SetEasingFunction(ease);
  // The animation holds a reference that can turn empty, so a strip destroyed during the glide is
  // skipped.
  const engine::Ref<engine::SceneObject> stripRef(*strip);
  glide->Tick.Add([stripRef](engine::Vector3 value) {
    if (engine::SceneObject* object = stripRef.Get()) object->SetLocalPosition(value);
  });
  storyboard->Children.push_back(std::move(glide));
  storyboard->Completed.Add(engine::Bind(*this, &StripManager::MakeKinematic));
  storyboard->Begin();
}

bool StripManager::IsGliding() const {
  const Storyboard* storyboard = _animatingStoryboard.Get();
  return storyboard && storyboard->IsEnabled;
}

// Drops the animation but keeps the storyboard for the next glide.
void StripManager::StopGlide() {
  if (Storyboard* storyboard = _animatingStoryboard.Get()) {
    storyboard->Stop();
    storyboard->Children.clear();
  }
}

void StripManager::MakeKinematic() {
  if (engine::Rigidbody2D* body = Body()) body->SetType(engine::Rigidbody2D::BodyType::Kinematic);
}

}  // namespace tovrin
