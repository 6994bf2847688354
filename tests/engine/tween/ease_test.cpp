/*
 * Checks EvaluateEase against a table that gives each curve's value at half time. Three of the
 * tests walk that whole table, so one added row brings a new curve the end, clamping and
 * continuity checks. The mirror test keeps its own list of In/Out pairs, and a new pair has to be
 * entered there as well. The tests share nothing but the constant table.
 */
#include "engine/tween/ease.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct EaseCase {
  Ease ease;
  const char* name;
  float atHalf;
};

// The value at 0.5 worked out by hand from each curve's formula.
constexpr EaseCase kEaseCases[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 0.29289322f},      // 1 - cos(pi/4)
    {Ease::OutSine, "OutSine", 0.70710678f},    // sin(pi/4)
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InQuart, "InQuart", 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.5f},
    {Ease::InExpo, "InExpo", 0.03125f},         // 2^-5
    {Ease::OutExpo, "OutExpo", 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.5f},
    {Ease::InBack, "InBack", -0.0876975f},      // 2.70158/8 - 1.70158/4
    {Ease::OutBack, "OutBack", 1.0876975f},     // overshoots
    {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::OutElastic, "OutElastic", 1.015625f},  // 1 + 2^-5 * sin(4.25 * 2pi/3)
    {Ease::OutBounce, "OutBounce", 0.765625f},
};

TEST(Ease, ValuesAtStartMiddleAndEnd) {
  for (const EaseCase& c : kEaseCases) {
    SCOPED_TRACE(c.name);
    // Compared without a tolerance, unlike the middle value: an end of 0.9999 would leave a tween
    // to 10 resting at 9.999.
    EXPECT_EQ(EvaluateEase(c.ease, 0.0f), 0.0f) << "exactly 0 at the start";
    EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-5f);
    EXPECT_EQ(EvaluateEase(c.ease, 1.0f), 1.0f) << "exactly 1 at the end";
  }
}

TEST(Ease, OutsideTheUnitRangeClampsToTheEnds) {
  for (const EaseCase& c : kEaseCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EvaluateEase(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(EvaluateEase(c.ease, 2.0f), 1.0f);
  }
}

TEST(Ease, NearTheEndsTheCurvesMeetTheirEndValues) {
  // No jump at either end: a tween does not snap on its first or last frame.
  for (const EaseCase& c : kEaseCases) {
    SCOPED_TRACE(c.name);
    // By the usual formula 2^(10t - 10), InExpo is still about 0.001 this close to the start, so
    // the tolerance has to be far wider than the 1e-5 used at the middle.
    EXPECT_NEAR(EvaluateEase(c.ease, 1e-4f), 0.0f, 0.01f);
    EXPECT_NEAR(EvaluateEase(c.ease, 1.0f - 1e-4f), 1.0f, 0.01f);
  }
}

TEST(Ease, InAndOutMirrorEachOther) {
  const std::pair<Ease, Ease> pairs[] = {{Ease::InSine, Ease::OutSine},   {Ease::InQuad, Ease::OutQuad},
                                         {Ease::InCubic, Ease::OutCubic}, {Ease::InQuart, Ease::OutQuart},
                                         {Ease::InBack, Ease::OutBack},   {Ease::InExpo, Ease::OutExpo}};
  // Out is In run backwards and turned upside down. For Quad at t = 0.3 both sides give 1 - 0.7 *
  // 0.7 = 0.51.
  for (auto [in, out] : pairs)
    for (float t : {0.1f, 0.3f, 0.7f}) EXPECT_NEAR(EvaluateEase(out, t), 1.0f - EvaluateEase(in, 1.0f - t), 1e-5f);
}

}  // namespace
}  // namespace engine
