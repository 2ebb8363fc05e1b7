// What a screen reader finds and says of the program, from outside its process: the program and
// the screen reader on a D-Bus session of their own with the accessibility bus, on an X server
// with a window manager, driven by real X input. The roles come from an AT-SPI client; what Orca
// says comes from its debug log, which keeps every utterance with no sound device.
#include "tests/desktop/main_window_points.h"
#include "tests/support/desktop/accessibility_bus.h"
#include "tests/support/desktop/eventually.h"
#include "tests/support/desktop/virtual_desktop.h"
#include "tests/support/desktop/x_client.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace korvanta::desktop {
namespace {

constexpr std::string_view mainCaption = "Korvanta V1.0  BY:Tessmir";
constexpr std::string_view viewerCaption = "电路图查看";
constexpr std::uint32_t escapeKey = 0xff1b;
constexpr std::uint32_t downKey = 0xff54;
constexpr std::uint32_t tabKey = 0xff09;
constexpr std::uint32_t spaceKey = 0x20;

class ScreenReaderOnDesktop : public testing::Test {
  protected:
    void SetUp() override {
        desktop_ = std::make_unique<VirtualDesktop>("openbox");
        ASSERT_TRUE(desktop_->ready());
        bus_ = std::make_unique<AccessibilityBus>(desktop_->environment());
        ASSERT_TRUE(bus_->ready());
        x_ = std::make_unique<XClient>(desktop_->display());
    }

    void TearDown() override {
        stopChild(program_);
        stopChild(screenReader_);
        bus_.reset();
        x_.reset();
        desktop_.reset();
    }

    void startProgram() {
        // Qt warns of every request a screen reader makes for an object that is gone, a line
        // each; unread, a pipe would fill and stop the program. What it says is kept in a file.
        program_.setStandardOutputFile(QProcess::nullDevice());
        program_.setStandardErrorFile(QStringLiteral(KORVANTA_TEST_FOLDER "/korvanta-stderr.txt"));
        startChild(program_, KORVANTA_PROGRAM, {}, bus_->environment());
        ASSERT_TRUE(eventually([&] { return (main_ = x_->shownWindowTitled(mainCaption)); }));
        ASSERT_TRUE(eventually([&] { return x_->activeWindow() == main_; }));
        ASSERT_TRUE(eventually([&] {
            const Rect outer = x_->frameArea(*main_);
            return outer.width == mainWindow().window.width &&
                   outer.height == mainWindow().window.height;
        }));
    }

