#include "shell/test_hooks.h"

#include "shell/first_paint_report.h"
#include "toolkit/form_window.h"
#include "toolkit/gbk_text.h"
#include "toolkit/properties.h"
#include "toolkit/standard_streams.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_lifecycle.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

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

// Tells the start-up benchmark of the first paint of MainWindow, which ends the process at once.
class FirstPaintReport : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            reportFirstPaintAndExit();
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
                    writeUnchanged(stderr, shown);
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
        writeUnchanged(stdout, std::string(name) + " ran, windows open: " +
                                   std::to_string(openInstances().size()) + "\n");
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
