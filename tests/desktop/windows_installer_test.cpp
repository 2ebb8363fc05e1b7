// The Windows installer as a person meets it: under Wine on a virtual X desktop with openbox, in
// a fresh prefix of a user whose Windows speaks Chinese or English. The installer is clicked
// through with real pointer input, page by page: the licence, the folder, the installation and
// the finish page, from which the program starts; then the program is uninstalled from its entry
// in the list of installed programs, as Settings > Apps does it. What counts is what the person
// reads on each page, in which language, and what the disk and the registry hold afterwards.
// Each page is kept as a screenshot in the test's build folder (installer-screenshots/).
#include "tests/desktop/fresh_wine_prefix.h"
#include "tests/desktop/icon_shrinking.h"
#include "tests/desktop/screenshot_file.h"
#include "tests/desktop/unix_process.h"
#include "tests/desktop/wine_dialog.h"
#include "tests/support/desktop/eventually.h"
#include "tests/support/desktop/virtual_desktop.h"
#include "tests/support/desktop/x_client.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>

namespace korvanta::desktop {
namespace {

constexpr std::string_view mainCaption = "Korvanta V1.0  BY:Tessmir";
#define KORVANTA_NAMED "Korvanta " KORVANTA_VERSION

// The controls of NSIS's pages by their ids: the buttons along the bottom, the header above the
// page, and those of each page.
constexpr int nextButton = 1, headerTitle = 1037;
constexpr int licenceBox = 1000, pageText = 1006;
constexpr int folderBox = 1019;
constexpr int finishTitle = 1201, finishText = 1202, runBox = 1203, shortcutBox = 1204;
constexpr int uninstallFolder = 1000;

// Wine starts its services with the first program, and a busy machine with two cores is slow.
constexpr auto firstWindow = std::chrono::seconds(60);
constexpr auto answer = std::chrono::seconds(30);

// What the installer and its uninstaller say in one language.
struct Texts {
    std::string setupCaption, uninstallCaption;
    std::string licenceHeader, folderHeader, installingHeader, finishTitle;
    std::string runBox, shortcutBox;
    std::string confirmHeader, uninstalledHeader;
};

struct InstallerRun {
    const char* language;
    const char* locale;
    const char* user;
    bool tickTheShortcut;
    Texts texts;
};

void PrintTo(const InstallerRun& run, std::ostream* out) {
    *out << run.language;
}

bool hasChinese(const std::string& text) {
    const QString read = QString::fromStdString(text);
    return std::any_of(read.begin(), read.end(), [](QChar character) {
        return character.unicode() >= 0x3000 && character.unicode() <= 0x9fff;
    });
}

std::string firstLineOfTheLicence() {
    QFile licence(KORVANTA_LICENCE);
    if (!licence.open(QIODevice::ReadOnly)) {
        return "the licence file " KORVANTA_LICENCE " cannot be read";
    }
    return licence.readLine().trimmed().toStdString();
}

class Installer : public testing::TestWithParam<InstallerRun> {
  protected:
    void SetUp() override {
        desktop_ = std::make_unique<VirtualDesktop>("openbox");
        ASSERT_TRUE(desktop_->ready()) << "no X server with openbox";
        x_ = std::make_unique<XClient>(desktop_->display());
        prefix_ = std::make_unique<FreshWinePrefix>(*desktop_, GetParam().locale, GetParam().user);
        ASSERT_TRUE(prefix_->ready()) << "Wine made no prefix";
        screenshots_ =
            QString(KORVANTA_TEST_FOLDER "/installer-screenshots/") + GetParam().language;
        QDir(screenshots_).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(screenshots_));
    }

    void TearDown() override {
        stopChild(installer_);
        stopChild(appsList_);
        prefix_.reset();
        x_.reset();
        desktop_.reset();
    }

    const Texts& texts() const { return GetParam().texts; }
    QString windowsFolder() const {
        return prefix_->windowsProfile() + "\\AppData\\Local\\Programs\\Korvanta";
    }
    QString folder() const { return prefix_->profile() + "/AppData/Local/Programs/Korvanta"; }

