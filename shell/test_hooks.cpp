#include "shell/test_hooks.h"

#include "toolkit/form_window.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_instances.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace korvanta {

namespace {

bool hookChosen(const char* word) {
    const char* hooks = std::getenv("KORVANTA_TEST_HOOKS");
    return hooks != nullptr && std::strstr(hooks, word) != nullptr;
}

void whenLoopRuns(std::function<void()> action) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(action),
                              Qt::QueuedConnection);
}

} // namespace

std::function<void()> tracedRoutine(const char* name, void (*routine)()) {
    if (!hookChosen("trace")) {
        return routine;
    }
    return [name, routine] {
        routine();
        std::printf("%s ran, windows open: %zu\n", name, openInstances().size());
        std::fflush(stdout);
    };
}

void armTestHooks() {
    if (hookChosen("close-main")) {
        whenLoopRuns([] {
            if (FormWindow* main = openInstance("MainWindow")) {
                main->close();
            }
        });
    }
    if (hookChosen("fatal")) {
        whenLoopRuns([] { readProperty("NoSuchWindow", "编辑框1", property::text); });
    }
    if (hookChosen("out-of-memory")) {
        whenLoopRuns([] {
            const std::size_t tooMuch = std::size_t{1} << 62;
            ::operator delete(::operator new(tooMuch));
        });
    }
}

} // namespace korvanta
