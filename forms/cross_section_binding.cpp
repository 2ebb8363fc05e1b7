#include "forms/cross_section_binding.h"

#include "calc/cross_section.h"
#include "toolkit/properties.h"
#include "toolkit/toolkit.h"

namespace korvanta {

namespace {

// The calculation reads and writes MainWindow's edit boxes through their text property only.
class MainWindowEditBoxes : public EditBoxTexts {
  public:
    std::string readText(std::string_view boxName) override {
        PropertyValue value = readProperty("MainWindow", boxName, property::text);
        if (auto* text = std::get_if<std::string>(&value)) {
            return std::move(*text);
        }
        return {};
    }

    void writeText(std::string_view boxName, std::string_view text) override {
        writeProperty("MainWindow", boxName, property::text, std::string(text));
    }
};

} // namespace

void calculateOnMainWindow() {
    MainWindowEditBoxes boxes;
    calculateCrossSection(boxes);
}

} // namespace korvanta
