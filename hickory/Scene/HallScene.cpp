#include "hickory/Scene/HallScene.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/BoxCollider2D.h"
#include "engine/Scene.h"
#include "hickory/DraggableObject.h"
#include "hickory/Pages/ClockModels/Clock.h"
#include "hickory/Pages/ClockModels/ClockDoor.h"
#include "hickory/Pages/Hall/Elevator.h"
#include "hickory/Pages/Hall/Mount.h"
#include "hickory/Pages/HallPage.h"
#include "hickory/Scene/ClockDecorationTemplates.h"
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

constexpr std::string_view kHallAtlas = "Atlases/Hall";

// The cuckoo house stands on the clock, as in the kitchen; in the hall it stays shut.
constexpr Vector2 kDoorOffset{0.0f, 348.0f};

// The chest of drawers under the clock; drawer i's opening lies kDrawerStep
// below drawer i - 1's, and its battery rests in the tray, a little above
// the opening's middle, where the open drawer shows it.
constexpr Vector2 kChestPosition{-170.0f, -400.0f};
constexpr float kTopDrawerY = 165.0f;
constexpr float kDrawerStep = 165.0f;
constexpr Vector2 kBatteryInTray{0.0f, 25.0f};
constexpr int kDrawers = 3;

// The battery box bolted beside the lift, and its slots from the box's centre.
constexpr Vector2 kBoxPosition{290.0f, -250.0f};
constexpr std::array<Vector2, 3> kSlots{{{-9.0f, 86.0f}, {-9.0f, -28.0f}, {-9.0f, -142.0f}}};
constexpr Vector2 kSlotTarget{160.0f, 60.0f};

constexpr Vector2 kBatterySize{200.0f, 76.0f};
constexpr Vector2 kBatteryCollider{150.0f, 56.0f};
// The hand carries a battery to the left of the first slot and stops there,
// clear of it, so the demonstration fills nothing.
constexpr Vector2 kBatteryHintStop{-200.0f, 0.0f};

// The lift: its shaft, the housing with its doors at the floor, and where
// its cable meets the battery box.
constexpr Vector2 kLiftPosition{730.0f, 0.0f};
constexpr Vector2 kShaft{0.0f, 260.0f};
// The shaft's front from the shaft's centre: the glass between the posts,
// stretched from one pale pixel; the posts stretched from a short piece.
constexpr Vector2 kGlass{0.0f, -35.0f};
constexpr std::pair<int, int> kGlassSize{424, 930};
constexpr Vector2 kShine{-100.0f, 340.0f};
constexpr float kPostX = 216.0f;
constexpr float kPostY = -30.0f;
constexpr std::pair<int, int> kPostSize{40, 940};
constexpr Vector2 kCap{0.0f, 456.0f};
constexpr Vector2 kLiftBase{0.0f, -460.0f};
constexpr Vector2 kCheeseInCabin{0.0f, -40.0f};
constexpr Vector2 kCableAtBox{150.0f, -20.0f};
constexpr Vector2 kCableAtLift{-280.0f, -90.0f};

constexpr Vector2 kMousePosition{-800.0f, -720.0f};

// Drawing depths within the page.
enum Depth : int {
  kBackground = 0,
  // The batteries in their drawers at HallPage::kBatteryInDrawerDepth, behind the chest.
  kClockDepth = 10,
  kDoor = 18,
  kChest = 20,
  kDrawer = 21,  // to 23: an upper drawer pulled out lies over the one below
  kBox = 26,
  kCabin = 28,
  kCheese = 29,
  kCabinBars = 30,
  kShaftFront = 31,
  kLiftHousing = 32,
  // The battery out of its drawer at HallPage::kBatteryOutDepth.
  // The mouse at 50, the buttons at 70 and the item's hand at 80 (RoomControls).
};

