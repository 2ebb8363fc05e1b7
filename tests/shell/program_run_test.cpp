// The program as a whole, run as a child process on the offscreen platform: korvanta_hooked, the
// program with the test hooks, and the real program, which has none.
#include "shell/test_hooks.h"
#include "tests/picture/address_space_limit.h"
#include "toolkit/runtime_error.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <sys/resource.h>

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

// With an address space limit, the program runs as under "ulimit -v".
ProgramOutcome runProgram(const char* hooks, std::optional<rlim_t> addressSpace = std::nullopt) {
    QProcess program;
    program.setProcessEnvironment(environmentWithHooks(hooks));
    if (addressSpace) {
        program.setChildProcessModifier([limit = *addressSpace] {
            const rlimit bounds{limit, limit};
            setrlimit(RLIMIT_AS, &bounds);
        });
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
    EXPECT_EQ(run.exitCode, 255) << hook;
    EXPECT_NE(run.err.find(errorBox(message)), std::string::npos) << hook << run.err;
    EXPECT_EQ(run.out, "startupRoutine ran, windows open: 0\n") << hook;
}

TEST(ProgramRun, FatalErrorShowsTheBoxAndEndsWithStatus255WithoutTheExitRoutine) {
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
    const auto limit = static_cast<rlim_t>(memoryInsideQtAddressLimit);
    if (!testing_support::addressSpaceLimitHolds(limit)) {
        GTEST_SKIP() << "no address-space limit takes effect here";
    }
    // A failed request inside Qt does not say its size; the report shows 0, which no real
    // request is.
    const char* hook = "trace memory-inside-qt";
    expectFatalError(runProgram(hook, limit), hook, allocationFailedMessage(0));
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
