#pragma once

#include "tests/desktop/program_under_test.h"

#include <QString>
#include <utility>

namespace korvanta::desktop {

// The program built for Linux, on Qt's X platform.
class LinuxProgram final : public ProgramUnderTest {
  public:
    explicit LinuxProgram(QString path) : path_(std::move(path)) {}

    void start(const VirtualDesktop& desktop) override;
    void end() override;
    Patience patience() const override;
    bool framedByTheWindowManager() const override { return true; }

  private:
    QString path_;
};

} // namespace korvanta::desktop