ClockDoor& BuildDrawer(const PageParts& hall, engine::SceneObject& chest, int index) {
  const Vector2 at{0.0f, kTopDrawerY - kDrawerStep * static_cast<float>(index)};
  toolkit::SpriteWidget& view =
      hall.Sprite(chest, "Drawer" + std::to_string(index + 1), "Drawer_0", at, kDrawer + kDrawers - 1 - index);
  auto& drawer = view.Object().AddComponent<ClockDoor>();
  drawer.DoorView = view;
  drawer.FileNamePrefix = "Drawer_";
  drawer.DoorAtlas = hall.Atlas();
  return drawer;
}

DraggableObject& BuildBattery(const PageParts& hall, engine::SceneObject& layout, int index, Vector2 start, Vector2 hintTo) {
  engine::SceneObject& battery = hall.Object(layout, "Battery" + std::to_string(index + 1), start);
  // The drag is bounded by this widget's size; the picture is the sprite on it.
  auto& bounds = battery.AddComponent<toolkit::TextureWidget>();
  bounds.SetDimensions(static_cast<int>(kBatterySize.x), static_cast<int>(kBatterySize.y));
  bounds.SetDepth(HallPage::kBatteryInDrawerDepth);
  hall.Sprite(battery, "Picture", "Battery", {}, HallPage::kBatteryInDrawerDepth);

  auto& collider = battery.AddComponent<engine::BoxCollider2D>();
  collider.SetSize(kBatteryCollider);
  collider.SetIsTrigger(true);
  auto& reporter = battery.AddComponent<TriggerReporter>();

  auto& item = battery.AddComponent<DraggableObject>();
  item.TriggerReporter = reporter;
  item.View = bounds;
  item.StartPosition = start;
  item.HintTargetPosition = hintTo;
  return item;
}

void BuildChestAndBatteries(const PageParts& hall, engine::SceneObject& layout, HallPage& page) {
  engine::SceneObject& chest = hall.Object(layout, "Chest", kChestPosition);
  hall.Sprite(chest, "Body", "Chest", {}, kChest);
  const Vector2 firstSlot = kBoxPosition + kSlots[0];
  for (int i = 0; i < kDrawers; ++i) {
    ClockDoor& drawer = BuildDrawer(hall, chest, i);
    page.Doors.emplace_back(drawer);
    const Vector2 drawerAt = kChestPosition + Vector2{0.0f, kTopDrawerY - kDrawerStep * static_cast<float>(i)};
    page.Batteries.emplace_back(BuildBattery(hall, layout, i, drawerAt + kBatteryInTray, firstSlot + kBatteryHintStop));
  }
}

void BuildBatteryBox(const PageParts& hall, engine::SceneObject& layout, HallPage& page) {
  engine::SceneObject& box = hall.Object(layout, "BatteryBox", kBoxPosition);
  hall.Sprite(box, "Picture", "BatteryBox", {}, kBox);
  // The slots sit beside the batteries, under the layout, so that a battery
  // put into one takes the slot's own local position.
  int number = 1;
  for (const Vector2 slot : kSlots) {
    engine::SceneObject& object = hall.Object(layout, "Slot" + std::to_string(number++), kBoxPosition + slot);
    auto& target = object.AddComponent<engine::BoxCollider2D>();
    target.SetSize(kSlotTarget);
    page.TargetPositions.emplace_back(target);
  }
}

