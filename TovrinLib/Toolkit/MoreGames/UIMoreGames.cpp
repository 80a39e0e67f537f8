/*
 * Fills the more-games panel from the app catalog. Init reads the related and other apps, sets up
 * the bundle item, headers and empty state, then calls AddItem for each app. AddItem works out row
 * and column from how many items already exist, so the counts must be stored first and related
 * apps must be added before the others. Items find their icons through the panel.
 */
#include "TovrinLib/Toolkit/MoreGames/UIMoreGames.h"

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/MoreGames/AppData.h"
#include "TovrinLib/Core/StandardClassesExtended/SceneObjectExtendetMethods.h"
#include "TovrinLib/Toolkit/MoreGames/UIMoreGamesHeader.h"
#include "TovrinLib/Toolkit/MoreGames/UIMoreGamesItem.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "toolkit/Root.h"

namespace tovrin {

void UIMoreGames::Init(bool showAllInOne) {
  const std::vector<AppBuildData> related = AppData::GetRelatedApps();
  const std::vector<AppBuildData> other = AppData::GetOtherApps();
  // AddItem uses both counts to choose a row and centre it, so they are set before the first item
  // is added.
  _relatedCount = related.size();
  _otherCount = other.size();

  // With no current application the bundle is looked up under an empty build name.
  const std::string build = EntryPointBase::Current ? EntryPointBase::Current->BuildName : "";
  const std::vector<AppBuildData> bundle = AppData::AppsNamed({OmnikitApp}, build);
  if (UIMoreGamesItem* item = OmnikitItem.Get()) {
    item->Object().SetActive(!bundle.empty());
    if (!bundle.empty()) {
      engine::Log::Info("Showing omnikit");
      item->SetIcon(bundle.front().Icon);
      item->SetLabel(OmnikitBlock);
      item->SetLink(bundle.front().Id);
    }
  }

  if (UIMoreGamesHeader* header = RelatedHeader.Get()) {
    header->SetLable(RelatedApplications);
    header->Object().SetActive(!related.empty());
  }
  if (UIMoreGamesHeader* header = OtherHeader.Get()) {
    header->SetLable(OtherApplications);
    header->Object().SetActive(!other.empty());
  }
  // The bundle counts as content too: the empty state shows only when all three lists are empty.
  if (engine::SceneObject* empty = EmptyState.Get()) empty->SetActive(related.empty() && other.empty() && bundle.empty());

  // The index is raised before each related item and after each other item, so the numbers run on
  // without a gap. Two related apps become 1 and 2 and the others start at 3; with no related apps
  // the others start at 1.
  std::int32_t index = 0;
  for (std::size_t i = 0; i < related.size(); ++i) AddItem(++index, related[i], i + 1 == related.size());
  ++index;
  for (std::size_t i = 0; i < other.size(); ++i) AddItem(index++, other[i], i + 1 == other.size());
}

void UIMoreGames::AddItem(std::int32_t itemIndex, const AppBuildData& app, bool isLast) {
  engine::SceneObject* list = ItemsList.Get();
  if (!list || !ItemPrefab) {
    engine::Log::Error(Describe() + ": no ItemsList or ItemPrefab; the app '" + app.Name + "' is not listed");
    return;
  }
  // The object joins the list before it is filled in, because SetIcon searches its parents for the
  // panel that holds the icons.
  engine::SceneObject& object = SceneObjectExtendetMethods::AddChild(Scene(), list, ItemPrefab, false);
  object.SetName("Item " + std::to_string(itemIndex));
  UIMoreGamesItem* item = object.GetComponent<UIMoreGamesItem>();
  if (!item) return;
  item->SetIcon(app.Icon);
  item->SetLabel(app.Name);
  item->SetLink(app.Id);

  // The number of items so far decides the row. With 2 related apps and 3 items already present,
  // the next one belongs to the other row at index 3 - 2 = 1.
  const bool isRelated = _items.size() < _relatedCount;
  const std::size_t indexInRow = isRelated ? _items.size() : _items.size() - _relatedCount;
  Place(*item, indexInRow, isRelated ? _relatedCount : _otherCount, isRelated ? RelatedRowY : OtherRowY);
  _items.emplace_back(item);
}

void UIMoreGames::Place(UIMoreGamesItem& item, std::size_t indexInRow, std::size_t rowSize, float y) const {
  // Centres the row on x = 0. With a step of 100, three items lie at -100, 0 and 100, and two at
  // -50 and 50.
  const float x = (static_cast<float>(indexInRow) - (static_cast<float>(rowSize) - 1.0f) / 2.0f) * ItemStep;
  item.Object().SetLocalPosition({x, y, 0.0f});
}

std::shared_ptr<engine::Texture> UIMoreGames::FindIcon(const std::string& name) const {
  // Null entries are skipped, and the first picture with a matching name wins.
  for (const auto& icon : Icons) {
    if (icon && icon->Name() == name) return icon;
  }
  return nullptr;
}

void UIMoreGames::EnableForCustomLoading() {
  Object().SetActive(true);
  // The toolkit's root dispatches the touches; the spare only stands in where a scene has none.
  if (engine::SceneObject* reserve = ReserveEventSystem.Get()) reserve->SetActive(toolkit::Root::Find(Scene()) == nullptr);
}

void UIMoreGames::DisableForCustomLoading() {
  // Switched off by itself, so it goes off wherever it sits in the scene.
  if (engine::SceneObject* reserve = ReserveEventSystem.Get()) reserve->SetActive(false);
  Object().SetActive(false);
}

}  // namespace tovrin
