#include "calc/cross_section.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace korvanta {
namespace {

// Edit boxes kept in a map; records every read and write in order.
class RecordingEditBoxes : public EditBoxTexts {
  public:
    struct Access {
        bool write;
        std::string box;
        std::string text;
        bool operator==(const Access&) const = default;
    };

    std::string readText(std::string_view boxName) override {
        const std::string text = texts[std::string(boxName)];
        accesses.push_back({false, std::string(boxName), text});
        return text;
    }

    void writeText(std::string_view boxName, std::string_view text) override {
        texts[std::string(boxName)] = std::string(text);
        accesses.push_back({true, std::string(boxName), std::string(text)});
    }

    std::vector<std::string> writesTo(const std::string& box) const {
        std::vector<std::string> written;
        for (const Access& access : accesses) {
            if (access.write && access.box == box) {
                written.push_back(access.text);
            }
        }
        return written;
    }

    std::map<std::string, std::string> texts;
    std::vector<Access> accesses;
};

const std::string diameterBox = "编辑框1";
const std::string countBox = "编辑框2";
const std::string totalBox = "编辑框3";
const std::string workingBox = "编辑框4";

struct CalculationCase {
    std::string diameter;
    std::string count;
    std::string radius;
    std::string radiusSquared;
    std::string wireArea;
    std::string total;
};

void PrintTo(const CalculationCase& c, std::ostream* out) {
    *out << '"' << c.diameter << "\", \"" << c.count << '"';
}

class CrossSection : public ::testing::TestWithParam<CalculationCase> {};

TEST_P(CrossSection, ShowsEachStepInTheWorkingBox) {
    const CalculationCase& c = GetParam();
    RecordingEditBoxes boxes;
    boxes.texts[diameterBox] = c.diameter;
    boxes.texts[countBox] = c.count;
    boxes.texts[totalBox] = "old total";
    boxes.texts[workingBox] = "old work";

    calculateCrossSection(boxes);

    const std::vector<std::string> steps{c.radius, c.radiusSquared, c.wireArea};
    EXPECT_EQ(boxes.writesTo(workingBox), steps);
    EXPECT_EQ(boxes.writesTo(totalBox), std::vector<std::string>{c.total});
    EXPECT_EQ(boxes.texts[diameterBox], c.diameter);
    EXPECT_EQ(boxes.texts[countBox], c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Documented, CrossSection,
    ::testing::Values(
        CalculationCase{"0.35", "7", "0.175", "0.030625", "0.0961625", "0.6731375"},
        CalculationCase{"1", "1", "0.5", "0.25", "0.785", "0.785"},
        CalculationCase{"0.5", "10", "0.25", "0.0625", "0.19625", "1.9625"},
        CalculationCase{"0.31", "12", "0.155", "0.024025", "0.0754385", "0.905262"},
        CalculationCase{"0.35", "2.5", "0.175", "0.030625", "0.0961625", "0.24040625"},
        CalculationCase{"0.123456789", "1", "0.0617283945", "0.003810394687548", "0.0119646393189",
                        "0.0119646393189"},
        CalculationCase{"", "", "0", "0", "0", "0"},
        CalculationCase{"0.35", "", "0.175", "0.030625", "0.0961625", "0"},
        CalculationCase{"abc", "7", "0", "0", "0", "0"},
        CalculationCase{"-0.35", "7", "-0.175", "0.030625", "0.0961625", "0.6731375"},
        CalculationCase{"0.35", "-7", "0.175", "0.030625", "0.0961625", "-0.6731375"},
        // "０．３５" and "７"
        CalculationCase{"\xA3\xB0\xA3\xAE\xA3\xB3\xA3\xB5", "\xA3\xB7", "0.175", "0.030625",
                        "0.0961625", "0.6731375"},
        // "0.35mm" and "7根"
        CalculationCase{"0.35mm", "7\xB8\xF9", "0.175", "0.030625", "0.0961625", "0.6731375"},
        // An infinity reads back from its text and carries on.
        CalculationCase{"1e200", "3", "5e+199", "1.#INF", "1.#INF", "1.#INF"},
        CalculationCase{"1e400", "2", "1.#INF", "1.#INF", "1.#INF", "1.#INF"},
        CalculationCase{"0.35", "1e400", "0.175", "0.030625", "0.0961625", "1.#INF"},
        CalculationCase{"0.35", "-1e400", "0.175", "0.030625", "0.0961625", "-1.#INF"},
        CalculationCase{"0", "1e400", "0", "0", "0", "-1.#IND"},
        CalculationCase{"1e-200", "1", "5e-201", "0", "0", "0"},
        CalculationCase{"-0", "5", "0", "0", "0", "0"}));

// The square is rounded to 64 bits and then to a double; a single rounding would end in ...696.
INSTANTIATE_TEST_SUITE_P(DoubleRounding, CrossSection,
                         ::testing::Values(CalculationCase{"1.9273830849886", "1",
                                                           "0.9636915424943", "0.928701389075",
                                                           "2.916122361695", "2.916122361695"}));

// A NaN in the count propagates into the total, and reads back from its own text.
INSTANTIATE_TEST_SUITE_P(NaNCount, CrossSection,
                         ::testing::Values(CalculationCase{"0.35", "-1.#IND", "0.175", "0.030625",
                                                           "0.0961625", "-1.#IND"},
                                           CalculationCase{"0.35", "1.#QNAN", "0.175", "0.030625",
                                                           "0.0961625", "1.#QNAN"}));

TEST(CrossSectionOrder, ReadsAndWritesTheBoxesInTheDocumentedOrder) {
    RecordingEditBoxes boxes;
    boxes.texts[diameterBox] = "0.35";
    boxes.texts[countBox] = "7";
    calculateCrossSection(boxes);

    using Access = RecordingEditBoxes::Access;
    const std::vector<Access> expected{
        {false, diameterBox, "0.35"},     {true, workingBox, "0.175"},
        {false, workingBox, "0.175"},     {false, workingBox, "0.175"},
        {true, workingBox, "0.030625"},   {false, workingBox, "0.030625"},
        {true, workingBox, "0.0961625"},  {false, countBox, "7"},
        {false, workingBox, "0.0961625"}, {true, totalBox, "0.6731375"}};
    ASSERT_EQ(boxes.accesses.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(boxes.accesses[i], expected[i]) << "access " << i;
    }
}

// Each step continues from the text in the working box, not from the value it computed.
class RewritingEditBoxes : public RecordingEditBoxes {
  public:
    void writeText(std::string_view boxName, std::string_view text) override {
        RecordingEditBoxes::writeText(boxName, boxName == workingBox ? "2" : text);
    }
};

TEST(CrossSectionOrder, ContinuesFromTheWorkingBoxText) {
    RewritingEditBoxes boxes;
    boxes.texts[diameterBox] = "0.35";
    boxes.texts[countBox] = "7";
    calculateCrossSection(boxes);
    EXPECT_EQ(boxes.texts[totalBox], "14");
}

} // namespace
} // namespace korvanta
