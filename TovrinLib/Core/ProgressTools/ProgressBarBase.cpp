/*
 * Builds a row of stars and segments under Root and lights it as progress is reported.
 * DrawProgressItems has to come first, since a fill does nothing while there are no stars. A fill
 * settles the stars already reached at once and leaves the new ones to a callback given to the
 * segments. ItemsAlreadyMarked carries the last lit index from one fill to the next.
 */
#include "TovrinLib/Core/ProgressTools/ProgressBarBase.h"

#include <algorithm>
#include <cmath>

#include "TovrinLib/Core/StandardClassesExtended/SceneObjectExtendetMethods.h"
#include "engine/Bind.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace tovrin {

namespace {

template <typename T>
T* Made(engine::Scene& scene, engine::SceneObject& root, const engine::Template& prefab) {
  engine::SceneObject& made = SceneObjectExtendetMethods::AddChild(scene, &root, prefab, false);
  made.SetLocalScale(engine::Vector3::One());
  auto* component = made.GetComponent<T>();
  if (!component) engine::Log::Error("ProgressBar: template '" + prefab.Name() + "' lacks its component");
  return component;
}

}  // namespace

void ProgressBarBase::DrawProgressItems() {
  // Clearing comes before the count check, so a bad count leaves an empty bar rather than the old
  // one.
  DestroyProgress();
  if (ItemsCount <= 0) {
    engine::Log::Error("ProgressBar: incorrect ItemsCount (" + Describe() + ")");
    return;
  }
  InitItems();
  LayoutItems();
  LayoutProgressBar();
  ItemsAlreadyMarked = 0;
}

void ProgressBarBase::InitItems() {
  ProgressItems.clear();
  ProgressSegments.clear();
  engine::SceneObject* root = Root.Get();
  if (!root) return;
  for (std::int32_t i = 0; i < ItemsCount; ++i) {
    auto* segment = Made<ProgressSegmentBase>(Scene(), *root, ProgressSegmentPrefab);
    if (!segment) continue;
    InitProgressSegment(*segment);
    segment->CountMarketStarsBefore = i;
    segment->SetEmpty();
    ProgressSegments.emplace_back(*segment);
  }
  // One star more than segments: an ItemsCount of 4 gives stars 0 to 4. First and last are set
  // before InitProgressItem so that the hook can read them.
  for (std::int32_t i = 0; i <= ItemsCount; ++i) {
    auto* item = Made<ProgressItemBase>(Scene(), *root, ProgressItemPrefab);
    if (!item) continue;
    item->SetIsFirst(i == 0);
    item->SetIsLast(i == ItemsCount);
    InitProgressItem(*item);
    item->SetEmpty();
    ProgressItems.emplace_back(*item);
  }
}

void ProgressBarBase::DestroyProgress() {
  if (engine::SceneObject* root = Root.Get()) SceneObjectExtendetMethods::RemoveAllChild(*root);
  ProgressItems.clear();
  ProgressSegments.clear();
}

void ProgressBarBase::FillProgress(float progress, bool animateNewItems) {
  engine::SceneObject* root = Root.Get();
  // A fill on a hidden bar leaves ItemsAlreadyMarked alone, so stars it would have reached still
  // count as new later.
  if (ProgressItems.empty() || !Object().ActiveInHierarchy() || !root || !root->ActiveInHierarchy()) return;

  // Outside 0..1 there is nothing more (or less) to show than the ends.
  progress = std::clamp(progress, 0.0f, 1.0f);
  // Rounded down, so a star lights only when its segment is full: 5 items at 0.5 give 2.5, and
  // star 2 is the last one lit.
  const auto itemsToMark = static_cast<std::uint16_t>(std::floor(static_cast<float>(ItemsCount) * progress));
  const std::size_t count = ProgressItems.size();

  for (std::size_t i = 0; i <= ItemsAlreadyMarked && i < count; ++i) {
    if (auto* item = ProgressItems[i].Get()) item->SetFill();
  }
  // Progress may also fall: going from 4 to 2 empties stars 3 and 4 here.
  for (std::size_t i = itemsToMark + 1u; i < count; ++i) {
    if (auto* item = ProgressItems[i].Get()) item->SetEmpty();
  }

  // The stars reached by this fill light when the segments have grown to
  // them; the range is fixed now, before ItemsAlreadyMarked moves on.
  const std::uint16_t previouslyMarked = ItemsAlreadyMarked;
  auto markNewItems = engine::Bind(*this, [previouslyMarked, itemsToMark, animateNewItems](ProgressBarBase& bar) {
    // The size is read when the callback runs, as the bar may have been redrawn with fewer stars
    // since.
    for (std::size_t i = previouslyMarked + 1u; i <= itemsToMark && i < bar.ProgressItems.size(); ++i) {
      ProgressItemBase* item = bar.ProgressItems[i].Get();
      if (!item) continue;
      if (animateNewItems) {
        item->AnimateFill();
      } else {
        item->SetFill();
      }
    }
  });
  const float segmentsProgress = static_cast<float>(ItemsCount) * progress;
  for (const auto& ref : ProgressSegments) {
    if (auto* segment = ref.Get()) segment->FillProgress(segmentsProgress, markNewItems, animateNewItems);
  }
  ItemsAlreadyMarked = itemsToMark;
}

void ProgressBarBase::FillProgress(int markedItems, bool animateNewItems) {
  // Guards the division below; 3 marked of 4 becomes 0.75.
  if (ItemsCount <= 0) return;
  FillProgress(static_cast<float>(markedItems) / static_cast<float>(ItemsCount), animateNewItems);
}

}  // namespace tovrin
