// Whether a frame shows anything new: what lets a still screen cost nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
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

// What Submit draws, so that a case can alter one thing and leave the rest as it was. `first` is a
// bare pointer to one of the two textures, which the shared pointers beside it keep alive.
struct Content {
  std::shared_ptr<Texture> picture;
  std::shared_ptr<Texture> other;
  float x = 4.0f;
  Color32 tint = kWhite;
  std::optional<Rect> clip;
  bool second = true;
  const Texture* first = nullptr;
};

// One case: `apply` alters the scene or the renderer between two frames, and `shows` is the answer
// FrameChanged must then give. The name becomes part of the test's name, so it has to be unique
// and free of spaces.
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
    // Same size and same pixels as the first picture: the AnotherTexture case therefore proves
    // that textures are compared by identity, not by what they look like.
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
  // Makes the submitted frame the one later frames are compared with. It is not called again
  // below, so the altered frame is still measured against this first one.
  renderer.MarkFrameShown();
  Submit();
  EXPECT_FALSE(renderer.FrameChanged()) << "the same frame again";

  GetParam().apply(scene, renderer);
  Submit();
  EXPECT_EQ(renderer.FrameChanged(), GetParam().shows);
}

// The comparison is of what is submitted, not of the pixels that result: a hundredth of a pixel or
// one step of alpha counts as a change even if the picture would look the same. The last case
// changes nothing in the scene, but ForgetShownFrame leaves no shown frame to compare with.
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

// A record that compared bare addresses could take a new texture, allocated where the old one was,
// for the old one. So once a texture is gone, its batch equals nothing, not even itself.
TEST(FrameRecord, ABatchWhoseTextureWentDiffersFromEveryOtherSoNoNewTextureAtItsAddressPassesForIt) {
  SoftwareRenderer renderer(16, 16);
  std::shared_ptr<Texture> picture = renderer.CreateTexture(Image(2, 2, Color::White()), "picture");
  DrawList list;
  list.AddQuad(picture.get(), Box(0, 0, 8, 8));
  engine::FrameRecord shown;
  // The callback accepts the texture and leaves the pointer it is handed alone, so this record is
  // given nothing that would hold the pixels.
  shown.Add(list, [](const Texture*, std::shared_ptr<const void>&) { return true; });
  engine::FrameRecord copy;
  copy.CopyForComparison(shown);
  EXPECT_TRUE(copy.SameAs(shown));

  // This was the last owner; the list and the record do not keep the texture.
  picture.reset();
  EXPECT_FALSE(copy.SameAs(shown));
  EXPECT_FALSE(shown.SameAs(shown));
}

TEST(FrameRecord, ItNeverKeepsATextureAliveButTheSoftwareFrameStillDrawsOneThatWent) {
  SoftwareRenderer renderer(16, 16);
  renderer.SetClearColor(Color::Black());
  std::shared_ptr<Texture> picture = renderer.CreateTexture(Image(2, 2, Color(1, 0, 0)), "picture");
  // A weak pointer watches the texture without becoming an owner, which would spoil the check.
  const std::weak_ptr<Texture> watched = picture;
  DrawList list;
  list.AddQuad(picture.get(), Box(0, 0, 16, 16));
  renderer.BeginFrame();
  renderer.Submit(list);
  renderer.MarkFrameShown();

  picture.reset();
  EXPECT_TRUE(watched.expired()) << "resources tell an unused picture by nobody holding it";
  const Image frame = renderer.ReadPixels();
  // The first byte is the first pixel's red. The clear colour is black, so 255 can only come from
  // the red picture, whose texture object is already gone.
  EXPECT_EQ(frame.Pixels()[0], 255) << "the frame kept the pixels it draws";
  // The frame was marked as shown and nothing new was submitted, yet it counts as changed because
  // its texture went.
  EXPECT_TRUE(renderer.FrameChanged());
}

std::size_t DifferingPixels(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  // Elements that only the longer buffer has count as differing: sizes 5 and 3 give 2 before the
  // common part is compared.
  std::size_t count = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) count += a[i] != b[i] ? 1 : 0;
  return count;
}

