/*
 * Builds the two demonstrating hands as templates around one shared glove sprite. The plain hand
 * gets only a HandHint component pointing at its glove, while the drag hand is driven by an
 * animator whose clips fade, swap and scale the glove. Those clips find their objects by name and
 * position in the hierarchy, so object names, nesting and clip paths must change together.
 */
#include "hickory/Scene/HandHintTemplates.h"

#include <string>

#include "TovrinLib/Core/HandHint/Drag/DragHandHint.h"
#include "TovrinLib/Toolkit/Animations/SpriteAnimationAdapter.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Scene.h"
#include "hickory/Pages/HandHint.h"
#include "hickory/Scene/SceneAtlases.h"
#include "toolkit/Atlas.h"
#include "toolkit/SpriteWidget.h"

namespace hickory {

namespace {

// The fingertip offset is measured on a glove of this size; a new width or height needs a new
// kFingertipToSprite.
constexpr int kGloveWidth = 240;
constexpr int kGloveHeight = 280;
// Serves both as the glove object's name and as the clips' track path, which starts from the
// object holding the animator. An empty path is that object itself.
constexpr const char* kHandPath = "Hand";

const engine::Color kShown = engine::Color::White();
const engine::Color kHidden{1.0f, 1.0f, 1.0f, 0.0f};
// The glove comes down onto the point a little larger than it rests, and
// sinks a little while it presses; scaled about the fingertip.
const engine::Vector3 kHovering{1.2f, 1.2f, 1.0f};
const engine::Vector3 kResting{1.0f, 1.0f, 1.0f};
const engine::Vector3 kPressing{0.92f, 0.92f, 1.0f};

// Shifts the sprite rather than the parent: with the centre at (48, -98), the fingertip, at (-48,
// 98) from the centre, falls on the parent's origin. Scaling the parent therefore leaves the
// fingertip in place.
toolkit::SpriteWidget& Glove(engine::Scene& scene, engine::SceneObject& parent, int depth) {
  engine::SceneObject& hand = scene.CreateObject(kHandPath, &parent);
  hand.SetLocalPosition({HandHintTemplates::kFingertipToSprite.x, HandHintTemplates::kFingertipToSprite.y, 0.0f});
  auto& widget = hand.AddComponent<toolkit::SpriteWidget>();
  widget.SetAtlas(SceneAtlases::Load(scene, SceneAtlases::kHand));
  widget.SetSpriteName(HandHint::kNormalSprite);
  widget.SetDimensions(kGloveWidth, kGloveHeight);
  widget.SetDepth(depth);
  return widget;
}

std::shared_ptr<const engine::AnimatorController> BuildDragHandController() {
  auto idle = std::make_shared<engine::AnimationClip>("DragHand_Idle");
  idle->AddColorKey(kHandPath, 0.0f, kHidden)
      .AddSpriteKey(kHandPath, 0.0f, HandHint::kNormalSprite)
      .AddScaleKey("", 0.0f, kResting);

  auto press = std::make_shared<engine::AnimationClip>("DragHand_Press");
  press->AddColorKey(kHandPath, 0.0f, kHidden)
      .AddColorKey(kHandPath, 0.25f, kShown)
      .AddSpriteKey(kHandPath, 0.0f, HandHint::kNormalSprite)
      .AddSpriteKey(kHandPath, 0.4f, HandHint::kPressedSprite)
      .AddScaleKey("", 0.0f, kHovering)
      .AddScaleKey("", 0.3f, kResting)
      .AddScaleKey("", 0.45f, kPressing)
      .AddEvent(0.45f, "Taken");

  // Holds the pose Press ends on, so the change of state shows no jump. Every key lies at 0, so
  // the length is set explicitly.
  auto drag = std::make_shared<engine::AnimationClip>("DragHand_Drag");
  drag->AddColorKey(kHandPath, 0.0f, kShown)
      .AddSpriteKey(kHandPath, 0.0f, HandHint::kPressedSprite)
      .AddScaleKey("", 0.0f, kPressing)
      .SetLength(0.5f);

  // The second shown key at 0.3 keeps the glove opaque until then; without it the fade would start
  // at 0 rather than run from 0.3 to 0.7.
  auto unpress = std::make_shared<engine::AnimationClip>("DragHand_Unpress");
  unpress->AddSpriteKey(kHandPath, 0.0f, HandHint::kPressedSprite)
      .AddSpriteKey(kHandPath, 0.12f, HandHint::kNormalSprite)
      .AddScaleKey("", 0.0f, kPressing)
      .AddScaleKey("", 0.12f, kResting)
      .AddColorKey(kHandPath, 0.0f, kShown)
      .AddColorKey(kHandPath, 0.3f, kShown)
      .AddColorKey(kHandPath, 0.7f, kHidden)
      .AddEvent(0.12f, "VisualUnpressed")
      .AddEvent(0.7f, "UnpressFinished");

  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState(tovrin::DragHandHint::kIdleState, idle);
  controller->AddState(tovrin::DragHandHint::kPressTrigger, press).OnEnd("Drag");
  controller->AddState("Drag", drag, true).OnTrigger(tovrin::DragHandHint::kUnpressTrigger, "Unpress");
  controller->AddState("Unpress", unpress).OnEnd(tovrin::DragHandHint::kIdleState);
  // A new demonstration may begin while the last one is still on screen.
  controller->AddAnyStateTransition(tovrin::DragHandHint::kPressTrigger, tovrin::DragHandHint::kPressTrigger);
  return controller;
}

}  // namespace

// Built on the first call and then shared by every drag hint, hence const.
std::shared_ptr<const engine::AnimatorController> HandHintTemplates::DragHandController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = BuildDragHandController();
  return controller;
}

engine::Template HandHintTemplates::GameHandHint(int depth) {
  return engine::Template(kGameHandHint, [depth](engine::Scene& scene, engine::SceneObject& parent) -> engine::SceneObject& {
    engine::SceneObject& root = scene.CreateObject(kGameHandHint, &parent);
    toolkit::SpriteWidget& glove = Glove(scene, root, depth);
    root.AddComponent<HandHint>().Hand = glove;
    return root;
  });
}

// The scale sits on the root because the clips write the scale of "Hint" below it and would
// overwrite it there. At 0.5, the hovering 1.2 shows as 0.6.
engine::Template HandHintTemplates::DragHandHint(int depth, float scale) {
  return engine::Template(kDragHandHint, [depth, scale](engine::Scene& scene,
                                                        engine::SceneObject& parent) -> engine::SceneObject& {
    engine::SceneObject& root = scene.CreateObject(kDragHandHint, &parent);
    root.SetLocalScale({scale, scale, 1.0f});
    engine::SceneObject& hint = scene.CreateObject("Hint", &root);
    toolkit::SpriteWidget& glove = Glove(scene, hint, depth);
    auto& adapter = glove.Object().AddComponent<tovrin::SpriteAnimationAdapter>();
    // These starting values match Idle's keys, so the glove is set up hidden and unpressed.
    adapter.Sprite = HandHint::kNormalSprite;
    adapter.Color = kHidden;
    hint.AddComponent<engine::Animator>(DragHandController());
    hint.AddComponent<tovrin::DragHandHint>();
    return root;
  });
}

}  // namespace hickory

