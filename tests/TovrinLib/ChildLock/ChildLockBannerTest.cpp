#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "tests/TovrinLib/ChildLock/ChildLockFixture.h"

namespace {

using child_lock_test::ChildLockFixture;
using engine::Vector2;
using engine::Vector3;

class ChildLockBannerTest : public ChildLockFixture {
 protected:
  static constexpr Vector2 kAt{-200, 100};

  std::string Shown() const { return Banner()->Seconds->SpriteName() + " " + Banner()->Suffix->SpriteName(); }
  float Opacity() const { return Banner()->Object().GetComponent<toolkit::Panel>()->Alpha(); }
  // The y of the held button's top or bottom edge, in screen pixels from the centre.
  float ButtonEdge(bool top) const {
    const auto corners = Banner()->CurrentButton()->Object().GetComponent<toolkit::Widget>()->WorldCorners();
    return OnScreen(corners[top ? 1 : 0]).y;
  }
  float ButtonHeight() const { return ButtonEdge(true) - ButtonEdge(false); }
  // A world position in the root's units: screen pixels from the centre.
  Vector3 OnScreen(Vector3 world) const { return root->Object().InverseTransformPoint(world); }
};

TEST_F(ChildLockBannerTest, CountsThreeTwoOneWhileHeld) {
  Button("store", kAt);
  Ready();
  Press(kAt);
  ASSERT_NE(Banner(), nullptr);
  EXPECT_EQ(Shown(), "3 plural_suffix");
  Seconds(0.6);
  EXPECT_EQ(Shown(), "3 plural_suffix");
  Seconds(0.2);
  EXPECT_EQ(Shown(), "2 plural_suffix");
  Seconds(0.5);
  EXPECT_EQ(Shown(), "2 plural_suffix");
  Seconds(0.2);
  EXPECT_EQ(Shown(), "1 singular_suffix");
  Seconds(0.4);
  EXPECT_EQ(Shown(), "1 singular_suffix");  // it never counts below one
}

struct QuadrantCase {
  const char* name;
  Vector2 button;
  float balloonX;  // the balloon's picture: +1 as drawn, -1 mirrored
  float balloonY;  // +1 as drawn, -1 flipped
  float anchorY;   // the banner's anchor, from the button's centre
};

void PrintTo(const QuadrantCase& c, std::ostream* out) { *out << c.name; }

class ChildLockBannerQuadrantTest : public ChildLockBannerTest,
                                    public ::testing::WithParamInterface<QuadrantCase> {};

TEST_P(ChildLockBannerQuadrantTest, PointsAtItsButtonFromTheSideWithRoomAndKeepsItsTextUpright) {
  const QuadrantCase& c = GetParam();
  Button("store", c.button);
  Ready();
  Press(c.button);
  ASSERT_NE(Banner(), nullptr);

  // Anchored at the middle of the button's bottom or top edge, which moves
  // as the button swells: the banner is its child.
  const Vector3 anchor = OnScreen(Banner()->Object().Position());
  EXPECT_NEAR(anchor.x, c.button.x, 0.01f);
  EXPECT_NEAR(anchor.y, ButtonEdge(c.anchorY > 0), 0.01f);
  EXPECT_EQ(anchor.y > c.button.y, c.anchorY > 0);

  const Vector3 balloonRight = Banner()->Background->TransformDirection({1, 0, 0});
  const Vector3 balloonUp = Banner()->Background->TransformDirection({0, 1, 0});
  EXPECT_NEAR(balloonRight.x, c.balloonX, 1e-4f);
  EXPECT_NEAR(balloonUp.y, c.balloonY, 1e-4f);

  const Vector3 textRight = Banner()->Text->TransformDirection({1, 0, 0});
  const Vector3 textUp = Banner()->Text->TransformDirection({0, 1, 0});
  EXPECT_NEAR(textRight.x, 1.0f, 1e-4f);
  EXPECT_NEAR(textUp.y, 1.0f, 1e-4f);

  // The balloon lies towards the middle of the screen.
  const Vector3 text = OnScreen(Banner()->Text->Position());
  EXPECT_LT(std::abs(text.x), std::abs(c.button.x) + 1.0f);
  EXPECT_LT(std::abs(text.y), std::abs(c.button.y));
}

INSTANTIATE_TEST_SUITE_P(
    Quadrants, ChildLockBannerQuadrantTest,
    ::testing::Values(QuadrantCase{"LeftTop", {-300, 150}, 1, 1, -30}, QuadrantCase{"RightTop", {300, 150}, -1, 1, -30},
                      QuadrantCase{"LeftBottom", {-300, -150}, 1, -1, 30},
                      QuadrantCase{"RightBottom", {300, -150}, -1, -1, 30}),
    [](const ::testing::TestParamInfo<QuadrantCase>& info) { return std::string(info.param.name); });

TEST_F(ChildLockBannerTest, TheBannerIsSizedForTheScreenAndMovedByItsShift) {
  struct Case {
    int screenWidth;
    float buttonScale;
    float bannerScale;
  };
  // 0.7 of its own size on a 960-pixel-wide screen, whatever the button's scale.
  for (const Case c : {Case{960, 1.0f, 0.7f}, Case{960, 2.0f, 0.35f}, Case{1920, 1.0f, 1.4f}}) {
    scene.Platform().SetScreen(c.screenWidth, 540);
    root->Refresh();
    tovrin::UIButtonLockable& button = Button("store", kAt);
    button.Object().SetLocalScale({c.buttonScale, c.buttonScale, 1});
    button.ChildLockBannerShift = {0.25f, 0.5f};
    Ready();
    Press(kAt);
    ASSERT_NE(Banner(), nullptr);
    EXPECT_NEAR(Banner()->Object().LocalScale().x, c.bannerScale, 1e-4f) << c.screenWidth << " " << c.buttonScale;

    // A quarter of the button's width to the right, half its height up.
    const auto corners = button.Object().GetComponent<toolkit::Widget>()->WorldCorners();
    const float width = OnScreen(corners[2]).x - OnScreen(corners[0]).x;
    const Vector3 anchor = OnScreen(Banner()->Object().Position());
    EXPECT_NEAR(anchor.x, OnScreen(button.Object().Position()).x + 0.25f * width, 0.01f);
    EXPECT_NEAR(anchor.y, ButtonEdge(false) + 0.5f * ButtonHeight(), 0.01f);

    Release(kAt);
    scene.Destroy(button.Object());
    tovrin::UIButtonLockableBase::DestroyBanner();
    Frame();
  }
}

TEST_F(ChildLockBannerTest, AReleaseShrinksTheButtonWaitsThenFadesAndRestoresItsScale) {
  tovrin::UIButtonLockable& button = Button("store", kAt);
  button.Object().SetLocalScale({0.8f, 0.8f, 1});
  Ready();
  Press(kAt);
  Seconds(0.3);
  EXPECT_NEAR(button.Object().LocalScale().x, 1.15f, 1e-4f);  // swollen while held
  Seconds(0.7);
  EXPECT_EQ(Shown(), "2 plural_suffix");

  Release(kAt);
  EXPECT_EQ(Shown(), "3 plural_suffix");
  Seconds(0.2);
  EXPECT_NEAR(button.Object().LocalScale().x, 1.0f, 1e-4f);

  Seconds(1.7);
  ASSERT_NE(Banner(), nullptr);
  EXPECT_FLOAT_EQ(Opacity(), 1.0f);
  Seconds(0.5);
  ASSERT_NE(Banner(), nullptr);
  EXPECT_LT(Opacity(), 0.9f);  // fading since 2 s after the release
  Seconds(0.5);
  EXPECT_EQ(Banner(), nullptr);
  EXPECT_TRUE(clicks.empty());
  Frame();
  EXPECT_EQ(button.Object().LocalScale(), (Vector3{0.8f, 0.8f, 1}));
}

TEST_F(ChildLockBannerTest, PressingAgainDuringTheWaitRestartsTheCountdownFullyOpaque) {
  tovrin::UIButtonLockable& button = Button("store", kAt);
  button.Object().SetLocalScale({0.8f, 0.8f, 1});
  Ready();
  Press(kAt);
  Seconds(1);
  Release(kAt);
  Seconds(2.4);  // fading by now
  ASSERT_NE(Banner(), nullptr);
  ASSERT_LT(Opacity(), 1.0f);

  Press(kAt);
  EXPECT_EQ(Shown(), "3 plural_suffix");
  EXPECT_FLOAT_EQ(Opacity(), 1.0f);
  Seconds(1.5);
  EXPECT_FLOAT_EQ(Opacity(), 1.0f);  // no fade while held
  EXPECT_EQ(Shown(), "1 singular_suffix");

  // Unlocking removes it at once, and the button gets the scale it had
  // before the banner first touched it, not the swollen one.
  Seconds(0.6);
  EXPECT_EQ(clicks, (std::vector<std::string>{"store"}));
  EXPECT_EQ(Banner(), nullptr);
  Frame();
  EXPECT_EQ(button.Object().LocalScale(), (Vector3{0.8f, 0.8f, 1}));
}

TEST_F(ChildLockBannerTest, MovingToAnotherButtonGivesTheFirstItsScaleBack) {
  tovrin::UIButtonLockable& first = Button("first", kAt);
  tovrin::UIButtonLockable& second = Button("second", {200, -100});
  first.Object().SetLocalScale({0.9f, 0.9f, 1});
  Ready();
  Press(kAt);
  Seconds(0.5);
  Release(kAt);
  auto* banner = Banner();

  Press({200, -100});
  EXPECT_EQ(Banner(), banner);  // the same banner, reattached
  EXPECT_EQ(banner->CurrentButton(), &second);
  EXPECT_EQ(first.Object().LocalScale(), (Vector3{0.9f, 0.9f, 1}));
  Seconds(0.5);
  EXPECT_EQ(first.Object().LocalScale(), (Vector3{0.9f, 0.9f, 1}));
  EXPECT_NEAR(second.Object().LocalScale().x, 1.15f, 1e-4f);
  EXPECT_NEAR(OnScreen(banner->Object().Position()).y, ButtonEdge(true), 0.01f);
}

TEST_F(ChildLockBannerTest, ABannerDestroyedOnAnObjectThatStaysIsNotCalledByItsTimersOrItsFade) {
  // The countdown, the wait before the fade and the fade itself live on the
  // banner's object and go on without the banner.
  struct Case {
    const char* moment;
    bool release;
    double after;
  };
  for (const Case c : {Case{"counting down", false, 0.5}, Case{"waiting to fade", true, 0.5},
                       Case{"fading", true, 2.2}}) {
    tovrin::UIButtonLockable& button = Button(c.moment, kAt);
    Ready();
    Press(kAt);
    if (c.release) Release(kAt);
    Seconds(c.after);
    ASSERT_NE(Banner(), nullptr) << c.moment;
    engine::Ref<engine::SceneObject> object(Banner()->Object());
    scene.Destroy(*Banner());
    Seconds(3);
    if (!c.release) Release(kAt);
    EXPECT_TRUE(object) << c.moment;  // nothing is left to remove it
    if (object) scene.Destroy(*object);
    scene.Destroy(button.Object());
    Frame();
  }
}

TEST_F(ChildLockBannerTest, ABannerWithoutItsPanelLogsAndNeverGetsInTheWay) {
  engine::LogCapture log;
  tovrin::UIButtonLockable& button = Button("store", kAt);
  button.ChildLockPrefab = BannerTemplate(false);
  Ready();
  Press(kAt);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no panel"));
  Seconds(0.5);
  Release(kAt);
  Seconds(4);
  Press(kAt);
  Seconds(2.1);
  EXPECT_EQ(clicks, (std::vector<std::string>{"store"}));
  EXPECT_EQ(Banner(), nullptr);
}

}  // namespace
