/*
 * Gives the pop-ups their clickable buttons and the actions those clicks share. Plain and Locked
 * both resolve the scene object, obtain a button component for it and hand the handler to Listen.
 * Without the object or a current application they return false and attach nothing, so a template
 * may lack a button.
 */
#include "TovrinLib/Core/Promotions/PopUpButtons.h"

#include <string>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/NativePlugins/NativePluginFactory.h"
#include "TovrinLib/Core/Pages/Buttons/UIButtonLockableBase.h"
#include "TovrinLib/Core/Pages/Buttons/UIButtonSimpleBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "engine/Log.h"

namespace tovrin {

namespace {

void Listen(UIButtonSimpleBase& button, std::function<void()> onClick) {
  button.Click.Add([onClick = std::move(onClick)](UIButtonSimpleBase&) { onClick(); });
}

}  // namespace

bool PopUpButtons::Plain(const engine::Ref<engine::SceneObject>& button, std::function<void()> onClick) {
  engine::SceneObject* object = button.Get();
  if (!object || !EntryPointBase::Current) return false;
  UIButtonSimpleBase* plain = object->GetComponent<UIButtonSimpleBase>();
  // The lockable class derives from the simple one, so the lookup can return a lockable button.
  // That one is passed over and a simple button requested instead, because a plain click should
  // not depend on a child lock.
  if (!plain || dynamic_cast<UIButtonLockableBase*>(plain)) plain = &EntryPointBase::Current->CreateUiButtonSimple(*object);
  Listen(*plain, std::move(onClick));
  return true;
}

bool PopUpButtons::Locked(const engine::Ref<engine::SceneObject>& button, std::function<void()> onClick) {
  engine::SceneObject* object = button.Get();
  if (!object || !EntryPointBase::Current) return false;
  UIButtonLockableBase& locked = EntryPointBase::Current->CreateUiButtonLockable(*object);
  locked.UseChildLock = true;
  locked.ShowBanner = true;
  Listen(locked, std::move(onClick));
  return true;
}

void PopUpButtons::GoBack() {
  if (NavigationControllerBase* navigation = EntryPointBase::NavigationController) navigation->GoBack();
}

void PopUpButtons::ShowOtherApp(const std::string& appId) { NativePluginFactory().GetNativePlugin().ShowOtherApp(appId); }

}  // namespace tovrin
