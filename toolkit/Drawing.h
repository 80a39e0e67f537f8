#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Rect.h"

namespace engine {
class Scene;
class SceneObject;
}

namespace toolkit {

class Panel;
class Root;
class Widget;

// Draws the widgets under the root. Each frame it walks the tree (active
// objects only), orders the widgets by their panel's depth and then by their
// own (ties keep the order of the tree), turns their cached quads into
// screen vertices with the panels' opacity and clipping, and submits one
// draw list to the scene's renderer.
class Drawing {
 public:
  // One panel as the walk met it; widgets above every panel belong to the
  // root's own panel, which neither fades nor clips.
  struct PanelState {
    Panel* panel = nullptr;
    int depth = 0;
    float alpha = 1.0f;
    std::optional<engine::Rect> clip;  // screen pixels, cut by the clipping panels above
  };

  struct Item {
    Widget* widget = nullptr;
    std::size_t panel = 0;  // index into Panels()
  };

  explicit Drawing(Root& root);

  // Collects and orders what is to be drawn.
  void Walk();
  // Walk(), then fills `list` with the widgets' quads.
  void Build(engine::DrawList& list);
  // Build() and submit to the scene's renderer, if it has one.
  void Draw();

  // As of the last walk: valid until the scene changes.
  const std::vector<Item>& Items() const { return _items; }
  const std::vector<PanelState>& Panels() const { return _panels; }

 private:
  struct Entry {
    int panelDepth;
    std::size_t panelOrder;
    int widgetDepth;
    std::size_t order;
    Item item;
  };

  void Visit(engine::SceneObject& object, std::size_t panel);

  Root& _root;
  std::vector<PanelState> _panels;
  std::vector<Entry> _entries;
  std::vector<Item> _items;
  engine::DrawList _list;
};

}  // namespace toolkit
