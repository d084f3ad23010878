/*
 * Checks how textual scale factors are rounded to whole ones, which of them are accepted, and how
 * a factor too large for the monitor is cut down. The first three groups are tables: a case struct
 * feeds a parameterised suite whose one test compares a function's result with the expected value.
 * The last group goes through the process environment instead: it sets QT_SCALE_FACTOR, runs the
 * fit and reads the variable back, and its fixture restores the earlier value.
 */
#include <gtest/gtest.h>

#include "platform/ScaleFactor.h"

namespace {

struct FactorCase {
    const char* asked;
    const char* used;
    // GoogleTest finds this friend by argument-dependent lookup and prints the input text instead
    // of the struct's raw bytes.
    friend void PrintTo(const FactorCase& c, std::ostream* os) { *os << '"' << c.asked << '"'; }
};

class WholeScaleFactors : public ::testing::TestWithParam<FactorCase> {};

TEST_P(WholeScaleFactors, RoundEachFactorToAWholeOne) {
    EXPECT_EQ(platform::wholeScaleFactors(QString::fromUtf8(GetParam().asked)), GetParam().used);
}

// Halves go up, so 1.5 gives 2 and 2.5 gives 3, and a positive factor that would round to 0
// becomes 1, as 0.25 does. In a semicolon list the entries are rounded one by one and a screen
// name before "=" is kept. Text that is not a positive number comes back unchanged.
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

namespace {

const QSize kPanel(262, 163);

struct FitCase {
    QSize monitor;
    int factor;
    friend void PrintTo(const FitCase& c, std::ostream* os) {
        *os << c.monitor.width() << " x " << c.monitor.height();
    }
};

class LargestFittingFactor : public ::testing::TestWithParam<FitCase> {};

TEST_P(LargestFittingFactor, IsTheLargestAtWhichTheWindowFitsBothWays) {
    EXPECT_EQ(platform::largestFittingFactor(GetParam().monitor, kPanel), GetParam().factor);
}

// The result is the smaller of the two whole quotients: 1920 / 262 gives 7 and 1080 / 163 gives 6,
// so 6. The limit of eight does not apply here, as 13 shows.
INSTANTIATE_TEST_SUITE_P(Monitors, LargestFittingFactor,
                         ::testing::Values(FitCase{{1024, 768}, 3},   // by the width
                                           FitCase{{786, 489}, 3},    // exactly
                                           FitCase{{785, 489}, 2},    // a column short
                                           FitCase{{786, 488}, 2},    // a row short
                                           FitCase{{1920, 1080}, 6},  // by the height
                                           FitCase{{3840, 2160}, 13},
                                           FitCase{{320, 240}, 1}));  // smaller than the window at 1

// QT_SCALE_FACTOR as a test sets it, and as it was before, afterwards.
class FittedScaleFactor : public ::testing::Test {
protected:
    void TearDown() override {
        // A null array means the variable was unset, so it is removed again rather than left
        // behind as an empty one.
        if (before_.isNull()) {
            qunsetenv("QT_SCALE_FACTOR");
        } else {
            qputenv("QT_SCALE_FACTOR", before_);
        }
    }
    static QByteArray fitted(const char* factor, QSize monitor) {
        qputenv("QT_SCALE_FACTOR", factor);
        platform::fitScaleFactorTo(monitor, kPanel);
        return qgetenv("QT_SCALE_FACTOR");
    }

private:
    // Read while the fixture is constructed, before a test body can call fitted() and overwrite
    // the variable.
    QByteArray before_ = qgetenv("QT_SCALE_FACTOR");
};

TEST_F(FittedScaleFactor, ALargerFactorGivesWayToTheLargestThatFits) {
    EXPECT_EQ(fitted("8.4", {1024, 768}), "3");
    EXPECT_EQ(fitted("4", {1024, 768}), "3");
}

TEST_F(FittedScaleFactor, AFactorThatFitsStaysAsGiven) {
    EXPECT_EQ(fitted("2.6", {1024, 768}), "2.6");  // rounded to 3 later
    EXPECT_EQ(fitted("8", {3840, 2160}), "8");
}

TEST_F(FittedScaleFactor, AnIgnoredFactorOrAnUnknownMonitorChangesNothing) {
    EXPECT_EQ(fitted("1000", {1024, 768}), "1000");
    EXPECT_EQ(fitted("nan", {1024, 768}), "nan");
    // A default QSize is invalid, with -1 for both sides, so there is no monitor to fit to and 8
    // stays.
    EXPECT_EQ(fitted("8", {}), "8");
}

}  // namespace
