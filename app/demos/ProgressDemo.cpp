/*
 * Builds two star bars, a count and two buttons around one number of finished steps.
 * BuildProgressDemo has Bar draw both bars and gives ProgressDemoState references to them and to
 * the count label. A click on "More" or "Less" calls the state's Move with 1 or -1, which changes
 * the number first and then brings the bars and the count in line with it.
 */
#include "app/demos/ProgressDemo.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonSimple.h"
#include "TovrinLib/Toolkit/ProgressTools/ProgressBar.h"
#include "app/demos/DemoFrame.h"
#include "engine/Bind.h"
#include "engine/BoxCollider2D.h"
#include "engine/Scene.h"
#include "hickory/Scene/ComponentArt.h"
#include "hickory/Scene/ComponentTemplates.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/SpriteWidget.h"

namespace hickory::app {

namespace {

namespace layout {
// Centres 330 to either side, with a width of 480, leave a gap of 2 * (330 - 240) = 180 between
// the buttons.
constexpr engine::Vector2 kMoreAt{330.0f, -60.0f};
constexpr engine::Vector2 kLessAt{-330.0f, -60.0f};
constexpr int kButtonWidth = 480;
constexpr int kButtonHeight = 170;
constexpr int kButtonText = 72;
constexpr engine::Vector2 kCountAt{0.0f, 180.0f};
constexpr int kCountText = 110;
// Stars are a tenth of the screen's height across, segments a third of that thick.
constexpr float kStarPart = 0.1f;
constexpr float kSegmentPart = 0.3f;
// Below the title, which takes the top of the screen.
constexpr float kTopBarOffset = 0.2f;
}  // namespace layout

constexpr int kTopStars = 5;
constexpr int kBottomStars = 3;

class ProgressDemoState : public engine::Component {
 public:
  engine::Ref<tovrin::ProgressBar> Top;
  engine::Ref<tovrin::ProgressBar> Bottom;
  engine::Ref<toolkit::LabelWidget> Count;

  // At three steps the top bar is given the count 3, while the bottom bar, which has fewer stars
  // than there are steps, is given the share 3 / 5 = 0.6. Clamping keeps the number at 0 or 5 when
  // a click would go past the end.
  void Move(int step) {
    _done = std::clamp(_done + step, 0, kTopStars);
    if (Top) Top->FillProgress(_done, true);
    // The cast prevents integer division, which would give 0 for each step below 5.
    if (Bottom) Bottom->FillProgress(static_cast<float>(_done) / kTopStars, true);
    if (Count) Count->SetText(std::to_string(_done) + " / " + std::to_string(kTopStars));
  }

 private:
  int _done = 0;
};

tovrin::ProgressBar& Bar(const DemoFrame& frame, const ComponentTemplates& templates, const char* name, int stars,
                         tovrin::ProgressBarLayout side, float offset) {
  // On a screen 1080 high, stars are 108 pixels across and segments 0.3 * 108 = 32.4, rounded to
  // 32.
  const int starSize = static_cast<int>(std::lround(layout::kStarPart * frame.ScreenHeight()));
  auto& bar = frame.Object(frame.Screen(), name).AddComponent<tovrin::ProgressBar>();
  bar.ItemsCount = stars;
  bar.Layout = side;
  bar.YScreenOffset = offset;
  bar.ProgressItemPrefab = templates.ProgressStar(starSize);
  bar.ProgressSegmentPrefab = templates.ProgressSegment(static_cast<int>(std::lround(starSize * layout::kSegmentPart)));
  // Comes after the count, side, offset and both templates are set, as the items are drawn from
  // them.
  bar.DrawProgressItems();
  return bar;
}

void Button(const DemoFrame& frame, ProgressDemoState& state, const char* name, engine::Vector2 at,
            const std::string& english, const std::string& german, int step) {
  auto& picture = frame.Parts().SizedSprite(frame.Layout(), name, ComponentArt::kButton, at, 0, layout::kButtonWidth,
                                            layout::kButtonHeight);
  picture.SetSpriteType(toolkit::SpriteWidget::Type::Sliced);
  engine::SceneObject& object = picture.Object();
  // The touch area is given the picture's size, so the whole drawn button takes clicks.
  object.AddComponent<engine::BoxCollider2D>().SetSize({layout::kButtonWidth, layout::kButtonHeight});
  auto& button = object.AddComponent<tovrin::UIButtonSimple>();
  button.Click.Add(engine::Bind(state, [step](ProgressDemoState& demo) { demo.Move(step); }));
  auto& label = frame.Label(object, "Label", {}, english, german, layout::kButtonText);
  label.SetColor(engine::Color::White());
  label.SetDepth(1);
}

}  // namespace

bool BuildProgressDemo(engine::Scene& scene) {
  DemoFrame frame(scene, "Progress", "Fortschritt");
  if (!frame.Atlas()) return false;
  const ComponentTemplates templates(frame.Atlas(), frame.Font());

  auto& state = frame.Object(frame.Screen(), "Progress demo").AddComponent<ProgressDemoState>();
  state.Top = Bar(frame, templates, "Top bar", kTopStars, tovrin::ProgressBarLayout::TopOfScreen, layout::kTopBarOffset);
  state.Bottom = Bar(frame, templates, "Bottom bar", kBottomStars, tovrin::ProgressBarLayout::BottomOfScreen, 0.04f);
  auto& count = frame.Object(frame.Layout(), "Count", layout::kCountAt).AddComponent<toolkit::LabelWidget>();
  count.SetFontFile(frame.Font());
  count.SetFontSize(layout::kCountText);
  count.SetColor(engine::Color::FromBytes(229, 72, 77));
  // Stands for the start at 0 steps. Keep it in step with kTopStars, as Move writes the text only
  // from the first click on.
  count.SetText("0 / 5");
  state.Count = count;

  Button(frame, state, "More", layout::kMoreAt, "More", "Mehr", 1);
  Button(frame, state, "Less", layout::kLessAt, "Less", "Weniger", -1);
  return true;
}

}  // namespace hickory::app