// A picture whose texels all differ, most of them see-through unless `opaque`.
Image Speckled(int width, int height, bool opaque = false) {
  // The cast comes before the multiplications, so the size is worked out in std::size_t and not in
  // int.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
  std::uint32_t seed = 12345u;
  for (std::uint8_t& byte : rgba) {
    // A fixed seed gives the same bytes on each run, and the unsigned arithmetic wraps by
    // definition. The top byte is taken because the low bits of such a generator repeat after few
    // steps.
    seed = seed * 1664525u + 1013904223u;
    byte = static_cast<std::uint8_t>(seed >> 24);
  }
  // Index 3 is the first pixel's alpha. A step of 4 makes each pixel opaque; a step of 16 does so
  // for pixels 0, 4, 8 and so on, and the others keep the alpha they were dealt.
  for (std::size_t i = 3; i < rgba.size(); i += opaque ? 4 : 16) rgba[i] = 255;
  return Image(width, height, std::move(rgba));
}

// A quad turned by `angle` about its centre, its texture from (u0, v0) to (u1, v1).
std::array<engine::Vertex, 4> Turned(float cx, float cy, float w, float h, float angle, float u0, float v0, float u1,
                                     float v1, std::array<Color32, 4> colors) {
  // A positive angle turns counter-clockwise with y up: at a quarter turn the offset (1, 0)
  // becomes (0, 1). The bottom corners take v1 because v runs down from the texture's top.
  const float c = std::cos(angle), s = std::sin(angle);
  const auto at = [&](float dx, float dy) { return engine::Vector2{cx + dx * c - dy * s, cy + dx * s + dy * c}; };
  return {engine::Vertex{at(-w / 2, -h / 2), colors[0], {u0, v1}}, engine::Vertex{at(-w / 2, h / 2), colors[1], {u0, v0}},
          engine::Vertex{at(w / 2, h / 2), colors[2], {u1, v0}}, engine::Vertex{at(w / 2, -h / 2), colors[3], {u1, v1}}};
}

// A frame of what the rasteriser draws each its own way: pictures drawn
// larger (filtered) and smaller (nearest texels of a halved copy), upright
// and turned, reaching out of their texture, tinted evenly, by channel and
// by corner, clipped, and plain triangles; `t` moves all of it.
void SubmitBusyFrame(SoftwareRenderer& renderer, const Texture* small, const Texture* large, const Texture* opaque,
                     float t) {
  // The caller brackets this with BeginFrame and one of the Finish calls; both lists submitted
  // here belong to the same frame.
  const Color32 half{128, 128, 128, 128}, reddish{255, 120, 60, 255}, faint{255, 255, 255, 90};
  const std::array<Color32, 4> white{kWhite, kWhite, kWhite, kWhite};
  DrawList list;
  list.AddQuad(large, Box(-3.5f + t, 2.25f, 200.5f + t, 150.75f));
  list.AddQuad(opaque, Box(-3.5f + t, 2.25f, 120.5f + t, 100.75f));
  // Here `t` moves only the left and top edges, so the quad changes size as well: 131.4 wide at t
  // = 0, 90.9 at t = 40.5.
  list.AddQuad(small, Box(20.3f + t, 30.6f, 151.7f, 120.2f + t, half));
  list.AddQuad(small, Turned(60 + t, 80, 90, 50, 0.4f + t * 0.01f, 0, 0, 1, 1, white));
  list.AddQuad(large, Turned(140, 60 + t, 33, 41, -0.9f, 0, 0, 1, 1, {reddish, reddish, reddish, reddish}));
  // Texture coordinates from -0.3 to 1.4 reach past the texture on each side, and the angle of 0
  // sends an upright quad through the same helper as the turned ones.
  list.AddQuad(small, Turned(100 + t, 100, 70, 30, 0.0f, -0.3f, -0.2f, 1.4f, 1.25f, {faint, faint, faint, faint}));
  list.AddQuad(large, Turned(50, 40 + t, 64, 64, 2.2f, 0, 0, 1, 1, {kWhite, reddish, half, faint}));
  list.AddQuad(nullptr, Turned(170 - t, 120, 50, 20, 0.7f, 0, 0, 1, 1, {half, reddish, faint, kWhite}));
  list.AddQuad(nullptr, Box(5, 5 + t, 60, 25, Color32{30, 200, 90, 160}));
  const engine::Vertex triangle[3] = {{{10 + t, 140}, reddish, {0, 0}}, {{190, 150 - t}, half, {1, 0}},
                                      {{120, 10}, faint, {0.5f, 1}}};
  const std::int32_t corners[3] = {0, 1, 2};
  list.AddTriangles(small, triangle, corners);
  renderer.Submit(list);

  // A second list in the same frame, clipped at fractions of a pixel, so pieces must respect the
  // clip's edges as well as their own.
  DrawList clipped;
  clipped.SetClip(Rect(33.4f, 21.6f, 97.2f, 88.9f));
  clipped.AddQuad(large, Turned(80 + t, 70, 120, 90, 0.25f, 0, 0, 1, 1, white));
  clipped.AddQuad(small, Box(0, 0, 203 - t, 157, half));
  renderer.Submit(clipped);
}

