#pragma once

#include "tests/desktop/program_under_test.h"

#include <QString>
#include <QStringList>
#include <utility>

namespace korvanta::desktop {

// The program built for Windows, run by Wine on the same desktop. The prefix and the paths Wine
// needs come from the test's environment; Qt takes its Windows platform there. A wine server of
// the test's own serves the program, so that ending the test ends every Windows process.
class WineProgram final : public ProgramUnderTest {
  public:
    explicit WineProgram(QString exePath) : exePath_(std::move(exePath)) {}
    ~WineProgram() override;

    void start(const VirtualDesktop& desktop) override;
    void end() override;
    // Starts another Windows program beside it, once it has started: in its prefix, under its
    // Wine server, ended with it.
    void startBeside(QProcess& process, const QString& exePath, const QStringList& arguments);
    Patience patience() const override;
    bool framedByTheWindowManager() const override { return false; }

  private:
    QString exePath_;
    QProcessEnvironment environment_;
    QProcess server_;
    bool started_ = false;
};

} // namespace korvanta::desktop
