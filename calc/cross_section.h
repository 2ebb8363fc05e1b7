#pragma once

#include <string>
#include <string_view>

namespace korvanta {

// The texts of the main window's edit boxes, by element name (UTF-8); the texts themselves are
// GBK bytes.
class EditBoxTexts {
  public:
    virtual ~EditBoxTexts() = default;
    // The box's whole text; an empty box gives "".
    virtual std::string readText(std::string_view boxName) = 0;
    virtual void writeText(std::string_view boxName, std::string_view text) = 0;
};

// The handler of "计算": cross-section of one wire, 3.14 * (diameter / 2)^2, into the working box
// 编辑框4 and times the count into 编辑框3. Every intermediate value is written to 编辑框4 as text
// and read back from there, so it is cut to the 13 digits the user sees.
void calculateCrossSection(EditBoxTexts& mainWindow);

} // namespace korvanta
