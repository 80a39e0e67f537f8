#include "hickory/Scene/KitchenScene.h"

#include <array>
#include <memory>
#include <string>

#include "TovrinLib/Core/HandHint/Drag/DragHandHint.h"
#include "TovrinLib/Toolkit/Layout/Scaler.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIImageButtonSimple.h"
#include "engine/BoxCollider2D.h"
#include "engine/Scene.h"
#include "hickory/DraggableObject.h"
#include "hickory/Mouse.h"
#include "hickory/Pages/ClockModels/Clock.h"
#include "hickory/Pages/ClockModels/ClockBird.h"
#include "hickory/Pages/ClockModels/ClockDoor.h"
#include "hickory/Pages/Kitchen/Jar.h"
#include "hickory/Pages/Kitchen/Lock.h"
#include "hickory/Pages/KitchenPage.h"
#include "hickory/Scene/ClockDecorationTemplates.h"
#include "hickory/Scene/HandHintTemplates.h"
#include "hickory/Scene/PageParts.h"
#include "hickory/Scene/PageBackground.h"
#include "hickory/Scene/RoomClockBuilder.h"
#include "hickory/Scene/RoomControls.h"
#include "hickory/Scene/RoomScene.h"
#include "hickory/Scene/SceneAtlases.h"
#include "hickory/TasksManagers/KitchenTasksManager.h"
#include "hickory/TriggerReporter.h"
#include "toolkit/Atlas.h"
#include "toolkit/Panel.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/TextureWidget.h"

