#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/Drawing.h"

namespace {

using engine::Vector2;

class DrawOrderTest : public toolkit_test::ToolkitFixture {
 protected:
  engine::DrawList list;

  std::vector<std::string> Order() {
    root->Drawing().Walk();
    std::vector<std::string> names;
    for (const auto& item : root->Drawing().Items()) names.push_back(item.widget->Object().Name());
    return names;
  }

  // The vertices of the i-th quad of the last build. The list may keep a
  // quad's corners in any order and twice over, so tests look corners up.
  std::vector<engine::Vertex> Quad(std::size_t i) {
    const auto vertices = list.Vertices();
    const auto indices = list.Indices();
    std::vector<engine::Vertex> corners;
    for (std::size_t k = i * 6; k < i * 6 + 6 && k < indices.size(); ++k) {
      corners.push_back(vertices[static_cast<std::size_t>(indices[k])]);
    }
    return corners;
  }

  // The corner of the i-th quad whose texture coordinate is `uv`.
  Vector2 CornerWithUv(std::size_t i, Vector2 uv) {
    for (const engine::Vertex& v : Quad(i)) {
      if (std::abs(v.uv.x - uv.x) < 1e-6f && std::abs(v.uv.y - uv.y) < 1e-6f) return v.position;
    }
    ADD_FAILURE() << "no corner with uv " << uv.x << "," << uv.y;
    return {};
  }
};

TEST_F(DrawOrderTest, PanelsDrawByDepthAndWidgetsByDepthWithinThem) {
  auto& top = PanelAt("top", 5);
  auto& bottom = PanelAt("bottom", -1);
  WidgetAt("t-high", &top.Object(), {}, 10, 10, 9);
  WidgetAt("t-low", &top.Object(), {}, 10, 10, -3);
  WidgetAt("b-high", &bottom.Object(), {}, 10, 10, 100);
  WidgetAt("b-first", &bottom.Object(), {}, 10, 10, 0);
  WidgetAt("b-second", &bottom.Object(), {}, 10, 10, 0);
  WidgetAt("loose", nullptr, {}, 10, 10, 1000);  // the root's own panel, depth 0

  EXPECT_EQ(Order(), (std::vector<std::string>{"b-first", "b-second", "b-high", "loose", "t-low", "t-high"}));

  // A nested panel is a panel of its own, ordered by its own depth.
  auto& nested = PanelAt("nested", -5, &top.Object());
  WidgetAt("n", &nested.Object(), {}, 10, 10, 0);
  EXPECT_EQ(Order().front(), "n");
}

TEST_F(DrawOrderTest, InactiveObjectsAndDisabledWidgetsAreNotDrawn) {
  auto& shown = WidgetAt("shown", nullptr, {}, 10, 10);
  auto& hidden = WidgetAt("hidden", nullptr, {}, 10, 10);
  auto& off = WidgetAt("off", nullptr, {}, 10, 10);
  hidden.Object().SetActive(false);
  off.SetEnabled(false);
  EXPECT_EQ(Order(), (std::vector<std::string>{"shown"}));
  (void)shown;
}

TEST_F(DrawOrderTest, QuadsLandInScreenPixelsThroughAnyTransform) {
  // Texture coordinates have their origin at the top left: the picture's
  // lower-left corner is (0, 1), its upper-right (1, 0).
  const Vector2 lowerLeft{0, 1}, upperRight{1, 0};
  auto& plain = WidgetAt("plain", nullptr, {100, 50}, 40, 20);
  root->Drawing().Build(list);
  ASSERT_EQ(list.Indices().size(), 6u);
  EXPECT_EQ(CornerWithUv(0, lowerLeft), (Vector2{640 + 80, 360 + 40}));
  EXPECT_EQ(CornerWithUv(0, upperRight), (Vector2{640 + 120, 360 + 60}));

  // Mirrored: the picture's lower-left corner lands on the right.
  plain.Object().SetLocalScale({-1, 1, 1});
  root->Drawing().Build(list);
  EXPECT_EQ(CornerWithUv(0, lowerLeft), (Vector2{640 + 120, 360 + 40}));
  EXPECT_EQ(CornerWithUv(0, upperRight), (Vector2{640 + 80, 360 + 60}));

  // Turned a quarter counter-clockwise about its centre: lower left goes to lower right.
  plain.Object().SetLocalScale({1, 1, 1});
  plain.Object().SetLocalEulerAngles({0, 0, 90});
  root->Drawing().Build(list);
  const Vector2 turned = CornerWithUv(0, lowerLeft);
  EXPECT_NEAR(turned.x, 740 + 10, 1e-3);
  EXPECT_NEAR(turned.y, 410 - 20, 1e-3);

  // The pivot moves the rectangle, not the object.
  plain.Object().SetLocalEulerAngles({0, 0, 0});
  plain.SetPivot(toolkit::Pivot::BottomLeft);
  root->Drawing().Build(list);
  EXPECT_EQ(CornerWithUv(0, lowerLeft), (Vector2{740, 410}));
}

TEST_F(DrawOrderTest, PanelOpacityMultipliesEveryWidgetBelowIt) {
  auto& outer = PanelAt("outer", 0);
  outer.SetAlpha(0.5f);
  auto& inner = PanelAt("inner", 1, &outer.Object());
  inner.SetAlpha(0.5f);
  auto& a = WidgetAt("a", &outer.Object(), {}, 10, 10);
  a.SetColor({1, 0, 0, 0.8f});
  WidgetAt("b", &inner.Object(), {}, 10, 10);

  root->Drawing().Build(list);
  ASSERT_EQ(list.Indices().size(), 12u);
  EXPECT_EQ(Quad(0)[0].color, (engine::Color32{255, 0, 0, 102}));  // 0.8 x 0.5
  EXPECT_EQ(Quad(1)[0].color, (engine::Color32{255, 255, 255, 64}));  // 0.5 x 0.5

  // Fully transparent widgets cost no quads.
  outer.SetAlpha(0.0f);
  root->Drawing().Build(list);
  EXPECT_TRUE(list.Empty());
}

TEST_F(DrawOrderTest, ClippingPanelsCutTheirWidgetsToTheIntersectionOfTheirRegions) {
  auto& outer = PanelAt("outer", 0);
  outer.SetClipping(toolkit::Panel::Clipping::Clip);
  outer.SetClipRegion({0, 0, 400, 200});
  auto& inner = PanelAt("inner", 1, &outer.Object());
  inner.Object().SetLocalPosition({150, 0, 0});
  inner.SetClipping(toolkit::Panel::Clipping::Clip);
  inner.SetClipRegion({0, 0, 200, 400});
  WidgetAt("a", &outer.Object(), {}, 10, 10);
  WidgetAt("b", &inner.Object(), {}, 10, 10);
  WidgetAt("free", nullptr, {}, 10, 10);

  root->Drawing().Build(list);
  const auto batches = list.Batches();
  ASSERT_EQ(batches.size(), 3u);
  // "free" is on the root's own panel: depth 0 too, but met first in the tree.
  EXPECT_FALSE(batches[0].clip.has_value());
  ASSERT_TRUE(batches[1].clip.has_value());
  EXPECT_EQ(*batches[1].clip, (engine::Rect{440, 260, 400, 200}));
  ASSERT_TRUE(batches[2].clip.has_value());
  EXPECT_EQ(*batches[2].clip, (engine::Rect{690, 260, 150, 200}));  // inner sticks out by 50 px
}

TEST_F(DrawOrderTest, GeometryIsCachedUntilTheWidgetChanges) {
  auto& widget = WidgetAt("w", nullptr, {}, 10, 10);
  const toolkit::WidgetGeometry* first = &widget.Geometry();
  const auto corners = first->corners;
  widget.SetColor({0, 1, 0, 1});  // colour is applied per frame, not cached
  EXPECT_EQ(widget.Geometry().corners[2].position.x, corners[2].position.x);
  widget.SetDimensions(30, 10);
  EXPECT_EQ(widget.Geometry().corners[2].position.x, 15.0f);

  // A rebuild mark on the panel refreshes what it draws.
  auto& panel = PanelAt("p", 0);
  widget.Object().SetParent(&panel.Object(), false);
  panel.MarkForRebuild();
  root->Drawing().Build(list);
  EXPECT_FALSE(panel.RebuildRequested());
}

TEST_F(DrawOrderTest, NextFreeDepthIsAboveEveryPanel) {
  EXPECT_EQ(toolkit::Panel::NextFreeDepth(scene), 0);
  PanelAt("a", 3);
  auto& hidden = PanelAt("b", 12);
  hidden.Object().SetActive(false);
  EXPECT_EQ(toolkit::Panel::NextFreeDepth(scene), 13);
}

TEST_F(DrawOrderTest, APanelThatDoesNotClipViewsTheWholeScreen) {
  auto& panel = PanelAt("p", 0);
  EXPECT_EQ(panel.ViewSize(), (Vector2{1280, 720}));
  panel.SetClipping(toolkit::Panel::Clipping::Clip);
  panel.SetClipRegion({10, 20, 300, 100});
  panel.SetClipOffset({5, 0});
  EXPECT_EQ(panel.FinalClipRegion(), (engine::Vector4{15, 20, 300, 100}));
  EXPECT_EQ(panel.Width(), 300.0f);
}

}  // namespace
