#include "hickory/Scene/HallScene.h"

#include <array>
#include <memory>
#include <string>

#include "TovrinLib/Toolkit/Input/PointerManipulationReporter.h"
#include "TovrinLib/Toolkit/Layout/Scaler.h"
#include "TovrinLib/Toolkit/Layout/UICornerLayout.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonGoHome.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/BoxCollider2D.h"
#include "engine/Scene.h"
#include "hickory/DesignSize.h"
#include "hickory/DraggableObject.h"
#include "hickory/Mouse.h"
#include "hickory/Pages/ClockModels/Clock.h"
#include "hickory/Pages/ClockModels/ClockDoor.h"
#include "hickory/Pages/ClockModels/ClockHint.h"
#include "hickory/Pages/Hall/Elevator.h"
#include "hickory/Pages/Hall/Mount.h"
#include "hickory/Pages/HallPage.h"
#include "hickory/Pages/PageAtlases.h"
#include "hickory/Scene/AtlasUse.h"
#include "hickory/Scene/ClockDecorationTemplates.h"
#include "hickory/Scene/HandHintTemplates.h"
#include "hickory/Scene/MouseTemplate.h"
#include "hickory/Scene/PageParts.h"
#include "hickory/Scene/RoomClockBuilder.h"
#include "hickory/Scene/SceneAtlases.h"
#include "hickory/TasksManagers/HickoryTasksManager.h"
#include "hickory/TriggerReporter.h"
#include "toolkit/Panel.h"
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
constexpr Vector2 kLiftBase{0.0f, -460.0f};
constexpr Vector2 kCheeseInCabin{0.0f, -40.0f};
constexpr Vector2 kCableAtBox{150.0f, -20.0f};
constexpr Vector2 kCableAtLift{-280.0f, -90.0f};

constexpr Vector2 kMousePosition{-800.0f, -720.0f};
constexpr float kMouseScale = 0.75f;

// Beside the zoomed clock, to its right.
constexpr Vector2 kRepeatButtonPosition{800.0f, 150.0f};
constexpr int kRepeatButtonSize = 200;
constexpr Vector2 kClockHintPosition{800.0f, -110.0f};
constexpr Vector2 kHomeButtonSize{60.0f, 60.0f};
constexpr int kHomeButtonPixels = 100;

// The background's edge column stretched over screens wider than 4:3.
constexpr float kStripWidth = 1400.0f;

// Drawing depths within the page.
enum Depth : int {
  kBackground = 0,
  // The batteries in their drawers at HallPage::kBatteryInDrawerDepth, behind the chest.
  kClockDepth = 10,
  kDoor = 18,
  kChest = 20,
  kDrawer = 21,  // to 23: an upper drawer pulled out lies over the one below
  kBox = 26,
  kShaftBack = 27,
  kCabin = 28,
  kCheese = 29,
  kCabinBars = 30,
  kShaftFront = 31,
  kLiftHousing = 32,
  // The battery out of its drawer at HallPage::kBatteryOutDepth.
  kMouseDepth = 50,
  kButtons = 70,
  kItemHint = 80,
};

class Builder {
 public:
  Builder(engine::Scene& scene, engine::SceneObject& page) : _scene(scene), _hall(scene, page, kHallAtlas) {}

  engine::SceneObject& Object(const std::string& name, engine::SceneObject& parent, Vector2 at = {}) {
    engine::SceneObject& object = _scene.CreateObject(name, &parent);
    object.SetLocalPosition({at.x, at.y, 0.0f});
    return object;
  }

  toolkit::SpriteWidget& Hall(engine::SceneObject& object, const std::string& sprite, int depth) {
    auto& widget = object.AddComponent<toolkit::SpriteWidget>();
    _hall.Dress(widget);
    widget.SetSpriteName(sprite);
    widget.SetDepth(depth);
    widget.MakePixelPerfect();
    return widget;
  }

  toolkit::SpriteWidget& Hall(engine::SceneObject& parent, const std::string& name, const std::string& sprite,
                              Vector2 at, int depth) {
    return Hall(Object(name, parent, at), sprite, depth);
  }

  const AtlasUse& HallAtlas() const { return _hall; }

 private:
  engine::Scene& _scene;
  AtlasUse _hall;
};

void BuildBackground(Builder& build, engine::SceneObject& layout) {
  build.Hall(layout, "Background", "HallBackground", {}, kBackground);
  const float half = kDesignSize.x * 0.5f;
  // A pixel of overlap, so no seam shows between a strip and the wall.
  for (const float side : {-1.0f, 1.0f}) {
    build.Hall(layout, side < 0 ? "Wall left" : "Wall right", "HallBackgroundEdge",
               {side * (half + kStripWidth * 0.5f - 1.0f), 0.0f}, kBackground)
        .SetDimensions(static_cast<int>(kStripWidth), static_cast<int>(kDesignSize.y));
  }
}

