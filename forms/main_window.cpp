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
    return {.text = std::string(caption.substr(first, last - first + 1))};
}

ElementRecord calculateButton(std::vector<EventBinding> click) {
    return {.name = "按钮1",
            .kind = ElementKind::Button,
            .parentTab = tabName,
            .page = calculationPage,
            .left = 431,
            .top = 140,
            .width = 144,
            .height = 48,
            .tabStop = true,
            .bindings = std::move(click),
            // The result appears in 编辑框3 while the focus stays on the button.
            .settings = ButtonSettings{.caption = "\xBC\xC6\xCB\xE3", // 计算
                                       .spokenAfterClick = "编辑框3"}};
}

ElementRecord diagramList(std::vector<std::string> rows, std::vector<EventBinding> doubleClick) {
    return {.name = "超级列表框1",
            .kind = ElementKind::ListView,
            .parentTab = tabName,
            .page = diagramPage,
            .left = 1,
            .top = 22,
            .width = 590,
            .height = 330,
            .tabStop = true,
            .bindings = std::move(doubleClick),
            .settings =
                ListViewSettings{.columns = {{.caption = "\xB5\xE7\xC2\xB7\xCD\xBC", // 电路图
                                              .width = 560}},
                                 .rows = std::move(rows)},
            .accessibleName = namedAfter(diagramPageCaption)};
}

ElementRecord tabControl() {
    return {.name = tabName,
            .kind = ElementKind::Tab,
            .left = 0,
            .top = 72,
            .width = 592,
            .height = 352,
            .settings = TabSettings{.pageCaptions = {calculationPageCaption, diagramPageCaption}}};
}

ElementRecord banner(std::span<const std::uint8_t> bitmap) {
    const PictureBoxDefinition box{
        .displayMode = static_cast<int>(DisplayMode::Stretch),
        .picture = std::vector<std::uint8_t>(bitmap.begin(), bitmap.end()),
    };
    return {.name = "图片框1",
            .kind = ElementKind::PicBox,
            .width = 592,
            .height = 72,
            .settings = PicBoxSettings{.record = serializePictureBoxDefinition(box)},
            // What the banner shows, for a screen reader: the program and its two aids.
            .accessibleName = {.text = std::string("Korvanta V1.0 ") + calculationPageCaption +
                                       " \xA1\xA4 " + diagramPageCaption}}; // ·
}

} // namespace

WindowDefinition mainWindowDefinition(const MainWindowContent& content) {
    return {
        .window = {.name = "MainWindow",
                   .caption = "Korvanta V1.0  BY:Tessmir",
                   .width = 597,
                   .height = 451,
                   .minimiseButton = true},
        .elements =
            {
                diagramList(content.diagramRows, content.listDoubleClick),
                {.name = "编辑框3",
                 .kind = ElementKind::EditBox,
                 .parentTab = tabName,
                 .page = calculationPage,
                 .left = 104,
                 .top = 100,
                 .width = 473,
                 .height = 32,
                 .visible = true,
                 .tabStop = true,
                 .settings = EditBoxSettings{},
                 .accessibleName = namedAfter(totalCaption)},
                {.name = "标签3",
                 .kind = ElementKind::Label,
                 .parentTab = tabName,
                 .page = calculationPage,
                 .left = 8,
                 .top = 103,
                 .width = 96,
                 .height = 24,
                 .settings = LabelSettings{.caption = totalCaption}},
                {.name = "编辑框4",
                 .kind = ElementKind::EditBox,
                 .parentTab = tabName,
                 .page = calculationPage,
                 .left = 152,
                 .top = 168,
                 .width = 104,
                 .height = 48,
                 .visible = false,
                 .tabStop = true,
                 .settings = EditBoxSettings{}},
                calculateButton(content.buttonClick),
                {.name = "标签2",
                 .kind = ElementKind::Label,
                 .parentTab = tabName,
                 .page = calculationPage,
                 .left = 8,
                 .top = 67,
                 .width = 96,
                 .height = 24,
                 .settings = LabelSettings{.caption = countCaption}},
                {.name = "编辑框2",
                 .kind = ElementKind::EditBox,
                 .parentTab = tabName,
                 .page = calculationPage,
                 .left = 103,
                 .top = 64,
                 .width = 473,
                 .height = 32,
                 .visible = true,
                 .tabStop = true,
                 .settings = EditBoxSettings{},
                 .accessibleName = namedAfter(countCaption)},
                {.name = "标签1",
                 .kind = ElementKind::Label,
                 .parentTab = tabName,
                 .page = calculationPage,
                 .left = 8,
                 .top = 32,
                 .width = 96,
                 .height = 24,
                 .settings = LabelSettings{.caption = diameterCaption}},
                {.name = "编辑框1",
                 .kind = ElementKind::EditBox,
                 .parentTab = tabName,
                 .page = calculationPage,
                 .left = 103,
                 .top = 29,
                 .width = 473,
                 .height = 32,
                 .visible = true,
                 .tabStop = true,
                 .settings = EditBoxSettings{},
                 .accessibleName = namedAfter(diameterCaption)},
                tabControl(),
                banner(content.banner),
            },
    };
}

} // namespace korvanta
