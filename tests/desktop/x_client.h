#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct xcb_connection_t;

namespace korvanta::desktop {

using WindowId = std::uint32_t;

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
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

    // The managed top-level windows, from bottom to top of the stack.
    std::vector<WindowId> stackingOrder();
    // The managed window shown on the screen with exactly that title, if there is one.
    std::optional<WindowId> shownWindowTitled(std::string_view title);
    std::optional<WindowId> activeWindow();
    bool isShown(WindowId window);
    bool isIconic(WindowId window); // as the window manager records it
    bool hasState(WindowId window, std::string_view netWmState);
    Rect clientArea(WindowId window); // on the screen
    Rect frameArea(WindowId window);  // the client area with the frame round it
    // True when the first window lies above the second in the window manager's stack.
    bool isAbove(WindowId upper, WindowId lower);

    void movePointer(int x, int y);
    void click();
    void doubleClick();
    void pressKey(std::uint32_t keysym);

    // What a taskbar, a pager or Alt+Tab ask of the window manager.
    void requestActivation(WindowId window);
    void requestMinimise(WindowId window);
    void requestMaximise(WindowId window);
    void requestMove(WindowId window, int x, int y);

  private:
    std::uint32_t atom(std::string_view name);
    std::vector<std::uint32_t> cardinals(WindowId window, std::string_view property,
                                         std::string_view type);
    void sendToRoot(WindowId window, std::string_view message, std::vector<std::uint32_t> data);
    void fakeButton(bool press);
    void flushAndWait();

    xcb_connection_t* connection_ = nullptr;
    WindowId root_ = 0;
};

} // namespace korvanta::desktop
