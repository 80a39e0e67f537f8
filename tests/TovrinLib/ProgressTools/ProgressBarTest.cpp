/*
 * Drives a progress bar in a headless scene at 60 frames a second and checks its stars, segments,
 * sounds and position. The fixture gives the bar a template for a star and one for a segment; a
 * fill test draws the bar first, then fills it by fraction or by count and steps frames. Results
 * are read back from the widgets the bar built, from the audio device's record of started clips
 * and from the bar's count of marked items.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TovrinLib/Toolkit/ProgressTools/ProgressBar.h"
#include "TovrinLib/Toolkit/ProgressTools/ProgressSegment.h"
#include "TovrinLib/Toolkit/ProgressTools/ProgressStar.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/headless/SimulatedAudioDevice.h"
#include "toolkit/Root.h"

namespace {

using tovrin::ProgressBar;
using tovrin::ProgressBarLayout;
using tovrin::ProgressSegment;
using tovrin::ProgressStar;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kStarSize = 60;
constexpr int kBarLength = 100;

toolkit::SpriteWidget& Part(engine::Scene& scene, engine::SceneObject& parent, const char* name, int width,
                            int height) {
  engine::SceneObject& object = scene.CreateObject(name, &parent);
  auto& widget = object.AddComponent<toolkit::SpriteWidget>();
  widget.SetDimensions(width, height);
  return widget;
}

class ProgressBarTest : public ::testing::Test {
 protected:
  engine::Scene scene{1};
  engine::headless::SimulatedAudioDevice device;
  // The scene has to be declared above these references, since they are initialised from it; it is
  // also destroyed last, after the device installed in it.
  engine::SceneObject& barObject = scene.CreateObject("Bar");
  ProgressBar& bar = barObject.AddComponent<ProgressBar>();
  std::shared_ptr<engine::AnimatorController> zoom = std::make_shared<engine::AnimatorController>();
  std::shared_ptr<engine::AudioClip> pop = engine::AudioClip::Silence("StarPop", 0.2, 22050);

  void SetUp() override {
    scene.Platform().SetScreen(1920, 1080);
    toolkit::Root::Create(scene);
    device.Install(scene);
    zoom->AddState("Idle");
    auto clip = std::make_shared<engine::AnimationClip>("Zoom");
    clip->AddScaleKey("", 0.0f, {1, 1, 1}).AddScaleKey("", 0.15f, {1.3f, 1.3f, 1}).AddScaleKey("", 0.3f, {1, 1, 1});
    zoom->AddState(ProgressStar::ZoomState, clip);

    bar.ItemsCount = 5;
    // Capturing the fixture lets the stars built here share one controller and one clip, so Pops
    // can count starts by the clip's name alone.
    bar.ProgressItemPrefab = engine::Template("Star", [this](engine::Scene& s, engine::SceneObject& parent) -> engine::SceneObject& {
      engine::SceneObject& object = s.CreateObject("Star", &parent);
      auto& star = object.AddComponent<ProgressStar>();
      star.Background = Part(s, object, "Background", kStarSize, kStarSize);
      star.Foreground = Part(s, object, "Foreground", kStarSize, kStarSize);
      object.AddComponent<engine::Animator>(zoom);
      object.AddComponent<engine::AudioSource>().SetClip(pop);
      return object;
    });
    bar.ProgressSegmentPrefab = engine::Template("Segment", [](engine::Scene& s, engine::SceneObject& parent) -> engine::SceneObject& {
      engine::SceneObject& object = s.CreateObject("Segment", &parent);
      auto& segment = object.AddComponent<ProgressSegment>();
      segment.Unmarked = Part(s, object, "Unmarked", kBarLength, 10);
      segment.Marked = Part(s, object, "Marked", kBarLength, 10);
      return object;
    });
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Step(kFrame);
  }
  // The unchecked cast holds because the star template puts a ProgressStar on its object; at()
  // throws for an index past the drawn items.
  ProgressStar& Star(std::size_t i) { return static_cast<ProgressStar&>(*bar.ProgressItems.at(i)); }
  ProgressSegment& Segment(std::size_t i) { return static_cast<ProgressSegment&>(*bar.ProgressSegments.at(i)); }
  // A star counts as lit when its foreground has replaced its background; with both on or both off
  // it reads as dark.
  bool Lit(std::size_t i) { return Star(i).Foreground->Enabled() && !Star(i).Background->Enabled(); }
  std::string LitStars() {
    std::string lit;
    for (std::size_t i = 0; i < bar.ProgressItems.size(); ++i) lit += Lit(i) ? '*' : '.';
    return lit;
  }
  std::size_t Pops() { return device.StartsOf("StarPop").size(); }
  int MarkedWidth(std::size_t i) { return Segment(i).Marked->Width(); }
};

TEST_F(ProgressBarTest, DrawingMakesAStarMoreThanSegmentsWithOnlyTheFirstLit) {
  bar.DrawProgressItems();
  ASSERT_EQ(bar.ProgressItems.size(), 6u);
  ASSERT_EQ(bar.ProgressSegments.size(), 5u);
  EXPECT_EQ(LitStars(), "*.....");
  EXPECT_EQ(Star(5).Background->SpriteName(), ProgressStar::UnmarkedLastSprite);
  EXPECT_EQ(Star(1).Background->SpriteName(), ProgressStar::UnmarkedSprite);

  // The row is centred; segments sit between neighbours, 2 x 0.32 x 60 wide.
  const float step = (1.0f + bar.XItemOffset) * kStarSize;
  // Six stars centred on zero stand at -2.5, -1.5 and so on up to 2.5 steps, and segment 0 lies
  // halfway between the first two, at -2.0.
  EXPECT_FLOAT_EQ(Star(0).Object().LocalPosition().x, -2.5f * step);
  EXPECT_FLOAT_EQ(Star(5).Object().LocalPosition().x, 2.5f * step);
  EXPECT_FLOAT_EQ(Segment(0).Object().LocalPosition().x, -2.0f * step);
  EXPECT_EQ(Segment(0).Unmarked->Width(), 38);
  EXPECT_EQ(Segment(0).Unmarked->Depth(), 34);
  EXPECT_EQ(Star(0).Foreground->Depth(), 39);
}

TEST_F(ProgressBarTest, NoItemsIsAnErrorAndBuildsNothing) {
  engine::LogCapture log;
  bar.ItemsCount = 0;
  bar.DrawProgressItems();
  EXPECT_TRUE(bar.ProgressItems.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ProgressBar: incorrect ItemsCount"));
  bar.FillProgress(0.5f, true);  // an undrawn bar ignores fills
  EXPECT_EQ(barObject.ChildCount(), 0u);
}

TEST_F(ProgressBarTest, AnAnimatedFillGrowsTheSegmentsThenPopsTheNewStarsOnce) {
  bar.DrawProgressItems();
  // 0.4 of five items is two, so segments 0 and 1 grow, and stars 1 and 2 are to light beside the
  // first.
  bar.FillProgress(0.4f, true);
  Frames(6);
  EXPECT_GT(MarkedWidth(0), 1);
  EXPECT_LT(MarkedWidth(0), 38) << "growing over half a second";
  EXPECT_EQ(LitStars(), "*.....") << "stars light when the segments reach them";

  // Together with the first six frames this makes 0.6 s, enough for the growth to end and the new
  // stars to start their zoom and sound.
  Frames(30);
  EXPECT_EQ(MarkedWidth(0), 38);
  EXPECT_EQ(MarkedWidth(1), 38);
  EXPECT_LE(MarkedWidth(2), 1);
  EXPECT_EQ(LitStars(), "***...");
  EXPECT_TRUE(Star(1).Object().GetComponent<engine::Animator>()->IsInState(ProgressStar::ZoomState));
  EXPECT_GE(Pops(), 2u);
  // The count leaves out the first star: two marked means three lit.
  EXPECT_EQ(bar.ItemsAlreadyMarked, 2);

  const std::size_t pops = Pops();
  bar.FillProgress(0.4f, true);
  Frames(40);
  EXPECT_EQ(Pops(), pops) << "the same fill again changes nothing";
  EXPECT_EQ(LitStars(), "***...");
}

TEST_F(ProgressBarTest, FillsByCountAndBackwardsUpdateWithoutPops) {
  bar.DrawProgressItems();
  // An int argument picks the count, a float the fraction: 3 means three items, while 0.2f below
  // means one of five.
  bar.FillProgress(3, false);
  Frames(2);
  EXPECT_EQ(LitStars(), "****..");
  EXPECT_EQ(Pops(), 0u);

  bar.FillProgress(0.2f, false);
  EXPECT_EQ(LitStars(), "**....") << "stars past the new fill go out at once";
  Frames(2);
  EXPECT_EQ(MarkedWidth(1), 0);
  EXPECT_EQ(MarkedWidth(0), 38);
  EXPECT_EQ(bar.ItemsAlreadyMarked, 1);
}

TEST_F(ProgressBarTest, FillsOutsideTheBarAreClampedToItsEnds) {
  bar.DrawProgressItems();
  // 1.7 would be 8.5 items out of five and is held at 5; -0.5 below is held at 0.
  bar.FillProgress(1.7f, false);
  Frames(2);
  EXPECT_EQ(bar.ItemsAlreadyMarked, 5);
  EXPECT_EQ(LitStars(), "******");
  bar.FillProgress(-0.5f, false);
  Frames(2);
  EXPECT_EQ(bar.ItemsAlreadyMarked, 0) << "not wrapped round to a huge count";
  EXPECT_EQ(LitStars(), "*.....");
}

TEST_F(ProgressBarTest, TheBarSitsAFiftiethOfTheScreenFromItsEdge) {
  // 0.02 of 1080 is 21.6, so the top layout gives 1080 - 21.6 = 1058.4. The value 7, which is
  // neither of these layouts, gives 0.
  EXPECT_FLOAT_EQ(ProgressBar::TargetScreenHeight(ProgressBarLayout::TopOfScreen, 0.02f, 1080.0f), 1058.4f);
  EXPECT_FLOAT_EQ(ProgressBar::TargetScreenHeight(ProgressBarLayout::BottomOfScreen, 0.02f, 1080.0f), 21.6f);
  EXPECT_FLOAT_EQ(ProgressBar::TargetScreenHeight(static_cast<ProgressBarLayout>(7), 0.02f, 1080.0f), 0.0f);

  // The root has to be the parent before drawing, for the expected height is measured from its
  // centre: 1058.4 - 540 = 518.4.
  barObject.SetParent(&toolkit::Root::Find(scene)->Object(), false);
  bar.DrawProgressItems();
  EXPECT_NEAR(barObject.LocalPosition().y, 1058.4f - 540.0f, 0.01f) << "in the root's pixels from the centre";
}

}  // namespace
