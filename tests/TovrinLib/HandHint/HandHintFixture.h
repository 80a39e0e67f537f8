#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace hand_hint_testing {

// A clip that only calls back: `first` at `firstTime`, then `second` at the end.
inline std::shared_ptr<engine::AnimationClip> Calls(const std::string& first, float firstTime,
                                                    const std::string& second = {}, float length = 0.1f) {
  auto clip = std::make_shared<engine::AnimationClip>(first);
  clip->AddEvent(firstTime, first);
  if (!second.empty()) clip->AddEvent(length, second);
  clip->SetLength(length);
  return clip;
}

// A hint template as a scene editor makes one: the root the hint moves, and
// below it the hint's object with its state machine.
class HandHintFixture : public ::testing::Test {
 protected:
  engine::Scene scene{1};
  engine::SceneObject& parent = scene.CreateObject("Parent");
  engine::SceneObject& root = scene.CreateObject("Hint root", &parent);
  engine::SceneObject& hintObject = scene.CreateObject("Hint", &root);

  template <typename T>
  T& MakeHint(std::shared_ptr<const engine::AnimatorController> controller) {
    hintObject.SetActive(false);
    hintObject.AddComponent<engine::Animator>(std::move(controller));
    T& hint = hintObject.AddComponent<T>();
    hintObject.SetActive(true);
    Frame();
    return hint;
  }

  engine::Animator& Animator() { return *hintObject.GetComponent<engine::Animator>(); }

  void Frame() { scene.Step(engine::Time::kFixedStep); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
};

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace hand_hint_testing
