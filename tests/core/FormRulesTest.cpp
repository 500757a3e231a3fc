// The rules of the parameter form's answers, as every editor of a design keeps them.
#include <gtest/gtest.h>

#include "core/design/FormRules.h"
#include "tests/support/TypicalRod.h"

namespace kalmor::test {
namespace {

struct AnswerCase {
    int field;
    const char* answer;
    bool taken;
    double kept;  // the field's value afterwards, before any default
};

// The typical rod is 228 cm long with its handle, reel seat and swell at 0.
class ParameterAnswers : public testing::TestWithParam<AnswerCase> {};

TEST_P(ParameterAnswers, AreStoredOrRefusedAsTheFormDoes) {
    const AnswerCase c = GetParam();
    RodDesign design = typicalDesign();
    const ParameterRule rule = *parameterRule(c.field);
    EXPECT_EQ(storeParameterAnswer(design, rule, c.answer), c.taken);
    std::visit([&](auto member) { EXPECT_DOUBLE_EQ(static_cast<double>(design.*member), c.kept); }, rule.value);
}

INSTANTIATE_TEST_SUITE_P(
    FormRules, ParameterAnswers,
    testing::Values(AnswerCase{5, "228", true, 228}, AnswerCase{5, "229", false, 114},
                    AnswerCase{5, "-1", false, 114}, AnswerCase{3, "250.5", true, 250},
                    AnswerCase{3, "251.5", true, 252}, AnswerCase{2, "abc", true, 0},
                    AnswerCase{2, "", true, 0.0085f}, AnswerCase{13, "229", false, 0},
                    AnswerCase{14, "228", true, 228}, AnswerCase{15, "1", true, 1},
                    AnswerCase{7, "0.1", true, 0.1f}));

TEST(FormRules, HandleAndReelSeatFitTogetherWithTheSwell) {
    RodDesign design = typicalDesign();
    ASSERT_TRUE(storeParameterAnswer(design, *parameterRule(13), "100"));
    ASSERT_TRUE(storeParameterAnswer(design, *parameterRule(14), "100"));
    EXPECT_FALSE(storeParameterAnswer(design, *parameterRule(15), "29"));
    EXPECT_EQ(design.reelSeatLength, 0);
    EXPECT_TRUE(storeParameterAnswer(design, *parameterRule(15), "28"));
}

TEST(FormRules, DefaultsComeOnlyForZero) {
    RodDesign design;
    for (int field : {7, 8, 9, 10, 11, 12}) putParameterDefault(design, *parameterRule(field));
    EXPECT_EQ(design.caneDensity, 1.15f);
    EXPECT_EQ(design.varnishWeight, 0.08f);
    EXPECT_EQ(design.minDiameter, 1.6f);
    EXPECT_EQ(design.minWall, 0.0f);
    EXPECT_EQ(design.maxWall, 1.6f);
    EXPECT_EQ(design.impactFactor, 4.0f);
    design.caneDensity = 0.9f;
    putParameterDefault(design, *parameterRule(7));
    EXPECT_EQ(design.caneDensity, 0.9f);
}

TEST(FormRules, SwellModeAnswers) {
    EXPECT_EQ(swellModeAfter("", "a"), "maxi");
    EXPECT_EQ(swellModeAfter("maxi", "I"), "mini");
    EXPECT_EQ(swellModeAfter("mini", "Maxi"), "mini");
    EXPECT_EQ(swellModeAfter("", ""), "mini");
    EXPECT_EQ(swellModeAfter("maxi", ""), "maxi");
}

TEST(FormRules, LengthsNamesAndPositions) {
    EXPECT_TRUE(rodLengthAllowed(0));
    EXPECT_TRUE(rodLengthAllowed(maxRodLength));
    EXPECT_FALSE(rodLengthAllowed(maxRodLength + 1));
    EXPECT_FALSE(rodLengthAllowed(-1));
    EXPECT_TRUE(rodNameFits(std::string(75, 'x')));
    EXPECT_FALSE(rodNameFits(std::string(76, 'x')));
    const RodDesign design = typicalDesign();
    EXPECT_TRUE(stressPositionOnTheRod(design, 228));
    EXPECT_FALSE(stressPositionOnTheRod(design, 229));
    EXPECT_FALSE(guidePositionOnTheRod(design, -1));
    EXPECT_TRUE(guidePositionOnTheRod(design, 0));
}

}  // namespace
}  // namespace kalmor::test
