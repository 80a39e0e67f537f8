#pragma once

#include <memory>
#include <vector>

#include "engine/Template.h"

namespace engine {
class Scene;
class Texture;
}  // namespace engine

namespace tovrin {
class EntryPointBase;
}

namespace hickory {

// The more-games panel of the game and its item, in the game's style: a
// header over each row of apps, cards with the app's icon and name, the
// bundle product's card in the corner, and a friendly line where there is
// nothing to list. Sizes are parts of the screen's height.
struct MoreGamesTemplates {
  static constexpr const char* kPanel = "MoreGamesPanel";
  static constexpr const char* kItem = "MoreGamesItem";
  static constexpr const char* kEmptyText = "Hickory has no other games to show here yet.";
  // Above the page's own pictures and buttons, below the pop-ups.
  static constexpr int kDepth = 50;

  static engine::Template Panel();
  static engine::Template Item();

  // Gives the application the panel.
  static void Configure(tovrin::EntryPointBase& application);

  // A picture for every icon the catalogs name, each named after its icon.
  static std::vector<std::shared_ptr<engine::Texture>> Icons(engine::Scene& scene);
};

}  // namespace hickory
