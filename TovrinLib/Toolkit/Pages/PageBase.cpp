#include "TovrinLib/Toolkit/Pages/PageBase.h"

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "engine/Scene.h"

namespace tovrin {

void PageBase::OnCreate() {}

void PageBase::OnNavigatedToCompleted() {
  NavigationControl::OnNavigatedToCompleted();
}

void PageBase::GoBackByKey() {
  NavigationControllerBase& navigation = *EntryPointBase::NavigationController;
  navigation.GoBack();
}

}  // namespace tovrin
