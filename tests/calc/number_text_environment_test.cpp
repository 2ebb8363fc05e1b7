#include "calc/number_text.h"
#include "tests/calc/double_bits.h"
#include "tests/support/system_expectations.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <clocale>
#include <random>
#include <vector>

namespace korvanta {
namespace {

using testing::bitsOf;

struct Environment {
    const char* name;
    int roundingMode;
    const char* numericLocale;
};

// Texts and numbers whose conversions must not depend on the locale or the rounding mode;
// their results are taken first under the C locale, rounding to nearest.
class NumberTextEnvironment : public ::testing::TestWithParam<Environment> {
  protected:
    void SetUp() override {
        texts_ = {"0.35",
                  "1.9273830849886",
                  "-0.0961625",
                  "9007199254740993",
                  "1e23",
                  "1e-320",
                  "4503599627370496.5",
                  "2.5e-7",
                  "1,5",
                  "1.#INF",
                  "123456789012345678901234567e-300"};
        std::mt19937_64 random(11);
        for (int i = 0; i < 2000; ++i) {
            const double value = testing::doubleFromBits(random());
            values_.push_back(value);
            texts_.push_back(std::to_string(random() % 100000000) + "." +
                             std::to_string(random() % 1000000000) + "e" +
                             std::to_string(static_cast<int>(random() % 640) - 320));
        }
        values_.insert(values_.end(), {0.35, 1234567890122.5, 2.0 / 3, -1e-5, 1e20});
        for (const std::string& text : texts_) {
            readBits_.push_back(bitsOf(textToNumber(text)));
        }
        for (const double value : values_) {
            writtenTexts_.push_back(numberToText(value));
        }

        // The set-up script installs every locale; one missing means the machine is not set up.
        if (const char* locale = GetParam().numericLocale) {
            ASSERT_NE(std::setlocale(LC_NUMERIC, locale), nullptr)
                << "the locale " << locale
                << " is not installed: run scripts/setup.sh (it installs locales-all)";
        }
        ASSERT_EQ(std::fesetround(GetParam().roundingMode), 0);
    }

    void TearDown() override {
        std::fesetround(FE_TONEAREST);
        std::setlocale(LC_NUMERIC, "C");
    }

    std::vector<std::string> texts_;
    std::vector<std::uint64_t> readBits_;
    std::vector<double> values_;
    std::vector<std::string> writtenTexts_;
};

TEST_P(NumberTextEnvironment, ReadsTheSameNumbers) {
    EXPECT_EQ(bitsOf(textToNumber("0.35")), bitsOf(0.35));
    EXPECT_EQ(bitsOf(textToNumber("0.1")), 0x3FB999999999999Au);
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        ASSERT_EQ(bitsOf(textToNumber(texts_[i])), readBits_[i]) << texts_[i];
    }
}

TEST_P(NumberTextEnvironment, WritesTheSameTexts) {
    EXPECT_EQ(numberToText(0.35), "0.35");
    EXPECT_EQ(numberToText(2.0 / 3), "0.6666666666667");
    for (std::size_t i = 0; i < values_.size(); ++i) {
        ASSERT_EQ(numberToText(values_[i]), writtenTexts_[i]) << testing::describe(values_[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Environments, NumberTextEnvironment,
    ::testing::Values(Environment{"DecimalComma", FE_TONEAREST, thisSystem::decimalCommaLocale},
                      Environment{"Upward", FE_UPWARD, nullptr},
                      Environment{"TowardZero", FE_TOWARDZERO, nullptr},
                      Environment{"Downward", FE_DOWNWARD, nullptr},
                      Environment{"DecimalCommaUpward", FE_UPWARD, thisSystem::decimalCommaLocale}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvanta
