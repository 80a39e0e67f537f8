/*
 * Checks the easing curves against fixed numbers, through a table of curves, modes and progress
 * points and through separate tests for edge cases. Curves are built by small factory functions,
 * and Evaluate selects a mode before asking for a value. The separate tests cover exact end
 * values, the seam at the halfway point, mode changes, curve settings, and a CurveEase with and
 * without a curve of its own.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "TovrinLib/Core/Animations/EasingFunction/BackEase.h"
#include "TovrinLib/Core/Animations/EasingFunction/BounceEase.h"
#include "TovrinLib/Core/Animations/EasingFunction/CircleEase.h"
#include "TovrinLib/Core/Animations/EasingFunction/CubicEase.h"
#include "TovrinLib/Core/Animations/EasingFunction/CurveEase.h"
#include "TovrinLib/Core/Animations/EasingFunction/ElasticEase.h"
#include "TovrinLib/Core/Animations/EasingFunction/ExponentialEase.h"
#include "TovrinLib/Core/Animations/EasingFunction/Linear.h"
#include "TovrinLib/Core/Animations/EasingFunction/PowerEase.h"
#include "TovrinLib/Core/Animations/EasingFunction/QuadraticEase.h"
#include "TovrinLib/Core/Animations/EasingFunction/QuarticEase.h"
#include "TovrinLib/Core/Animations/EasingFunction/QuinticEase.h"
#include "TovrinLib/Core/Animations/EasingFunction/SineEase.h"
#include "engine/Log.h"

namespace {

using tovrin::EasingFunctionBase;
using tovrin::EasingMode;

// Room for float rounding: near 1 this is about eight float steps.
constexpr double Tolerance = 1e-6;

// The order is part of the table's layout: expected values are looked up by index into this array,
// so reordering it means reordering the rows of every curve.
constexpr std::array<EasingMode, 4> AllModes = {EasingMode::EaseIn, EasingMode::EaseOut,
                                                EasingMode::EaseInOut, EasingMode::EaseOutIn};

// Returns the base pointer so that each instantiation has the same signature and fits the plain
// function pointer in the tables.
template <typename Curve>
std::unique_ptr<EasingFunctionBase> Make() {
  return std::make_unique<Curve>();
}

const auto MakeLinear = Make<tovrin::Linear>;
const auto MakeQuadraticEase = Make<tovrin::QuadraticEase>;
const auto MakeCubicEase = Make<tovrin::CubicEase>;
const auto MakeQuarticEase = Make<tovrin::QuarticEase>;
const auto MakeQuinticEase = Make<tovrin::QuinticEase>;
const auto MakeSineEase = Make<tovrin::SineEase>;
const auto MakeCircleEase = Make<tovrin::CircleEase>;
const auto MakeExponentialEase = Make<tovrin::ExponentialEase>;
const auto MakeElasticEase = Make<tovrin::ElasticEase>;
const auto MakeBackEase = Make<tovrin::BackEase>;
const auto MakeBounceEase = Make<tovrin::BounceEase>;

// PowerEase needs its power set before use. The fractional 2.5 gives results such as 0.25^2.5 =
// 0.03125.
std::unique_ptr<EasingFunctionBase> MakePowerEase25() {
  auto curve = std::make_unique<tovrin::PowerEase>();
  curve->SetPower(2.5f);
  return curve;
}

// The mode stays set on the curve afterwards, so a later FunctionAndMode call on the same object
// still uses it.
float Evaluate(EasingFunctionBase& curve, EasingMode mode, float progress) {
  curve.SetEasingMode(mode);
  return curve.FunctionAndMode(progress);
}

// Expected values were worked out from the curve and mode formulas in double
// precision, independently of this code.
constexpr std::array<float, 7> Points = {0.0f, 0.1f, 0.25f, 0.5f, 0.6f, 0.9f, 1.0f};

// Holds a factory instead of a curve, so each test that walks the table gets a fresh object with
// default settings.
struct CurveRow {
  const char* name;
  std::unique_ptr<EasingFunctionBase> (*make)();
  // One row of values per mode, in the order of AllModes.
  std::array<std::array<double, Points.size()>, AllModes.size()> expected;
};

// With f as the basic shape, EaseOut is 1 - f(1 - t). EaseInOut is f(2t) / 2, then 1 - f(2 - 2t) /
// 2 from the middle on; EaseOutIn is (1 - f(1 - 2t)) / 2, then 0.5 + f(2t - 1) / 2. For the
// quadratic at 0.6 the four modes give 0.36, 0.84, 1 - 0.64 / 2 = 0.68 and 0.5 + 0.04 / 2 = 0.52.
// The sine's tiny negative starts follow from its end value lying just above 1.
const std::vector<CurveRow>& CurveTable() {
  static const std::vector<CurveRow> rows = {
    {"Linear", MakeLinear,
     {{{0.0, 0.1, 0.25, 0.5, 0.6, 0.9, 1.0},
      {0.0, 0.1, 0.25, 0.5, 0.6, 0.9, 1.0},
      {0.0, 0.1, 0.25, 0.5, 0.6, 0.9, 1.0},
      {0.0, 0.1, 0.25, 0.5, 0.6, 0.9, 1.0}}}},
    {"QuadraticEase", MakeQuadraticEase,
     {{{0.0, 0.01, 0.0625, 0.25, 0.36, 0.81, 1.0},
      {0.0, 0.19, 0.4375, 0.75, 0.84, 0.99, 1.0},
      {0.0, 0.02, 0.125, 0.5, 0.68, 0.98, 1.0},
      {0.0, 0.18, 0.375, 0.5, 0.52, 0.82, 1.0}}}},
    {"CubicEase", MakeCubicEase,
     {{{0.0, 0.001, 0.015625, 0.125, 0.216, 0.729, 1.0},
      {0.0, 0.271, 0.578125, 0.875, 0.936, 0.999, 1.0},
      {0.0, 0.004, 0.0625, 0.5, 0.744, 0.996, 1.0},
      {0.0, 0.244, 0.4375, 0.5, 0.504, 0.756, 1.0}}}},
    {"QuarticEase", MakeQuarticEase,
     {{{0.0, 0.0001, 0.00390625, 0.0625, 0.1296, 0.6561, 1.0},
      {0.0, 0.3439, 0.68359375, 0.9375, 0.9744, 0.9999, 1.0},
      {0.0, 0.0008, 0.03125, 0.5, 0.7952, 0.9992, 1.0},
      {0.0, 0.2952, 0.46875, 0.5, 0.5008, 0.7048, 1.0}}}},
    {"QuinticEase", MakeQuinticEase,
     {{{0.0, 1e-05, 0.0009765625, 0.03125, 0.07776, 0.59049, 1.0},
      {0.0, 0.40951, 0.76269531, 0.96875, 0.98976, 0.99999, 1.0},
      {0.0, 0.00016, 0.015625, 0.5, 0.83616, 0.99984, 1.0},
      {0.0, 0.33616, 0.484375, 0.5, 0.50016, 0.66384, 1.0}}}},
    {"PowerEase(2.5)", MakePowerEase25,
     {{{0.0, 0.0031622777, 0.03125, 0.1767767, 0.2788548, 0.76843347, 1.0},
      {0.0, 0.23156653, 0.51286071, 0.8232233, 0.89880711, 0.99683772, 1.0},
      {0.0, 0.0089442719, 0.088388348, 0.5, 0.7137833, 0.99105573, 1.0},
      {0.0, 0.2137833, 0.41161165, 0.5, 0.50894427, 0.7862167, 1.0}}}},
    {"SineEase", MakeSineEase,
     {{{0.0, 0.012311661, 0.076120474, 0.29289324, 0.41221478, 0.8435656, 1.0000001},
      {-7.3205104e-08, 0.1564344, 0.38268338, 0.70710676, 0.80901698, 0.98768834, 1.0},
      {0.0, 0.024471744, 0.14644662, 0.49999996, 0.65450847, 0.97552826, 1.0},
      {-3.6602552e-08, 0.15450847, 0.35355338, 0.5, 0.52447174, 0.84549153, 1.0}}}},
    {"CircleEase", MakeCircleEase,
     {{{0.0, 0.0050125629, 0.031754163, 0.1339746, 0.2, 0.56411011, 1.0},
      {0.0, 0.43588989, 0.66143783, 0.8660254, 0.91651514, 0.99498744, 1.0},
      {0.0, 0.010102051, 0.066987298, 0.5, 0.8, 0.98989795, 1.0},
      {0.0, 0.3, 0.4330127, 0.5, 0.51010205, 0.7, 1.0}}}},
    {"ExponentialEase", MakeExponentialEase,
     {{{0.0, 0.001953125, 0.0055242717, 0.03125, 0.0625, 0.5, 1.0},
      {0.0, 0.5, 0.8232233, 0.96875, 0.984375, 0.99804688, 1.0},
      {0.0, 0.001953125, 0.015625, 0.5, 0.875, 0.99804688, 1.0},
      {0.0, 0.375, 0.484375, 0.5, 0.50195312, 0.625, 1.0}}}},
    {"ElasticEase", MakeElasticEase,
     {{{-0.00048828183, 0.001953125, -0.0055242717, -0.01562499, -0.031250017, -0.25000005, 1.0},
      {0.0, 1.25, 0.91161162, 1.015625, 0.984375, 0.99804688, 1.0004883},
      {-0.00024414092, -0.00097656155, -0.007812495, 0.5, 1.0625, 1.0009766, 1.0002441},
      {0.0, 0.56249998, 0.50781249, 0.49975586, 0.49902344, 0.43750002, 1.0}}}},
    {"BackEase", MakeBackEase,
     {{{0.0, -0.01431422, -0.064136563, -0.0876975, -0.02902752, 0.59117202, 1.0},
      {0.0, 0.40882798, 0.81740969, 1.0876975, 1.0993517, 1.0143142, 1.0},
      {0.0, -0.02322528, -0.04384875, 0.5, 0.85290112, 1.0232253, 1.0},
      {0.0, 0.35290112, 0.54384875, 0.5, 0.47677472, 0.64709888, 1.0}}}},
    {"BounceEase", MakeBounceEase,
     {{{0.0, 0.011875, 0.02734375, 0.234375, 0.09, 0.924375, 1.0},
      {0.0, 0.075625, 0.47265625, 0.765625, 0.7725, 0.988125, 1.0},
      {0.0, 0.03, 0.1171875, 0.5, 0.65125, 0.97, 1.0},
      {0.0, 0.15125, 0.3828125, 0.5, 0.53, 0.84875, 1.0}}}},
  };
  return rows;
}

// One curve object serves all four modes in turn, so a mode that left something behind would spoil
// the rows after it.
TEST(EasingFunction, EveryCurveInEveryModeFollowsItsFormula) {
  for (const CurveRow& row : CurveTable()) {
    auto curve = row.make();
    for (std::size_t m = 0; m < AllModes.size(); ++m) {
      for (std::size_t p = 0; p < Points.size(); ++p) {
        // A failure inside the loops would otherwise not tell which curve, mode and point it
        // belongs to.
        SCOPED_TRACE(std::string(row.name) + " mode " + std::to_string(m) + " at " +
                     std::to_string(Points[p]));
        EXPECT_NEAR(Evaluate(*curve, AllModes[m], Points[p]), row.expected[m][p], Tolerance);
      }
    }
  }
}

// The figures quoted for the curves that the game's animations rely on.
TEST(EasingFunction, KnownValuesOfTheGamesCurves) {
  struct Case {
    const char* name;
    std::unique_ptr<EasingFunctionBase> (*make)();
    EasingMode mode;
    float progress;
    double expected;
  };
  // Some points are not in the table, such as 0.2, 0.75 and 0.8. Cubic out-in at 0.75 is in its
  // second half: 0.5 + 0.5^3 / 2 = 0.5625.
  const Case cases[] = {
      {"exponential at 0.5", MakeExponentialEase, EasingMode::EaseIn, 0.5f, 0.03125},
      {"elastic at 0", MakeElasticEase, EasingMode::EaseIn, 0.0f, -0.00048828},
      {"elastic dips at 0.9", MakeElasticEase, EasingMode::EaseIn, 0.9f, -0.25},
      {"back pulls back", MakeBackEase, EasingMode::EaseIn, 0.5f, -0.0876975},
      {"back overshoots", MakeBackEase, EasingMode::EaseOut, 0.5f, 1.0876975},
      {"bounce out 0.2", MakeBounceEase, EasingMode::EaseOut, 0.2f, 0.3025},
      {"bounce out 0.5", MakeBounceEase, EasingMode::EaseOut, 0.5f, 0.765625},
      {"bounce out 0.8", MakeBounceEase, EasingMode::EaseOut, 0.8f, 0.94},
      {"bounce in 0.25", MakeBounceEase, EasingMode::EaseIn, 0.25f, 0.0273438},
      {"bounce in 0.5", MakeBounceEase, EasingMode::EaseIn, 0.5f, 0.234375},
      {"cubic in-out 0.25", MakeCubicEase, EasingMode::EaseInOut, 0.25f, 0.0625},
      {"cubic in-out 0.5", MakeCubicEase, EasingMode::EaseInOut, 0.5f, 0.5},
      {"cubic in-out 0.75", MakeCubicEase, EasingMode::EaseInOut, 0.75f, 0.9375},
      {"cubic out-in 0.25", MakeCubicEase, EasingMode::EaseOutIn, 0.25f, 0.4375},
      {"cubic out-in 0.5", MakeCubicEase, EasingMode::EaseOutIn, 0.5f, 0.5},
      {"cubic out-in 0.75", MakeCubicEase, EasingMode::EaseOutIn, 0.75f, 0.5625},
      {"sine at 0.5", MakeSineEase, EasingMode::EaseIn, 0.5f, 0.2928932},
      {"circle at 0.5", MakeCircleEase, EasingMode::EaseIn, 0.5f, 0.1339746},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto curve = c.make();
    // The quoted figures carry seven significant digits.
    EXPECT_NEAR(Evaluate(*curve, c.mode, c.progress), c.expected, 5e-7);
  }
}

// Ends are compared with EXPECT_EQ where the curve must return the exact number, and with a
// tolerance where the formula's own value is expected.
TEST(EasingFunction, ExponentialAndElasticArePinnedExactlyAtTheirEnds) {
  tovrin::ExponentialEase exponential;
  EXPECT_EQ(exponential.Function(0.0f), 0.0f);
  // The smallest positive float is no longer the special case of zero, so the formula answers with
  // 2^-10. The curve therefore jumps at its start.
  EXPECT_FLOAT_EQ(exponential.Function(std::numeric_limits<float>::denorm_min()), 0.0009765625f);
  EXPECT_EQ(exponential.Function(1.0f), 1.0f);

  tovrin::ElasticEase elastic;
  EXPECT_EQ(elastic.Function(1.0f), 1.0f);
  // Elastic is exact only at 1; at 0 it keeps the formula's small negative value, -2^-11.
  EXPECT_NEAR(elastic.Function(0.0f), -std::ldexp(1.0, -11), 1e-9);
}

TEST(EasingFunction, HalfwayPointBelongsToTheSecondHalf) {
  // A curve from 0.1 to 0.9 tells the two halves apart at 0.5: each half
  // meets the other with a step of 0.1 there.
  tovrin::CurveEase stepped;
  // Here f(0) = 0.1 and f(1) = 0.9. At 0.5 in-out gives 1 - 0.9 / 2 = 0.55 and out-in gives 0.5 +
  // 0.1 / 2 = 0.55. Just below, they give 0.9 / 2 and (1 - 0.1) / 2, both 0.45.
  stepped.SetCurve([](float t) { return 0.1f + 0.8f * t; });
  // The largest float below 0.5, so nothing lies between the two tested points.
  const float justBelowHalf = std::nextafter(0.5f, 0.0f);

  for (const EasingMode mode : {EasingMode::EaseInOut, EasingMode::EaseOutIn}) {
    SCOPED_TRACE(static_cast<int>(mode));
    EXPECT_NEAR(Evaluate(stepped, mode, 0.5f), 0.55, Tolerance);
    EXPECT_NEAR(Evaluate(stepped, mode, justBelowHalf), 0.45, Tolerance);
  }

  tovrin::ElasticEase elastic;
  // The second half gives 0.5 + f(0) / 2 with f(0) = -2^-11. The first half's formula would land
  // the same distance above 0.5, which the tight tolerance rules out.
  EXPECT_NEAR(Evaluate(elastic, EasingMode::EaseOutIn, 0.5f), 0.5 - std::ldexp(1.0, -12), 1e-8);
}

// At 0.25 ease-in gives 0.25^2 = 0.0625 and ease-out 1 - 0.75^2 = 0.4375, so the two modes cannot
// be confused.
TEST(EasingFunction, ModeStartsAsEaseInAndAChangeAppliesToTheNextValue) {
  tovrin::QuadraticEase curve;
  EXPECT_EQ(curve.EasingMode(), EasingMode::EaseIn);
  EXPECT_NEAR(curve.FunctionAndMode(0.25f), 0.0625, Tolerance);

  curve.SetEasingMode(EasingMode::EaseOut);
  EXPECT_NEAR(curve.FunctionAndMode(0.25f), 0.4375, Tolerance);
  // The basic shape never depends on the mode.
  EXPECT_NEAR(curve.Function(0.25f), 0.0625, Tolerance);
}

TEST(EasingFunction, OwnSettingsShapeTheCurve) {
  tovrin::PowerEase unset;
  // Without a power the result is 1 even at progress 0, as for a power of zero.
  for (const float t : Points) EXPECT_EQ(unset.Function(t), 1.0f) << "at " << t;

  tovrin::BackEase back;
  EXPECT_FLOAT_EQ(back.Amplitude, 1.70158f);
  // Without amplitude the pull-back vanishes and the plain cube remains: 0.6^3 = 0.216.
  back.Amplitude = 0.0f;
  EXPECT_NEAR(back.Function(0.6f), 0.216, Tolerance);
}

// A supplied t * t must match QuadraticEase everywhere, which shows that the modes treat a custom
// curve like a built-in shape.
TEST(EasingFunction, CurveEaseFollowsItsCurveInEveryMode) {
  tovrin::CurveEase curve;
  curve.SetCurve([](float t) { return t * t; });
  tovrin::QuadraticEase quadratic;

  for (const EasingMode mode : AllModes) {
    for (const float t : Points) {
      EXPECT_NEAR(Evaluate(curve, mode, t), Evaluate(quadratic, mode, t), Tolerance)
          << "mode " << static_cast<int>(mode) << " at " << t;
    }
  }
}

TEST(EasingFunction, CurveEaseWithoutCurveEasesLinearlyAndSaysSoOnce) {
  // Has to exist before the curve is used, or the error would be missed.
  engine::LogCapture log;
  tovrin::CurveEase curve;

  EXPECT_NEAR(curve.FunctionAndMode(0.3f), 0.3, Tolerance);
  // The second evaluation is there for the count below: it must not log again.
  EXPECT_NEAR(curve.FunctionAndMode(0.7f), 0.7, Tolerance);

  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CurveEase"));
}

}  // namespace
