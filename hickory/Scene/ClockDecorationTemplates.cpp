/*
 * Builds three clock decorations as scene objects: each builder makes its sprites through
 * PageParts on the Decorations atlas, adds the behaviour component and hands it the sprites it
 * works with. The returned reference is to a component already in the scene under the parent. The
 * door is one sprite with its component on the same object, while the bird and the hint group
 * several sprites below an object that carries the component.
 */
#include "hickory/Scene/ClockDecorationTemplates.h"

#include <memory>
#include <string>

#include "TovrinLib/Toolkit/Pages/Buttons/UIImageButtonSimple.h"
#include "engine/BoxCollider2D.h"
#include "engine/Scene.h"
#include "hickory/Pages/ClockModels/ClockBird.h"
#include "hickory/Pages/ClockModels/ClockDoor.h"
#include "hickory/Pages/ClockModels/ClockHint.h"
#include "hickory/Scene/PageParts.h"
#include "hickory/Scene/SceneAtlases.h"
#include "toolkit/Atlas.h"
#include "toolkit/Pivot.h"
#include "toolkit/SpriteWidget.h"

namespace hickory {

namespace {

// The display's artwork, from its lower right corner (the display's origin).
constexpr engine::Vector2 kDisplayCentre{-310.0f, 120.0f};
// Digits of a pair stand 120 apart, exactly kDigitWidth, so they touch; the inner digits of the
// two pairs stand 190 apart, which leaves a gap of 70 centred on kDisplayCentre.
constexpr engine::Vector2 kHoursTens{-525.0f, 120.0f};
constexpr engine::Vector2 kHours{-405.0f, 120.0f};
constexpr engine::Vector2 kMinutesTens{-215.0f, 120.0f};
constexpr engine::Vector2 kMinutes{-95.0f, 120.0f};
constexpr int kDigitWidth = 120;
constexpr int kDigitHeight = 170;
constexpr int kHintButtonSize = 170;

}  // namespace

ClockDoor& ClockDecorationTemplates::BuildDoor(engine::Scene& /*scene*/, engine::SceneObject& parent, int depth) {
  const PageParts decorations = PageParts::At(parent, SceneAtlases::kDecorations);
  toolkit::SpriteWidget& view = decorations.SizedSprite(parent, "Door", "Door_0", {}, depth, 420, 290);
  auto& door = view.Object().AddComponent<ClockDoor>();
  door.DoorView = view;
  door.DoorAtlas = decorations.Atlas();
  return door;
}

ClockBird& ClockDecorationTemplates::BuildBird(engine::Scene& /*scene*/, engine::SceneObject& parent, int depth) {
  const PageParts decorations = PageParts::At(parent, SceneAtlases::kDecorations);
  engine::SceneObject& object = decorations.Object(parent, "Bird");
  decorations.SizedSprite(object, "Body", "Bird", {}, depth, 320, 300);
  toolkit::SpriteWidget& beak = decorations.SizedSprite(object, "Beak", "BirdMouth_1", kBeakOffset, depth + 2, 130, 150);

  auto& bird = object.AddComponent<ClockBird>();
  bird.Atlas = decorations.Atlas();
  bird.Mouth = beak;
  bird.CountSprites = kBirdBeakFrames;
  // The start scale is read from the new component, so changing MinScale there changes it here
  // too.
  object.SetLocalScale({bird.MinScale, bird.MinScale, 0.0f});
  object.SetActive(false);
  return bird;
}

ClockHint& ClockDecorationTemplates::BuildClockHint(engine::Scene& /*scene*/, engine::SceneObject& parent, int depth) {
  const PageParts decorations = PageParts::At(parent, SceneAtlases::kDecorations);
  engine::SceneObject& object = decorations.Object(parent, "ClockHint");

  toolkit::SpriteWidget& button =
      decorations.ImageButton(object, "Button", "ClockHintButton", {}, depth, kHintButtonSize);

  engine::SceneObject& display = decorations.Object(object, "Display");
  // 620 by 240 around (-310, 120) spans x from -620 to 0 and y from 0 to 240, so resizing the
  // background means moving kDisplayCentre as well.
  decorations.SizedSprite(display, "Background", "ClockHintDisplay", kDisplayCentre, depth, 620, 240);
  auto digit = [&](const char* name, engine::Vector2 at) -> toolkit::SpriteWidget& {
    return decorations.SizedSprite(display, name, "0", at, depth + 1, kDigitWidth, kDigitHeight);
  };

  auto& hint = object.AddComponent<ClockHint>();
  hint.Button = button;
  hint.DisplayLayout = display;
  hint.HoursTensView = digit("HoursTens", kHoursTens);
  hint.HoursView = digit("Hours", kHours);
  hint.MinutesTensView = digit("MinutesTens", kMinutesTens);
  hint.MinutesView = digit("Minutes", kMinutes);
  // Only the display starts hidden; the button stays active, since the two hang separately under
  // the hint's object.
  display.SetActive(false);
  return hint;
}

}  // namespace hickory
