// Start-up of the program against a plain Qt program with the same widgets, on the offscreen
// platform: time from process start to the first paint of the main window (manual time), and
// the peak resident memory of the process (counter peak_MiB). The program runs as
// korvanta_hooked, whose first-paint hook reports the time.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Nanoseconds on a clock that all processes of the machine share. startOnce subtracts its own
// reading from the time the child prints, so the child must report on this same clock.
long long monotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// ok starts as false, so the empty result returned on an early exit means failure.
struct StartupRun {
    double seconds = 0;
    double peakMiB = 0;
    bool ok = false;
};

StartupRun startOnce(const char* program) {
    // Placed ahead of the inherited variables, so that a lookup from the front finds these values
    // when a name occurs twice.
    std::vector<std::string> variables = {"QT_QPA_PLATFORM=offscreen",
                                          "KORVANTA_TEST_HOOKS=first-paint"};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        variables.emplace_back(*variable);
    }
    // Holds pointers into the strings of variables, so it is filled after that vector has stopped
    // growing. posix_spawn needs the null at the end.
    std::vector<char*> environment;
    for (std::string& variable : variables) {
        environment.push_back(variable.data());
    }
    environment.push_back(nullptr);

    int output[2];
    if (pipe(output) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    char* arguments[] = {const_cast<char*>(program), nullptr};

    // Read just before the spawn, so preparing the pipe and the environment is not counted.
    const long long started = monotonicNow();
    pid_t child = 0;
    const int failed =
        posix_spawn(&child, program, &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end, or the read loop below would never see the end of the
    // output.
    close(output[1]);
    if (failed != 0) {
        close(output[0]);
        return {};
    }
    std::string printed;
    char buffer[256];
    // Reads until the child's end of the pipe is closed, before waiting for it, so the child
    // cannot block on a full pipe while the parent waits.
    for (ssize_t count; (count = read(output[0], buffer, sizeof buffer)) > 0;) {
        printed.append(buffer, static_cast<std::size_t>(count));
    }
    close(output[0]);
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child; getrusage would mix in the children of earlier
    // runs.
    wait4(child, &status, 0, &usage);

    long long painted = 0;
    if (std::sscanf(printed.c_str(), "first paint %lld", &painted) != 1) {
        return {};
    }
    // ru_maxrss is in KiB on Linux, so dividing by 1024 gives MiB.
    return {.seconds = static_cast<double>(painted - started) / 1e9,
            .peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0,
            .ok = true};
}

void startProgram(benchmark::State& state, const char* program) {
    double peak = 0;
    for (auto _ : state) {
        const StartupRun run = startOnce(program);
        if (!run.ok) {
            state.SkipWithError("the program did not report its first paint");
            return;
        }
        state.SetIterationTime(run.seconds);
        // Keeps the last run's value; with one iteration per repetition that is the run being
        // reported.
        peak = run.peakMiB;
    }
    state.counters["peak_MiB"] = peak;
}

void BM_KorvantaStartup(benchmark::State& state) {
    startProgram(state, KORVANTA_PROGRAM);
}

void BM_PlainQtStartup(benchmark::State& state) {
    startProgram(state, KORVANTA_BASELINE);
}

// One start per repetition, so the mean, median and deviation are taken over 11 separate starts.
BENCHMARK(BM_PlainQtStartup)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(11)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KorvantaStartup)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(11)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
