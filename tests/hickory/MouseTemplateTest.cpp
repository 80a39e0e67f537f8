/*
 * Builds the mouse from its template and the packed art, then checks it at three levels: the
 * sprite names exist in the atlas, the parts are wired and layered in order, and the drawn
 * pictures match stored ones. The fixture opens a headless backend and scales the mouse to fit its
 * small screen. Each frame steps the scene between the backend's begin and end, and the picture
 * tests read the pixels left by the last frame.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessBackend.h"
#include "hickory/Mouse.h"
#include "hickory/Scene/MouseTemplate.h"
#include "tests/support/Golden.h"
#include "toolkit/Root.h"
#include "toolkit/SpriteWidget.h"

namespace {

using namespace std::chrono_literals;
using hickory::Mouse;
using hickory::MouseTemplate;

// The assembled mouse from the packed art, on a small screen of its own.
class MouseTemplateTest : public ::testing::Test {
 protected:
  // The mouse spans 730 by 720 units, which at 0.6 gives 438 by 432 pixels and leaves a margin
  // within 480.
  static constexpr int kScreen = 480;
  static constexpr float kScale = 0.6f;

  engine::LogCapture log;
  engine::Resources resources{std::filesystem::path(HICKORY_SOURCE_DIR) / "assets"};
  engine::Scene scene{1};
  engine::headless::HeadlessBackend backend{engine::Time::kFixedStep};
  Mouse* mouse = nullptr;

  void SetUp() override {
    // The resources are registered before the template is instantiated, so its art can be found by
    // then.
    scene.SetService<engine::Resources>(&resources);
    engine::BackendOptions options;
    options.width = kScreen;
    options.height = kScreen;
    ASSERT_TRUE(backend.Open(scene, options));
    if (auto* renderer = scene.Service<engine::Renderer>()) renderer->SetClearColor(engine::Color::FromBytes(255, 246, 216));

    toolkit::Root& root = toolkit::Root::Create(scene);
    const engine::SceneObject& built = scene.Instantiate(MouseTemplate::Template(), &root.Object());
    mouse = built.GetComponent<Mouse>();
    ASSERT_NE(mouse, nullptr);
    // Its span, x -335 ... 395 and y -20 ... 700 around the root, centred on the screen.
    mouse->Object().SetLocalScale({kScale, kScale, 1.0f});
    // The middle of the span is at x 30 and y 340. The root moves by the opposite amount, scaled
    // because the offset is in the parent's units.
    mouse->Object().SetLocalPosition({-30.0f * kScale, -340.0f * kScale, 0.0f});
    Frames(1);
  }

  // Closes the backend while the scene it was opened with still exists.
  void TearDown() override { backend.Close(scene); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      backend.BeginFrame(scene);
      scene.Step(backend.FrameSeconds());
      backend.EndFrame(scene);
    }
  }
};

TEST_F(MouseTemplateTest, TheAtlasHoldsEverySpriteTheMouseNames) {
  ASSERT_NE(mouse->MouseAtlas, nullptr);
  std::vector<std::string> names{"headSpeak", "eyeSpeak", "mouthEat", "body"};
  // Adds prefix1, prefix2 and so on with both ends included, so eye from 1 to 5 gives five names.
  auto numbered = [&](const std::string& prefix, int from, int to) {
    for (int i = from; i <= to; ++i) names.push_back(prefix + std::to_string(i));
  };
  numbered("headEat", 1, 7);
  numbered("eye", 1, 5);
  numbered("earLeft", 1, 3);
  numbered("earRight", 1, 3);
  numbered("mouthSpeak", 1, 5);
  numbered("handLeft_", 1, 3);
  numbered("handRihgt_", 1, 3);
  numbered("eatHandBottom", 1, 3);
  numbered("eatHandTop", 1, 3);
  numbered("tail", 1, 4);
  // Four kinds with four sprites each, from cheese1_1 to cheese4_4.
  for (int kind = 1; kind <= 4; ++kind) numbered("cheese" + std::to_string(kind) + "_", 1, 4);
  for (const std::string& name : names) EXPECT_TRUE(mouse->MouseAtlas->Contains(name)) << name;
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(MouseTemplateTest, EveryPartIsWiredAndDrawnBackToFront) {
  // Pointers to the references rather than to the widgets, so that a part left unwired is reported
  // by the assertion instead of being dereferenced.
  const std::vector<const engine::Ref<toolkit::SpriteWidget>*> backToFront{
      &mouse->Tail, &mouse->EarLeft, &mouse->EarRight, &mouse->Head,   &mouse->Eyes,
      &mouse->Mouth, &mouse->HandsBottom, &mouse->Cheese, &mouse->HandsTop};
  int depth = 0;
  for (const auto* part : backToFront) {
    ASSERT_TRUE(*part);
    // Each depth must be strictly greater than the one before, since parts at equal depth would
    // have no defined order here. The tail must lie above 0.
    EXPECT_GT((*part)->Depth(), depth) << (*part)->Object().Name();
    depth = (*part)->Depth();
    EXPECT_EQ((*part)->GetAtlas(), mouse->MouseAtlas);
  }
  // One position for each of the four cheese kinds.
  EXPECT_EQ(mouse->CheesePositions.size(), 4u);
}

TEST_F(MouseTemplateTest, GoldenAtRestAndSpeaking) {
  EXPECT_TRUE(testing_support::MatchesGolden(backend.ReadPixels(), "mouse_rest"));

  // The widest mouth of the first long syllable, eyes lively: the seventh frame.
  mouse->SpeakAnimation(3000ms);
  // Advances until the wanted mouth appears, giving up after 100 frames. The assertion that
  // follows keeps a wrong pose from being compared with the picture.
  for (int i = 0; i < 100 && mouse->Mouth->SpriteName() != "mouthSpeak5"; ++i) Frames(1);
  ASSERT_EQ(mouse->Mouth->SpriteName(), "mouthSpeak5");
  EXPECT_EQ(mouse->Eyes->SpriteName(), "eyeSpeak");
  EXPECT_TRUE(testing_support::MatchesGolden(backend.ReadPixels(), "mouse_speaking"));

  // At rest again, holding the kitchen's cheese in both paws.
  mouse->StopSpeakAnimation();
  mouse->Init();
  mouse->SetCheese(1);
  // The pixels are those of the last drawn frame, so the new pose has to be drawn once before it
  // is read.
  Frames(1);
  EXPECT_TRUE(testing_support::MatchesGolden(backend.ReadPixels(), "mouse_holding"));
}

}  // namespace
