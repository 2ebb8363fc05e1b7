// Qt makes the program per-monitor DPI aware (v2) as it starts. The program's manifest asks
// Windows for the same before Qt starts; a manifest that asked for another awareness would make
// Qt's own request fail, and Qt would warn of it on every start.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <gtest/gtest.h>

namespace {

TEST(DpiAwareness, ProgramStartsWithoutQtWarningOfARefusedAwareness) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "windows");
    environment.insert("KORVANTA_TEST_HOOKS", "close-main");
    // A program of the desktop otherwise gives Qt's messages to a debugger, not to its output.
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(KORVANTA_HOOKED_PROGRAM, {});
    ASSERT_TRUE(program.waitForFinished(30000));
    const std::string errors = program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(errors.find("SetProcessDpiAwarenessContext"), std::string::npos) << errors;
}

} // namespace
