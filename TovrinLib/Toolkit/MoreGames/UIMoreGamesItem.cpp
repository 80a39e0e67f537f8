/*
 * Shows one app's icon and name and opens its store page on a tap. The panel sets icon, label and
 * link; the tap connected in OnCreate later uses the stored id.
 */
#include "TovrinLib/Toolkit/MoreGames/UIMoreGamesItem.h"

#include "TovrinLib/Toolkit/MoreGames/UIMoreGames.h"
#include "engine/Bind.h"
#include "engine/SceneObject.h"
#include "toolkit/TouchListener.h"

namespace tovrin {

void UIMoreGamesItem::OnCreate() {
  _click = toolkit::TouchListener::Get(Object()).Click.Connect(engine::Bind(*this, &UIMoreGamesItem::GoToStore));
}

void UIMoreGamesItem::OnStart() { _nativePlugin = &_factory.GetNativePlugin(); }

void UIMoreGamesItem::SetIcon(const std::string& iconName) {
  toolkit::TextureWidget* icon = Icon.Get();
  if (!icon) return;
  icon->Object().SetName(iconName);
  // The icons live with the panel the item is part of.
  const UIMoreGames* panel = Object().GetComponentInParent<UIMoreGames>();
  // Without a matching picture the current texture stays, though the object has already been
  // renamed.
  if (std::shared_ptr<engine::Texture> picture = panel ? panel->FindIcon(iconName) : nullptr) {
    icon->SetMainTexture(std::move(picture));
  }
}

void UIMoreGamesItem::SetLabel(const std::string& text) {
  if (toolkit::LabelWidget* label = Label.Get()) label->SetText(text);
}

void UIMoreGamesItem::GoToStore() {
  // Covers a call that comes before OnStart has fetched the plugin.
  if (!_nativePlugin) _nativePlugin = &_factory.GetNativePlugin();
  // An item without a link ignores the tap.
  if (!_appId.empty()) _nativePlugin->ShowOtherApp(_appId);
}

}  // namespace tovrin
