// Whether a frame shows anything new: what lets a still screen cost nothing.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color32.h"
#include "engine/DrawList.h"
#include "engine/FrameRecord.h"
#include "engine/SoftwareRenderer.h"
#include "tests/engine/UprightQuad.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::DrawList;
using engine::Image;
using engine::Rect;
using engine::SoftwareRenderer;
using engine::Texture;
using testing_support::Box;

const Color32 kWhite{255, 255, 255, 255};

struct Content {
  std::shared_ptr<Texture> picture;
  std::shared_ptr<Texture> other;
  float x = 4.0f;
  Color32 tint = kWhite;
  std::optional<Rect> clip;
  bool second = true;
  const Texture* first = nullptr;
};

struct Change {
  std::string name;
  std::function<void(Content&, SoftwareRenderer&)> apply;
  bool shows;
};

class RenderFrameChangeTest : public ::testing::TestWithParam<Change> {
 protected:
  SoftwareRenderer renderer{64, 48};
  Content scene;

  void SetUp() override {
    scene.picture = renderer.CreateTexture(Image(4, 4, Color::White()), "picture");
    scene.other = renderer.CreateTexture(Image(4, 4, Color::White()), "other");
    scene.first = scene.picture.get();
  }

  // One frame as the toolkit submits it: the list built anew.
  void Submit() {
    DrawList list;
    list.SetClip(scene.clip);
    list.AddQuad(scene.first, Box(scene.x, 4, scene.x + 20, 24, scene.tint));
    if (scene.second) list.AddQuad(nullptr, Box(30, 4, 50, 24));
    renderer.BeginFrame();
    renderer.Submit(list);
  }
};

TEST_P(RenderFrameChangeTest, AFrameShowsSomethingNewOnlyWhenWhatItDrawsChanged) {
  Submit();
  EXPECT_TRUE(renderer.FrameChanged()) << "nothing was shown yet";
  renderer.MarkFrameShown();
  Submit();
  EXPECT_FALSE(renderer.FrameChanged()) << "the same frame again";

  GetParam().apply(scene, renderer);
  Submit();
  EXPECT_EQ(renderer.FrameChanged(), GetParam().shows);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RenderFrameChangeTest,
    ::testing::Values(
        Change{"Nothing", [](Content&, SoftwareRenderer&) {}, false},
        Change{"AQuadMovesAPixel", [](Content& s, SoftwareRenderer&) { s.x += 1.0f; }, true},
        Change{"AQuadMovesAHundredthOfAPixel", [](Content& s, SoftwareRenderer&) { s.x += 0.01f; }, true},
        Change{"ItsTintChanges", [](Content& s, SoftwareRenderer&) { s.tint.a = 254; }, true},
        Change{"AnotherTexture", [](Content& s, SoftwareRenderer&) { s.first = s.other.get(); }, true},
        Change{"TheTextureIsFilteredOtherwise",
               [](Content& s, SoftwareRenderer&) { s.picture->SetFilter(engine::TextureFilter::Point); }, true},
        Change{"AClipAppears", [](Content& s, SoftwareRenderer&) { s.clip = Rect(0, 0, 40, 40); }, true},
        Change{"AQuadGoes", [](Content& s, SoftwareRenderer&) { s.second = false; }, true},
        Change{"TheClearColourChanges",
               [](Content&, SoftwareRenderer& r) { r.SetClearColor(Color(0.0f, 0.0f, 0.1f)); }, true},
        Change{"TheScreenChangesSize", [](Content&, SoftwareRenderer& r) { r.Resize(64, 50); }, true},
        Change{"TheScreenLostWhatItShowed", [](Content&, SoftwareRenderer& r) { r.ForgetShownFrame(); }, true}),
    [](const ::testing::TestParamInfo<Change>& info) { return info.param.name; });

