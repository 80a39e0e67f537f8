#include "hickory/Scene/PlayRoomScene.h"

#include <array>
#include <memory>
#include <string>

#include "TovrinLib/Core/HandHint/Drag/DragHandHint.h"
#include "engine/BoxCollider2D.h"
#include "engine/Scene.h"
#include "hickory/DraggableObject.h"
#include "hickory/Pages/ClockModels/Clock.h"
#include "hickory/Pages/ClockModels/ClockBird.h"
#include "hickory/Pages/ClockModels/ClockDoor.h"
#include "hickory/Pages/PlayRoom/Balloon.h"
#include "hickory/Pages/PlayRoomPage.h"
#include "hickory/Scene/ClockDecorationTemplates.h"
#include "hickory/Scene/HandHintTemplates.h"
#include "hickory/Scene/PageParts.h"
#include "hickory/Scene/PageBackground.h"
#include "hickory/Scene/RoomClockBuilder.h"
#include "hickory/Scene/RoomControls.h"
#include "hickory/Scene/RoomScene.h"
#include "hickory/TasksManagers/HickoryTasksManager.h"
#include "hickory/TriggerReporter.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/TextureWidget.h"

namespace hickory {

namespace {

using engine::Vector2;

constexpr std::string_view kPlayRoomAtlas = "Atlases/Playroom";

// The cuckoo house stands on the clock, as in every clock room.
constexpr Vector2 kDoorPosition{0.0f, 598.0f};
constexpr Vector2 kBirdPosition{0.0f, 588.0f};

// The balloons hang from the cheese: each picture's string ends at its
// bottom, that far right of the picture's middle, on the knot of the cheese's
// cord (kCheeseKnot from the cheese's centre).
struct BalloonPlace {
  const char* prefix;
  float knotShift;
};
constexpr std::array<BalloonPlace, 3> kBalloons{{
    {"Balloon1_", 42.0f},
    {"Balloon2_", 0.0f},
    {"Balloon3_", -42.0f},
}};
constexpr Vector2 kCheeseKnot{0.0f, 105.0f};
constexpr float kStringEndBelowCentre = 246.0f;
// The pin's target is the balloon's round body, above the middle of its picture.
constexpr Vector2 kBalloonBody{0.0f, 110.0f};
constexpr Vector2 kBalloonTarget{180.0f, 220.0f};

constexpr Vector2 kPinSize{110.0f, 250.0f};
constexpr Vector2 kPinCollider{90.0f, 230.0f};
// The hand carries the pin to the left of the first balloon and stops there,
// clear of its body, so the demonstration bursts nothing.
constexpr Vector2 kPinHintStop{-230.0f, -60.0f};

// The mouse stands on the floor on the left, in front of the toy shelf.
constexpr Vector2 kMousePosition{-740.0f, -740.0f};

// Drawing depths within the page.
enum Depth : int {
  kBackground = 0,
  kClockDepth = 10,
  kDoor = 20,
  kCheeseHanging = 30,
  // The first balloon in front: a bursting balloon covers the next one behind it.
  kBalloonFirst = 34,
  // In front of what is left of the balloons, and of the room's toys.
  kCheeseDropping = 36,
  kBird = 40,  // the pin at 41, the beak at 42
  // The mouse at 50, the buttons at 70 and the item's hand at 80 (RoomControls).
  kClockHandHint = 90,
};

constexpr const char* kBackgroundSprite = "PlayRoomBackground";

// The cheese on its cord, with the bunch of balloons tied to the cord's knot:
// the balloons ride down with the cheese when it drops.
void BuildCheeseAndBalloons(const PageParts& room, engine::SceneObject& layout, PlayRoomPage& page) {
  page.Cheese = room.Sprite(layout, "Cheese", "Cheese", PlayRoomScene::kCheeseStart, kCheeseHanging);
  page.CheeseSartPosition = PlayRoomScene::kCheeseStart;
  page.CheeseDownPosition = PlayRoomScene::kCheeseDown;
  page.DefaultCheeseDepth = kCheeseHanging;
  page.FinalCheeseDepth = kCheeseDropping;

  engine::SceneObject& cheese = page.Cheese->Object();
  int depth = kBalloonFirst;
  int number = 1;
  for (const BalloonPlace& place : kBalloons) {
    const Vector2 at{kCheeseKnot.x - place.knotShift, kCheeseKnot.y + kStringEndBelowCentre};
    engine::SceneObject& object = room.Object(cheese, "Balloon" + std::to_string(number++), at);
    toolkit::SpriteWidget& view = room.Dress(object, std::string(place.prefix) + "1", depth--);
    auto& target = object.AddComponent<engine::BoxCollider2D>();
    target.SetSize(kBalloonTarget);
    target.SetOffset(kBalloonBody);

    auto& balloon = object.AddComponent<Balloon>();
    balloon.View = view;
    balloon.BoxCollider = target;
    balloon.Prefix = place.prefix;
    object.SetActive(false);
    page.Balloons.emplace_back(balloon);
  }
}

}  // namespace

PlayRoomPage& PlayRoomScene::Build(engine::Scene& scene, engine::SceneObject& application) {
  // The page, its own atlas (held only while it is shown) and the layout that zooms.
  auto [pageObject, room, page, layout] = RoomScene<PlayRoomPage>::Start(scene, application, kPageName, kPlayRoomAtlas,
                                                                      kCheeseKind, kBackgroundSprite, kBackground);

  const RoomClockBuilder::Layout clockLayout{
      .Position = kClockCentre, .ArtScale = kClockArtScale, .ZoomCoeff = kZoomCoeff, .BaseDepth = kClockDepth};
  page.ActivClock = RoomClockBuilder::Build(scene, layout, clockLayout);

  ClockDoor& door = ClockDecorationTemplates::BuildDoor(scene, layout, kDoor);
  door.Object().SetLocalPosition({kDoorPosition.x, kDoorPosition.y, 0.0f});
  page.ActivClockDoor = door;

  ClockBird& bird = ClockDecorationTemplates::BuildBird(scene, layout, kBird);
  bird.Object().SetLocalPosition({kBirdPosition.x, kBirdPosition.y, 0.0f});
  page.Bird = bird;
  // The pin hangs from the bird's beak, between the bird and its beak.
  const Vector2 firstBalloon = PlayRoomScene::kCheeseStart + kCheeseKnot +
                               Vector2{-kBalloons[0].knotShift, kStringEndBelowCentre} + kBalloonBody - kBirdPosition;
  const HeldItem pin{"Pin", "Pin", kPinSize, kPinCollider, kBird + 1, firstBalloon + kPinHintStop};
  page.DraggableObject = pin.Build(room, bird);

  BuildCheeseAndBalloons(room, layout, page);

  // What stays put while the room zooms: the mouse and the clock's buttons.
  const RoomControls::Layout controls{.MousePosition = kMousePosition};
  engine::SceneObject& overlay = RoomControls::Build(scene, pageObject, page, controls);
  // And the hour hand's hint beside the clock, for a host that locks the minute hand.
  engine::SceneObject& hintHand = scene.Instantiate(HandHintTemplates::DragHandHint(kClockHandHint), &overlay);
  page.HintHand = hintHand.GetComponentInChildren<tovrin::DragHandHint>(true);

  // Half hours: both hands turn, so the hour hand's hint never shows.
  page.TasksManager = std::make_shared<HickoryTasksManager>();
  return page;
}

}  // namespace hickory
