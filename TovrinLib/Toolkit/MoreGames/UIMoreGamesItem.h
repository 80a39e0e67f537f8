#pragma once

#include <memory>
#include <string>

#include "TovrinLib/Core/NativePlugins/NativePluginFactory.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/TextureWidget.h"

namespace tovrin {

// One app of the more-games panel: its icon and name; a tap opens its page
// in the store of the current build.
class UIMoreGamesItem : public engine::Component {
 public:
  engine::Ref<toolkit::LabelWidget> Label;
  engine::Ref<toolkit::TextureWidget> Icon;

  // The icon named so among the panel's icons (nothing when it has none);
  // the image's object takes the name.
  void SetIcon(const std::string& iconName);
  void SetLabel(const std::string& text);
  void SetLink(const std::string& appId) { _appId = appId; }
  const std::string& AppId() const { return _appId; }

  void GoToStore();

  std::string TypeName() const override { return "UIMoreGamesItem"; }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  NativePluginFactory _factory;
  INativePlugin* _nativePlugin = nullptr;
  std::string _appId;
  engine::Connection _click;
};

}  // namespace tovrin
