// The program as a whole, run as a child process on the offscreen platform: korvanta_hooked, the
// program with the test hooks, and the real program, which has none.
#include "shell/test_hooks.h"
#include "tests/shell/refused_memory.h"
#include "tests/support/system_expectations.h"
#include "toolkit/runtime_error.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace korvanta {
namespace {

struct ProgramOutcome {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    std::string out;
    std::string err;
};

QProcessEnvironment environmentWithHooks(const char* hooks) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("KORVANTA_TEST_HOOKS", hooks);
    return environment;
}

ProgramOutcome runProgram(const char* hooks, const std::function<bool(QProcess&)>& prepare = {}) {
    QProcess program;
    program.setProcessEnvironment(environmentWithHooks(hooks));
    if (prepare && !prepare(program)) {
        return {};
    }
    program.start(KORVANTA_HOOKED_PROGRAM, {});
    ProgramOutcome run;
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    run.exitCode = program.exitCode();
    run.status = program.exitStatus();
    run.out = program.readAllStandardOutput().toStdString();
    run.err = program.readAllStandardError().toStdString();
    return run;
}

// The error box shows its caption, then its text; the box writes both when it dismisses itself.
std::string errorBox(std::string_view message) {
    return "\xB4\xED\xCE\xF3\n" + runtimeErrorText(message, 0); // 错误
}

TEST(ProgramRun, ClosingMainWindowEndsWithCodeZeroAfterTheExitRoutine) {
    const ProgramOutcome run = runProgram("trace close-main");
    ASSERT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "startupRoutine ran, windows open: 0\n"
                       "exitRoutine ran, windows open: 0\n");
}

void expectFatalError(const ProgramOutcome& run, const char* hook, std::string_view message) {
    ASSERT_EQ(run.status, QProcess::NormalExit) << hook;
    EXPECT_EQ(run.exitCode, thisSystem::fatalExitCode) << hook;
    EXPECT_NE(run.err.find(errorBox(message)), std::string::npos) << hook << run.err;
    EXPECT_EQ(run.out, "startupRoutine ran, windows open: 0\n") << hook;
}

TEST(ProgramRun, FatalErrorShowsTheBoxAndEndsWithCodeMinusOneWithoutTheExitRoutine) {
    struct Case {
        const char* hook;
        std::string message;
    };
    const Case cases[] = {
        {"trace fatal", std::string(runtimeMessage::propertyWindowUnknown)},
        {"trace out-of-memory", allocationFailedMessage(outOfMemoryRequest)},
    };
    for (const Case& c : cases) {
        expectFatalError(runProgram(c.hook), c.hook, c.message);
    }
}

TEST(ProgramRun, FailedMemoryRequestInsideQtIsFatal) {
    const auto refuse = [](QProcess& program) {
        return refuseMemoryRequest(program, std::uint64_t(memoryInsideQtRequest),
                                   memoryInsideQtAddressLimit);
    };
    QProcess probe;
    if (!refuse(probe)) {
        GTEST_SKIP() << "no memory request inside Qt can be made to fail here";
    }
    // A failed request inside Qt does not say its size; the report shows 0, which no real
    // request is.
    const char* hook = "trace memory-inside-qt";
    expectFatalError(runProgram(hook, refuse), hook, allocationFailedMessage(0));
}

TEST(ProgramRun, RealProgramTakesNoHooksAndNoArguments) {
    QFile binary(KORVANTA_PROGRAM);
    ASSERT_TRUE(binary.open(QIODevice::ReadOnly));
    EXPECT_FALSE(binary.readAll().contains("KORVANTA_TEST_HOOKS"));

    // The environment names no platform Qt has, so the program can only run if it wrongly takes
    // Qt's -platform option; it must fail at start instead.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "no-such-platform");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(KORVANTA_PROGRAM, {"-platform", "offscreen"});
    ASSERT_TRUE(program.waitForStarted());
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        FAIL() << "the program ran on the platform named by its arguments";
    }
    EXPECT_TRUE(program.exitStatus() == QProcess::CrashExit || program.exitCode() != 0)
        << program.readAllStandardError().toStdString();
}

} // namespace
} // namespace korvanta