// Draws a frame in pieces over an older one, then the same frame whole, and expects equal pixels
// in the window and in the renderer's own buffer, for both channel orders.
TEST(SoftwareRenderer, AFrameDrawnAgainInAnyPiecesComesOutAsTheWholeFrameDrawsIt) {
  constexpr int kW = 203, kH = 157;
  SoftwareRenderer renderer(kW, kH);
  renderer.SetClearColor(Color(0.1f, 0.2f, 0.3f));
  const std::shared_ptr<Texture> small = renderer.CreateTexture(Speckled(13, 9), "small");
  const std::shared_ptr<Texture> large = renderer.CreateTexture(Speckled(700, 500), "large");
  const std::shared_ptr<Texture> opaque = renderer.CreateTexture(Speckled(11, 7, true), "opaque");

  // Pieces cut at columns and rows of every kind: one pixel wide, odd, at
  // the edges; and every column on its own, which leaves no span long
  // enough to be drawn a few pixels at a time.
  std::vector<engine::FrameRecord::Area> odd, narrow;
  // The cuts run from 0 to the full width and height, giving 9 x 6 = 54 pieces without gaps. A gap
  // would leave pixels of the older frame in the window and fail the comparison.
  const int columns[] = {0, 1, 6, 29, 64, 65, 130, 171, 202, kW};
  const int rows[] = {0, 3, 40, 41, 99, 156, kH};
  for (std::size_t r = 0; r + 1 < std::size(rows); ++r) {
    for (std::size_t c = 0; c + 1 < std::size(columns); ++c) {
      odd.push_back({columns[c], rows[r], columns[c + 1], rows[r + 1]});
    }
  }
  for (int x = 0; x < kW; ++x) narrow.push_back({x, 0, x + 1, kH});

  for (const auto order : {SoftwareRenderer::ChannelOrder::Bgra, SoftwareRenderer::ChannelOrder::Rgba}) {
    for (const auto& [t, pieces] : {std::pair{1.0f, odd}, std::pair{7.37f, odd}, std::pair{40.5f, odd},
                                    std::pair{12.6f, narrow}}) {
      SCOPED_TRACE(t);
      // The window first receives the frame at t = 0, so what the pieces fail to overwrite shows
      // up as a difference.
      std::vector<std::uint32_t> window(kW * kH), whole(kW * kH);
      renderer.BeginFrame();
      SubmitBusyFrame(renderer, small.get(), large.get(), opaque.get(), 0.0f);
      renderer.FinishInto({window.data(), kW * 4, order});

      renderer.BeginFrame();
      SubmitBusyFrame(renderer, small.get(), large.get(), opaque.get(), t);
      renderer.FinishAreasInto({window.data(), kW * 4, order}, pieces);
      // Copied now, because the whole frame below is drawn by the same renderer into its own
      // buffer.
      const std::vector<std::uint32_t> drawn(renderer.DrawnPixels(), renderer.DrawnPixels() + kW * kH);

      renderer.BeginFrame();
      SubmitBusyFrame(renderer, small.get(), large.get(), opaque.get(), t);
      renderer.FinishInto({whole.data(), kW * 4, order});
      EXPECT_EQ(DifferingPixels(window, whole), 0u);
      EXPECT_EQ(DifferingPixels(drawn, {renderer.DrawnPixels(), renderer.DrawnPixels() + kW * kH}), 0u);
    }
  }
}

