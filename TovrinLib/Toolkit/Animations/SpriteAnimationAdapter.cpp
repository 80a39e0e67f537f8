/*
 * Copies an animated sprite name, depth and colour onto a sprite widget. The setters and OnUpdate
 * all go through CopyChanges, which compares each field with the last value applied and calls the
 * widget only on a difference. OnCreate finds the widget if none was set and applies the starting
 * colour.
 */
#include "TovrinLib/Toolkit/Animations/SpriteAnimationAdapter.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "toolkit/Panel.h"

namespace tovrin {

namespace {

float SquaredDistance(engine::Color a, engine::Color b) {
  const float r = a.r - b.r;
  const float g = a.g - b.g;
  const float bl = a.b - b.b;
  const float al = a.a - b.a;
  return r * r + g * g + bl * bl + al * al;
}

}  // namespace

void SpriteAnimationAdapter::OnCreate() {
  if (!_uiSprite) _uiSprite = Object().GetComponent<toolkit::SpriteWidget>();
  _prevColor = Color;
  if (!_uiSprite) {
    engine::Log::Error(Describe() + ": no sprite widget on its object to drive");
    return;
  }
  _uiSprite->SetColor(Color);
}

void SpriteAnimationAdapter::OnUpdate() { CopyChanges(); }

void SpriteAnimationAdapter::SetAnimatedSpriteName(const std::string& name) {
  Sprite = name;
  CopyChanges();
}

void SpriteAnimationAdapter::SetAnimatedDepth(float depth) {
  Depth = depth;
  CopyChanges();
}

void SpriteAnimationAdapter::SetAnimatedColor(engine::Color color) {
  Color = color;
  CopyChanges();
}

void SpriteAnimationAdapter::CopyChanges() {
  toolkit::SpriteWidget* widget = _uiSprite.Get();
  // The remembered values stay untouched here, so a name or depth set before the widget is known
  // is still applied later.
  if (!widget) return;

  if (Depth != _prevDepth) {
    widget->SetDepth(static_cast<int>(Depth));
    _prevDepth = Depth;
    // A clipping panel draws its widgets in an order it keeps; a new depth needs a new one.
    toolkit::Panel* panel = toolkit::Panel::Of(widget->Object());
    if (panel && panel->IsClipping()) panel->MarkForRebuild();
  }

  // An empty name leaves _prevSprite alone, so going back to the name applied last sets nothing.
  if (Sprite != _prevSprite && !Sprite.empty()) {
    widget->SetSpriteName(Sprite);
    _prevSprite = Sprite;
  }

  // _prevColor is the last colour applied, not the last one seen, so steps too small to count add
  // up until they reach the threshold.
  if (SquaredDistance(Color, _prevColor) >= kColorChangeThreshold) {
    _prevColor = Color;
    widget->SetColor(Color);
  }
}

}  // namespace tovrin