Elevator& BuildLift(const PageParts& hall, engine::SceneObject& layout) {
  engine::SceneObject& lift = hall.Object(layout, "Lift", kLiftPosition);
  engine::SceneObject& cabin = hall.Object(lift, "Cabin", HallScene::kCabinDown);
  hall.Sprite(cabin, "Back", "LiftCabin", {}, kCabin);
  hall.Sprite(cabin, "Cheese", "Cheese", kCheeseInCabin, kCheese);
  hall.Sprite(cabin, "Bars", "LiftCabinBars", {}, kCabinBars);
  // The shaft's front: its glass, the glass's shine, the two posts and the cap.
  hall.SizedSprite(lift, "Glass", "LiftGlass", kShaft + kGlass, kShaftFront, kGlassSize.first, kGlassSize.second);
  hall.Sprite(lift, "Shine", "LiftGlassShine", kShaft + kShine, kShaftFront);
  for (const float side : {-1.0f, 1.0f}) {
    hall.SizedSprite(lift, side < 0 ? "Left post" : "Right post", "LiftPost", kShaft + Vector2{side * kPostX, kPostY},
                     kShaftFront, kPostSize.first, kPostSize.second);
  }
  hall.Sprite(lift, "Cap", "LiftCap", kShaft + kCap, kShaftFront);
  hall.Sprite(lift, "Housing", "LiftBase", kLiftBase, kLiftHousing);

  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("MoveUp", HallScene::LiftClip());
  auto& elevator = lift.AddComponent<Elevator>();
  elevator.Animation = lift.AddComponent<engine::Animator>(controller);
  return elevator;
}

// Where the cable is fixed: the box's end, then the lift's.
void BuildCableMounts(const PageParts& hall, engine::SceneObject& layout, engine::SceneObject& lift) {
  auto& atBox = hall.Object(layout, "CableAtBox", kBoxPosition + kCableAtBox).AddComponent<Mount>();
  auto& atLift = hall.Object(layout, "CableAtLift", kLiftPosition + kCableAtLift).AddComponent<Mount>();
  atLift.PrevMount = atBox;
  atLift.End = lift;
}

}  // namespace

std::shared_ptr<engine::AnimationClip> HallScene::LiftClip() {
  // Slow away from the floor, steady up the shaft, slow into the top.
  constexpr float kEase = 0.4f;
  constexpr float kEaseRise = 40.0f;
  auto clip = std::make_shared<engine::AnimationClip>("LiftMoveUp");
  clip->AddPositionKey("Cabin", 0.0f, {kCabinDown.x, kCabinDown.y, 0.0f})
      .AddPositionKey("Cabin", kEase, {kCabinDown.x, kCabinDown.y + kEaseRise, 0.0f})
      .AddPositionKey("Cabin", kRideSeconds - kEase, {kCabinUp.x, kCabinUp.y - kEaseRise, 0.0f})
      .AddPositionKey("Cabin", kRideSeconds, {kCabinUp.x, kCabinUp.y, 0.0f});
  return clip;
}

HallPage& HallScene::Build(engine::Scene& scene, engine::SceneObject& application) {
  // The page, its own atlas (held only while it is shown) and the layout that zooms.
  auto [pageObject, hall, page, layout] = RoomScene<HallPage>::Start(scene, application, kPageName, kHallAtlas,
                                                                      kCheeseKind, "HallBackground", kBackground);

  const RoomClockBuilder::Layout clockLayout{
      .Position = kClockCentre, .ArtScale = kClockArtScale, .ZoomCoeff = kZoomCoeff, .BaseDepth = kClockDepth};
  page.ActivClock = RoomClockBuilder::Build(scene, layout, clockLayout);
  ClockDoor& clockDoor = ClockDecorationTemplates::BuildDoor(scene, layout, kDoor);
  const Vector2 doorAt = kClockCentre + kDoorOffset;
  clockDoor.Object().SetLocalPosition({doorAt.x, doorAt.y, 0.0f});

  BuildChestAndBatteries(hall, layout, page);
  BuildBatteryBox(hall, layout, page);
  Elevator& elevator = BuildLift(hall, layout);
  page.Elevator = elevator;
  BuildCableMounts(hall, layout, elevator.Object());
  page.DraggableObject = page.Batteries.front();
  page.ActivClockDoor = page.Doors.front();

  // What stays put while the room zooms: the mouse and the clock's buttons.
  const RoomControls::Layout controls{.MousePosition = kMousePosition};
  RoomControls::Build(scene, pageObject, page, controls);

  // Five-minute steps: the child turns the minute hand, which carries the hour.
  page.TasksManager = std::make_shared<HickoryTasksManager>();
  return page;
}

}  // namespace hickory
