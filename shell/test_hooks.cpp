#include "shell/test_hooks.h"

#include "toolkit/form_window.h"
#include "toolkit/gbk_text.h"
#include "toolkit/properties.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_lifecycle.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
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

// Writes the monotonic clock at the first paint of MainWindow, then ends the process at once.
class FirstPaintReport : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("first paint %lld\n",
                        static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
};

class MessageBoxEcho : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Show) {
            QMetaObject::invokeMethod(
                box,
                [box] {
                    const std::string shown =
                        gbkFromQString(box->windowTitle()) + "\n" + gbkFromQString(box->text());
                    std::fwrite(shown.data(), 1, shown.size(), stderr);
                    std::fflush(stderr);
                    box->accept();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void echoAndDismissErrorBoxes() {
    static MessageBoxEcho* echo = nullptr;
    if (echo == nullptr) {
        echo = new MessageBoxEcho(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(echo);
    }
}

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
    if (hookChosen("first-paint")) {
        if (FormWindow* main = openInstance("MainWindow")) {
            main->installEventFilter(new FirstPaintReport(main));
        }
    }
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
            volatile std::size_t tooMuch = outOfMemoryRequest;
            ::operator delete(::operator new(tooMuch));
        });
    }
    if (hookChosen("memory-inside-qt")) {
        whenLoopRuns([] {
            QByteArray bytes;
            bytes.resize(static_cast<qsizetype>(memoryInsideQtRequest));
        });
    }
}

} // namespace korvanta
