/*
 * Builds a small scene with lockable buttons and a banner template, and drives it with simulated
 * touches. A test creates buttons, calls Ready so that their locks are set up, then mixes Press,
 * Release and Seconds and looks at the click list and the current banner. The banner is reached
 * through static functions of the button class, so it is shared by the buttons and has to be
 * removed after each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Toolkit/ChildLock/UIChildLockBannerBalloon.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonLockable.h"
#include "engine/BoxCollider2D.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "toolkit/Atlas.h"
#include "toolkit/Panel.h"
#include "toolkit/Root.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/TextureWidget.h"

namespace child_lock_test {

// Lockable buttons on a 960 x 540 screen, stepped one fixed step (20 ms) a
// frame, so that frames and the lock's timers count alike.
class ChildLockFixture : public ::testing::Test {
 protected:
  static constexpr double kStep = engine::Time::kFixedStep;
  // Must agree with kStep: 50 steps of 20 ms make the one second that Seconds counts in.
  static constexpr int kStepsPerSecond = 50;

  void SetUp() override {
    scene.Platform().SetScreen(960, 540);
    root = &toolkit::Root::Create(scene);
    for (const char* name : {"Balloon", "1", "2", "3", "singular_suffix", "plural_suffix"}) {
      engine::Sprite sprite;
      sprite.name = name;
      // The one-character digit names get a width of 40, longer names such as "plural_suffix" get
      // 120.
      sprite.rect = {0, 0, std::string(name).size() > 1 ? 120.0f : 40.0f, 50.0f};
      atlas->AddSprite(sprite);
    }
  }

  void TearDown() override {
    // Runs while the scene member is still alive, so the banner is removed before its scene goes.
    // Without these two calls static state would carry over into the next test.
    tovrin::UIButtonLockableBase::DestroyBanner();
    tovrin::EntryPointBase::ClearRegistry();
  }

  // A banner like the game's, on sprites without pictures.
  engine::Template BannerTemplate(bool withPanel = true) {
    // A local copy, so that the template's function shares ownership of the atlas and does not
    // depend on the fixture itself.
    auto shared = atlas;
    return engine::Template(withPanel ? "TestBanner" : "TestBannerWithoutPanel",
                            [shared, withPanel](engine::Scene& s, engine::SceneObject& parent) -> engine::SceneObject& {
      engine::SceneObject& banner = s.CreateObject("Banner", &parent);
      if (withPanel) banner.AddComponent<toolkit::Panel>();
      engine::SceneObject& background = s.CreateObject("Background", &banner);
      background.AddComponent<toolkit::SpriteWidget>().SetAtlas(shared);
      // Text is a sibling of Background, not its child, so mirroring the balloon's picture leaves
      // the words upright.
      engine::SceneObject& text = s.CreateObject("Text", &banner);
      text.SetLocalPosition({80, -100, 0});
      auto& seconds = s.CreateObject("Seconds", &text).AddComponent<toolkit::SpriteWidget>();
      auto& suffix = s.CreateObject("Suffix", &text).AddComponent<toolkit::SpriteWidget>();
      seconds.SetAtlas(shared);
      suffix.SetAtlas(shared);
      auto& balloon = banner.AddComponent<tovrin::UIChildLockBannerBalloon>();
      balloon.Background = background;
      balloon.Text = text;
      balloon.Seconds = seconds;
      balloon.Suffix = suffix;
      return banner;
    });
  }

  // A locked 120 x 60 button centred at `at` (pixels from the screen's centre).
  tovrin::UIButtonLockable& Button(const std::string& name, engine::Vector2 at, bool locked = true) {
    engine::SceneObject& object = scene.CreateObject(name, &root->Object());
    object.SetLocalPosition({at.x, at.y, 0});
    object.AddComponent<toolkit::TextureWidget>().SetDimensions(120, 60);
    // Same size as the widget, so the touchable area is the visible one: a button at (-200, 100)
    // reaches from x -260 to -140.
    object.AddComponent<engine::BoxCollider2D>().SetSize({120, 60});
    auto& button = object.AddComponent<tovrin::UIButtonLockable>();
    button.UseChildLock = locked;
    button.ChildLockPrefab = BannerTemplate();
    button.Click.Add([this, &object](tovrin::UIButtonSimpleBase&) { clicks.push_back(object.Name()); });
    return button;
  }

  engine::Vector2 Screen(engine::Vector2 at) {
    // Moves the origin from the centre to the corner: on 960 x 540, (-200, 100) becomes (280,
    // 370). The size is read on each call, so a test may change the screen in between.
    return {scene.Platform().ScreenWidth() / 2.0f + at.x, scene.Platform().ScreenHeight() / 2.0f + at.y};
  }

  void Frame(const std::function<void(engine::Input&)>& act = {}) {
    // The order matters: the input frame is opened first, then the touch is set, and only then
    // does the scene step and see it.
    scene.Input().BeginFrame();
    if (act) act(scene.Input());
    scene.Step(kStep);
  }
  // Buttons set their lock up on their first frame, and its timer counts
  // from its own first frame on.
  void Ready() { Frames(2); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // The cast truncates, so 0.5 is added to round to the nearest frame; a product of 104.999 still
  // gives 105.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * kStepsPerSecond + 0.5)); }

  void Touch(engine::TouchPhase phase, engine::Vector2 at, std::int64_t finger = 1) {
    // Each touch spends a whole frame, so a press is already the first step of its hold. Later
    // frames do not report the finger again; it stays down until Release.
    Frame([&](engine::Input& input) { input.SetTouch(finger, phase, Screen(at)); });
  }
  void Press(engine::Vector2 at, std::int64_t finger = 1) { Touch(engine::TouchPhase::Began, at, finger); }
  void Release(engine::Vector2 at, std::int64_t finger = 1) { Touch(engine::TouchPhase::Ended, at, finger); }

  static tovrin::UIChildLockBannerBalloon* Banner() {
    // Null both when there is no banner and when the current one is of another type.
    return dynamic_cast<tovrin::UIChildLockBannerBalloon*>(tovrin::UIButtonLockableBase::CurrentBanner());
  }

  // Declared before the scene, whose teardown may still reach them.
  std::vector<std::string> clicks;
  std::shared_ptr<toolkit::Atlas> atlas = std::make_shared<toolkit::Atlas>("Banner", nullptr);
  engine::Scene scene{1};
  toolkit::Root* root = nullptr;
};

}  // namespace child_lock_test
