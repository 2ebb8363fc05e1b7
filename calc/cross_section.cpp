#include "calc/cross_section.h"
#include "calc/extended_arithmetic.h"
#include "calc/number_text.h"

namespace korvanta {

namespace {

constexpr std::string_view diameterBox = "编辑框1";
constexpr std::string_view countBox = "编辑框2";
constexpr std::string_view totalBox = "编辑框3";
constexpr std::string_view workingBox = "编辑框4";

constexpr double radiusDivisor = 2.0;
constexpr double circleFactor = 3.14;

double readNumber(EditBoxTexts& window, std::string_view boxName) {
    return textToNumber(window.readText(boxName));
}

void writeNumber(EditBoxTexts& window, std::string_view boxName, double value) {
    window.writeText(boxName, numberToText(value));
}

} // namespace

void calculateCrossSection(EditBoxTexts& mainWindow) {
    const double diameter = readNumber(mainWindow, diameterBox);
    writeNumber(mainWindow, workingBox, divideExtended(diameter, radiusDivisor));

    const double radius = readNumber(mainWindow, workingBox);
    const double sameRadius = readNumber(mainWindow, workingBox);
    writeNumber(mainWindow, workingBox, multiplyExtended(radius, sameRadius));

    const double radiusSquared = readNumber(mainWindow, workingBox);
    writeNumber(mainWindow, workingBox, multiplyExtended(radiusSquared, circleFactor));

    const double count = readNumber(mainWindow, countBox);
    const double wireArea = readNumber(mainWindow, workingBox);
    writeNumber(mainWindow, totalBox, multiplyExtended(count, wireArea));
}

} // namespace korvanta