    std::string titlesShown() {
        std::string titles;
        for (WindowId window : x_->stackingOrder()) {
            titles += " \"" + x_->titleOf(window) + "\"";
        }
        return titles.empty() ? " none" : titles;
    }

    // The window shown with that title, made active as a window a person has just opened.
    void awaitActiveWindow(const std::string& title, std::optional<WindowId>& window) {
        ASSERT_TRUE(
            eventually([&] { return (window = x_->shownWindowTitled(title)); }, firstWindow))
            << "no window titled \"" << title << "\"; windows shown:" << titlesShown();
        ASSERT_TRUE(eventually([&] { return x_->activeWindow() == window; }, answer))
            << "the window \"" << title << "\" is shown but not active";
    }

    // Title bars show the icon of 16 x 16. Wine makes one from the 32 x 32 image when the program's
    // icon has none, by picking every other pixel, which breaks the coil's windings up into
    // stripes; a picture shrunk as a person expects keeps each pixel near the mean of the four it
    // stands for.
    void expectTitleBarIcon(WindowId window, const std::string& whose) {
        const auto icons = x_->icons(window);
        const auto icon = [&](int side) {
            return std::find_if(icons.begin(), icons.end(), [side](const WindowIcon& icon) {
                return icon.width == side && icon.height == side;
            });
        };
        const auto large = icon(32), small = icon(16);
        ASSERT_TRUE(large != icons.end() && small != icons.end())
            << whose << " gives the window manager no icons of 32 x 32 and 16 x 16";
        EXPECT_LT(shrinkingError(*large, *small), 8.0)
            << whose << "'s title bar icon is not its icon shrunk, but a pixel pattern of it";
    }

    // The page of the dialog whose header (or other control) reads that text, once it shows.
    std::optional<Dialog> awaitPage(const std::string& title, int control, const std::string& text,
                                    std::chrono::milliseconds limit = answer) {
        std::optional<Dialog> page;
        std::string read;
        if (eventually(
                [&] {
                    page = readDialog(*prefix_, KORVANTA_DIALOG_READER, title);
                    read = page ? page->textOf(control) : "(no such window)";
                    return read == text;
                },
                limit)) {
            return page;
        }
        ADD_FAILURE() << "the control " << control << " of \"" << title << "\" reads \"" << read
                      << "\", not \"" << text << "\"";
        return std::nullopt;
    }

    // Kept once the window has stood still for a moment: Wine paints a page in its own time.
    void keep(WindowId window, const std::string& name) {
        std::optional<ScreenImage> last;
        std::optional<ScreenImage> screen;
        const bool still = eventually(
            [&] {
                last = std::exchange(screen, x_->captureScreen());
                return screen && last && screen->pixels == last->pixels;
            },
            answer);
        ASSERT_TRUE(still && screen) << "the screen did not stand still for " << name;
        const QString file = QString("%1/%2-%3.png")
                                 .arg(screenshots_)
                                 .arg(++screenshotNumber_, 2, 10, QChar('0'))
                                 .arg(QString::fromStdString(name));
        EXPECT_TRUE(savePng(*screen, x_->frameArea(window), file))
            << "not written: " << file.toStdString();
    }

    // A person aims at the middle of a button, and at the box of a check box.
    void click(const DialogControl& control) {
        const int x = control.checkBox ? control.area.x + control.area.height / 2
                                       : control.area.x + control.area.width / 2;
        x_->movePointer(x, control.area.y + control.area.height / 2);
        x_->click();
    }

    void clickNext(const Dialog& page) {
        const DialogControl* next = page.shown(nextButton);
        ASSERT_TRUE(next && next->enabled) << "the page has no button to go on with";
        click(*next);
    }

