#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"

namespace tovrin {

// Plays a click sound when its widget is touched in the chosen way.
class UIPlaySoundCanvas : public engine::Component {
 public:
  enum class Trigger : std::int32_t { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4 };

  engine::Ref<engine::AudioSource> AudioSourceClick;
  Trigger trigger = Trigger::OnPress;

  void PlaySound();

  std::string TypeName() const override { return "UIPlaySoundCanvas"; }

 protected:
  void OnCreate() override;

 private:
  std::vector<engine::Connection> _touches;
};

}  // namespace tovrin