TEST(FrameRecord, ABatchWhoseTextureWentDiffersFromEveryOtherSoNoNewTextureAtItsAddressPassesForIt) {
  SoftwareRenderer renderer(16, 16);
  std::shared_ptr<Texture> picture = renderer.CreateTexture(Image(2, 2, Color::White()), "picture");
  DrawList list;
  list.AddQuad(picture.get(), Box(0, 0, 8, 8));
  engine::FrameRecord shown;
  shown.Add(list, [](const Texture*, std::shared_ptr<const void>&) { return true; });
  engine::FrameRecord copy;
  copy.CopyForComparison(shown);
  EXPECT_TRUE(copy.SameAs(shown));

  picture.reset();
  EXPECT_FALSE(copy.SameAs(shown));
  EXPECT_FALSE(shown.SameAs(shown));
}

TEST(FrameRecord, ItNeverKeepsATextureAliveButTheSoftwareFrameStillDrawsOneThatWent) {
  SoftwareRenderer renderer(16, 16);
  renderer.SetClearColor(Color::Black());
  std::shared_ptr<Texture> picture = renderer.CreateTexture(Image(2, 2, Color(1, 0, 0)), "picture");
  const std::weak_ptr<Texture> watched = picture;
  DrawList list;
  list.AddQuad(picture.get(), Box(0, 0, 16, 16));
  renderer.BeginFrame();
  renderer.Submit(list);
  renderer.MarkFrameShown();

  picture.reset();
  EXPECT_TRUE(watched.expired()) << "resources tell an unused picture by nobody holding it";
  const Image frame = renderer.ReadPixels();
  EXPECT_EQ(frame.Pixels()[0], 255) << "the frame kept the pixels it draws";
  EXPECT_TRUE(renderer.FrameChanged());
}

TEST(FrameRecord, OnlyTheRowsOfWhatMovedAreRedrawnAndTheyComeOutAsAWholeFrameWould) {
  constexpr int kW = 96, kH = 400;  // large enough for several bands
  SoftwareRenderer renderer(kW, kH);
  renderer.SetClearColor(Color(0.1f, 0.2f, 0.3f));
  std::shared_ptr<Texture> picture = renderer.CreateTexture(Image(4, 4, Color(1, 0.5f, 0)), "picture");
  std::vector<std::uint32_t> window(kW * kH), whole(kW * kH);
  const SoftwareRenderer::Target shown{window.data(), kW * 4, SoftwareRenderer::ChannelOrder::Bgra};

  const auto submit = [&](float y, std::uint8_t alpha) {
    DrawList list;
    list.AddQuad(picture.get(), Box(10, y, 50, y + 30.5f, Color32{255, 255, 255, alpha}));
    list.AddQuad(nullptr, Box(0, 0, 96, 200, Color32{0, 0, 255, 100}));
    list.AddQuad(picture.get(), Box(60, 350, 90, 390));
    renderer.BeginFrame();
    renderer.Submit(list);
  };
  submit(20.0f, 255);
  renderer.FinishInto(shown);
  renderer.MarkFrameShown();

  // The first quad moves up and fades: its old and new rows, nothing else.
  submit(120.25f, 128);
  std::vector<engine::FrameRecord::Rows> rows;
  ASSERT_TRUE(renderer.ChangedRows(rows));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_LE(rows[0].y0, kH - 151);
  EXPECT_GE(rows[1].y1, kH - 20);
  EXPECT_GT(rows[0].y0, 0);
  renderer.FinishRowsInto(shown, rows);

  submit(120.25f, 128);
  renderer.FinishInto({whole.data(), kW * 4, SoftwareRenderer::ChannelOrder::Bgra});
  EXPECT_EQ(window, whole);

  // Another quad is more than moved vertices: all of the frame may differ.
  DrawList more;
  more.AddQuad(nullptr, Box(0, 0, 4, 4));
  renderer.Submit(more);
  EXPECT_FALSE(renderer.ChangedRows(rows));
}

}  // namespace
