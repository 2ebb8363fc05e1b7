// What the program tells a screen reader, as Qt hands it to the accessibility bridge: recorded
// in the process with Qt's update handler, as Qt's own accessibility tests do.
#include "tests/support/viewer_fixture.h"

#include "picture/box/picture_box.h"
#include "toolkit/form_window.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>
#include <string>
#include <vector>

namespace korvanta::testing {

namespace {

struct Heard {
    QAccessible::Event type;
    std::string object; // the widget's class, or the window's caption
    QAccessible::Role role;
    bool modal;
    std::string text; // a description, or what an announcement says
    bool operator==(const Heard&) const = default;
};

void PrintTo(const Heard& heard, std::ostream* out) {
    *out << "event 0x" << std::hex << int(heard.type) << std::dec << " " << heard.object
         << " role 0x" << std::hex << int(heard.role) << std::dec << (heard.modal ? " modal" : "")
         << " '" << heard.text << "'";
}

std::vector<Heard>& heard() {
    static std::vector<Heard> events;
    return events;
}

std::string nameOf(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget != nullptr && widget->isWindow()) {
        return widget->windowTitle().toStdString();
    }
    return object != nullptr ? object->metaObject()->className() : "";
}

// Roles and states as they are when the event is sent, before anything changes them again.
void record(QAccessibleEvent* event) {
    QAccessibleInterface* object = event->accessibleInterface();
    if (object == nullptr) {
        return;
    }
    std::string text;
    if (event->type() == QAccessible::DescriptionChanged) {
        text = object->text(QAccessible::Description).toStdString();
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        text = static_cast<QAccessibleAnnouncementEvent*>(event)->message().toStdString();
    }
#endif
    heard().push_back({event->type(), nameOf(event->object()), object->role(),
                       bool(object->state().modal), text});
}

class AccessibilityEvents : public GalleryTest {
  protected:
    void SetUp() override {
        GalleryTest::SetUp();
        QAccessible::installUpdateHandler(record);
        ASSERT_TRUE(QAccessible::isActive());
        heard().clear();
    }

    void TearDown() override {
        QAccessible::installUpdateHandler(nullptr);
        GalleryTest::TearDown();
    }

    std::vector<Heard> heardOf(QAccessible::Event type, const std::string& object) {
        std::vector<Heard> found;
        for (const Heard& event : heard()) {
            if (event.type == type && event.object == object) {
                found.push_back(event);
            }
        }
        return found;
    }
};

// The result is spoken with its label after each click, the same result again too, while the
// focus stays on the button.
TEST_F(AccessibilityEvents, ResultIsSpokenAfterEachClickOnTheButton) {
    typeInto("编辑框1", "0.35");
    typeInto("编辑框2", "7");
    const std::string result = "总面积（平方）： 0.6731375";
    for (int click = 1; click <= 2; ++click) {
        SCOPED_TRACE(click);
        heard().clear();
        QTest::mouseClick(widget("按钮1"), Qt::LeftButton);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        const std::vector<Heard> expected = {
            {QAccessible::Announcement, "QPushButton", QAccessible::Button, false, result}};
        EXPECT_EQ(heardOf(QAccessible::Announcement, "QPushButton"), expected);
#else
        // A screen reader drops a description equal to its last: the second click describes
        // nothing first.
        std::vector<Heard> expected;
        if (click == 2) {
            expected.push_back(
                {QAccessible::DescriptionChanged, "QPushButton", QAccessible::Button, false, ""});
        }
        expected.push_back(
            {QAccessible::DescriptionChanged, "QPushButton", QAccessible::Button, false, result});
        EXPECT_EQ(heardOf(QAccessible::DescriptionChanged, "QPushButton"), expected);
#endif
    }
}

// From its first showing the viewer is a modal dialog; Main is a frame throughout.
TEST_F(AccessibilityEvents, ViewerShowsAsAModalDialogFromItsFirstShowing) {
    clickTab(2);
    heard().clear();
    const ViewerVisit visit = visitViewer([&] { doubleClickAt(rowCentre(2)); }, [](FormWindow&) {});
    ASSERT_TRUE(visit.shown);
    const std::vector<Heard> shown = heardOf(QAccessible::ObjectShow, "电路图查看");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(),
              (Heard{QAccessible::ObjectShow, "电路图查看", QAccessible::Dialog, true, ""}));
    for (const Heard& event : heard()) {
        if (event.object == "Korvanta V1.0  BY:Tessmir") {
            EXPECT_EQ(event.role, QAccessible::Window);
        }
    }
}

// The viewer's picture box is built while a screen reader listens, unlike the banner; it is an
// image all the same.
TEST_F(AccessibilityEvents, PictureBoxBuiltWhileAccessibilityIsActiveIsAnImage) {
    clickTab(2);
    QAccessible::Role role = QAccessible::NoRole;
    const ViewerVisit visit =
        visitViewer([&] { doubleClickAt(rowCentre(2)); },
                    [&](FormWindow& viewer) {
                        role = QAccessible::queryAccessibleInterface(&pictureBoxOf(viewer))->role();
                    });
    ASSERT_TRUE(visit.shown);
    EXPECT_EQ(role, QAccessible::Graphic);
}

} // namespace

} // namespace korvanta::testing
