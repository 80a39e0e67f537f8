#include "hickory/Scene/ClockDecorationTemplates.h"

#include <memory>
#include <string>

#include "TovrinLib/Toolkit/Pages/Buttons/UIImageButtonSimple.h"
#include "engine/BoxCollider2D.h"
#include "engine/Scene.h"
#include "hickory/Pages/ClockModels/ClockBird.h"
#include "hickory/Pages/ClockModels/ClockDoor.h"
#include "hickory/Pages/ClockModels/ClockHint.h"
#include "hickory/Scene/AtlasUse.h"
#include "hickory/Scene/SceneAtlases.h"
#include "toolkit/Atlas.h"
#include "toolkit/Pivot.h"
#include "toolkit/SpriteWidget.h"

namespace hickory {

namespace {

toolkit::SpriteWidget& Sprite(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                              const AtlasUse& atlas, const std::string& sprite, engine::Vector2 at, int width,
                              int height, int depth) {
  engine::SceneObject& object = scene.CreateObject(name, &parent);
  object.SetLocalPosition({at.x, at.y, 0.0f});
  auto& widget = atlas.Dress(object.AddComponent<toolkit::SpriteWidget>());
  widget.SetSpriteName(sprite);
  widget.SetDimensions(width, height);
  widget.SetDepth(depth);
  return widget;
}

// The display's artwork, from its lower right corner (the display's origin).
constexpr engine::Vector2 kDisplayCentre{-310.0f, 120.0f};
constexpr engine::Vector2 kHoursTens{-525.0f, 120.0f};
constexpr engine::Vector2 kHours{-405.0f, 120.0f};
constexpr engine::Vector2 kMinutesTens{-215.0f, 120.0f};
constexpr engine::Vector2 kMinutes{-95.0f, 120.0f};
constexpr int kDigitWidth = 120;
constexpr int kDigitHeight = 170;

}  // namespace

ClockDoor& ClockDecorationTemplates::BuildDoor(engine::Scene& scene, engine::SceneObject& parent, int depth) {
  const AtlasUse atlas(scene, parent, SceneAtlases::kDecorations);
  toolkit::SpriteWidget& view = Sprite(scene, parent, "Door", atlas, "Door_0", {}, 420, 290, depth);
  auto& door = view.Object().AddComponent<ClockDoor>();
  door.DoorView = view;
  atlas.Follow(door, [&door](const std::shared_ptr<toolkit::Atlas>& now) { door.DoorAtlas = now; });
  return door;
}

ClockBird& ClockDecorationTemplates::BuildBird(engine::Scene& scene, engine::SceneObject& parent, int depth) {
  const AtlasUse atlas(scene, parent, SceneAtlases::kDecorations);
  engine::SceneObject& object = scene.CreateObject("Bird", &parent);
  Sprite(scene, object, "Body", atlas, "Bird", {}, 320, 300, depth);
  toolkit::SpriteWidget& beak = Sprite(scene, object, "Beak", atlas, "BirdMouth_1", kBeakOffset, 130, 150, depth + 2);

  auto& bird = object.AddComponent<ClockBird>();
  atlas.Follow(bird, [&bird](const std::shared_ptr<toolkit::Atlas>& now) { bird.Atlas = now; });
  bird.Mouth = beak;
  bird.CountSprites = kBirdBeakFrames;
  object.SetLocalScale({bird.MinScale, bird.MinScale, 0.0f});
  object.SetActive(false);
  return bird;
}

ClockHint& ClockDecorationTemplates::BuildClockHint(engine::Scene& scene, engine::SceneObject& parent, int depth) {
  const AtlasUse atlas(scene, parent, SceneAtlases::kDecorations);
  engine::SceneObject& object = scene.CreateObject("ClockHint", &parent);

  toolkit::SpriteWidget& button = Sprite(scene, object, "Button", atlas, "ClockHintButton", {}, 170, 170, depth);
  button.Object().AddComponent<engine::BoxCollider2D>().SetSize({170.0f, 170.0f});
  auto& look = button.Object().AddComponent<tovrin::UIImageButtonSimple>();
  look.NormalSpriteName = "ClockHintButton";
  look.PressedSpriteName = "ClockHintButton_Pressed";

  engine::SceneObject& display = scene.CreateObject("Display", &object);
  Sprite(scene, display, "Background", atlas, "ClockHintDisplay", kDisplayCentre, 620, 240, depth);
  auto digit = [&](const char* name, engine::Vector2 at) -> toolkit::SpriteWidget& {
    return Sprite(scene, display, name, atlas, "0", at, kDigitWidth, kDigitHeight, depth + 1);
  };

  auto& hint = object.AddComponent<ClockHint>();
  hint.Button = button;
  hint.DisplayLayout = display;
  hint.HoursTensView = digit("HoursTens", kHoursTens);
  hint.HoursView = digit("Hours", kHours);
  hint.MinutesTensView = digit("MinutesTens", kMinutesTens);
  hint.MinutesView = digit("Minutes", kMinutes);
  display.SetActive(false);
  return hint;
}

}  // namespace hickory
