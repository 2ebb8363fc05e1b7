#pragma once

#include "tests/support/desktop/virtual_desktop.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <optional>

namespace korvanta::desktop {

// A Wine prefix made for one test, as a new Windows user finds Windows: Windows 10 in the given
// locale, for a user of the given name, with nothing installed. A wine server of its own serves
// it; ending the prefix ends every Windows process in it and removes it. The programs run on the
// desktop, and find no DLL beyond the prefix's own and what sits beside them.
class FreshWinePrefix {
  public:
    FreshWinePrefix(const VirtualDesktop& desktop, const QString& locale, const QString& user);
    ~FreshWinePrefix();
    FreshWinePrefix(const FreshWinePrefix&) = delete;
    FreshWinePrefix& operator=(const FreshWinePrefix&) = delete;

    // Wine made the prefix and its server runs.
    bool ready() const { return ready_; }

    struct Ended {
        int exitCode = 0;
        QByteArray output;
    };
    // Runs a Windows program to its end: its exit code and standard output, none when it could not
    // start or ran past the limit.
    std::optional<Ended> run(const QStringList& arguments, std::chrono::milliseconds limit);
    // Starts a Windows program as a child of the test, its output left unread.
    void start(QProcess& process, const QStringList& arguments);

    // The command lines of the Windows programs running in the prefix, as Wine shows them to this
    // machine: the program's Windows path and its arguments.
    QStringList runningPrograms() const;

    // The user's profile folder, C:\users\<user>, as this machine's path and as Windows names it.
    QString profile() const;
    QString windowsProfile() const;
    QString prefixPath() const;

  private:
    bool make();

    QTemporaryDir folder_;
    QString user_;
    QProcessEnvironment environment_;
    QProcess server_;
    bool ready_ = false;
};

} // namespace korvanta::desktop
