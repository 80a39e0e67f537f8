#pragma once

#include <functional>

#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace tovrin {

// The buttons that the news and promotion pop-ups put on their templates'
// buttons, through the application's button classes.
class PopUpButtons {
 public:
  // A plain button: the template's own when it has one. False when the
  // button or the application is missing.
  static bool Plain(const engine::Ref<engine::SceneObject>& button, std::function<void()> onClick);
  // A child-locked button with its banner: acts only once a grown-up has held it.
  static bool Locked(const engine::Ref<engine::SceneObject>& button, std::function<void()> onClick);
  // Back: closes the newest pop-up of the page shown.
  static void GoBack();
  // Opens an app's page in the current build's store.
  static void ShowOtherApp(const std::string& appId);
};

}  // namespace tovrin
