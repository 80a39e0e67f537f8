/*
 * Places a row of stars with connecting segments, and the bar itself, from screen measurements.
 * Items are laid out in the bar's local space, starting left of its origin, and each segment goes
 * midway between two neighbours. The bar's height is computed in screen pixels, turned into a
 * world point by the toolkit's camera and then into the parent's space.
 */
#include "TovrinLib/Toolkit/ProgressTools/ProgressBar.h"

#include "TovrinLib/Toolkit/ProgressTools/ProgressSegment.h"
#include "TovrinLib/Toolkit/ProgressTools/ProgressStar.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "toolkit/Root.h"

namespace tovrin {

void ProgressBar::DrawProgressItems() {
  Root = Object();
  ProgressBarBase::DrawProgressItems();
}

void ProgressBar::InitProgressSegment(ProgressSegmentBase& segment) {
  if (auto* drawn = dynamic_cast<ProgressSegment*>(&segment)) drawn->SetDepth(ItemDepth);
}

void ProgressBar::InitProgressItem(ProgressItemBase& item) {
  if (auto* star = dynamic_cast<ProgressStar*>(&item)) star->SetDepth(ItemDepth);
}

void ProgressBar::LayoutItems() {
  if (ProgressItems.empty() || !ProgressItems.front()) return;
  ProgressItemBase& first = *ProgressItems.front();
  const float a = static_cast<float>(first.GetWidth());
  const float halfHeight = 0.5f * static_cast<float>(first.GetHeight());
  // Shifts the row half a star inwards, up from the bottom edge or down from the top one.
  const float y = Layout == ProgressBarLayout::BottomOfScreen ? halfHeight : -halfHeight;

  float x = -0.5f * (1.0f + XItemOffset) * a * static_cast<float>(ItemsCount);
  std::vector<float> xs;
  xs.reserve(ProgressItems.size());
  for (const auto& ref : ProgressItems) {
    // Recorded even for a missing item, so xs keeps the same indexes as ProgressItems. A missing
    // item does not advance x, and the next one takes its place.
    xs.push_back(x);
    ProgressItemBase* item = ref.Get();
    if (!item) continue;
    item->Object().SetLocalPosition({x, y, 0.0f});
    x += (1.0f + XItemOffset) * static_cast<float>(item->GetWidth());
  }

  const int segmentWidth = static_cast<int>(2.0f * XItemPadding * a);
  // Segment i joins items i and i + 1, hence the second bound: items at -240 and -120 put their
  // segment at -180.
  for (std::size_t i = 0; i < ProgressSegments.size() && i + 1 < xs.size(); ++i) {
    ProgressSegmentBase* segment = ProgressSegments[i].Get();
    if (!segment) continue;
    segment->Object().SetLocalPosition({(xs[i] + xs[i + 1]) / 2.0f, y, 0.0f});
    segment->SetWidth(segmentWidth);
  }
}

float ProgressBar::TargetScreenHeight(ProgressBarLayout layout, float yScreenOffset, float screenHeight) {
  switch (layout) {
    case ProgressBarLayout::BottomOfScreen: return yScreenOffset * screenHeight;
    // Measured down from the top: an offset of 0.1 on a 1000 pixel screen gives 900, against 100
    // for the bottom layout.
    case ProgressBarLayout::TopOfScreen: return screenHeight - yScreenOffset * screenHeight;
  }
  return 0.0f;
}

void ProgressBar::LayoutProgressBar() {
  const toolkit::Root* root = toolkit::Root::Find(Scene());
  const engine::Camera* camera = root ? root->Camera() : nullptr;
  if (!camera) return;
  const float height = static_cast<float>(Scene().Platform().ScreenHeight());
  const float y = TargetScreenHeight(Layout, YScreenOffset, height);
  const engine::Vector3 world = camera->ScreenToWorldPoint({0.0f, y});
  const engine::SceneObject* parent = Object().Parent();
  // The position set below is relative to the parent, so the world point is converted first;
  // without a parent the two are the same.
  const engine::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
  Object().SetLocalPosition({0.0f, local.y, 0.0f});
}

}  // namespace tovrin
