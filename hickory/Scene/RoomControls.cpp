/*
 * Builds the fixed surroundings of a clock room and hands each piece to the page through its
 * fields. The mouse, the repeat button and the clock hint hang from an overlay fitted to the
 * screen, while the touch reporter and the home button hang from the page object itself. The
 * overlay is returned so that a scene can add its own fixed parts, as SafeScene does with its hour
 * hand's hint.
 */
#include "hickory/Scene/RoomControls.h"

#include "TovrinLib/Toolkit/Input/PointerManipulationReporter.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonGoHome.h"
#include "engine/Scene.h"
#include "hickory/Mouse.h"
#include "hickory/Pages/ClockModels/ClockHint.h"
#include "hickory/Pages/TimeGamePageBase.h"
#include "hickory/Scene/ClockDecorationTemplates.h"
#include "hickory/Scene/HandHintTemplates.h"
#include "hickory/Scene/MouseTemplate.h"
#include "hickory/Scene/PageParts.h"
#include "hickory/Scene/SceneAtlases.h"

namespace hickory {

engine::SceneObject& RoomControls::Build(engine::Scene& scene, engine::SceneObject& pageObject, TimeGamePageBase& page,
                                         const Layout& layout) {
  // Read with Load rather than For, so the common atlas gets its picture here and not from the
  // page's own atlases.
  const PageParts common(scene, SceneAtlases::Load(scene, SceneAtlases::kCommon));

  engine::SceneObject& overlay = common.Object(pageObject, "Overlay");
  PageParts::Fit(overlay);
  Mouse& mouse = MouseTemplate::Build(scene, overlay, layout.MouseDepth);
  mouse.Object().SetLocalPosition({layout.MousePosition.x, layout.MousePosition.y, 0.0f});
  mouse.Object().SetLocalScale({layout.MouseScale, layout.MouseScale, 1.0f});
  page.Mouse = mouse;

  page.RepeatButton = common.ImageButton(overlay, "RepeatButton", "RepeatButton", kRepeatButtonPosition,
                                         layout.ButtonsDepth, kRepeatButtonSize);
  // The button and the clock hint start hidden, yet the page already holds both and can show them
  // without a search.
  page.RepeatButton->Object().SetActive(false);
  ClockHint& hint = ClockDecorationTemplates::BuildClockHint(scene, overlay, layout.ButtonsDepth);
  hint.Object().SetLocalPosition({kClockHintPosition.x, kClockHintPosition.y, 0.0f});
  hint.Object().SetActive(false);
  page.ClockHint = hint;
  page.HandHintPrefab = HandHintTemplates::GameHandHint(layout.ItemHintDepth);

  // Clock touches are reported only while a task runs.
  engine::SceneObject& touches = common.Object(pageObject, "Touches");
  page.TouchReporter = touches.AddComponent<tovrin::PointerManipulationReporter>();
  touches.SetActive(false);

  page.HomeButton =
      common.CornerButton<tovrin::UIButtonGoHome>(pageObject, "HomeButton", PageParts::kHomeButton, layout.ButtonsDepth)
          .Object();
  return overlay;
}

}  // namespace hickory
