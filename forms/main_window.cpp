#include "forms/main_window.h"

#include "picture/box/picture_box_definition.h"
#include "picture/box/placement.h"

#include <string_view>
#include <utility>

namespace korvanta {

namespace {

// 选择夹1 and the pages its elements sit on.
constexpr const char* tabName = "选择夹1";
constexpr int calculationPage = 1;
constexpr int diagramPage = 2;
constexpr const char* calculationPageCaption =
    "\xC6\xE1\xB0\xFC\xCF\xDF\xBC\xC6\xCB\xE3";                                // 漆包线计算
constexpr const char* diagramPageCaption = "\xB5\xE7\xC2\xB7\xB4\xF3\xC8\xAB"; // 电路大全

// The captions of the labels; each also names the edit box beside it for a screen reader.
constexpr const char* diameterCaption =
    "\xB5\xA5\xB8\xF9\xC6\xE1\xB0\xFC\xCF\xDF\xD6\xB1\xBE\xB6\xA3\xBA"; // 单根漆包线直径：
constexpr const char* countCaption =
    "    \xC6\xE1\xB0\xFC\xCF\xDF\xB8\xF9\xCA\xFD\xA3\xBA"; // 漆包线根数：
constexpr const char* totalCaption =
    "\xD7\xDC\xC3\xE6\xBB\xFD\xA3\xA8\xC6\xBD\xB7\xBD\xA3\xA9\xA3\xBA"; // 总面积（平方）：

// An accessible name taken from a caption, without the spaces that only place the caption.
AccessibleName namedAfter(std::string_view caption) {
    const std::size_t first = caption.find_first_not_of(' ');
    const std::size_t last = caption.find_last_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return {std::string(caption.substr(first, last - first + 1))};
}

ElementRecord onPage(int page, ElementRecord record) {
    record.parentTab = tabName;
    record.page = page;
    return record;
}

ElementRecord editBox(const char* name, int left, int top, int width, int height, bool visible,
                      AccessibleName accessibleName = {}) {
    ElementRecord record;
    record.name = name;
    record.kind = ElementKind::EditBox;
    record.left = left;
    record.top = top;
    record.width = width;
    record.height = height;
    record.visible = visible;
    record.tabStop = true;
    record.settings = EditBoxSettings{};
    record.accessibleName = std::move(accessibleName);
    return onPage(calculationPage, record);
}

ElementRecord label(const char* name, int left, int top, std::string caption) {
    ElementRecord record;
    record.name = name;
    record.kind = ElementKind::Label;
    record.left = left;
    record.top = top;
    record.width = 96;
    record.height = 24;
    record.settings = LabelSettings{std::move(caption)};
    return onPage(calculationPage, record);
}

ElementRecord calculateButton(std::vector<EventBinding> click) {
    ElementRecord record;
    record.name = "按钮1";
    record.kind = ElementKind::Button;
    record.left = 431;
    record.top = 140;
    record.width = 144;
    record.height = 48;
    record.tabStop = true;
    record.bindings = std::move(click);
    // The result appears in 编辑框3 while the focus stays on the button.
    record.settings = ButtonSettings{"\xBC\xC6\xCB\xE3", false, "编辑框3"}; // 计算
    return onPage(calculationPage, record);
}

ElementRecord diagramList(std::vector<std::string> rows, std::vector<EventBinding> doubleClick) {
    ElementRecord record;
    record.name = "超级列表框1";
    record.kind = ElementKind::ListView;
    record.left = 1;
    record.top = 22;
    record.width = 590;
    record.height = 330;
    record.tabStop = true;
    record.bindings = std::move(doubleClick);
    ListViewSettings settings;
    settings.columns = {{"\xB5\xE7\xC2\xB7\xCD\xBC", 560}}; // 电路图
    settings.rows = std::move(rows);
    record.settings = std::move(settings);
    record.accessibleName = namedAfter(diagramPageCaption);
    return onPage(diagramPage, record);
}

ElementRecord tabControl() {
    ElementRecord record;
    record.name = tabName;
    record.kind = ElementKind::Tab;
    record.left = 0;
    record.top = 72;
    record.width = 592;
    record.height = 352;
    TabSettings settings;
    settings.pageCaptions = {calculationPageCaption, diagramPageCaption};
    record.settings = std::move(settings);
    return record;
}

ElementRecord banner(std::span<const std::uint8_t> bitmap) {
    ElementRecord record;
    record.name = "图片框1";
    record.kind = ElementKind::PicBox;
    record.width = 592;
    record.height = 72;
    PictureBoxDefinition box;
    box.displayMode = static_cast<int>(DisplayMode::Stretch);
    box.picture.assign(bitmap.begin(), bitmap.end());
    record.settings = PicBoxSettings{serializePictureBoxDefinition(box)};
    // What the banner shows, for a screen reader: the program and its two aids.
    record.accessibleName = {std::string("Korvanta V1.0 ") + calculationPageCaption + " \xA1\xA4 " +
                             diagramPageCaption}; // ·
    return record;
}

WindowRecord mainWindowRecord() {
    WindowRecord record;
    record.name = "MainWindow";
    record.caption = "Korvanta V1.0  BY:Tessmir";
    record.width = 597;
    record.height = 451;
    record.minimiseButton = true;
    return record;
}

} // namespace

WindowDefinition mainWindowDefinition(const MainWindowContent& content) {
    WindowDefinition definition;
    definition.window = mainWindowRecord();
    definition.elements = {
        diagramList(content.diagramRows, content.listDoubleClick),
        editBox("编辑框3", 104, 100, 473, 32, true, namedAfter(totalCaption)),
        label("标签3", 8, 103, totalCaption),
        editBox("编辑框4", 152, 168, 104, 48, false),
        calculateButton(content.buttonClick),
        label("标签2", 8, 67, countCaption),
        editBox("编辑框2", 103, 64, 473, 32, true, namedAfter(countCaption)),
        label("标签1", 8, 32, diameterCaption),
        editBox("编辑框1", 103, 29, 473, 32, true, namedAfter(diameterCaption)),
        tabControl(),
        banner(content.banner),
    };
    return definition;
}

} // namespace korvanta