    // What a person reads on every page: the texts in the user's language, a text that names the
    // button to click naming it as the button reads, and the buttons and check boxes reachable
    // from the keyboard, each by a key of its own.
    void expectWellSaid(const Dialog& page, int textNamingNext, const std::string& pageName) {
        SCOPED_TRACE(pageName + " page");
        const bool chinese = std::string_view(GetParam().locale).starts_with("zh");
        std::set<char> keys;
        for (const DialogControl& control : page.controls) {
            if (!control.shown || control.text.empty()) {
                continue;
            }
            if (!chinese) {
                EXPECT_FALSE(hasChinese(control.text)) << "in English: " << control.text;
            }
            if (control.windowClass != "Button" || !control.enabled) {
                continue;
            }
            if (chinese) {
                EXPECT_TRUE(hasChinese(control.text))
                    << "a button not in Chinese: " << control.text;
            }
            const auto key = accessKeyOf(control.text);
            if (control.checkBox) {
                EXPECT_TRUE(key) << "no access key for the check box " << control.text;
            }
            if (key) {
                EXPECT_TRUE(keys.insert(*key).second)
                    << "the access key " << *key << " of " << control.text << " is taken";
            }
        }
        const DialogControl* next = page.shown(nextButton);
        ASSERT_TRUE(next) << "no button to go on with";
        EXPECT_NE(page.textOf(textNamingNext).find(withoutAccessKeyMark(next->text)),
                  std::string::npos)
            << "the page says \"" << page.textOf(textNamingNext) << "\"; its button reads \""
            << withoutAccessKeyMark(next->text) << "\"";
    }

    void acceptTheLicence() {
        ASSERT_NO_FATAL_FAILURE(awaitActiveWindow(texts().setupCaption, setup_));
        expectTitleBarIcon(*setup_, "the installer");
        const auto page =
            awaitPage(texts().setupCaption, headerTitle, texts().licenceHeader, firstWindow);
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->textOf(licenceBox).starts_with(firstLineOfTheLicence()))
            << "the licence box shows: " << page->textOf(licenceBox).substr(0, 80);
        expectWellSaid(*page, pageText, "licence");
        ASSERT_NO_FATAL_FAILURE(keep(*setup_, "licence"));
        clickNext(*page);
    }

