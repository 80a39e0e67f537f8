#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "toolkit/ScrollView.h"

namespace toolkit {

// Lets a drag on its object (which needs a collider) scroll a scroll view.
class DragScrollView : public engine::Component {
 public:
  engine::Ref<toolkit::ScrollView> ScrollView;

 protected:
  void OnStart() override;

 private:
  bool _hooked = false;
};

}  // namespace toolkit
