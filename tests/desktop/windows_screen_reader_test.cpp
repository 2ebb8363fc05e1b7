// What a Windows screen reader is told of the Windows build: the program under Wine on a real X
// server, seen through UI Automation by a small client of the Windows build
// (tests/windows/uia_client_main.cpp) that runs beside it, in its prefix and under its Wine
// server. The client prints the tree of a window and the focus changes; this test reads them.
// Wine 10 serves no control pattern (its UiaGetPatternProvider is unimplemented), so the test acts
// as a person does, with real X input, and reads a result as a person copies it.
#include "tests/desktop/client_area_settled.h"
#include "tests/desktop/main_window_points.h"
#include "tests/desktop/uia_client_lines.h"
#include "tests/desktop/wine_program.h"
#include "tests/support/desktop/eventually.h"
#include "tests/support/desktop/virtual_desktop.h"
#include "tests/support/desktop/x_client.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvanta::desktop {
namespace {

constexpr std::string_view mainCaption = "Korvanta V1.0  BY:Tessmir";
constexpr std::string_view viewerCaption = "电路图查看";
constexpr std::uint32_t tabKey = 0xff09, spaceKey = 0x20, controlKey = 0xffe3;

std::vector<std::string> sorted(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? ""
                                      : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// A window's tree as the client printed it the last time it was asked.
struct TreeSeen {
    std::optional<UiaElement> tree;
    std::string dump;
};

class WindowsScreenReader : public testing::Test {
  protected:
    void SetUp() override {
        desktop_ = std::make_unique<VirtualDesktop>("openbox");
        ASSERT_TRUE(desktop_->ready()) << "no X server with openbox";
        x_ = std::make_unique<XClient>(desktop_->display());
        program_ = std::make_unique<WineProgram>(KORVANTA_WINDOWS_PROGRAM);
        patience_ = program_->patience();
        program_->start(*desktop_);
        ASSERT_TRUE(eventually([&] { return (main_ = x_->shownWindowTitled(mainCaption)); },
                               patience_.firstWindow))
            << "program running: " << (program_->process().state() == QProcess::Running);
        ASSERT_TRUE(eventually([&] { return x_->activeWindow() == main_; }, patience_.answer))
            << "the main window is shown but not active";
        ASSERT_TRUE(clientAreaSettled(*x_, *main_, patience_.answer))
            << "the main window keeps changing its place";
    }

    void TearDown() override {
        stopChild(focusClient_);
        if (program_) {
            program_->end();
        }
        x_.reset();
        desktop_.reset();
    }

    // The window's tree once it passes, or as it was when the patience ran out.
    TreeSeen treeOnceItShows(std::string_view caption,
                             const std::function<bool(const UiaElement&)>& shows) {
        TreeSeen seen;
        eventually(
            [&] {
                seen = treeOf(caption);
                return seen.tree && shows(*seen.tree);
            },
            patience_.answer);
        return seen;
    }

    TreeSeen treeOf(std::string_view caption) {
        QProcess client;
        client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program_->startBeside(client, KORVANTA_WINDOWS_UIA_CLIENT,
                              {"tree", QString::fromUtf8(caption.data(), caption.size())});
        client.waitForFinished(static_cast<int>(patience_.answer.count()));
        const std::string dump = client.readAllStandardOutput().toStdString();
        if (client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0) {
            return {std::nullopt, dump};
        }
        return {parsedTree(dump), dump};
    }

    void startListeningToFocusChanges() {
        focusClient_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program_->startBeside(focusClient_, KORVANTA_WINDOWS_UIA_CLIENT,
                              {"focus", QString::fromUtf8(mainCaption.data(), mainCaption.size())});
        ASSERT_TRUE(eventually([&] { return readFocusClient().starts_with("listening\n"); },
                               patience_.answer))
            << "the client does not listen: " << focusOutput_;
    }

    std::string readFocusClient() {
        focusClient_.waitForReadyRead(20);
        focusOutput_ += focusClient_.readAllStandardOutput().toStdString();
        return focusOutput_;
    }

    // The elements that took the focus so far, as "control type | name".
    std::vector<std::string> focusChanges() {
        constexpr std::string_view prefix = "focus: ";
        const std::string output = readFocusClient();
        std::vector<std::string> changes;
        for (std::size_t from = 0, end; (end = output.find('\n', from)) != std::string::npos;
             from = end + 1) {
            const std::string_view line(output.data() + from, end - from);
            if (!line.starts_with(prefix)) {
                continue;
            }
            const auto element = parsedElementLine(line.substr(prefix.size()));
            changes.push_back(element ? element->controlType + " | " + element->name
                                      : std::string(line));
        }
        return changes;
    }

    // Presses the key and returns the element that takes the focus, as "control type | name".
    std::string focusAfterPressing(std::uint32_t keysym) {
        const std::size_t before = focusChanges().size();
        EXPECT_TRUE(x_->pressKey(keysym)) << "the keyboard has no key " << keysym;
        std::vector<std::string> changes;
        if (!eventually([&] { return (changes = focusChanges()).size() > before; },
                        patience_.answer)) {
            return "(no focus change)";
        }
        return changes[before];
    }

    bool typed(std::string_view text) {
        return std::all_of(text.begin(), text.end(), [&](char character) {
            return x_->pressKey(static_cast<unsigned char>(character));
        });
    }

    void pointAt(WindowId window, ClientPoint point) {
        const Rect area = x_->clientArea(window);
        x_->movePointer(area.x + point.x, area.y + point.y);
    }

    std::unique_ptr<VirtualDesktop> desktop_;
    std::unique_ptr<XClient> x_;
    std::unique_ptr<WineProgram> program_;
    Patience patience_{};
    std::optional<WindowId> main_;
    QProcess focusClient_;
    std::string focusOutput_;
};

// The calculator's page: the window, the two tab items, each visible edit box named after its
// label, the button; the list's page: the list as a table of one column, its rows named by the
// diagrams; the viewer, named by its caption, with its picture an image named after the diagram.
// Pages are switched and the viewer opened by real clicks: Wine has no pattern to act through.
TEST_F(WindowsScreenReader, TreeNamesTheWindowsTheirBoxesTheListAndThePicture) {
    const TreeSeen calculator = treeOnceItShows(mainCaption, [](const UiaElement& window) {
        return !elementsOfType(window, "Edit").empty();
    });
    ASSERT_TRUE(calculator.tree) << "no tree of the main window:\n" << calculator.dump;
    {
        SCOPED_TRACE("the main window's tree:\n" + calculator.dump);
        const UiaElement& window = *calculator.tree;
        EXPECT_EQ(window.controlType, "Window");
        EXPECT_EQ(window.name, mainCaption);
        EXPECT_EQ(namesOf(elementsOfType(window, "TabItem")),
                  (std::vector<std::string>{"漆包线计算", "电路大全"}));
        const std::vector<std::string> visibleEditBoxes =
            namesOf(elementsWhere(window, [](const UiaElement& e) {
                return e.controlType == "Edit" && !e.is("offscreen");
            }));
        EXPECT_EQ(sorted(visibleEditBoxes),
                  sorted({"单根漆包线直径：", "漆包线根数：", "总面积（平方）："}));
        const std::vector<std::string> labels = namesOf(elementsOfType(window, "Text"));
        for (const std::string& name : visibleEditBoxes) {
            EXPECT_TRUE(
                std::any_of(labels.begin(), labels.end(),
                            [&](const std::string& label) { return trimmed(label) == name; }))
                << "no label reads " << name;
        }
        const std::vector<const UiaElement*> buttons = elementsOfType(window, "Button");
        ASSERT_EQ(namesOf(buttons), std::vector<std::string>{"计算"});
        EXPECT_TRUE(buttons.front()->is("focusable"));
    }

    pointAt(*main_, diagramListTab());
    x_->click();
    const TreeSeen list = treeOnceItShows(mainCaption, [](const UiaElement& window) {
        return !elementsOfType(window, "DataItem").empty();
    });
    {
        SCOPED_TRACE("the main window's tree on the list's page:\n" + list.dump);
        ASSERT_TRUE(list.tree);
        const std::vector<const UiaElement*> tables = elementsOfType(*list.tree, "Table");
        ASSERT_EQ(namesOf(tables), std::vector<std::string>{"电路大全"});
        std::vector<std::string> headers;
        for (const UiaElement& child : tables.front()->children) {
            if (child.controlType == "Header") {
                headers.push_back(child.name);
            }
        }
        EXPECT_EQ(headers, std::vector<std::string>{"电路图"});
        EXPECT_EQ(namesOf(elementsOfType(*tables.front(), "DataItem")),
                  (std::vector<std::string>{"555混频电路", "3525做的电子白金机（初级20T次级450T）",
                                            "可控硅后级过流保护", "风扇延时关闭", "十五年不坏机器",
                                            "电虾机"}));
    }

    pointAt(*main_, thirdDiagramRow());
    x_->doubleClick();
    const TreeSeen viewer = treeOnceItShows(viewerCaption, [](const UiaElement& window) {
        return !elementsOfType(window, "Image").empty();
    });
    SCOPED_TRACE("the viewer's tree:\n" + viewer.dump);
    ASSERT_TRUE(viewer.tree);
    EXPECT_EQ(viewer.tree->controlType, "Window");
    EXPECT_EQ(viewer.tree->name, viewerCaption);
    // Described by the diagram's name, which a screen reader speaks as the viewer opens.
    EXPECT_EQ(viewer.tree->description, "可控硅后级过流保护");
    EXPECT_EQ(namesOf(elementsOfType(*viewer.tree, "Image")),
              std::vector<std::string>{"可控硅后级过流保护"});
    std::cout << "The main window:\n"
              << calculator.dump << "The main window on the list's page:\n"
              << list.dump << "The viewer:\n"
              << viewer.dump;
}

// The job done with the keyboard alone, as a blind user does it: the focus starts in the first
// box, Tab moves it through the boxes and the button, as each focus change tells, and back to the
// first; the result is read by copying it from its box.
TEST_F(WindowsScreenReader, FocusChangesFollowTheTabOrderThroughTheWholeJob) {
    const auto focusedEditBoxes = [](const UiaElement& window) {
        return namesOf(elementsWhere(window, [](const UiaElement& e) {
            return e.controlType == "Edit" && e.is("focused");
        }));
    };
    const TreeSeen start = treeOnceItShows(
        mainCaption, [&](const UiaElement& window) { return !focusedEditBoxes(window).empty(); });
    ASSERT_TRUE(start.tree) << "no tree of the main window:\n" << start.dump;
    EXPECT_EQ(focusedEditBoxes(*start.tree), std::vector<std::string>{"单根漆包线直径："})
        << start.dump;
    ASSERT_NO_FATAL_FAILURE(startListeningToFocusChanges());

    ASSERT_TRUE(typed("0.35"));
    EXPECT_EQ(focusAfterPressing(tabKey), "Edit | 漆包线根数：");
    ASSERT_TRUE(typed("7"));
    EXPECT_EQ(focusAfterPressing(tabKey), "Button | 计算");
    ASSERT_TRUE(x_->pressKey(spaceKey));
    EXPECT_EQ(focusAfterPressing(tabKey), "Edit | 总面积（平方）：");
    ASSERT_TRUE(x_->pressKeyWith(controlKey, 'a') && x_->pressKeyWith(controlKey, 'c'));
    std::optional<std::string> copied;
    EXPECT_TRUE(
        eventually([&] { return (copied = x_->clipboardText()) == "0.6731375"; }, patience_.answer))
        << "copied: " << copied.value_or("nothing");
    EXPECT_EQ(focusAfterPressing(tabKey), "Edit | 单根漆包线直径：");

    // The client stops listening as its input ends; nothing else took the focus before.
    focusClient_.closeWriteChannel();
    EXPECT_TRUE(focusClient_.waitForFinished(static_cast<int>(patience_.answer.count())));
    EXPECT_EQ(focusClient_.exitCode(), 0);
    EXPECT_EQ(focusChanges(),
              (std::vector<std::string>{"Edit | 漆包线根数：", "Button | 计算",
                                        "Edit | 总面积（平方）：", "Edit | 单根漆包线直径："}))
        << focusOutput_;
    std::cout << "The focus changes:\n" << focusOutput_;
}

} // namespace
} // namespace korvanta::desktop