// A moved quad should cost only the areas around its old and new place. The rest of the window is
// left as the first frame drew it and must still match a whole redraw.
TEST(FrameRecord, OnlyAroundWhatMovedIsDrawnAgainAndItComesOutAsAWholeFrameWould) {
  constexpr int kW = 300, kH = 400;
  SoftwareRenderer renderer(kW, kH);
  renderer.SetClearColor(Color(0.1f, 0.2f, 0.3f));
  std::shared_ptr<Texture> picture = renderer.CreateTexture(Speckled(40, 30), "picture");
  std::vector<std::uint32_t> window(kW * kH), whole(kW * kH);
  const SoftwareRenderer::Target shown{window.data(), kW * 4, SoftwareRenderer::ChannelOrder::Bgra};

  const auto submit = [&](float y, std::uint8_t alpha) {
    DrawList list;
    list.AddQuad(picture.get(), Box(0, 0, 300, 400));
    list.AddQuad(picture.get(), Box(110, y, 150, y + 30.5f, Color32{255, 255, 255, alpha}));
    // Half-transparent blue over the lower half of the screen, above the moving quad in drawing
    // order: an area drawn again has to include what lies under and over the quad, not the quad
    // alone.
    list.AddQuad(nullptr, Box(0, 0, 300, 200, Color32{0, 0, 255, 100}));
    list.AddQuad(picture.get(), Box(160, 350, 190, 390));
    renderer.BeginFrame();
    renderer.Submit(list);
  };
  submit(20.0f, 255);
  renderer.FinishInto(shown);
  // From here on ChangedAreas compares with this frame, whose pixels the window holds.
  renderer.MarkFrameShown();

  // The second quad moves up and fades: around where it was and where it is, nothing else.
  submit(120.25f, 128);
  std::vector<engine::FrameRecord::Area> areas;
  ASSERT_TRUE(renderer.ChangedAreas(areas));
  ASSERT_EQ(areas.size(), 2u);
  // Areas count rows from the top and are widened by a pixel. The quad's new place ends at 120.25
  // + 30.5 = 150.75, rounded up to 151 and widened to 152 above the bottom; its old place began at
  // 20, widened to 19. The area higher on the screen comes first.
  EXPECT_EQ(areas[0].y0, kH - 152);
  EXPECT_EQ(areas[1].y1, kH - 19);
  for (const engine::FrameRecord::Area& area : areas) {
    // The quad spans 110 to 150 across in both frames, plus one pixel on each side.
    EXPECT_EQ(area.x0, 109);
    EXPECT_EQ(area.x1, 151);
  }
  renderer.FinishAreasInto(shown, areas);

  submit(120.25f, 128);
  renderer.FinishInto({whole.data(), kW * 4, SoftwareRenderer::ChannelOrder::Bgra});
  EXPECT_EQ(DifferingPixels(window, whole), 0u);

  // Another quad is more than moved vertices: all of the frame may differ.
  DrawList more;
  more.AddQuad(nullptr, Box(0, 0, 4, 4));
  // Without a BeginFrame this adds a fifth quad to the current frame. False means that no list of
  // areas will do and the whole frame has to be drawn.
  renderer.Submit(more);
  EXPECT_FALSE(renderer.ChangedAreas(areas));
}

// Sixty small quads move at once. The areas must stay few, keep apart from each other, and still
// hold each quad's old and new place.
TEST(FrameRecord, ChangedAreasNeverOverlapAndManySmallChangesMakeFewAreas) {
  constexpr int kW = 640, kH = 480;
  SoftwareRenderer renderer(kW, kH);
  const auto submit = [&](float shift) {
    DrawList list;
    for (int i = 0; i < 60; ++i) {
      // The remainders scatter the quads while keeping them inside the 640 x 480 window, even
      // after the shift.
      const float x = static_cast<float>((i * 97) % 600), y = static_cast<float>((i * 53) % 440);
      list.AddQuad(nullptr, Box(x + shift, y, x + shift + 3, y + 3));
    }
    renderer.BeginFrame();
    renderer.Submit(list);
  };
  submit(0.0f);
  renderer.MarkFrameShown();
  submit(2.5f);

  std::vector<engine::FrameRecord::Area> areas;
  ASSERT_TRUE(renderer.ChangedAreas(areas));
  EXPECT_LE(areas.size(), 16u);
  for (std::size_t i = 0; i < areas.size(); ++i) {
    for (std::size_t j = i + 1; j < areas.size(); ++j) {
      // x1 and y1 lie just past the area, so two areas that share an edge do not overlap.
      const bool apart = areas[i].x1 <= areas[j].x0 || areas[j].x1 <= areas[i].x0 || areas[i].y1 <= areas[j].y0 ||
                         areas[j].y1 <= areas[i].y0;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  }
  for (int i = 0; i < 60; ++i) {
    // The same positions again, with y turned to count from the top: quad 1 sits 53 above the
    // bottom and is 3 high, so its top row is 480 - 3 - 53 = 424.
    const int x = (i * 97) % 600, y = kH - 3 - (i * 53) % 440;
    const bool covered = std::any_of(areas.begin(), areas.end(), [&](const engine::FrameRecord::Area& a) {
      // One area must hold both places: the old one covers x to x + 3, the new one x + 2.5 to x +
      // 5.5, which rounds out to x + 6.
      return a.x0 <= x && x + 6 <= a.x1 && a.y0 <= y && y + 3 <= a.y1;
    });
    EXPECT_TRUE(covered) << "quad " << i;
  }
}

}  // namespace