namespace hickory {

namespace {

using engine::Vector2;

constexpr std::string_view kKitchenAtlas = "Atlases/Kitchen";


// The cuckoo house stands on the clock, overlapping the face's rim; the bird
// comes out of the doorway, whose middle lies 10 below the door's centre.
constexpr Vector2 kDoorPosition{0.0f, 598.0f};
constexpr Vector2 kBirdPosition{0.0f, 588.0f};

// The jar and its parts, from the jar's centre; values that fit this art.
constexpr Vector2 kJarPosition{556.0f, 36.0f};
constexpr Vector2 kJarCheese{0.0f, -148.0f};
constexpr Vector2 kJarCoverCenter{206.0f, 295.0f};
constexpr Vector2 kJarCoverDefault{-206.0f, -41.0f};
constexpr Vector2 kJarClasp{0.0f, 217.5f};
constexpr float kJarTargetAngle = -51.0f;
constexpr float kJarTargetX = 60.0f;

struct LockPlace {
  const char* prefix;
  const char* shadow;
  Vector2 start;
  Vector2 end;
};
// Each shackle passes through a staple of the clasp; they fall onto the floor strip.
constexpr std::array<LockPlace, 3> kLocks{{
    {"Lock1_", "LockShadow1", {436.0f, 122.0f}, {396.0f, -657.0f}},
    {"Lock2_", "LockShadow2", {556.0f, 122.0f}, {576.0f, -657.0f}},
    {"Lock3_", "LockShadow3", {676.0f, 122.0f}, {776.0f, -657.0f}},
}};
constexpr Vector2 kLockShadowOffset{10.0f, -50.0f};
constexpr int kLockSize = 240;
// The key's target is the lock's body, not its shackle.
constexpr Vector2 kLockTarget{150.0f, 150.0f};

constexpr Vector2 kKeySize{110.0f, 250.0f};
constexpr Vector2 kKeyCollider{90.0f, 230.0f};
// The hand carries the key to just above the first lock's shackle and stops
// there, the key's collider 40 clear of the lock's, so the demonstration opens nothing.
constexpr Vector2 kKeyHintStop{-40.0f, 235.0f};

// The mouse stands in front of the cupboards on the left, clear of the
// zoomed clock's dial.
constexpr Vector2 kMousePosition{-740.0f, -740.0f};

// Drawing depths within the page.
enum Depth : int {
  kBackground = 0,
  kClockDepth = 10,
  kDoor = 20,
  kCheese = 26,
  kJarGlass = 27,
  kJarCover = 28,
  kJarClaspDepth = 29,
  kLockShadow = 30,
  kLock = 31,
  kBird = 40,  // the key at 41, the beak at 42
  // The mouse at 50, the buttons at 70 and the item's hand at 80 (RoomControls).
  kClockHandHint = 90,
};

Jar& BuildJar(const PageParts& kitchen, engine::SceneObject& layout, KitchenPage& page) {
  engine::SceneObject& object = kitchen.Object(layout, "Jar", kJarPosition);
  page.Cheese = kitchen.Sprite(object, "Cheese", "Cheese", kJarCheese, kCheese);
  kitchen.Sprite(object, "Glass", "Jar", {}, kJarGlass);
  engine::SceneObject& pivot = kitchen.Object(object, "CoverCenter", kJarCoverCenter);
  toolkit::SpriteWidget& cover = kitchen.Sprite(pivot, "Cover", "JarCover", kJarCoverDefault, kJarCover);
  toolkit::SpriteWidget& clasp = kitchen.Sprite(object, "Clasp", "JarClasp", kJarClasp, kJarClaspDepth);

  auto& jar = object.AddComponent<Jar>();
  jar.Cover = cover;
  jar.CoverCenter = pivot;
  jar.CoverDefaultPosition = kJarCoverDefault;
  jar.Mount = clasp;
  jar.TargetAngle = kJarTargetAngle;
  jar.TargetXPositiont = kJarTargetX;
  return jar;
}

void BuildLocks(const PageParts& kitchen, engine::SceneObject& layout, KitchenPage& page) {
  int number = 1;
  for (const LockPlace& place : kLocks) {
    const std::string name = "Lock" + std::to_string(number++);
    toolkit::SpriteWidget& shadow =
        kitchen.Sprite(layout, name + " shadow", place.shadow, place.end + kLockShadowOffset, kLockShadow);
    shadow.Object().SetActive(false);

    engine::SceneObject& object = kitchen.Object(layout, name, place.start);
    toolkit::SpriteWidget& view = kitchen.Dress(object, std::string(place.prefix) + "1", kLock);
    view.SetDimensions(kLockSize, kLockSize);
    auto& target = object.AddComponent<engine::BoxCollider2D>();
    target.SetSize(kLockTarget);

    auto& lock = object.AddComponent<Lock>();
    lock.BoxCollider = target;
    lock.StartPosition = place.start;
    lock.EndPosition = place.end;
    lock.Prefix = place.prefix;
    lock.View = view;
    lock.Shadow = shadow;
    page.ClockLocks.emplace_back(lock);
  }
}

}  // namespace

KitchenPage& KitchenScene::Build(engine::Scene& scene, engine::SceneObject& application) {
  // The page, its own atlas (held only while it is shown) and the layout that zooms.
  auto [pageObject, kitchen, page, layout] = RoomScene<KitchenPage>::Start(scene, application, kPageName, kKitchenAtlas,
                                                                      kCheeseKind, "KitchenBackground", kBackground);

  const RoomClockBuilder::Layout clockLayout{
      .Position = kClockCentre, .ArtScale = kClockArtScale, .ZoomCoeff = kZoomCoeff, .BaseDepth = kClockDepth};
  page.ActivClock = RoomClockBuilder::Build(scene, layout, clockLayout);

  ClockDoor& door = ClockDecorationTemplates::BuildDoor(scene, layout, kDoor);
  door.Object().SetLocalPosition({kDoorPosition.x, kDoorPosition.y, 0.0f});
  page.ActivClockDoor = door;

  ClockBird& bird = ClockDecorationTemplates::BuildBird(scene, layout, kBird);
  bird.Object().SetLocalPosition({kBirdPosition.x, kBirdPosition.y, 0.0f});
  page.Bird = bird;
  // The key hangs from the bird's beak, between the bird and its beak.
  const HeldItem key{"Key", "Key", kKeySize, kKeyCollider, kBird + 1, kLocks[0].start - kBirdPosition + kKeyHintStop};
  page.DraggableObject = key.Build(kitchen, bird);

  page.Jar = BuildJar(kitchen, layout, page);
  BuildLocks(kitchen, layout, page);

  // What stays put while the room zooms: the mouse and the clock's buttons.
  const RoomControls::Layout controls{.MousePosition = kMousePosition};
  engine::SceneObject& overlay = RoomControls::Build(scene, pageObject, page, controls);
  // And the hour hand's hint beside the clock.
  engine::SceneObject& hintHand = scene.Instantiate(HandHintTemplates::DragHandHint(kClockHandHint), &overlay);
  page.HintHand = hintHand.GetComponentInChildren<tovrin::DragHandHint>(true);

  // Whole hours: the minute hand stays on twelve, and the hour hand's hint shows.
  auto tasks = std::make_shared<KitchenTasksManager>(scene.Random());
  tasks->CanMoveMinutesArrow = false;
  page.TasksManager = tasks;
  return page;
}

}  // namespace hickory
