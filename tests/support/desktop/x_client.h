#pragma once

#include "tests/support/desktop/rect.h"
#include "tests/support/desktop/screen_image.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct xcb_connection_t;

namespace korvanta::desktop {

using WindowId = std::uint32_t;

// Something the test's own connection saw happen, in the order the server sent it.
struct Seen {
    enum class Kind { Unmapped, FocusIn, StateChanged, ActiveChanged };
    Kind kind;
    WindowId window = 0; // the window it happened to; for ActiveChanged the window made active
};

// An icon of a window: its pixels row by row from the top left, 0xAARRGGBB, not premultiplied.
struct WindowIcon {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

// A small X client that sees the screen as a person does (which windows are shown, active and on
// top) and acts as a person and a taskbar do: real pointer and key input through XTEST, and the
// window manager requests of EWMH and ICCCM sent to the root window.
class XClient {
  public:
    explicit XClient(const std::string& display);
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool connected() const;
    bool windowManagerRunning();
    bool windowManagerManagesWindows();

    // The managed top-level windows, from bottom to top of the stack.
    std::vector<WindowId> stackingOrder();
    // The managed window shown on the screen with exactly that title, if there is one.
    std::optional<WindowId> shownWindowTitled(std::string_view title);
    // The title the window gives itself (_NET_WM_NAME).
    std::string titleOf(WindowId window);
    std::optional<WindowId> activeWindow();
    bool isShown(WindowId window);
    bool isIconic(WindowId window); // as the window manager records it
    bool hasState(WindowId window, std::string_view netWmState);
    Rect clientArea(WindowId window); // on the screen
    Rect frameArea(WindowId window);  // the client area with the frame round it
    // True when the first window lies above the second in the window manager's stack.
    bool isAbove(WindowId upper, WindowId lower);
    // The window's pixels as the screen shows them where nothing covers the window; none for a
    // window that is not shown or whose depth is not the 24 bits of the screen.
    std::optional<ScreenImage> capture(WindowId window);
    // The whole screen, the window manager's frames included.
    std::optional<ScreenImage> captureScreen();
    // The icons the window gives the window manager for its title bar and the taskbar
    // (_NET_WM_ICON), those within the property's first 4096 values.
    std::vector<WindowIcon> icons(WindowId window);
    // The process that owns the window, as its _NET_WM_PID says.
    std::optional<std::uint32_t> processOf(WindowId window);

    // From now on records what the window manager does to the window: unmapping it, giving it
    // the focus, changing its WM_STATE; and which window it makes active. What was seen before
    // is forgotten.
    void watch(WindowId window);
    // Waits until something recorded since the watch began matches, or ten seconds have passed.
    bool sees(const std::function<bool(const Seen&)>& match);
    // Returns once the server has carried out every request sent before, and the program that
    // owns the window has handled every event it was sent before and what it posted itself while
    // handling them. Only after this may a test say that something did not happen.
    bool programCaughtUp(WindowId window);

    void movePointer(int x, int y);
    void click();
    void doubleClick();
    // False when the keyboard has no key for the keysym.
    bool pressKey(std::uint32_t keysym);
    // The key pressed while the modifier key is held down, as for Ctrl+C; false when the keyboard
    // lacks either key.
    bool pressKeyWith(std::uint32_t modifierKeysym, std::uint32_t keysym);

    // What a person pastes: the text the owner of the CLIPBOARD selection gives as UTF8_STRING.
    // None when nobody owns it, the owner refuses, or no answer comes within ten seconds.
    std::optional<std::string> clipboardText();

    // What a taskbar, a pager or Alt+Tab ask of the window manager.
    void requestActivation(WindowId window);
    void requestMinimise(WindowId window);
    void requestMaximise(WindowId window);
    void requestMove(WindowId window, int x, int y);
    // As a person drags the frame's bottom right corner until the client area has that size.
    void requestResize(WindowId window, int width, int height);
    // As a click on the window's close box: the window manager asks the program to close it.
    void requestClose(WindowId window);

  private:
    std::uint32_t atom(std::string_view name);
    std::vector<std::uint32_t> cardinals(WindowId window, std::string_view property,
                                         std::string_view type);
    void sendToRoot(WindowId window, std::string_view message, std::vector<std::uint32_t> data);
    void fakeButton(bool press);
    std::optional<std::uint8_t> keycodeOf(std::uint32_t keysym);
    void fakeKey(bool press, std::uint8_t keycode);
    void flushAndWait();
    void record(const void* event); // an event as xcb gives it
    // Collects events until one matches or the time is up.
    bool waitFor(const std::function<bool()>& done);
    bool pingAnswered(WindowId window);

    xcb_connection_t* connection_ = nullptr;
    WindowId root_ = 0;
    WindowId selectionRequestor_ = 0; // unmapped; the clipboard's owner answers there
    // The property the owner's answer names (None when it refused); empty until the answer.
    std::optional<std::uint32_t> selectionAnswer_;
    std::vector<WindowId> watched_;
    std::vector<Seen> seen_;
    std::vector<std::uint32_t> pongs_;
    std::uint32_t lastPing_ = 0;
};

} // namespace korvanta::desktop
