#include <gtest/gtest.h>

#include "platform/ScaleFactor.h"

namespace {

struct FactorCase {
    const char* asked;
    const char* used;
    friend void PrintTo(const FactorCase& c, std::ostream* os) { *os << '"' << c.asked << '"'; }
};

class WholeScaleFactors : public ::testing::TestWithParam<FactorCase> {};

TEST_P(WholeScaleFactors, RoundEachFactorToAWholeOne) {
    EXPECT_EQ(platform::wholeScaleFactors(QString::fromUtf8(GetParam().asked)), GetParam().used);
}

INSTANTIATE_TEST_SUITE_P(Factors, WholeScaleFactors,
                         ::testing::Values(FactorCase{"2", "2"}, FactorCase{"1.5", "2"},
                                           FactorCase{"1.25", "1"}, FactorCase{"1.75", "2"},
                                           FactorCase{"2.5", "3"}, FactorCase{"0.5", "1"},
                                           FactorCase{"0.25", "1"},
                                           FactorCase{"DP-1=1.5;HDMI-1=1", "DP-1=2;HDMI-1=1"},
                                           FactorCase{"1.5;1.25", "2;1"}, FactorCase{"big", "big"},
                                           FactorCase{"-2", "-2"}, FactorCase{"", ""}));

}  // namespace

namespace {

struct SanityCase {
    const char* factor;
    bool sane;
    friend void PrintTo(const SanityCase& c, std::ostream* os) { *os << '"' << c.factor << '"'; }
};

class SaneScaleFactor : public ::testing::TestWithParam<SanityCase> {};

TEST_P(SaneScaleFactor, OnlyWholeFactorsFromOneToEightAreTaken) {
    EXPECT_EQ(platform::isSaneScaleFactor(QString::fromUtf8(GetParam().factor)), GetParam().sane);
}

INSTANTIATE_TEST_SUITE_P(Factors, SaneScaleFactor,
                         ::testing::Values(SanityCase{"1", true}, SanityCase{"2", true},
                                           SanityCase{"0.5", true}, SanityCase{"8.4", true},
                                           SanityCase{"0.4", false}, SanityCase{"8.5", false},
                                           SanityCase{"0", false}, SanityCase{"-1", false},
                                           SanityCase{"nan", false}, SanityCase{"inf", false},
                                           SanityCase{"-inf", false}, SanityCase{"1e308", false},
                                           SanityCase{"1000", false}, SanityCase{"big", false}));

}  // namespace
