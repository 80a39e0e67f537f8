#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TovrinLib/Core/Animations/SimpleAnimationBase.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace tovrin {

// Runs a group of animations side by side, one step per rendered frame with
// the scaled frame time, and raises Completed once all of them have ended.
// A completed storyboard removes itself from its object; callers that want
// to run again build a new one.
class Storyboard : public engine::Component {
 public:
  // Stepped in list order; changed only before Begin.
  std::vector<std::shared_ptr<SimpleAnimationBase>> Children;
  bool IsEnabled = false;
  // Stop also removes the component.
  bool IsDestroyOnStop = true;
  engine::Event<Storyboard&> Completed{"Completed"};

  // Starts (or restarts) every child from its BeginTime. Reports no value by
  // itself: the first values come with the next frame's step.
  void Begin();
  // Ends the run without Completed and without a final value; the animated
  // properties keep what they were last given.
  void Stop();

  std::string TypeName() const override { return "Storyboard"; }

 protected:
  virtual void OnCompleted();
  void OnUpdate() override;
};

}  // namespace tovrin
