/*
 * Drives buttons with simulated touches and checks their effect on clicks, sprites and navigation.
 * The fixture starts the controller on page A; a test puts a button at a shared spot on a page,
 * steps a frame where the button has to pick up its settings, taps, and reads the controller's
 * page, stack or loading screen. Because buttons hang under their pages, the page on show decides
 * which of them hears a tap at that spot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonGoBack.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonGoBackCanvas.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonGoHome.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonNavigateTo.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonSimple.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIImageButtonSimple.h"
#include "engine/BoxCollider2D.h"
#include "engine/Log.h"
#include "tests/TovrinLib/Pages/PagesFixture.h"
#include "toolkit/Atlas.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/TextureWidget.h"
#include "toolkit/TouchListener.h"

namespace {

using engine::Vector2;
using pages_test::JournalPage;
using pages_test::PagesFixture;
using LoadPage = tovrin::EntryPointBase::LoadPage;

class ButtonsTest : public PagesFixture {
 protected:
  // Measured from the screen's centre: Touch turns it into (500 + 100, 375 - 50) = (600, 325)
  // pixels.
  static constexpr Vector2 kAt{100, -50};

  void SetUp() override {
    PagesFixture::SetUp();
    Start(a);
    Frames(2);
  }

  // A 100 x 60 touch area at kAt on `page`, with the button T.
  template <typename T>
  T& ButtonOn(JournalPage& page, const std::string& name = "Button") {
    engine::SceneObject& object = scene.CreateObject(name, &page.Object());
    object.SetLocalPosition({kAt.x, kAt.y, 0});
    // Widget and collider share one size, so a touch up to 50 to either side of kAt and 30 above
    // or below it hits.
    object.AddComponent<toolkit::TextureWidget>().SetDimensions(100, 60);
    object.AddComponent<engine::BoxCollider2D>().SetSize({100, 60});
    return object.AddComponent<T>();
  }

  void Show(JournalPage& page) {
    controller->NavitageTo(page);
    Settle();
  }

  JournalPage& a = AddPage("A");
  JournalPage& b = AddPage("B");
  JournalPage& c = AddPage("C");
};

TEST_F(ButtonsTest, APlainButtonClicksOnEachTap) {
  int clicks = 0;
  ButtonOn<tovrin::UIButtonSimple>(a).Click.Add([&](tovrin::UIButtonSimpleBase&) { ++clicks; });
  Tap(kAt);
  Tap(kAt);
  Tap({kAt.x + 200, kAt.y});  // beside it
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonsTest, AButtonDestroyedEarlierInTheSameTapDoesNotClick) {
  // Whatever heard the tap first (a page change, say) destroyed the button: it
  // must not act on a tap it only hears afterwards, nor once it is gone.
  engine::SceneObject& object = scene.CreateObject("Button", &a.Object());
  object.SetLocalPosition({kAt.x, kAt.y, 0});
  object.AddComponent<toolkit::TextureWidget>().SetDimensions(100, 60);
  object.AddComponent<engine::BoxCollider2D>().SetSize({100, 60});
  engine::Ref<tovrin::UIButtonSimple> button;
  // Registered before the button component exists, so this handler hears the tap first. It
  // captures the still empty Ref by reference and sees the button assigned further down.
  toolkit::TouchListener::Get(object).Click.Add([&](engine::SceneObject&) {
    // The Ref empties with the button, so the second tap does not destroy it again.
    if (button) scene.Destroy(*button);
  });
  int clicks = 0;
  button = object.AddComponent<tovrin::UIButtonSimple>();
  button->Click.Add([&](tovrin::UIButtonSimpleBase&) { ++clicks; });
  Tap(kAt);
  EXPECT_FALSE(button);
  Tap(kAt);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonsTest, NavigationButtonsGoForwardBackAndHome) {
  // The three buttons sit at the same spot, so three equal taps walk A to B, B to C and C back to
  // B.
  ButtonOn<tovrin::UIButtonNavigateTo>(a).TargetPanel = b.Object();
  ButtonOn<tovrin::UIButtonNavigateTo>(b).TargetPanel = c.Object();
  ButtonOn<tovrin::UIButtonGoBack>(c);
  Frames(1);

  Tap(kAt);
  Settle();
  EXPECT_EQ(controller->ActivPage(), &b);
  Tap(kAt);
  Settle();
  EXPECT_EQ(controller->ActivPage(), &c);
  Tap(kAt);
  Settle();
  EXPECT_EQ(controller->ActivPage(), &b);

  // Page B now holds two buttons; mirrored to x = -100, this one covers -150 to -50 and stays
  // clear of the other at 50 to 150.
  ButtonOn<tovrin::UIButtonGoHome>(b, "Home").Object().SetLocalPosition({-kAt.x, kAt.y, 0});
  Frames(1);
  Tap({-kAt.x, kAt.y});
  Settle();
  EXPECT_EQ(controller->ActivPage(), &a);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"A"}));
}

TEST_F(ButtonsTest, ANavigationButtonFollowsTheDefaultTransitionUnlessToldOtherwise) {
  struct Case {
    LoadPage applicationDefault;
    bool useDefault;
    LoadPage own;
    bool throughLoadingScreen;
  };
  // Within a row the default and the button's own transition differ, so the loading screen's state
  // tells which one was used. Row one slides by the default; row three has the same two values but
  // goes through the loading screen because useDefault is false.
  for (const Case t : {Case{LoadPage::Scrolling, true, LoadPage::LoadingPage, false},
                       Case{LoadPage::LoadingPage, true, LoadPage::Scrolling, true},
                       Case{LoadPage::Scrolling, false, LoadPage::LoadingPage, true},
                       Case{LoadPage::LoadingPage, false, LoadPage::Scrolling, false}}) {
    config->LoadTypeBase = t.applicationDefault;
    auto& button = ButtonOn<tovrin::UIButtonNavigateTo>(a);
    button.TargetPanel = b.Object();
    button.LoadTypyDefault = t.useDefault;
    button.LoadTypy = t.own;
    Frames(1);
    Tap(kAt);
    EXPECT_EQ(loadingObject.ActiveSelf(), t.throughLoadingScreen) << t.useDefault;
    Settle();
    EXPECT_EQ(controller->ActivPage(), &b);
    // The slide is named outright so that the way back does not depend on the row's default.
    controller->GoBack(std::any(), LoadPage::Scrolling);
    Settle();
    // Otherwise the next row would put a second button on the same spot of A.
    scene.Destroy(button.Object());
  }
}

TEST_F(ButtonsTest, ANavigateToButtonWithoutAPageLogsItsTargetAndDoesNothing) {
  engine::LogCapture log;
  engine::SceneObject& nowhere = scene.CreateObject("Nowhere", &application);
  ButtonOn<tovrin::UIButtonNavigateTo>(a).TargetPanel = nowhere;
  // The error is expected from this frame, before a tap, so the target is looked up ahead of use.
  Frames(1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Nowhere"));
  Tap(kAt);
  EXPECT_FALSE(controller->IsNavigationRan());
  EXPECT_EQ(controller->ActivPage(), &a);
}

TEST_F(ButtonsTest, ACanvasBackButtonAlwaysGoesBackThroughTheLoadingScreen) {
  Show(b);
  auto& button = ButtonOn<tovrin::UIButtonGoBackCanvas>(b);
  // Both settings ask for a slide; the loading screen expected below shows that this button
  // overrides them.
  button.LoadTypyDefault = false;
  button.LoadTypy = LoadPage::Scrolling;
  Frames(1);
  button.OnPointerClick();
  EXPECT_TRUE(loadingObject.ActiveSelf());
  Settle();
  EXPECT_EQ(controller->ActivPage(), &a);
}

TEST_F(ButtonsTest, ALockedNavigationButtonOpensOnlyAfterTheHold) {
  auto& button = ButtonOn<tovrin::UIButtonNavigateTo>(a);
  button.TargetPanel = b.Object();
  button.UseChildLock = true;
  button.ShowBanner = false;
  Frames(2);
  Tap(kAt);
  // A short tap must not open the page even later: 150 frames are 2.5 seconds, longer than the
  // hold that opens it below.
  Frames(150);
  EXPECT_EQ(controller->ActivPage(), &a);

  Touch(engine::TouchPhase::Began, kAt);
  Frames(130);  // a little over two seconds at 60 frames a second
  // Checked with the finger still down, so the hold itself opens the page, not the release.
  EXPECT_EQ(controller->ActivPage(), &b);
  Touch(engine::TouchPhase::Ended, kAt);
}

// --- Image buttons ------------------------------------------------------------------

class ImageButtonTest : public ButtonsTest {
 protected:
  void SetUp() override {
    ButtonsTest::SetUp();
    // The widths differ from one another and from the widget's 100, so a width tells which sprite
    // sized it.
    for (const auto& [name, width] : {std::pair{"Scene", 50}, std::pair{"Up", 80}, std::pair{"Down", 90}}) {
      engine::Sprite sprite;
      sprite.name = name;
      sprite.rect = {0, 0, static_cast<float>(width), 40};
      atlas->AddSprite(sprite);
    }
  }

  tovrin::UIImageButtonSimple& ImageButton(const std::string& normal = "Up") {
    engine::SceneObject& object = scene.CreateObject("Image", &a.Object());
    object.SetLocalPosition({kAt.x, kAt.y, 0});
    auto& sprite = object.AddComponent<toolkit::SpriteWidget>();
    sprite.SetAtlas(atlas);
    sprite.SetSpriteName("Scene");
    sprite.SetDimensions(100, 60);
    object.AddComponent<engine::BoxCollider2D>().SetSize({100, 60});
    auto& button = object.AddComponent<tovrin::UIImageButtonSimple>();
    button.NormalSpriteName = normal;
    button.PressedSpriteName = "Down";
    return button;
  }
  // Reads through TargetUiSprite, so call it after the first frame and just for a button that has
  // a sprite widget.
  std::string Sprite(const tovrin::UIImageButtonSimple& button) const { return button.TargetUiSprite->SpriteName(); }

  std::shared_ptr<toolkit::Atlas> atlas = std::make_shared<toolkit::Atlas>("Buttons", nullptr);
};

TEST_F(ImageButtonTest, ShowsThePressedSpriteWhileHeld) {
  auto& button = ImageButton();
  button.SetSourceSize = true;
  Frames(1);
  EXPECT_EQ(Sprite(button), "Up");
  // The test sets no atlas on the button, so it must have come from the widget.
  EXPECT_EQ(button.Atlas, atlas);
  Touch(engine::TouchPhase::Began, kAt);
  EXPECT_EQ(Sprite(button), "Down");
  EXPECT_EQ(button.TargetUiSprite->Width(), 90);  // sized to the sprite
  Touch(engine::TouchPhase::Ended, kAt);
  EXPECT_EQ(Sprite(button), "Up");
  EXPECT_EQ(button.TargetUiSprite->Width(), 80);
}

TEST_F(ImageButtonTest, DisabledWhileHeldItShowsItsNormalSpriteAgain) {
  auto& button = ImageButton();
  Frames(1);
  Touch(engine::TouchPhase::Began, kAt);
  // No Ended touch is sent: disabling the button has to undo the press by itself.
  a.Object().SetActive(false);
  a.Object().SetActive(true);
  EXPECT_EQ(Sprite(button), "Up");
  EXPECT_EQ(button.TargetUiSprite->Width(), 100);  // not resized without SetSourceSize

  Touch(engine::TouchPhase::Began, kAt);
  scene.SetPaused(true);
  scene.SetPaused(false);
  EXPECT_EQ(Sprite(button), "Up");
}

TEST_F(ImageButtonTest, WithoutANormalSpriteItKeepsTheSceneSprite) {
  auto& button = ImageButton("");
  Frames(1);
  EXPECT_EQ(Sprite(button), "Scene");
  // Enabling again must not replace the scene's sprite with the empty name.
  a.Object().SetActive(false);
  a.Object().SetActive(true);
  EXPECT_EQ(Sprite(button), "Scene");
  Touch(engine::TouchPhase::Began, kAt);
  EXPECT_EQ(Sprite(button), "Down");
  Touch(engine::TouchPhase::Ended, kAt);
  // Release puts back the sprite found at the start, since there is no normal name to use.
  EXPECT_EQ(Sprite(button), "Scene");
}

TEST_F(ImageButtonTest, WithoutASpriteWidgetItLogsAndStaysInert) {
  engine::LogCapture log;
  engine::SceneObject& object = scene.CreateObject("Bare", &a.Object());
  object.SetLocalPosition({kAt.x, kAt.y, 0});
  object.AddComponent<engine::BoxCollider2D>().SetSize({100, 60});
  auto& button = object.AddComponent<tovrin::UIImageButtonSimple>();
  // With no widget the first frame logs the error, and the tap after it must pass without using
  // the empty TargetUiSprite.
  Frames(1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "sprite widget"));
  Tap(kAt);
  EXPECT_FALSE(button.TargetUiSprite);
}

}  // namespace
