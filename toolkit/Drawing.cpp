/*
 * Turns the tree under a root into one ordered draw list. Draw calls Build, which first calls Walk
 * to gather panels and widgets afresh and sort them, then answers rebuild requests and emits
 * quads. Items refer to their panel by index into the panel vector, so both are valid only
 * together, from the same walk.
 */
#include "toolkit/Drawing.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/Color32.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "toolkit/Panel.h"
#include "toolkit/Root.h"
#include "toolkit/ScreenSpace.h"
#include "toolkit/Widget.h"

namespace toolkit {

Drawing::Drawing(Root& root) : _root(root) {}

void Drawing::Walk() {
  _panels.clear();
  _entries.clear();
  _items.clear();
  // Index 0 stands for the root's own panel and must exist before Visit reads it as the outer
  // state.
  _panels.push_back(PanelState{});
  if (!_root.IsActiveAndEnabled()) return;

  Visit(_root.Object(), 0);

  // Panel order comes before widget depth, so two panels of equal depth never interleave their
  // widgets. The unique last key keeps ties in tree order although std::sort is not stable.
  std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
    return std::tie(a.panelDepth, a.panelOrder, a.widgetDepth, a.order) <
           std::tie(b.panelDepth, b.panelOrder, b.widgetDepth, b.order);
  });
  _items.reserve(_entries.size());
  for (const Entry& entry : _entries) _items.push_back(entry.item);
}

void Drawing::Visit(engine::SceneObject& object, std::size_t panel) {
  if (!object.ActiveInHierarchy()) return;

  ComponentKinds& kinds = _root.Kinds();
  Widget* widget = nullptr;
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    engine::Component& component = object.ComponentAt(i);
    // Destroyed components leave their object at once: the walk never meets one.
    if (!component.Enabled()) continue;
    if (auto* own = kinds.AsPanel(component)) {
      const PanelState& outer = _panels[panel];
      PanelState state;
      state.panel = own;
      state.depth = own->Depth();
      // Opacity multiplies down the tree (0.5 inside 0.5 gives 0.25), while depth is the panel's
      // own and is not added to the outer one.
      state.alpha = outer.alpha * own->Alpha();
      state.clip = outer.clip;
      if (own->IsClipping()) {
        const engine::Rect rect = ScreenSpace::WorldToScreenRect(object.Scene(), own->WorldCorners());
        state.clip = state.clip ? engine::Rect::Intersection(*state.clip, rect) : rect;
      }
      // This may reallocate the vector, so `outer` must not be used after it.
      _panels.push_back(state);
      panel = _panels.size() - 1;
    } else if (auto* found = kinds.AsWidget(component); found && !widget) {
      widget = found;
    }
  }

  // Waits until all components are seen, so a panel listed after the widget on the same object
  // still owns it.
  if (widget) {
    const PanelState& state = _panels[panel];
    _entries.push_back({state.depth, panel, widget->Depth(), _entries.size(), Item{widget, panel}});
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), panel);
}

void Drawing::Build(engine::DrawList& list) {
  Walk();
  list.Clear();
  if (_items.empty()) return;

  engine::Scene& scene = _root.Scene();
  // Widgets are marked before their geometry is read below. The root's entry has no panel and is
  // skipped.
  for (PanelState& state : _panels) {
    if (!state.panel || !state.panel->RebuildRequested()) continue;
    for (const Item& item : _items) {
      if (item.panel == static_cast<std::size_t>(&state - _panels.data())) item.widget->MarkAsChanged();
    }
    state.panel->ClearRebuildRequest();
  }

  const engine::Matrix4 toScreen = ScreenSpace::WorldToScreen(scene);
  for (const Item& item : _items) {
    Widget& widget = *item.widget;
    const PanelState& panel = _panels[item.panel];
    engine::Color color = widget.Color();
    color.a *= panel.alpha;
    if (color.a <= 0.0f) continue;
    if (panel.clip && (panel.clip->width <= 0.0f || panel.clip->height <= 0.0f)) continue;

    const WidgetGeometry& geometry = widget.Geometry();
    engine::Texture* const texture = geometry.Texture();
    if (!texture || texture->Empty() || geometry.corners.empty()) continue;

    const engine::Matrix4 toPixels = toScreen * widget.Object().LocalToWorld();
    const engine::Color32 tint = engine::Color32::From(color);
    list.SetClip(panel.clip);
    std::array<engine::Vertex, 4> quad;
    // Takes whole groups of four: 10 corners give two quads and the last two are ignored. Adding 3
    // to the index avoids the unsigned wrap that size() - 3 would risk.
    for (std::size_t corner = 0; corner + 3 < geometry.corners.size(); corner += 4) {
      for (std::size_t k = 0; k < 4; ++k) {
        const WidgetGeometry::Corner& c = geometry.corners[corner + k];
        quad[k].position = toPixels.MultiplyPoint({c.position.x, c.position.y, 0.0f}).XY();
        quad[k].color = tint;
        quad[k].uv = c.uv;
      }
      list.AddQuad(texture, quad);
    }
  }
}

void Drawing::Draw() {
  engine::Renderer* renderer = _root.Scene().Service<engine::Renderer>();
  if (!renderer) return;
  Build(_list);
  if (!_list.Empty()) renderer->Submit(_list);
}

}  // namespace toolkit
