// Windows whose frame is not fixed, of definitions of the test's own, on a real X server with a
// window manager, which frames them and carries out their placement in its own time. Such a
// window is in between, and fires nothing, only while its own placement is under way: once it
// stands where the program placed it, every change fires its event, also where the placement
// left the window's size as it was.
#include "tests/support/desktop/x_client.h"
#include "toolkit/form_window.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_definition.h"
#include "toolkit/window_lifecycle.h"
#include "toolkit/window_registry.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvanta::desktop {
namespace {

std::vector<std::string>& fired() {
    static std::vector<std::string> events;
    return events;
}

EventHandler recording(const char* event) {
    return [event](std::span<const std::int32_t>) -> std::optional<std::int32_t> {
        fired().emplace_back(event);
        return std::nullopt;
    };
}

WindowDefinition sizableWindow(const char* name, QSize outer) {
    WindowDefinition definition;
    definition.window.name = name;
    definition.window.caption = name;
    definition.window.width = outer.width();
    definition.window.height = outer.height();
    definition.window.fixedFrame = false;
    definition.window.bindings = {{event::moved, recording("moved")},
                                  {event::resized, recording("resized")},
                                  {event::shown, recording("shown")}};
    return definition;
}

// Where the program centres a window of that outer size.
QRect centred(QSize outer) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return {screen.x() + (screen.width() - outer.width()) / 2,
            screen.y() + (screen.height() - outer.height()) / 2, outer.width(), outer.height()};
}

constexpr int patience = 10000; // milliseconds; a machine busy building may need that long

class SizableWindowOnDesktop : public testing::Test {
  protected:
    void SetUp() override {
        x_ = std::make_unique<XClient>(qgetenv("DISPLAY").toStdString());
        ASSERT_TRUE(x_->connected());
        fired().clear();
    }

    void TearDown() override { destroyAllWindows(); }

    // Opens the window, which is then the one the test looks at, and waits until the window
    // manager has framed it and it stands as asked.
    template <typename Condition> void open(const char* name, Condition holds) {
        ASSERT_TRUE(openWindow(name));
        window_ = openInstance(name);
        ASSERT_NE(window_, nullptr);
        managed_ = WindowId(window_->winId());
        ASSERT_TRUE(eventuallyStands(holds)) << name << " stands " << seenOnScreen();
    }

    // Waits, delivering Qt's events, until the window manager has framed the window and its
    // outer rectangle, frame included, is as asked both on the screen and as the program sees it.
    template <typename Condition> bool eventuallyStands(Condition holds) {
        return QTest::qWaitFor(
            [&] {
                const Rect frame = x_->frameArea(*managed_);
                const QRect outer(frame.x, frame.y, frame.width, frame.height);
                return !(frame == x_->clientArea(*managed_)) &&
                       window_->frameGeometry() != window_->geometry() && holds(outer) &&
                       holds(window_->frameGeometry());
            },
            patience);
    }

    // On the screen, and as the program sees it: frame, then client area.
    std::string seenOnScreen() {
        const auto text = [](QRect area) {
            return std::to_string(area.width()) + " x " + std::to_string(area.height()) + " at " +
                   std::to_string(area.x()) + ", " + std::to_string(area.y());
        };
        const Rect frame = x_->frameArea(*managed_);
        const Rect client = x_->clientArea(*managed_);
        return text({frame.x, frame.y, frame.width, frame.height}) + " framing " +
               text({client.x, client.y, client.width, client.height}) + " on the screen, " +
               text(window_->frameGeometry()) + " framing " + text(window_->geometry()) +
               " to the program";
    }

    std::unique_ptr<XClient> x_;
    FormWindow* window_ = nullptr;
    std::optional<WindowId> managed_;
};

TEST_F(SizableWindowOnDesktop, IsInBetweenOnlyWhileItsPlacementIsUnderWay) {
    // A first window, from which the program learns the frame the window manager draws. Its
    // client area is made for the frame once the window manager has framed it, which fires
    // nothing.
    registerWindowDefinition(sizableWindow("FirstWindow", {400, 300}));
    open("FirstWindow", [](QRect outer) { return outer == centred({400, 300}); });
    EXPECT_EQ(fired(), (std::vector<std::string>{"moved", "resized", "shown"}));
    const QSize frame = window_->frameGeometry().size() - window_->size();

    // A window whose client area, made for that frame, is as large as any new window already is:
    // its placement leaves its size as it was.
    const QSize unplacedClient = QWidget().size();
    const QSize outer = unplacedClient + frame;
    registerWindowDefinition(sizableWindow("SizableWindow", outer));
    fired().clear();
    open("SizableWindow", [&](QRect standing) { return standing == centred(outer); });
    ASSERT_EQ(window_->size(), unplacedClient);

    // The program handles each change as the window stands there: what it fired by then is all.
    const QPoint movedTo = centred(outer).topLeft() + QPoint(30, 20);
    x_->requestMove(*managed_, movedTo.x(), movedTo.y());
    ASSERT_TRUE(eventuallyStands([&](QRect standing) { return standing.topLeft() == movedTo; }))
        << "the window stands " << seenOnScreen();
    EXPECT_EQ(fired(), (std::vector<std::string>{"moved", "resized", "shown", "moved"}));
    const QSize resized = outer - QSize(40, 30);
    x_->requestResize(*managed_, resized.width() - frame.width(),
                      resized.height() - frame.height());
    ASSERT_TRUE(eventuallyStands([&](QRect standing) { return standing.size() == resized; }))
        << "the window stands " << seenOnScreen();
    EXPECT_EQ(fired(), (std::vector<std::string>{"moved", "resized", "shown", "moved", "resized"}));
}

} // namespace
} // namespace korvanta::desktop
