#include "app/demos/StripDemo.h"

#include <cmath>
#include <string>

#include "TovrinLib/Toolkit/Strip/StripItem.h"
#include "TovrinLib/Toolkit/Strip/StripManager.h"
#include "app/demos/DemoFrame.h"
#include "engine/BoxCollider2D.h"
#include "engine/Rigidbody2D.h"
#include "engine/Scene.h"
#include "engine/SpringJoint2D.h"
#include "hickory/Scene/ComponentArt.h"
#include "hickory/Scene/PageParts.h"
#include "hickory/Scene/SceneAtlases.h"
#include "toolkit/SpriteWidget.h"

namespace hickory::app {

namespace {

constexpr const char* kCardsAtlas = "Atlases/Selection";
constexpr const char* kCards[] = {"KitchenButton", "PlayRoomButton", "SafeRoomButton", "HallButton"};
constexpr const char* kNames[][2] = {{"Kitchen", "Küche"}, {"Play room", "Spielzimmer"}, {"Safe room", "Tresorraum"}, {"Hall", "Halle"}};

// Cards are half the screen's height tall, with a gap of a tenth of their width.
constexpr float kCardPart = 0.5f;
constexpr float kGapPart = 0.1f;
constexpr float kNameBelow = 0.62f;
constexpr int kNameSize = 64;
constexpr float kMarkerWidthPart = 0.012f;
// Clear of the names below the cards.
constexpr float kMarkerHeightPart = 0.52f;

}  // namespace

bool BuildStripDemo(engine::Scene& scene) {
  DemoFrame frame(scene, "Swipe the rooms", "Wische durch die Zimmer");
  const std::shared_ptr<toolkit::Atlas> cards = SceneAtlases::Load(scene, kCardsAtlas);
  if (!frame.Atlas() || !cards) return false;

  const PageParts cardParts(scene, cards);
  const float height = frame.ScreenHeight();
  const float cardHeight = kCardPart * height;
  engine::SceneObject& holder = frame.Object(frame.Screen(), "Strip demo");
  holder.SetActive(false);
  engine::SceneObject& strip = frame.Object(holder, "Strip");
  auto& body = strip.AddComponent<engine::Rigidbody2D>();
  body.SetLinearDrag(2.0f);

  float cardWidth = 0.0f;
  for (std::size_t i = 0; i < std::size(kCards); ++i) {
    const engine::Sprite* sprite = cards->Find(kCards[i]);
    const float scale = sprite && sprite->rect.height > 0 ? cardHeight / sprite->rect.height : 1.0f;
    toolkit::SpriteWidget& picture = cardParts.ScaledSprite(strip, kCards[i], kCards[i], {}, 0, scale);
    engine::SceneObject& card = picture.Object();
    const auto width = static_cast<float>(picture.Width());
    cardWidth = width;
    // Each card's touch area takes its share of the gap, so the cards touch edge to edge.
    card.AddComponent<engine::BoxCollider2D>().SetSize({width * (1.0f + kGapPart), cardHeight});
    card.AddComponent<tovrin::StripItem>();
    frame.Label(card, "Name", {0.0f, -kNameBelow * cardHeight}, kNames[i][0], kNames[i][1], kNameSize);
  }

  // The reference point in the middle, marked by a thin line, and the springs
  // that hold the ends there.
  auto& marker = frame.Parts().SizedSprite(holder, "Middle", ComponentArt::kWhite, {}, -1,
                                           static_cast<int>(std::lround(kMarkerWidthPart * height)),
                                           static_cast<int>(kMarkerHeightPart * height));
  marker.SetColor(engine::Color::FromBytes(247, 165, 49));
  engine::SceneObject& point = marker.Object();
  auto& left = frame.Object(holder, "Left spring").AddComponent<engine::SpringJoint2D>();
  auto& right = frame.Object(holder, "Right spring").AddComponent<engine::SpringJoint2D>();
  for (engine::SpringJoint2D* spring : {&left, &right}) {
    spring->Frequency = 2.5f;
    spring->DampingRatio = 1.0f;
    spring->SetEnabled(false);
  }

  auto& manager = holder.AddComponent<tovrin::StripManager>();
  manager.Strip = strip;
  manager.AutoCorrectingPoint = point;
  manager.LeftSpring = left;
  manager.RightSpring = right;
  // The strip lives in the root's pixels; a swipe of one position moves it
  // about one card on (in world units: half the screen's height is one).
  manager.ScaleCoeffForDrag = 1.0f;
  manager.DragFactorForOnePosition = cardWidth * (1.0f + kGapPart) / (height / 2.0f) / manager.SenseCoefficient;
  holder.SetActive(true);
  manager.DragFactorForOnePosition /= manager.ScreenCoeff();
  manager.Redraw();
  return true;
}

}  // namespace hickory::app
