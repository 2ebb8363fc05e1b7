#include "tests/desktop/fresh_wine_prefix.h"

#include "tests/desktop/unix_process.h"
#include "tests/desktop/wine_server.h"

#include <QDir>
#include <QFile>

namespace korvanta::desktop {

namespace {

// Making a prefix starts Wine's services and writes its registry: on a busy machine with two cores
// that takes the better part of a minute.
constexpr std::chrono::minutes makingLimit{2};

} // namespace

FreshWinePrefix::FreshWinePrefix(const VirtualDesktop& desktop, const QString& locale,
                                 const QString& user)
    : user_(user) {
    environment_ = desktop.environment();
    environment_.remove("QT_QPA_PLATFORM");
    // Wine takes the user's language from LC_ALL before LC_MESSAGES and LANG; LANGUAGE would
    // override gettext's choice for Wine's own texts.
    environment_.remove("LANGUAGE");
    environment_.insert("LC_ALL", locale);
    environment_.insert("USER", user);
    environment_.insert("WINEPREFIX", prefixPath());
    // Wine links the profile's folders to those of the home folder it finds: a home of its own.
    environment_.insert("HOME", folder_.filePath("home"));
    environment_.insert("WINEPATH", "");
    // Wine's menu builder would copy the Start menu into this machine's desktop menus.
    const QString overrides = environment_.value("WINEDLLOVERRIDES");
    environment_.insert("WINEDLLOVERRIDES",
                        (overrides.isEmpty() ? "" : overrides + ";") + "winemenubuilder.exe=d");
    ready_ = folder_.isValid() && make();
}

FreshWinePrefix::~FreshWinePrefix() {
    endWineServer(server_, environment_);
}

QString FreshWinePrefix::prefixPath() const {
    return folder_.filePath("prefix");
}

QString FreshWinePrefix::profile() const {
    return prefixPath() + "/drive_c/users/" + user_;
}

QString FreshWinePrefix::windowsProfile() const {
    return "C:\\users\\" + user_;
}

// The server comes first, so that wineboot and every program after it use this one.
bool FreshWinePrefix::make() {
    if (!QDir().mkpath(prefixPath()) || !QDir().mkpath(folder_.filePath("home"))) {
        return false;
    }
    startWineServer(server_, environment_);
    QProcess boot;
    boot.setStandardOutputFile(QProcess::nullDevice());
    boot.setStandardErrorFile(QProcess::nullDevice());
    startChild(boot, "wineboot", {"--init"}, environment_);
    const bool booted =
        boot.waitForFinished(static_cast<int>(std::chrono::milliseconds(makingLimit).count())) &&
        boot.exitStatus() == QProcess::NormalExit && boot.exitCode() == 0;
    stopChild(boot);
    // Windows 10, as Wine would otherwise say Windows 7; a crash ends the program instead of
    // waiting in Wine's crash dialog.
    const auto set = [this](const QStringList& value) {
        const auto ended =
            run(QStringList{"reg", "add"} + value + QStringList{"/f"}, std::chrono::seconds(30));
        return ended && ended->exitCode == 0;
    };
    return booted && set({"HKCU\\Software\\Wine", "/v", "Version", "/d", "win10"}) &&
           set({"HKCU\\Software\\Wine\\WineDbg", "/v", "ShowCrashDialog", "/t", "REG_DWORD", "/d",
                "0"});
}

std::optional<FreshWinePrefix::Ended> FreshWinePrefix::run(const QStringList& arguments,
                                                           std::chrono::milliseconds limit) {
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    startChild(process, "wine", arguments, environment_);
    if (!process.waitForFinished(static_cast<int>(limit.count())) ||
        process.exitStatus() != QProcess::NormalExit) {
        stopChild(process);
        return std::nullopt;
    }
    return Ended{process.exitCode(), process.readAllStandardOutput()};
}

// Nobody reads what it writes, which would fill the pipe and stop it.
void FreshWinePrefix::start(QProcess& process, const QStringList& arguments) {
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    startChild(process, "wine", arguments, environment_);
}

// A process belongs to the prefix that its environment names.
QStringList FreshWinePrefix::runningPrograms() const {
    const QByteArray mark = "WINEPREFIX=" + prefixPath().toUtf8();
    QStringList programs;
    for (const QString& process : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        QFile environment("/proc/" + process + "/environ");
        if (environment.open(QIODevice::ReadOnly) &&
            environment.readAll().split('\0').contains(mark)) {
            programs.append(commandLineOf(process.toUInt()));
        }
    }
    return programs;
}

} // namespace korvanta::desktop
