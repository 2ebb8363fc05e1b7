// The same widgets as the main window, built by hand with plain Qt: the yardstick for the
// program's start-up time and memory.
#include "bench/startup/baseline_look.h"
#include "shell/first_paint_report.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTreeWidget>

namespace {

class Window : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override { korvanta::reportFirstPaintAndExit(); }
};

QLineEdit* editBox(QWidget* parent, QRect geometry) {
    auto* box = new QLineEdit(parent);
    box->setGeometry(geometry);
    return box;
}

QLabel* label(QWidget* parent, QRect geometry, const char* text) {
    auto* caption = new QLabel(QString::fromUtf8(text), parent);
    caption->setGeometry(geometry);
    caption->setAutoFillBackground(true);
    return caption;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    takeTheProgramsLook();

    Window window;
    window.setWindowTitle(QStringLiteral("Korvanta V1.0  BY:Tessmir"));
    window.setWindowIcon(QIcon(QStringLiteral(KORVANTA_ASSET_DIR "/korvanta.ico")));
    window.setFixedSize(597, 451);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.move((screen.width() - 597) / 2, (screen.height() - 451) / 2);

    auto* banner = new QLabel(&window);
    banner->setGeometry(0, 0, 592, 72);
    banner->setScaledContents(true);
    banner->setPixmap(QPixmap(QStringLiteral(KORVANTA_ASSET_DIR "/banner.bmp")));

    auto* tab = new QWidget(&window);
    tab->setGeometry(0, 72, 592, 352);
    auto* bar = new QTabBar(tab);
    bar->addTab(QString::fromUtf8("漆包线计算"));
    bar->addTab(QString::fromUtf8("电路大全"));
    bar->setGeometry(0, 0, 592, bar->sizeHint().height());

    auto* list = new QTreeWidget(tab);
    list->setGeometry(1, 22, 590, 330);
    list->setHeaderLabels({QString::fromUtf8("电路图")});
    list->setColumnWidth(0, 560);
    for (const char* row : {"555混频电路", "3525做的电子白金机（初级20T次级450T）",
                            "可控硅后级过流保护", "风扇延时关闭", "十五年不坏机器", "电虾机"}) {
        list->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromUtf8(row)}));
    }
    list->hide();

    editBox(tab, {104, 100, 473, 32});
    label(tab, {8, 103, 96, 24}, "总面积（平方）：");
    editBox(tab, {152, 168, 104, 48})->hide();
    (new QPushButton(QString::fromUtf8("计算"), tab))->setGeometry(431, 140, 144, 48);
    label(tab, {8, 67, 96, 24}, "    漆包线根数：");
    editBox(tab, {103, 64, 473, 32});
    label(tab, {8, 32, 96, 24}, "单根漆包线直径：");
    editBox(tab, {103, 29, 473, 32})->setFocus();

    window.show();
    return QApplication::exec();
}
