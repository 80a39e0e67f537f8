/*
 * Hides whether an atlas belongs to a page or is loaded outright: the constructor fills either
 * _binding or _loaded, and later calls branch on that. _binding is not owned, so the page's
 * atlases must outlive this object.
 */
#include "hickory/Scene/AtlasUse.h"

#include "hickory/Pages/PageAtlases.h"
#include "hickory/Scene/SceneAtlases.h"
#include "toolkit/SpriteWidget.h"

namespace hickory {

AtlasUse::AtlasUse(engine::Scene& scene, engine::SceneObject& place, std::string_view path)
    : _path(path), _binding(PageAtlases::Of(place)) {
  if (!_binding) _loaded = SceneAtlases::Load(scene, path);
}

std::shared_ptr<toolkit::Atlas> AtlasUse::Atlas() const { return _binding ? _binding->Current(_path) : _loaded; }

toolkit::SpriteWidget& AtlasUse::Dress(toolkit::SpriteWidget& widget) const {
  if (!_binding) {
    widget.SetAtlas(_loaded);
    return widget;
  }
  const std::shared_ptr<toolkit::Atlas> outline = _binding->OutlineOf(_path);
  widget.SetAtlas(outline);
  _binding->Add(_path, outline, widget);
  return widget;
}

void AtlasUse::Follow(engine::Component& owner, std::function<void(const std::shared_ptr<toolkit::Atlas>&)> set) const {
  // Unbound, `set` runs once, before Follow returns.
  if (_binding) {
    _binding->Follow(_path, owner, std::move(set));
  } else {
    set(_loaded);
  }
}

}  // namespace hickory
