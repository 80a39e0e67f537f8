/*
 * Builds the mouse as a root object with ten sprite children, each placed and sized from a
 * constant table entry, then wires them into a Mouse component on the root. Template wraps the
 * same Build for callers that need an engine::Template, so both ways give the same mouse. The
 * children are created first, because the component is given references to them.
 */
#include "hickory/Scene/MouseTemplate.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/Scene.h"
#include "hickory/Mouse.h"
#include "hickory/Scene/PageParts.h"
#include "hickory/Scene/SceneAtlases.h"
#include "toolkit/Atlas.h"
#include "toolkit/SpriteWidget.h"

namespace hickory {

namespace {

// One part: its first sprite, its canvas (every frame of a part shares it),
// the offset of its centre from the root, and its place from back to front.
struct PartLayout {
  const char* name;
  const char* sprite;
  int width;
  int height;
  float x;
  float y;
  // Added to the caller's base depth, and distinct for each part, so the drawing order does not
  // depend on the order of creation.
  int depth;
};

constexpr PartLayout kTail{"Tail", "tail1", 310, 340, 240.0f, 160.0f, 1};
constexpr PartLayout kEarLeft{"EarLeft", "earLeft1", 270, 290, -200.0f, 555.0f, 2};
constexpr PartLayout kEarRight{"EarRight", "earRight1", 270, 290, 200.0f, 555.0f, 3};
constexpr PartLayout kBody{"Body", "body", 360, 375, 0.0f, 162.5f, 4};
constexpr PartLayout kHead{"Head", "headSpeak", 480, 400, 0.0f, 405.0f, 5};
constexpr PartLayout kEyes{"Eyes", "eye1", 280, 165, 0.0f, 422.5f, 6};
constexpr PartLayout kMouth{"Mouth", "mouthSpeak1", 170, 125, 0.0f, 287.5f, 7};
constexpr PartLayout kHandsBottom{"HandsBottom", "handLeft_1", 370, 300, 0.0f, 195.0f, 8};
// The cheese lies between the two paw layers, which makes it look held: with a base depth of 10
// the paws are at 18 and 20 and the cheese at 19.
constexpr PartLayout kCheese{"Cheese", "cheese1_1", 180, 140, 0.0f, 150.0f, 9};
constexpr PartLayout kHandsTop{"HandsTop", "handRihgt_1", 370, 300, 0.0f, 195.0f, 10};

// The table's size is applied instead of the first sprite's own, so the part's canvas does not
// depend on which frame it starts with.
toolkit::SpriteWidget& Part(const PageParts& mouse, engine::SceneObject& root, const PartLayout& layout,
                            int baseDepth) {
  return mouse.SizedSprite(root, layout.name, layout.sprite, {layout.x, layout.y}, baseDepth + layout.depth,
                           layout.width, layout.height);
}

}  // namespace

// The depth is captured by value, so the template stays usable after this call has returned.
engine::Template MouseTemplate::Template(int baseDepth) {
  return engine::Template(kName, [baseDepth](engine::Scene& scene, engine::SceneObject& parent) -> engine::SceneObject& {
    return Build(scene, parent, baseDepth).Object();
  });
}

Mouse& MouseTemplate::Build(engine::Scene& scene, engine::SceneObject& parent, int baseDepth) {
  engine::SceneObject& root = scene.CreateObject(kName, &parent);
  // The atlas is looked up from the root's place in the scene, so the root must already hang under
  // its parent.
  const PageParts atlas = PageParts::At(root, SceneAtlases::kMouse);

  toolkit::SpriteWidget& tail = Part(atlas, root, kTail, baseDepth);
  toolkit::SpriteWidget& earLeft = Part(atlas, root, kEarLeft, baseDepth);
  toolkit::SpriteWidget& earRight = Part(atlas, root, kEarRight, baseDepth);
  // The body's widget is not kept, as the Mouse component is given no reference to it.
  Part(atlas, root, kBody, baseDepth);
  toolkit::SpriteWidget& head = Part(atlas, root, kHead, baseDepth);
  toolkit::SpriteWidget& eyes = Part(atlas, root, kEyes, baseDepth);
  toolkit::SpriteWidget& mouth = Part(atlas, root, kMouth, baseDepth);
  toolkit::SpriteWidget& handsBottom = Part(atlas, root, kHandsBottom, baseDepth);
  toolkit::SpriteWidget& cheese = Part(atlas, root, kCheese, baseDepth);
  toolkit::SpriteWidget& handsTop = Part(atlas, root, kHandsTop, baseDepth);
  // At rest the eyes are the head's own, and the paws hold nothing.
  eyes.Object().SetActive(false);
  cheese.Object().SetActive(false);

  Mouse& mouse = root.AddComponent<Mouse>();
  mouse.Head = head;
  mouse.Eyes = eyes;
  mouse.EarLeft = earLeft;
  mouse.EarRight = earRight;
  mouse.Mouth = mouth;
  mouse.HandsBottom = handsBottom;
  mouse.Cheese = cheese;
  mouse.HandsTop = handsTop;
  mouse.Tail = tail;
  mouse.MouseAtlas = atlas.Atlas();
  // The first two entries equal the cheese's starting place in kCheese, so a change there belongs
  // in both. The last entry lifts it 108 pixels, from 150 to 258.
  mouse.CheesePositions.assign(std::begin(kCheesePositions), std::end(kCheesePositions));
  return mouse;
}

}  // namespace hickory