    void installIntoTheDefaultFolder() {
        const auto page = awaitPage(texts().setupCaption, headerTitle, texts().folderHeader);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->textOf(folderBox), windowsFolder().toStdString());
        expectWellSaid(*page, pageText, "folder");
        ASSERT_NO_FATAL_FAILURE(keep(*setup_, "folder"));
        clickNext(*page);
    }

    // The installation takes a second or more; its page is kept while it shows. The finish page
    // follows, once the installation is done.
    std::optional<Dialog> seeTheInstallation() {
        bool installationSeen = false;
        std::optional<Dialog> page;
        const bool finished = eventually(
            [&] {
                page = readDialog(*prefix_, KORVANTA_DIALOG_READER, texts().setupCaption);
                if (page && !installationSeen &&
                    page->textOf(headerTitle) == texts().installingHeader) {
                    installationSeen = true;
                    keep(*setup_, "installing");
                }
                return page && page->textOf(finishTitle) == texts().finishTitle;
            },
            answer);
        EXPECT_TRUE(installationSeen) << "no installation page showed";
        if (!finished) {
            ADD_FAILURE() << "no finish page titled \"" << texts().finishTitle << "\"; the page's "
                          << "header reads \"" << (page ? page->textOf(headerTitle) : "") << "\"";
            return std::nullopt;
        }
        return page;
    }

    void finishAndRunTheProgram(Dialog page) {
        const DialogControl* run = page.shown(runBox);
        const DialogControl* shortcut = page.shown(shortcutBox);
        ASSERT_TRUE(run && shortcut) << "the finish page lacks its check boxes";
        EXPECT_EQ(run->text, texts().runBox);
        EXPECT_TRUE(run->ticked) << "the program is not to be started";
        EXPECT_EQ(shortcut->text, texts().shortcutBox);
        EXPECT_FALSE(shortcut->ticked) << "a desktop shortcut the user did not ask for";
        expectWellSaid(page, finishText, "finish");
        if (GetParam().tickTheShortcut) {
            click(*shortcut);
            const auto ticked = eventually(
                [&] {
                    const auto read =
                        readDialog(*prefix_, KORVANTA_DIALOG_READER, texts().setupCaption);
                    return read && read->shown(shortcutBox) && read->shown(shortcutBox)->ticked;
                },
                answer);
            ASSERT_TRUE(ticked) << "a click left the desktop shortcut unticked";
        }
        ASSERT_NO_FATAL_FAILURE(keep(*setup_, "finish"));
        clickNext(page);

        ASSERT_NO_FATAL_FAILURE(awaitActiveWindow(std::string(mainCaption), main_));
        EXPECT_TRUE(eventually([&] { return !x_->isShown(*setup_); }, answer))
            << "the installer is still shown";
        ASSERT_NO_FATAL_FAILURE(keep(*main_, "program"));
        ASSERT_EQ(QFile::exists(prefix_->profile() + "/Desktop/Korvanta.lnk"),
                  GetParam().tickTheShortcut)
            << "the desktop shortcut does not follow its check box";
        if (GetParam().tickTheShortcut) {
            expectShortcutToTheProgram(prefix_->profile() + "/Desktop/Korvanta.lnk");
        }
        EXPECT_TRUE(QFile::exists(prefix_->profile() +
                                  "/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/"
                                  "Korvanta.lnk"))
            << "no Start menu entry";
    }

    // A shortcut names its target's folder, as the program's working folder, and the target
    // itself, in UTF-16.
    void expectShortcutToTheProgram(const QString& path) {
        QFile shortcut(path);
        ASSERT_TRUE(shortcut.open(QIODevice::ReadOnly));
        const QByteArray bytes = shortcut.readAll();
        const auto utf16 = [](const QString& text) {
            return QByteArray(reinterpret_cast<const char*>(text.utf16()),
                              static_cast<qsizetype>(text.size() * 2));
        };
        EXPECT_TRUE(bytes.contains(utf16(windowsFolder())) && bytes.contains(utf16("korvanta.exe")))
            << "the desktop shortcut does not lead to " << windowsFolder().toStdString()
            << "\\korvanta.exe";
    }

    void closeTheProgram() {
        const auto process = x_->processOf(*main_);
        ASSERT_TRUE(process) << "the program's window names no process";
        x_->requestClose(*main_);
        ASSERT_TRUE(eventually([&] { return processEnded(*process); }, answer))
            << "the program still runs after its window was closed";
    }

    // The list of installed programs runs the entry's UninstallString, without /S. The
    // uninstaller copies itself to the temporary folder, starts the copy and ends, so that the
    // copy can remove the uninstaller itself.
    void uninstallFromTheAppsEntry() {
        prefix_->start(appsList_, {"uninstaller", "--remove", "Korvanta"});
        std::optional<WindowId> uninstaller;
        ASSERT_NO_FATAL_FAILURE(awaitActiveWindow(texts().uninstallCaption, uninstaller));
        expectTitleBarIcon(*uninstaller, "the uninstaller");
        const auto process = x_->processOf(*uninstaller);
        ASSERT_TRUE(process) << "the uninstaller's window names no process";
        EXPECT_TRUE(commandLineOf(*process).startsWith(prefix_->windowsProfile() +
                                                       "\\AppData\\Local\\Temp\\"))
            << "the uninstaller's window belongs to " << commandLineOf(*process).toStdString();
        EXPECT_FALSE(prefix_->runningPrograms().join('\n').contains(
            windowsFolder() + "\\uninstall.exe", Qt::CaseInsensitive))
            << "the uninstaller that the entry started still runs beside its copy";

        const auto confirm =
            awaitPage(texts().uninstallCaption, headerTitle, texts().confirmHeader);
        ASSERT_TRUE(confirm);
        EXPECT_EQ(confirm->textOf(uninstallFolder), (windowsFolder() + "\\").toStdString());
        expectWellSaid(*confirm, pageText, "uninstall");
        ASSERT_NO_FATAL_FAILURE(keep(*uninstaller, "uninstall"));
        clickNext(*confirm);

        std::optional<Dialog> done;
        ASSERT_TRUE(eventually(
            [&] {
                done = readDialog(*prefix_, KORVANTA_DIALOG_READER, texts().uninstallCaption);
                return done && done->textOf(headerTitle) == texts().uninstalledHeader &&
                       done->shown(nextButton) && done->shown(nextButton)->enabled;
            },
            answer))
            << "the uninstaller's header reads \"" << (done ? done->textOf(headerTitle) : "")
            << "\", not \"" << texts().uninstalledHeader << "\", or it cannot be closed";
        ASSERT_NO_FATAL_FAILURE(keep(*uninstaller, "uninstalled"));
        clickNext(*done);
        EXPECT_TRUE(eventually([&] { return !x_->isShown(*uninstaller); }, answer))
            << "the uninstaller is still shown after its close button";
        expectNothingLeft();
    }

    void expectNothingLeft() {
        EXPECT_FALSE(QFileInfo::exists(folder())) << "the program's folder is left";
        QStringList left;
        QDirIterator files(prefix_->prefixPath() + "/drive_c", {"*korvanta*"},
                           QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            left.append(files.next());
        }
        EXPECT_TRUE(left.isEmpty()) << "left: " << left.join(", ").toStdString();
        const auto entry = prefix_->run(
            {"reg", "query",
             "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Korvanta"},
            answer);
        ASSERT_TRUE(entry) << "reg did not answer";
        EXPECT_NE(entry->exitCode, 0) << "the entry of the list of installed programs is left";
    }

    std::unique_ptr<VirtualDesktop> desktop_;
    std::unique_ptr<XClient> x_;
    std::unique_ptr<FreshWinePrefix> prefix_;
    QProcess installer_;
    QProcess appsList_; // Wine's list of installed programs
    QString screenshots_;
    int screenshotNumber_ = 0;
    std::optional<WindowId> setup_;
    std::optional<WindowId> main_;
};

