/*
 * Tests two small scene components by stepping a scene by hand and looking at the outcome.
 * TriggerReporter is driven by moving colliders in and out of a trigger area, with physics
 * installed on the scene. UIImageButtonSimple is driven by touches on a button under a toolkit
 * root, and judged by the sprite name its widget shows. In both cases a change of position or
 * touch takes effect in the scene step that follows it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "hickory/TriggerReporter.h"
#include "hickory/UIImageButtonSimple.h"
#include "toolkit/Atlas.h"
#include "toolkit/Root.h"
#include "toolkit/SpriteWidget.h"

namespace {

using engine::Vector2;

constexpr double kStep = 0.02;

class TriggerReporterTest : public ::testing::Test {
 protected:
  // Physics is hooked into the scene for the length of one test and unhooked while both objects
  // still exist, since members are destroyed only after TearDown.
  void SetUp() override { physics.Install(scene); }
  void TearDown() override { physics.Uninstall(); }

  // Makes an object with a box collider of the default size. The tests put one at the origin and
  // move the other between x = 5, where they are apart, and x = 0.5, where they overlap.
  engine::SceneObject& Box(const std::string& name, Vector2 at, bool trigger) {
    engine::SceneObject& object = scene.CreateObject(name);
    object.SetPosition({at.x, at.y, 0});
    object.AddComponent<engine::BoxCollider2D>().SetIsTrigger(trigger);
    return object;
  }

  // Declared before the scene and so destroyed after it: the reporter's action, owned by an object
  // in the scene, writes into this list.
  std::vector<std::string> entered;
  engine::Scene scene{1};
  engine::Physics2D physics;
};

TEST_F(TriggerReporterTest, ReportsWhatEntersTheTriggerArea) {
  engine::SceneObject& mouse = Box("mouse", {0, 0}, true);
  auto& reporter = mouse.AddComponent<hickory::TriggerReporter>();
  reporter.TriggerEnterAction = [this](engine::Collider2D& other) { entered.push_back(other.Object().Name()); };
  engine::SceneObject& cheese = Box("cheese", {5, 0}, false);
  scene.Step(kStep);
  EXPECT_TRUE(entered.empty());

  cheese.SetPosition({0.5f, 0, 0});
  scene.Step(kStep);
  // The second step leaves the cheese inside the area. The list must still hold one name, so
  // staying in contact is not reported as a new entry.
  scene.Step(kStep);
  EXPECT_EQ(entered, (std::vector<std::string>{"cheese"}));

  // Disabled, it hears nothing; enabled again, it does.
  cheese.SetPosition({5, 0, 0});
  // The cheese must be seen outside for a step before it comes back, otherwise moving it in again
  // would be no new contact.
  scene.Step(kStep);
  reporter.SetEnabled(false);
  cheese.SetPosition({0.5f, 0, 0});
  scene.Step(kStep);
  EXPECT_EQ(entered.size(), 1u);
  // Moved out again before the reporter is enabled, so that the second report comes from a fresh
  // entry and not from the contact made while it was disabled.
  cheese.SetPosition({5, 0, 0});
  scene.Step(kStep);
  reporter.SetEnabled(true);
  cheese.SetPosition({0.5f, 0, 0});
  scene.Step(kStep);
  EXPECT_EQ(entered.size(), 2u);
}

TEST_F(TriggerReporterTest, WithoutAnActionEveryContactIsIgnored) {
  engine::SceneObject& mouse = Box("mouse", {0, 0}, true);
  mouse.AddComponent<hickory::TriggerReporter>();
  engine::LogCapture log;
  Box("cheese", {0.5f, 0}, false);
  scene.Step(kStep);
  // The contact count proves that the boxes did touch. Without it, the absence of errors would
  // also hold if nothing had happened.
  EXPECT_EQ(physics.ContactCount(), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// The game's image button, on the toolkit's press reports.
class GameImageButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.Platform().SetScreen(800, 600);
    root = &toolkit::Root::Create(scene);
    for (const char* name : {"InTheScene", "Submit", "Submit_Pressed"}) {
      engine::Sprite sprite;
      sprite.name = name;
      sprite.rect = {0, 0, 60, 60};
      atlas->AddSprite(sprite);
    }
  }

  // The widget starts with \"InTheScene\", a name different from the button's own sprites, so a
  // test can tell whether the button has replaced it. The collider gives the touch something to
  // hit.
  hickory::UIImageButtonSimple& Button(const std::string& normal) {
    engine::SceneObject& object = scene.CreateObject("Submit", &root->Object());
    auto& sprite = object.AddComponent<toolkit::SpriteWidget>();
    sprite.SetAtlas(atlas);
    sprite.SetSpriteName("InTheScene");
    object.AddComponent<engine::BoxCollider2D>().SetSize({100, 100});
    auto& button = object.AddComponent<hickory::UIImageButtonSimple>();
    button.NormalSpriteName = normal;
    button.PressedSpriteName = "Submit_Pressed";
    return button;
  }

  // Feeds one touch at (400, 300), the middle of the 800 by 600 screen, and runs a frame so the
  // toolkit can react. BeginFrame has to come first, as it opens the input frame the touch belongs
  // to.
  void Touch(engine::TouchPhase phase) {
    scene.Input().BeginFrame();
    scene.Input().SetTouch(1, phase, {400, 300});
    scene.Step(1.0 / 60.0);
  }
  std::string Shown(const hickory::UIImageButtonSimple& button) const { return button.TargetUiSprite->SpriteName(); }

  std::shared_ptr<toolkit::Atlas> atlas = std::make_shared<toolkit::Atlas>("Game", nullptr);
  engine::Scene scene{1};
  toolkit::Root* root = nullptr;
};

TEST_F(GameImageButtonTest, DisabledWhileHeldItShowsItsNormalSpriteWhenShownAgain) {
  auto& button = Button("Submit");
  scene.Step(1.0 / 60.0);
  EXPECT_EQ(Shown(button), "Submit");
  Touch(engine::TouchPhase::Began);
  EXPECT_EQ(Shown(button), "Submit_Pressed");
  // No Ended touch is sent: the button is hidden while the finger is still down, so nothing but
  // the hiding and showing can bring the normal sprite back.
  button.Object().SetActive(false);
  button.Object().SetActive(true);
  EXPECT_EQ(Shown(button), "Submit");
}

TEST_F(GameImageButtonTest, WithoutANormalSpriteItKeepsItsSceneSpriteUntilPressed) {
  auto& button = Button("");
  scene.Step(1.0 / 60.0);
  EXPECT_EQ(Shown(button), "InTheScene");
  Touch(engine::TouchPhase::Began);
  EXPECT_EQ(Shown(button), "Submit_Pressed");
}

TEST_F(GameImageButtonTest, WithoutASpriteWidgetItSaysSoAndDoesNothing) {
  engine::LogCapture log;
  // This object gets no SpriteWidget, which is the part the button needs in order to show
  // anything. The error has to name both the object and the missing part.
  engine::SceneObject& object = scene.CreateObject("Bare", &root->Object());
  object.AddComponent<hickory::UIImageButtonSimple>();
  scene.Step(1.0 / 60.0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UIImageButtonSimple on 'Bare'"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "sprite widget"));
}

}  // namespace