    // Orca under a fixed English locale, so that its role words are the same everywhere, with
    // settings of its own in a fresh folder of the build tree. Its settings name no speech server:
    // Orca then logs each utterance as it would speak it, without waiting for a speech server to
    // start (speech-dispatcher has no voice to load here and would stall it).
    void startScreenReader() {
        QDir folder(QStringLiteral(KORVANTA_TEST_FOLDER "/screen-reader"));
        folder.removeRecursively();
        ASSERT_TRUE(folder.mkpath("settings"));
        QFile settings(folder.filePath("settings/user-settings.conf"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(R"({"general": {"speechServerFactory": "", "speechFactoryModules": []},
                           "profiles": {"default": {"profile": ["Default", "default"]}},
                           "pronunciations": {}, "keybindings": {}})");
        settings.close();
        log_ = folder.filePath("orca.log");
        QProcessEnvironment environment = bus_->environment();
        environment.insert("LANG", "en_US.UTF-8");
        environment.insert("LC_ALL", "en_US.UTF-8");
        environment.insert("LANGUAGE", "en");
        // Nobody reads what it prints; a full pipe would stop it.
        screenReader_.setStandardOutputFile(QProcess::nullDevice());
        screenReader_.setStandardErrorFile(QProcess::nullDevice());
        startChild(screenReader_, "/usr/bin/python3",
                   {KORVANTA_ORCA, "-u", folder.filePath("settings"), "--debug-file", log_},
                   environment);
        // Orca declines to start beside another Orca of the same user. On a machine busy building
        // it may take longer to start than a program.
        ASSERT_TRUE(eventually([&] { return said("Screen reader on."); }, std::chrono::seconds(25)))
            << "Orca running: " << (screenReader_.state() == QProcess::Running) << ", exit code "
            << screenReader_.exitCode();
    }

    QString log() const {
        QFile file(log_);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Every utterance Orca has made so far, in order.
    std::vector<std::string> utterances() const {
        std::vector<std::string> spoken;
        static const QRegularExpression line(QStringLiteral("SPEECH OUTPUT: '([^']*)'"));
        const QString text = log();
        for (auto match = line.globalMatch(text); match.hasNext();) {
            spoken.push_back(match.next().captured(1).trimmed().toStdString());
        }
        return spoken;
    }

    // How many events of the type Orca has finished handling. Orca 43 closes each in its log with
    // "^^^^^ PROCESS OBJECT EVENT mouse:button:1r ^^^^^", Orca 48 with
    // "^^^^^ FINISHED PRIORITY-2 OBJECT EVENT MOUSE:BUTTON:1R ^^^^^", Orca 51 with
    // "^^^^^ FINISHED NORMAL -PRIORITY OBJECT EVENT MOUSE:BUTTON:1R ^^^^^".
    int handled(const QString& eventType) const {
        const QRegularExpression finished(
            QStringLiteral(
                "^\\^{5} (PROCESS|FINISHED [A-Z -]*PRIORITY(-\\d+)?) OBJECT EVENT %1 \\^{5}$")
                .arg(QRegularExpression::escape(eventType)),
            QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
        return static_cast<int>(log().count(finished));
    }

    // Clicks and waits until Orca has handled the button's release, as a person goes on once the
    // screen reader has taken in a click.
    bool clickAndWaitForOrca() {
        const int releases = handled("mouse:button:1r");
        x_->click();
        return eventually([&] { return handled("mouse:button:1r") > releases; });
    }

    // Double-clicks as a person does: the second click once Orca has taken in the first, or when
    // the double-click time is nearly up.
    void doubleClickAsAPerson() {
        const int releases = handled("mouse:button:1r");
        x_->click();
        const auto latest = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
        while (handled("mouse:button:1r") == releases &&
               std::chrono::steady_clock::now() < latest) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        x_->click();
    }

    // Double-clicks the row under the pointer and waits until Orca speaks the viewer's caption and
    // the diagram's name: "电路图查看 dialog 可控硅后级过流保护" as the viewer activates, or the
    // two one after the other when Orca took the viewer from the click. Orca takes a click in the
    // window that is active when it gets to the click: under load, that is the viewer already.
    // When it heard of the click only after the viewer was built, it says nothing of the viewer;
    // only then is false returned, for another try. A viewer not heard otherwise is a failure.
    bool openViewerAndHearIt(std::size_t before) {
        // Orca may look at the viewer before it is made modal, while it is still a frame. Orca 43
        // logs "to [dialog | 电路图查看]. Notify: False", Orca 48 "to [dialog: '电路图查看']. …".
        static const QRegularExpression silentTake(
            QStringLiteral("to \\[(dialog|frame)( \\| |: ')%1'?\\]\\. Notify: False")
                .arg(QString::fromUtf8(viewerCaption.data(), viewerCaption.size())));
        const qsizetype silentTakes = log().count(silentTake);
        const int activations = handled("window:activate");
        doubleClickAsAPerson();
        EXPECT_TRUE(eventually([&] { return x_->shownWindowTitled(viewerCaption).has_value(); }));
        const auto heard = [&] { return saidAfter(before, {viewerCaption, "可控硅后级过流保护"}); };
        const auto takenSilently = [&] {
            return log().count(silentTake) > silentTakes &&
                   handled("window:activate") > activations;
        };
        EXPECT_TRUE(eventually([&] { return heard() || takenSilently(); }))
            << "Orca did not speak the viewer";
        return heard() || !takenSilently();
    }

    bool said(std::string_view utterance) const { return saidAfter(0, {utterance}); }

    // Whether Orca, after its first utterances, said the texts in this order, in one utterance or
    // in several.
    bool saidAfter(std::size_t count, std::initializer_list<std::string_view> texts) const {
        const std::vector<std::string> spoken = utterances();
        std::string after;
        for (std::size_t index = count; index < spoken.size(); ++index) {
            after += spoken[index] + "\n";
        }
        std::size_t from = 0;
        for (const std::string_view text : texts) {
            from = after.find(text, from);
            if (from == std::string::npos) {
                return false;
            }
            from += text.size();
        }
        return true;
    }

    // Back in the main window after the viewer, Orca says its caption as it activates. Orca 48
    // takes the main window for the active one already when it gets to the viewer's going only
    // after the viewer is destroyed; it then says just the element with the focus there, the row
    // that was double-clicked, on its own.
    bool heardMainWindowAgain(std::size_t before) const {
        const std::vector<std::string> spoken = utterances();
        return saidAfter(before, {mainCaption}) ||
               std::any_of(spoken.begin() + std::min(before, spoken.size()), spoken.end(),
                           [](std::string_view utterance) {
                               return withoutClosingPeriod(utterance) == "可控硅后级过流保护";
                           });
    }

    // Orca 43 and 48 close some utterances with a period, Orca 51 does not.
    static std::string_view withoutClosingPeriod(std::string_view utterance) {
        if (!utterance.empty() && utterance.back() == '.') {
            utterance.remove_suffix(1);
        }
        return utterance;
    }

    // Whether one of Orca's utterances after its first ones matches.
    bool saidAfter(std::size_t count, const QRegularExpression& pattern) const {
        const std::vector<std::string> spoken = utterances();
        return std::any_of(spoken.begin() + std::min(count, spoken.size()), spoken.end(),
                           [&](const std::string& utterance) {
                               return pattern.match(QString::fromStdString(utterance)).hasMatch();
                           });
    }

    // Presses a key and waits until Orca has said something that contains the text.
    bool pressAndHear(std::uint32_t keysym, std::string_view text) {
        const std::size_t before = utterances().size();
        x_->pressKey(keysym);
        return eventually([&] { return saidAfter(before, {text}); });
    }

    bool pressAndHear(std::uint32_t keysym, const QRegularExpression& pattern) {
        const std::size_t before = utterances().size();
        x_->pressKey(keysym);
        return eventually([&] { return saidAfter(before, pattern); });
    }

    void pointAt(WindowId window, ClientPoint point) {
        const Rect area = x_->clientArea(window);
        x_->movePointer(area.x + point.x, area.y + point.y);
    }

    std::optional<WindowId> openViewer() {
        pointAt(*main_, diagramListTab());
        x_->click();
        pointAt(*main_, thirdDiagramRow());
        x_->doubleClick();
        std::optional<WindowId> viewer;
        eventually([&] { return (viewer = x_->shownWindowTitled(viewerCaption)); });
        return viewer;
    }

    // The program's objects as an AT-SPI client finds them, one a line.
    std::vector<std::string> accessibleTree() {
        QProcess client;
        std::vector<std::string> lines;
        eventually([&] {
            startChild(client, "/usr/bin/python3", {KORVANTA_ATSPI_TREE}, bus_->environment());
            client.waitForFinished(10000);
            return client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0;
        });
        for (const QByteArray& line : client.readAllStandardOutput().split('\n')) {
            lines.push_back(line.trimmed().toStdString());
        }
        return lines;
    }

    static bool contains(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::unique_ptr<VirtualDesktop> desktop_;
    std::unique_ptr<AccessibilityBus> bus_;
    std::unique_ptr<XClient> x_;
    QProcess screenReader_;
    QProcess program_;
    QString log_;
    std::optional<WindowId> main_;
};

TEST_F(ScreenReaderOnDesktop, WindowsAreFramesOrModalDialogsAndPicturesAreNamedImages) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const std::vector<std::string> mainOnly = accessibleTree();
    const std::optional<WindowId> viewer = openViewer();
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(eventually([&] { return x_->activeWindow() == viewer; }));
    const std::vector<std::string> withViewer = accessibleTree();
    for (const auto& [when, tree] :
         {std::pair{"before the viewer", mainOnly}, std::pair{"with the viewer", withViewer}}) {
        std::string dump;
        for (const std::string& line : tree) {
            dump += line + "\n";
        }
        SCOPED_TRACE(std::string(when) + ":\n" + dump);
        EXPECT_TRUE(contains(tree, "frame | Korvanta V1.0  BY:Tessmir |  |"));
        EXPECT_TRUE(contains(tree, "image | Korvanta V1.0 漆包线计算 · 电路大全 |  |"));
        // The diagram list is a table of one column: its header, then a cell for each row.
        EXPECT_TRUE(contains(tree, "table | 电路大全 |  |"));
        EXPECT_TRUE(contains(tree, "table column header | 电路图 |  |"));
        EXPECT_TRUE(contains(tree, "table cell | 可控硅后级过流保护 |  |"));
    }
    EXPECT_FALSE(contains(mainOnly, "dialog | 电路图查看 | 可控硅后级过流保护 | modal"));
    EXPECT_TRUE(contains(withViewer, "dialog | 电路图查看 | 可控硅后级过流保护 | modal"));
    EXPECT_TRUE(contains(withViewer, "image | 可控硅后级过流保护 |  |"));
    x_->pressKey(escapeKey);
    EXPECT_TRUE(eventually([&] { return !x_->shownWindowTitled(viewerCaption); }));
}

// The whole job as a blind user does it: type 0.35, Tab, type 7, Tab to 计算, Space (twice, the
// same result must be heard again), switch to 电路大全, double-click the third row, Esc.
TEST_F(ScreenReaderOnDesktop, OrcaSpeaksTheResultTheViewerWithItsDiagramAndTheMainWindowAgain) {
    ASSERT_NO_FATAL_FAILURE(startScreenReader());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    // Orca 43 and 48 end such an utterance with a period, Orca 51 does not.
    ASSERT_TRUE(eventually([&] { return said("单根漆包线直径： text"); }));
    for (const std::uint32_t key : {0x30u, 0x2eu, 0x33u, 0x35u}) {
        x_->pressKey(key);
    }
    ASSERT_TRUE(pressAndHear(tabKey, "漆包线根数： text"));
    x_->pressKey(0x37);
    // The label and then the role: Orca 43 calls it "push button", Orca 48 "button".
    ASSERT_TRUE(pressAndHear(tabKey, QRegularExpression(QStringLiteral("计算 (push )?button"))));
    for (int time = 1; time <= 2; ++time) {
        EXPECT_TRUE(pressAndHear(spaceKey, "总面积（平方）： 0.6731375")) << "press " << time;
    }

    pointAt(*main_, diagramListTab());
    ASSERT_TRUE(clickAndWaitForOrca());
    // A row is heard by its name as the arrow keys select it.
    ASSERT_TRUE(pressAndHear(downKey, "555混频电路"));
    ASSERT_TRUE(pressAndHear(downKey, "3525做的电子白金机"));
    pointAt(*main_, thirdDiagramRow());
    std::size_t before = utterances().size();
    for (int attempt = 1; !openViewerAndHearIt(before); ++attempt) {
        ASSERT_LT(attempt, 5) << "Orca took the viewer from the click each time";
        x_->pressKey(escapeKey);
        ASSERT_TRUE(eventually([&] { return !x_->shownWindowTitled(viewerCaption); }));
        ASSERT_TRUE(eventually([&] { return heardMainWindowAgain(before); }));
        before = utterances().size();
    }

    before = utterances().size();
    x_->pressKey(escapeKey);
    EXPECT_TRUE(eventually([&] { return heardMainWindowAgain(before); }));

    std::string all;
    for (const std::string& utterance : utterances()) {
        all += "  '" + utterance + "'\n";
    }
    std::cout << "Orca said:\n" << all;
}

} // namespace
} // namespace korvanta::desktop