TEST_P(Installer, ClickedThroughInTheUsersLanguageThenUninstalledFromTheAppsEntry) {
    prefix_->start(installer_, {KORVANTA_WINDOWS_INSTALLER});
    ASSERT_NO_FATAL_FAILURE(acceptTheLicence());
    ASSERT_NO_FATAL_FAILURE(installIntoTheDefaultFolder());
    const auto finish = seeTheInstallation();
    ASSERT_TRUE(finish) << "no finish page";
    ASSERT_NO_FATAL_FAILURE(finishAndRunTheProgram(*finish));
    ASSERT_NO_FATAL_FAILURE(closeTheProgram());
    ASSERT_NO_FATAL_FAILURE(uninstallFromTheAppsEntry());
}

// Chinese Windows, the shortcut ticked; English Windows, left as it is.
const InstallerRun chinese{"Chinese",
                           "zh_CN.UTF-8",
                           "测试用户",
                           true,
                           {KORVANTA_NAMED " 安装 ", KORVANTA_NAMED " 卸载 ", "许可证协议",
                            "选择安装位置", "正在安装", KORVANTA_NAMED " 安装程序结束",
                            "运行 " KORVANTA_NAMED "(&R)", "创建桌面快捷方式(&D)",
                            "卸载 " KORVANTA_NAMED, "卸载完成"}};
const InstallerRun english{"English",
                           "en_US.UTF-8",
                           "tester",
                           false,
                           {KORVANTA_NAMED " Setup ", KORVANTA_NAMED " Uninstall ",
                            "License Agreement", "Choose Install Location", "Installing",
                            "Completing " KORVANTA_NAMED " Setup", "&Run " KORVANTA_NAMED,
                            "Create a &desktop shortcut", "Uninstall " KORVANTA_NAMED,
                            "Uninstallation Complete"}};

INSTANTIATE_TEST_SUITE_P(WindowsRelease, Installer, testing::Values(chinese, english),
                         [](const testing::TestParamInfo<InstallerRun>& info) {
                             return std::string(info.param.language);
                         });

} // namespace
} // namespace korvanta::desktop
