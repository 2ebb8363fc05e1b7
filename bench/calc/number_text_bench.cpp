#include "calc/number_text.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace korvanta {
namespace {

// Each benchmark converts the same set of inputs with the program's conversion and with the C
// library's, so their times compare directly.
enum class TextSet { shortDecimals, twentyFiveDigits, exponentForms, randomDoubles };

std::string digitsOf(std::mt19937_64& random, int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) {
        digits.push_back(static_cast<char>('0' + random() % 10));
    }
    if (digits[0] == '0') {
        digits[0] = '1';
    }
    return digits;
}

double randomFiniteDouble(std::mt19937_64& random) {
    return std::bit_cast<double>(random() & 0xFFEFFFFFFFFFFFFF);
}

std::vector<std::string> makeTexts(TextSet set) {
    std::mt19937_64 random(2026);
    std::vector<std::string> texts;
    char buffer[64];
    for (int i = 0; i < 1024; ++i) {
        switch (set) {
        case TextSet::shortDecimals:
            texts.push_back(std::to_string(random() % 100) + "." +
                            std::to_string(random() % 100000));
            break;
        case TextSet::twentyFiveDigits: {
            std::string digits = digitsOf(random, 25);
            digits.insert(1 + random() % 24, 1, '.');
            texts.push_back(digits);
            break;
        }
        case TextSet::exponentForms:
            texts.push_back(digitsOf(random, 1) + "." + digitsOf(random, 12) + "e" +
                            std::to_string(static_cast<int>(random() % 600) - 300));
            break;
        case TextSet::randomDoubles:
            std::snprintf(buffer, sizeof buffer, "%.17g", randomFiniteDouble(random));
            texts.push_back(buffer);
            break;
        }
    }
    return texts;
}

template <typename Read> void readTexts(benchmark::State& state, TextSet set, Read read) {
    const std::vector<std::string> texts = makeTexts(set);
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(read(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

void textToNumberOf(benchmark::State& state, TextSet set) {
    readTexts(state, set, [](const std::string& text) { return textToNumber(text); });
}

void strtodOf(benchmark::State& state, TextSet set) {
    readTexts(state, set,
              [](const std::string& text) { return std::strtod(text.c_str(), nullptr); });
}

BENCHMARK_CAPTURE(textToNumberOf, short, TextSet::shortDecimals);
BENCHMARK_CAPTURE(strtodOf, short, TextSet::shortDecimals);
BENCHMARK_CAPTURE(textToNumberOf, digits25, TextSet::twentyFiveDigits);
BENCHMARK_CAPTURE(strtodOf, digits25, TextSet::twentyFiveDigits);
BENCHMARK_CAPTURE(textToNumberOf, exponent, TextSet::exponentForms);
BENCHMARK_CAPTURE(strtodOf, exponent, TextSet::exponentForms);
BENCHMARK_CAPTURE(textToNumberOf, random, TextSet::randomDoubles);
BENCHMARK_CAPTURE(strtodOf, random, TextSet::randomDoubles);

enum class NumberSet { calculatorValues, randomDoubles, largeAndSmall };

std::vector<double> makeNumbers(NumberSet set) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> diameter(0.05, 3.0);
    std::vector<double> numbers;
    for (int i = 0; i < 1024; ++i) {
        switch (set) {
        case NumberSet::calculatorValues: {
            const double radius = diameter(random) / 2;
            numbers.push_back(i % 2 == 0 ? radius : radius * radius * 3.14);
            break;
        }
        case NumberSet::randomDoubles:
            numbers.push_back(randomFiniteDouble(random));
            break;
        case NumberSet::largeAndSmall:
            numbers.push_back(diameter(random) * (i % 2 == 0 ? 1e200 : 1e-200));
            break;
        }
    }
    return numbers;
}

template <typename Write> void writeNumbers(benchmark::State& state, NumberSet set, Write write) {
    const std::vector<double> numbers = makeNumbers(set);
    for (auto _ : state) {
        for (const double number : numbers) {
            write(number);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(numbers.size()));
}

void numberToTextOf(benchmark::State& state, NumberSet set) {
    writeNumbers(state, set, [](double number) {
        std::string text = numberToText(number);
        benchmark::DoNotOptimize(text);
    });
}

void snprintfOf(benchmark::State& state, NumberSet set) {
    writeNumbers(state, set, [](double number) {
        char text[32];
        std::snprintf(text, sizeof text, "%.13g", number);
        benchmark::DoNotOptimize(text);
    });
}

BENCHMARK_CAPTURE(numberToTextOf, calculator, NumberSet::calculatorValues);
BENCHMARK_CAPTURE(snprintfOf, calculator, NumberSet::calculatorValues);
BENCHMARK_CAPTURE(numberToTextOf, random, NumberSet::randomDoubles);
BENCHMARK_CAPTURE(snprintfOf, random, NumberSet::randomDoubles);
BENCHMARK_CAPTURE(numberToTextOf, largeAndSmall, NumberSet::largeAndSmall);
BENCHMARK_CAPTURE(snprintfOf, largeAndSmall, NumberSet::largeAndSmall);

} // namespace
} // namespace korvanta
