#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TovrinLib/Core/MoreGames/UIMoreGamesBase.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Texture.h"
#include "engine/Vector2.h"

namespace tovrin {

class UIMoreGamesHeader;
class UIMoreGamesItem;

// The more-games panel on the widget toolkit. Items are numbered "Item 1",
// "Item 2", … related apps first, then other apps, and laid out in two rows
// of ItemsList, one per group, each centred. When the catalog has nothing to
// list for this app and store, the panel says so instead.
class UIMoreGames : public UIMoreGamesBase {
 public:
  engine::Ref<engine::SceneObject> ItemsList;
  // Every icon the catalog may name, each a picture by that name.
  std::vector<std::shared_ptr<engine::Texture>> Icons;
  // The bundle product's item, placed in the panel; hidden when the catalog
  // has no bundle for this store.
  engine::Ref<UIMoreGamesItem> OmnikitItem;
  engine::Ref<engine::SceneObject> ReserveEventSystem;
  engine::Ref<UIMoreGamesHeader> RelatedHeader;
  engine::Ref<UIMoreGamesHeader> OtherHeader;
  // Shown when there are no apps to list.
  engine::Ref<engine::SceneObject> EmptyState;

  // Item centres: the step between two items of a row, and the rows' heights
  // in ItemsList, in pixels.
  float ItemStep = 0.0f;
  float RelatedRowY = 0.0f;
  float OtherRowY = 0.0f;

  using UIMoreGamesBase::Init;
  void Init(bool showAllInOne) override;
  void AddItem(std::int32_t itemIndex, const AppBuildData& app, bool isLast) override;
  void AddHeader(const std::string& text, std::int32_t itemIndex) override {}
  void AddEmptySpace() override {}

  // The panel comes and goes with its page.
  void EnableForCustomLoading();
  void DisableForCustomLoading();

  std::shared_ptr<engine::Texture> FindIcon(const std::string& name) const;
  const std::vector<engine::Ref<UIMoreGamesItem>>& Items() const { return _items; }

  std::string TypeName() const override { return "UIMoreGames"; }

 private:
  void Place(UIMoreGamesItem& item, std::size_t indexInRow, std::size_t rowSize, float y) const;

  std::vector<engine::Ref<UIMoreGamesItem>> _items;
  std::size_t _relatedCount = 0;
  std::size_t _otherCount = 0;
};

}  // namespace tovrin