ClockDoor& BuildDrawer(Builder& build, engine::SceneObject& chest, int index) {
  const Vector2 at{0.0f, kTopDrawerY - kDrawerStep * static_cast<float>(index)};
  toolkit::SpriteWidget& view =
      build.Hall(chest, "Drawer" + std::to_string(index + 1), "Drawer_0", at, kDrawer + kDrawers - 1 - index);
  auto& drawer = view.Object().AddComponent<ClockDoor>();
  drawer.DoorView = view;
  drawer.FileNamePrefix = "Drawer_";
  build.HallAtlas().Follow(drawer, [&drawer](const std::shared_ptr<toolkit::Atlas>& now) { drawer.DoorAtlas = now; });
  return drawer;
}

DraggableObject& BuildBattery(Builder& build, engine::SceneObject& layout, int index, Vector2 start, Vector2 hintTo) {
  engine::SceneObject& battery = build.Object("Battery" + std::to_string(index + 1), layout, start);
  // The drag is bounded by this widget's size; the picture is the sprite on it.
  auto& bounds = battery.AddComponent<toolkit::TextureWidget>();
  bounds.SetDimensions(static_cast<int>(kBatterySize.x), static_cast<int>(kBatterySize.y));
  bounds.SetDepth(HallPage::kBatteryInDrawerDepth);
  build.Hall(battery, "Picture", "Battery", {}, HallPage::kBatteryInDrawerDepth);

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

void BuildChestAndBatteries(Builder& build, engine::SceneObject& layout, HallPage& page) {
  engine::SceneObject& chest = build.Object("Chest", layout, kChestPosition);
  build.Hall(chest, "Body", "Chest", {}, kChest);
  const Vector2 firstSlot = kBoxPosition + kSlots[0];
  for (int i = 0; i < kDrawers; ++i) {
    ClockDoor& drawer = BuildDrawer(build, chest, i);
    page.Doors.emplace_back(drawer);
    const Vector2 drawerAt = kChestPosition + Vector2{0.0f, kTopDrawerY - kDrawerStep * static_cast<float>(i)};
    page.Batteries.emplace_back(BuildBattery(build, layout, i, drawerAt + kBatteryInTray, firstSlot + kBatteryHintStop));
  }
}

void BuildBatteryBox(Builder& build, engine::SceneObject& layout, HallPage& page) {
  engine::SceneObject& box = build.Object("BatteryBox", layout, kBoxPosition);
  build.Hall(box, "Picture", "BatteryBox", {}, kBox);
  // The slots sit beside the batteries, under the layout, so that a battery
  // put into one takes the slot's own local position.
  int number = 1;
  for (const Vector2 slot : kSlots) {
    engine::SceneObject& object = build.Object("Slot" + std::to_string(number++), layout, kBoxPosition + slot);
    auto& target = object.AddComponent<engine::BoxCollider2D>();
    target.SetSize(kSlotTarget);
    page.TargetPositions.emplace_back(target);
  }
}

Elevator& BuildLift(Builder& build, engine::SceneObject& layout) {
  engine::SceneObject& lift = build.Object("Lift", layout, kLiftPosition);
  build.Hall(lift, "ShaftBack", "LiftShaftBack", kShaft, kShaftBack);
  engine::SceneObject& cabin = build.Object("Cabin", lift, HallScene::kCabinDown);
  build.Hall(cabin, "Back", "LiftCabin", {}, kCabin);
  build.Hall(cabin, "Cheese", "Cheese", kCheeseInCabin, kCheese);
  build.Hall(cabin, "Bars", "LiftCabinBars", {}, kCabinBars);
  build.Hall(lift, "ShaftFront", "LiftShaftFront", kShaft, kShaftFront);
  build.Hall(lift, "Housing", "LiftBase", kLiftBase, kLiftHousing);

  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("MoveUp", HallScene::LiftClip());
  auto& elevator = lift.AddComponent<Elevator>();
  elevator.Animation = lift.AddComponent<engine::Animator>(controller);
  return elevator;
}

// Where the cable is fixed: the box's end, then the lift's.
void BuildCableMounts(Builder& build, engine::SceneObject& layout, engine::SceneObject& lift) {
  auto& atBox = build.Object("CableAtBox", layout, kBoxPosition + kCableAtBox).AddComponent<Mount>();
  auto& atLift = build.Object("CableAtLift", layout, kLiftPosition + kCableAtLift).AddComponent<Mount>();
  atLift.PrevMount = atBox;
  atLift.End = lift;
}

toolkit::SpriteWidget& BuildButton(PageParts& common, engine::SceneObject& parent, const std::string& name,
                                   const std::string& sprite, Vector2 at, int size) {
  toolkit::SpriteWidget& widget = common.ImageButton(parent, name, sprite, at, kButtons);
  widget.SetDimensions(size, size);
  widget.Object().GetComponent<engine::BoxCollider2D>()->SetSize(widget.LocalSize());
  return widget;
}

void Fit(engine::SceneObject& layout) {
  auto& scaler = layout.AddComponent<tovrin::Scaler>();
  scaler.SourceSize = kDesignSize;
  scaler.IsUniform = true;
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
  engine::SceneObject& pageObject = scene.CreateObject(kPageName, &application);
  pageObject.SetActive(false);
  pageObject.AddComponent<PageAtlases>();
  pageObject.AddComponent<toolkit::Panel>();
  Builder build(scene, pageObject);
  auto& page = pageObject.AddComponent<HallPage>();
  page.CheeseKind = kCheeseKind;

  // What zooms: the room itself.
  engine::SceneObject& layout = build.Object("GameLayout", pageObject);
  Fit(layout);
  page.GameLayout = layout;
  BuildBackground(build, layout);

  RoomClockBuilder::Layout clockLayout;
  clockLayout.Position = kClockCentre;
  clockLayout.ArtScale = kClockArtScale;
  clockLayout.ZoomCoeff = kZoomCoeff;
  clockLayout.BaseDepth = kClockDepth;
  page.ActivClock = RoomClockBuilder::Build(scene, layout, clockLayout);
  ClockDoor& clockDoor = ClockDecorationTemplates::BuildDoor(scene, layout, kDoor);
  const Vector2 doorAt = kClockCentre + kDoorOffset;
  clockDoor.Object().SetLocalPosition({doorAt.x, doorAt.y, 0.0f});

  BuildChestAndBatteries(build, layout, page);
  BuildBatteryBox(build, layout, page);
  Elevator& elevator = BuildLift(build, layout);
  page.Elevator = elevator;
  BuildCableMounts(build, layout, elevator.Object());
  page.DraggableObject = page.Batteries.front();
  page.ActivClockDoor = page.Doors.front();

  // What stays put while the room zooms: the mouse and the clock's buttons.
  engine::SceneObject& overlay = build.Object("Overlay", pageObject);
  Fit(overlay);
  Mouse& mouse = MouseTemplate::Build(scene, overlay, kMouseDepth);
  mouse.Object().SetLocalPosition({kMousePosition.x, kMousePosition.y, 0.0f});
  mouse.Object().SetLocalScale({kMouseScale, kMouseScale, 1.0f});
  page.Mouse = mouse;

  PageParts common(scene, SceneAtlases::Load(scene, PageParts::kCommonAtlas));
  page.RepeatButton = BuildButton(common, overlay, "RepeatButton", "RepeatButton", kRepeatButtonPosition, kRepeatButtonSize);
  page.RepeatButton->Object().SetActive(false);
  ClockHint& hint = ClockDecorationTemplates::BuildClockHint(scene, overlay, kButtons);
  hint.Object().SetLocalPosition({kClockHintPosition.x, kClockHintPosition.y, 0.0f});
  hint.Object().SetActive(false);
  page.ClockHint = hint;
  page.HandHintPrefab = HandHintTemplates::GameHandHint(kItemHint);

  // Clock touches are reported only while a task runs.
  engine::SceneObject& touches = build.Object("Touches", pageObject);
  page.TouchReporter = touches.AddComponent<tovrin::PointerManipulationReporter>();
  touches.SetActive(false);

  // The home button, in the screen's upper left corner.
  toolkit::SpriteWidget& home = BuildButton(common, pageObject, "HomeButton", PageParts::kHomeButton, {}, kHomeButtonPixels);
  auto& corner = home.Object().AddComponent<tovrin::UICornerLayout>();
  corner.PositionLayout = tovrin::Position::LeftTop;
  corner.DefaultSize = kHomeButtonSize;
  corner.ColliderExtensionMode = tovrin::BoxColliderExtension::FillCorner;
  home.Object().AddComponent<tovrin::UIButtonGoHome>();
  page.HomeButton = home.Object();

  // Five-minute steps: the child turns the minute hand, which carries the hour.
  page.TasksManager = std::make_shared<HickoryTasksManager>();
  return page;
}

}  // namespace hickory
