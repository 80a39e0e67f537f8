#include "hickory/Scene/SafeScene.h"

#include <array>
#include <memory>
#include <string>

#include "TovrinLib/Core/HandHint/Drag/DragHandHint.h"
#include "engine/BoxCollider2D.h"
#include "engine/Scene.h"
#include "hickory/DraggableObject.h"
#include "hickory/Mouse.h"
#include "hickory/Pages/ClockModels/Clock.h"
#include "hickory/Pages/ClockModels/ClockDoor.h"
#include "hickory/Pages/Safe/CheeseMachine.h"
#include "hickory/Pages/Safe/Safe.h"
#include "hickory/Pages/SafePage.h"
#include "hickory/Scene/PageParts.h"
#include "hickory/Scene/ClockDecorationTemplates.h"
#include "hickory/Scene/HandHintTemplates.h"
#include "hickory/Scene/PageBackground.h"
#include "hickory/Scene/RoomClockBuilder.h"
#include "hickory/Scene/RoomControls.h"
#include "hickory/Scene/RoomScene.h"
#include "hickory/Scene/SceneAtlases.h"
#include "hickory/TasksManagers/HickoryTasksManager.h"
#include "hickory/TriggerReporter.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/TextureWidget.h"

namespace hickory {

namespace {

using engine::Vector2;

constexpr std::string_view kSafeAtlas = "Atlases/Safe";

// The safes stand on the bench, in playing order from the left.
constexpr std::array<Vector2, 3> kSafes{{{-560.0f, 122.0f}, {-120.0f, 122.0f}, {320.0f, 122.0f}}};
constexpr std::array<const char*, 3> kSafePlates{"SafePlate1", "SafePlate2", "SafePlate3"};
// From a safe's centre, which is the centre of its door's opening.
constexpr Vector2 kPlate{0.0f, 300.0f};
constexpr Vector2 kClockOnDoor{0.0f, 35.0f};
constexpr Vector2 kHandleOnDoor{0.0f, -167.0f};
// The door's frames are wider than the door, to hold it swung open to the left.
constexpr Vector2 kDoorFrames{-85.0f, 0.0f};
constexpr Vector2 kCoinOnShelf{0.0f, -10.0f};
constexpr Vector2 kCoinSize{140.0f, 140.0f};
constexpr Vector2 kCoinCollider{110.0f, 110.0f};

// The machine stands on the floor at the right; its parts from its centre.
constexpr Vector2 kMachine{780.0f, -182.0f};
constexpr Vector2 kMachineSize{440.0f, 880.0f};
constexpr Vector2 kMachineWindow{-55.0f, -35.0f};
constexpr Vector2 kMachineWindowSize{250.0f, 650.0f};
constexpr Vector2 kMachineBulbs{0.0f, 375.0f};
constexpr Vector2 kMachineButtonBelowSlot{0.0f, -140.0f};
constexpr Vector2 kCheeseOnShelf{-55.0f, 183.0f};
constexpr Vector2 kCheeseInTray{-55.0f, -302.0f};
constexpr Vector2 kCoinSlot{137.0f, 140.0f};
constexpr Vector2 kCoinSlotTarget{140.0f, 180.0f};
// The hand carries the coin to just short of the slot, its collider clear of
// the slot's, so the demonstration puts no coin in.
constexpr float kCoinHintShortOfSlot = 150.0f;

// The mouse stands at the lower left, below the first safe.
constexpr Vector2 kMousePosition{-740.0f, -740.0f};

// Drawing depths within the page. An open door may swing over its left
// neighbour, whose coin is gone by then.
enum Depth : int {
  kBackground = 0,
  kSafeBody = 1,
  kCoinInSafe = SafePage::kCoinDepthInSafe,
  kDoor = 4,
  kClockDepth = 5,  // to 11
  kHandle = 12,
  kMachineBody = 13,
  kMachineLights = 14,
  kMachineCheese = 15,
  kMachineGlass = 16,
  kCoinOut = SafePage::kCoinDepthOut,
  // The mouse at 50, the buttons at 70 and the item's hand at 80 (RoomControls).
  kClockHandHint = 90,
};
static_assert(kClockDepth + RoomClockBuilder::kDepthCount <= kHandle + 1);

DraggableObject& BuildCoin(const PageParts& build, engine::SceneObject& safe, Vector2 slotInSafe) {
  engine::SceneObject& coin = build.Object(safe, "Coin", kCoinOnShelf);
  // The drag is bounded by a texture widget's size; this one only measures
  // the coin, whose picture is the sprite on it.
  auto& bounds = coin.AddComponent<toolkit::TextureWidget>();
  bounds.SetDimensions(static_cast<int>(kCoinSize.x), static_cast<int>(kCoinSize.y));
  bounds.SetDepth(kCoinInSafe);
  build.Sprite(coin, "Picture", "Coin", {}, kCoinInSafe);

  auto& collider = coin.AddComponent<engine::BoxCollider2D>();
  collider.SetSize(kCoinCollider);
  collider.SetIsTrigger(true);
  auto& item = coin.AddComponent<DraggableObject>();
  item.TriggerReporter = coin.AddComponent<TriggerReporter>();
  item.View = bounds;
  item.StartPosition = kCoinOnShelf;
  item.HintTargetPosition = slotInSafe - Vector2{kCoinHintShortOfSlot, 0.0f};
  return item;
}

Safe& BuildSafe(const PageParts& build, engine::Scene& scene, engine::SceneObject& layout, std::size_t index) {
  const Vector2 at = kSafes[index];
  engine::SceneObject& object = build.Object(layout, "Safe" + std::to_string(index + 1), at);
  build.Sprite(object, "Body", "SafeBody", {}, kSafeBody);
  build.Sprite(object, "Plate", kSafePlates[index], kPlate, kSafeBody);

  auto& safe = object.AddComponent<Safe>();
  const Vector2 slot = kMachine + kCoinSlot - at;
  safe.DraggableObject = BuildCoin(build, object, slot);

  toolkit::SpriteWidget& view = build.Sprite(object, "Door", "Door_0", kDoorFrames, kDoor);
  auto& door = view.Object().AddComponent<ClockDoor>();
  door.DoorView = view;
  door.DoorAtlas = build.Atlas();
  safe.Door = door;

  engine::SceneObject& handle = build.Sprite(object, "Handle", "SafeHandle", kHandleOnDoor, kHandle).Object();
  handle.SetActive(false);
  safe.Handle = handle;

  // The clock sits straight in the layout: the zoom centres a clock by its place there.
  const RoomClockBuilder::Layout clockLayout{.Position = at + kClockOnDoor,
                                             .ArtScale = SafeScene::kClockArtScale,
                                             .ZoomCoeff = SafeScene::kClockZoomCoeff,
                                             .BaseDepth = kClockDepth};
  Clock& clock = RoomClockBuilder::Build(scene, layout, clockLayout);
  clock.Object().SetName("Clock" + std::to_string(index + 1));
  safe.Clock = clock;
  return safe;
}

CheeseMachine& BuildMachine(const PageParts& build, engine::SceneObject& layout, SafePage& page) {
  engine::SceneObject& object = build.Object(layout, "CheeseMachine", kMachine);
  auto& collider = object.AddComponent<engine::BoxCollider2D>();
  collider.SetSize(kMachineSize);

  // Unlit in the room, with the prize on its shelf behind the glass.
  engine::SceneObject& small = build.Object(object, "SmallLayout");
  build.Sprite(small, "Machine", "MachineSmall", {}, kMachineBody);
  page.Cheese = build.Sprite(small, "Cheese", "Cheese", kCheeseOnShelf, kMachineCheese);
  build.Sprite(small, "Glass", "MachineGlass", kMachineWindow, kMachineGlass);

  // Lit up once zoomed in, with the piece that drops.
  engine::SceneObject& big = build.Object(object, "BigLayout");
  build.Sprite(big, "Machine", "MachineSmall", {}, kMachineBody);
  build.Sprite(big, "Bulbs", "MachineBulbsLit", kMachineBulbs, kMachineLights);
  build.SizedSprite(big, "Window", "MachineWindowLit", kMachineWindow, kMachineLights,
                    static_cast<int>(kMachineWindowSize.x), static_cast<int>(kMachineWindowSize.y));
  build.Sprite(big, "Button", "MachineButtonLit", kCoinSlot + kMachineButtonBelowSlot, kMachineLights);
  toolkit::SpriteWidget& cheese = build.Sprite(big, "Cheese", "Cheese", kCheeseOnShelf, kMachineCheese);
  build.Sprite(big, "Glass", "MachineGlass", kMachineWindow, kMachineGlass);
  big.SetActive(false);

  engine::SceneObject& slot = build.Object(object, "CoinSlot", kCoinSlot);
  auto& target = slot.AddComponent<engine::BoxCollider2D>();
  target.SetSize(kCoinSlotTarget);
  page.TargetPositions.emplace_back(target);

  auto& machine = object.AddComponent<CheeseMachine>();
  machine.BoxCollider = collider;
  machine.SmallLayout = small;
  machine.BigLayout = big;
  machine.Cheese = cheese;
  machine.ZoomCoeff = SafeScene::kMachineZoomCoeff;
  machine.CheeseStartPosition = kCheeseOnShelf;
  machine.CheeseFinalPosition = kCheeseInTray;
  return machine;
}

}  // namespace

SafePage& SafeScene::Build(engine::Scene& scene, engine::SceneObject& application) {
  // The page, its own atlas (held only while it is shown) and the layout that zooms.
  auto [pageObject, build, page, layout] = RoomScene<SafePage>::Start(scene, application, kPageName, kSafeAtlas,
                                                                      kCheeseKind, "SafeBackground", kBackground);
  for (std::size_t i = 0; i < kSafes.size(); ++i) page.Safes.emplace_back(BuildSafe(build, scene, layout, i));
  page.CheeseMachine = BuildMachine(build, layout, page);

  // What stays put while the room zooms: the mouse and the clock's buttons.
  const RoomControls::Layout controls{.MousePosition = kMousePosition};
  engine::SceneObject& overlay = RoomControls::Build(scene, pageObject, page, controls);
  // And the hour hand's hint beside the clock.
  engine::SceneObject& hintHand = scene.Instantiate(HandHintTemplates::DragHandHint(kClockHandHint), &overlay);
  page.HintHand = hintHand.GetComponentInChildren<tovrin::DragHandHint>(true);

  // Quarter hours: both hands turn, so the hour hand's hint never shows.
  page.TasksManager = std::make_shared<HickoryTasksManager>();
  return page;
}

}  // namespace hickory
