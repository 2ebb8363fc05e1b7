// Start-up of the program against a plain Qt program with the same widgets, on Windows (under
// Wine), on Qt's windows platform: each program is started RUNS times, the two by turns, and tells
// at its first paint how long ago its process was created and its peak working set, both read
// inside the process (shell/first_paint_report.h). Prints every run, then for each program the
// median, fastest and slowest, and the ratios of the medians, program over plain Qt.
//   startup_bench.exe [--runs RUNS] PROGRAM BASELINE
// PROGRAM is korvanta_hooked.exe, which reports through its "first-paint" hook.
#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

namespace {

struct StartupRun {
    double milliseconds = 0;
    double peakMiB = 0;
};

struct Contender {
    const char* name;
    std::wstring path;
    std::vector<StartupRun> runs;
};

// A program that has not painted by then never will: a start under Wine takes about a second.
constexpr DWORD startTimeoutMilliseconds = 60000;
// The report is one line; the pipe holds all of it, so the program never waits to write.
constexpr DWORD pipeBytes = 65536;

std::optional<StartupRun> parseReport(const std::string& printed) {
    long long nanoseconds = 0;
    unsigned long long peakBytes = 0;
    if (std::sscanf(printed.c_str(), "first paint %lld ns after creation, peak working set %llu",
                    &nanoseconds, &peakBytes) != 2 ||
        nanoseconds <= 0 || peakBytes == 0) {
        return std::nullopt;
    }
    return StartupRun{static_cast<double>(nanoseconds) / 1e6,
                      static_cast<double>(peakBytes) / (1024.0 * 1024.0)};
}

std::string readAll(HANDLE pipe) {
    std::string printed;
    char buffer[512];
    DWORD count = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &count, nullptr) && count > 0) {
        printed.append(buffer, count);
    }
    return printed;
}

// Runs the program with its standard output into a pipe, waits for it to end, and reads what it
// printed.
std::optional<std::string> runAndRead(const std::wstring& program) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherited, pipeBytes)) {
        return std::nullopt;
    }
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::wstring commandLine = L"\"" + program + L"\"";
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                        0, nullptr, nullptr, &startup, &process);
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        return std::nullopt;
    }
    CloseHandle(process.hThread);
    std::optional<std::string> printed;
    DWORD exitCode = 1;
    if (WaitForSingleObject(process.hProcess, startTimeoutMilliseconds) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, INFINITE);
    } else if (GetExitCodeProcess(process.hProcess, &exitCode) && exitCode == 0) {
        printed = readAll(readEnd);
    }
    CloseHandle(process.hProcess);
    CloseHandle(readEnd);
    return printed;
}

bool runOnce(Contender& contender, bool counted) {
    const std::optional<std::string> printed = runAndRead(contender.path);
    const std::optional<StartupRun> run = printed ? parseReport(*printed) : std::nullopt;
    if (!run) {
        std::fprintf(stderr, "%s did not report its first paint%s%s\n", contender.name,
                     printed ? ": " : "", printed ? printed->c_str() : "");
        return false;
    }
    if (counted) {
        contender.runs.push_back(*run);
        std::printf("%-9s run %2zu: %8.1f ms %7.1f MiB\n", contender.name, contender.runs.size(),
                    run->milliseconds, run->peakMiB);
        std::fflush(stdout);
    }
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Summary {
    double medianMilliseconds;
    double fastest;
    double slowest;
    double medianPeakMiB;
};

Summary summarise(const Contender& contender) {
    std::vector<double> times;
    std::vector<double> peaks;
    for (const StartupRun& run : contender.runs) {
        times.push_back(run.milliseconds);
        peaks.push_back(run.peakMiB);
    }
    return {median(times), *std::min_element(times.begin(), times.end()),
            *std::max_element(times.begin(), times.end()), median(peaks)};
}

void printSummaryLine(const char* name, const Summary& summary) {
    std::printf("%-14s %10.1f %8.1f %8.1f %16.1f\n", name, summary.medianMilliseconds,
                summary.fastest, summary.slowest, summary.medianPeakMiB);
}

void printSummary(const Contender& program, const Contender& baseline) {
    const Summary ours = summarise(program);
    const Summary plain = summarise(baseline);
    std::printf("\n%zu runs each    median ms  fastest  slowest  median peak MiB\n",
                program.runs.size());
    printSummaryLine(baseline.name, plain);
    printSummaryLine(program.name, ours);
    std::printf("ratio %s / %s: time %.3f (goal at most 1.0), peak working set %.3f "
                "(goal at most 1.1)\n",
                program.name, baseline.name, ours.medianMilliseconds / plain.medianMilliseconds,
                ours.medianPeakMiB / plain.medianPeakMiB);
}

int usage() {
    std::fputs("usage: startup_bench.exe [--runs RUNS] PROGRAM BASELINE\n", stderr);
    return 2;
}

} // namespace

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> given(arguments + 1, arguments + count);
    LocalFree(arguments);
    long runs = 15;
    if (given.size() == 4 && given[0] == L"--runs") {
        runs = std::wcstol(given[1].c_str(), nullptr, 10);
        given.erase(given.begin(), given.begin() + 2);
    }
    if (given.size() != 2 || runs < 1) {
        return usage();
    }
    Contender program{"korvanta", given[0], {}};
    Contender baseline{"plain Qt", given[1], {}};

    SetEnvironmentVariableW(L"KORVANTA_TEST_HOOKS", L"first-paint");
    SetEnvironmentVariableW(L"QT_QPA_PLATFORM", L"windows");
    // The first start of each reads its files from the disk and has Wine load what stays loaded
    // after it; the runs measured come after, the two programs by turns, each going first in every
    // other round.
    if (!runOnce(baseline, false) || !runOnce(program, false)) {
        return 1;
    }
    for (long round = 0; round < runs; ++round) {
        Contender& first = round % 2 == 0 ? baseline : program;
        Contender& second = round % 2 == 0 ? program : baseline;
        if (!runOnce(first, true) || !runOnce(second, true)) {
            return 1;
        }
    }
    printSummary(program, baseline);
    return 0;
}
