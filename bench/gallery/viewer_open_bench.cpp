// The real windows on the offscreen platform: MainWindow on its list page, a double-click on the
// row of picture 2 (1600 x 1200, reduced to 746 x 560), timed until the viewer's picture box has
// finished its first paint.
#include "forms/program_forms.h"
#include "gallery/selected_diagram.h"
#include "picture/box/picture_box.h"
#include "toolkit/form_window.h"
#include "toolkit/tab_control.h"
#include "toolkit/toolkit.h"
#include "toolkit/toolkit_runtime.h"
#include "toolkit/window_lifecycle.h"

#include <QApplication>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>

namespace korvanta {

namespace {

using Clock = std::chrono::steady_clock;

// Lets the first paint of the viewer's picture box run inside the filter, to note when it ends.
class FirstBoxPaint : public QObject {
  public:
    std::optional<Clock::time_point> endedAt;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || painting_ || endedAt || !isViewerBox(watched)) {
            return false;
        }
        painting_ = true;
        QCoreApplication::sendEvent(watched, event);
        painting_ = false;
        endedAt = Clock::now();
        return true;
    }

  private:
    static bool isViewerBox(QObject* watched) {
        auto* box = dynamic_cast<PictureBox*>(watched);
        const FormWindow* window = box != nullptr ? formWindowOf(box) : nullptr;
        return window != nullptr && window->name() == "ViewerWindow";
    }

    bool painting_ = false;
};

QTableWidget* diagramList(FormWindow& mainWindow) {
    return static_cast<QTableWidget*>(
        mainWindow.element(*mainWindow.elementIndex("超级列表框1")).widget);
}

void showListPage(FormWindow& mainWindow) {
    auto* tab =
        static_cast<TabControl*>(mainWindow.element(*mainWindow.elementIndex("选择夹1")).widget);
    QTest::mouseClick(tab->tabBar(), Qt::LeftButton, {}, tab->tabBar()->tabRect(1).center());
}

void doubleClickToFirstPaint(benchmark::State& state) {
    constexpr int row = 2;
    FormWindow* mainWindow = openInstance("MainWindow");
    showListPage(*mainWindow);
    QWidget* viewport = diagramList(*mainWindow)->viewport();
    const QPoint position =
        diagramList(*mainWindow)->visualItemRect(diagramList(*mainWindow)->item(row, 0)).center();

    for (auto _ : state) {
        FirstBoxPaint watch;
        qApp->installEventFilter(&watch);
        bool showedPicture = false;
        QTimer closeAfterPaint;
        closeAfterPaint.setInterval(1);
        QObject::connect(&closeAfterPaint, &QTimer::timeout, [&] {
            FormWindow* viewer = openInstance("ViewerWindow");
            if (viewer != nullptr && watch.endedAt) {
                closeAfterPaint.stop();
                showedPicture = static_cast<PictureBox*>(viewer->element(0).widget)->holdsPicture();
                viewer->close();
            }
        });
        QTest::mousePress(viewport, Qt::LeftButton, {}, position);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, position);
        closeAfterPaint.start();
        const Clock::time_point doubleClicked = Clock::now();
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, position);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, position);
        qApp->removeEventFilter(&watch);
        if (!watch.endedAt || !showedPicture || selectedDiagram != row) {
            state.SkipWithError("the viewer did not paint picture 2");
            break;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(*watch.endedAt - doubleClicked).count());
        // The next double-click must not be taken for the second half of this one.
        QTest::qWait(QApplication::doubleClickInterval() + 20);
    }
}

BENCHMARK(doubleClickToFirstPaint)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace korvanta

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    korvanta::ToolkitRuntime runtime;
    korvanta::loadProgramForms();
    if (!korvanta::openWindow("MainWindow") ||
        !QTest::qWaitForWindowActive(korvanta::openInstance("MainWindow"))) {
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
