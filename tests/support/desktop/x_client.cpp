/*
 * Acts as a person and an observer on an X display: it reads window properties, geometry and
 * pixels, fakes pointer and key input, and asks the window manager for changes by client messages.
 * xcb buffers requests, so the methods that send input or messages make a round trip through
 * flushAndWait. Events are taken from the queue only in waitFor, which passes them to record; that
 * sorts them into seen_, pongs_ and selectionAnswer_, on which sees, pingAnswered and
 * clipboardText wait. A window has to be given to watch before its unmapping, focus and state
 * changes are recorded.
 */
#include "tests/support/desktop/x_client.h"

#include "tests/support/desktop/eventually.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace korvanta::desktop {

namespace {

// Replies of xcb are malloc'ed and freed by the caller.
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// A null reply, which xcb gives on failure, is wrapped as well; unique_ptr does not call free for
// it, so callers only test the result.
template <typename Reply> ReplyPtr<Reply> owned(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

// The ICCCM number of a minimised window, both read from WM_STATE and sent in WM_CHANGE_STATE.
constexpr std::uint32_t iconicState = 3;
constexpr std::uint32_t sourcePager = 2; // requests on a person's behalf, as a taskbar sends them
constexpr std::uint32_t addState = 1;
// Slept after each faked pointer, button and key event, so a button or key stays down for about 40
// ms.
constexpr auto humanPause = std::chrono::milliseconds(40);

} // namespace

XClient::XClient(const std::string& display) {
    connection_ = xcb_connect(display.c_str(), nullptr);
    // xcb_connect returns a connection object even when it fails, and that too has to be given to
    // xcb_disconnect, so the destructor needs no check.
    if (xcb_connection_has_error(connection_) != 0) {
        return;
    }
    // The root of the first screen is used, whatever screen number the display name carries.
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // On the root: the active window, and the answers to pings, which programs send there.
    const std::uint32_t rootMask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &rootMask);
    // This window is never mapped. It is there to own the property that a clipboard text is
    // delivered in and to receive the notice of it.
    selectionRequestor_ = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, selectionRequestor_, root_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
}

XClient::~XClient() {
    xcb_disconnect(connection_);
}

bool XClient::connected() const {
    return xcb_connection_has_error(connection_) == 0;
}

// The 0 passed for only_if_exists makes the server create an unknown name, so none comes back only
// when the request itself fails.
std::uint32_t XClient::atom(std::string_view name) {
    auto reply = owned(xcb_intern_atom_reply(
        connection_,
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<std::uint32_t> XClient::cardinals(WindowId window, std::string_view property,
                                              std::string_view type) {
    auto reply = owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, atom(property), atom(type), 0, 4096),
        nullptr));
    // An absent property has format 0, and one of another type comes back without its value, so
    // both end as an empty list.
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, four for each number.
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// Tells only that a manager has announced itself on the root; whether it already takes windows is
// for windowManagerManagesWindows to find out.
bool XClient::windowManagerRunning() {
    return !cardinals(root_, "_NET_SUPPORTING_WM_CHECK", "WINDOW").empty();
}

// A window of the client's own is mapped until the window manager manages it, which it marks by
// the window's WM_STATE: one that has just started may not yet take the windows mapped meanwhile,
// so a window it leaves alone for half a second is replaced by another.
bool XClient::windowManagerManagesWindows() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        const WindowId probe = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, probe, root_, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_map_window(connection_, probe);
        // The state is polled by reading the property, so the probe needs no watch and leaves
        // nothing in seen_.
        const bool managed =
            eventually([&] { return !cardinals(probe, "WM_STATE", "WM_STATE").empty(); },
                       std::chrono::milliseconds(500));
        // The probe goes whether or not it was managed, and the round trip has the server destroy
        // it before the next probe or the caller's next step.
        xcb_destroy_window(connection_, probe);
        flushAndWait();
        if (managed) {
            return true;
        }
    }
    return false;
}

// The list runs from the bottom window to the top one, which isAbove relies on.
std::vector<WindowId> XClient::stackingOrder() {
    return cardinals(root_, "_NET_CLIENT_LIST_STACKING", "WINDOW");
}

std::string XClient::titleOf(WindowId window) {
    // The length counts 32-bit units, so up to 4096 bytes of the title are read. A window without
    // the property gives an empty title.
    auto reply =
        owned(xcb_get_property_reply(connection_,
                                     xcb_get_property(connection_, 0, window, atom("_NET_WM_NAME"),
                                                      atom("UTF8_STRING"), 0, 1024),
                                     nullptr));
    if (!reply) {
        return {};
    }
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

std::optional<WindowId> XClient::shownWindowTitled(std::string_view title) {
    for (WindowId window : cardinals(root_, "_NET_CLIENT_LIST", "WINDOW")) {
        // A title alone is not enough, since the manager also lists minimised windows; of several
        // shown windows with the same title the first listed is taken.
        if (titleOf(window) == title && isShown(window)) {
            return window;
        }
    }
    return std::nullopt;
}

std::optional<WindowId> XClient::activeWindow() {
    const auto active = cardinals(root_, "_NET_ACTIVE_WINDOW", "WINDOW");
    // No active window may show as a missing property or as window 0, and both mean none.
    if (active.empty() || active.front() == XCB_WINDOW_NONE) {
        return std::nullopt;
    }
    return active.front();
}

bool XClient::isShown(WindowId window) {
    auto reply = owned(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    // Viewable means that the window and all its ancestors are mapped, so a mapped window inside
    // an unmapped frame does not count as shown.
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool XClient::isIconic(WindowId window) {
    const auto state = cardinals(window, "WM_STATE", "WM_STATE");
    // The state is the first value of the property; a window that is not managed has no property
    // and is not iconic.
    return !state.empty() && state.front() == iconicState;
}

bool XClient::hasState(WindowId window, std::string_view netWmState) {
    const auto states = cardinals(window, "_NET_WM_STATE", "ATOM");
    return std::find(states.begin(), states.end(), atom(netWmState)) != states.end();
}

Rect XClient::clientArea(WindowId window) {
    auto geometry =
        owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    // The geometry gives a position relative to the parent, which is the frame once a manager has
    // reparented the window, so the origin is translated to the root instead.
    auto origin = owned(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    if (!geometry || !origin) {
        return {};
    }
    return {origin->dst_x, origin->dst_y, geometry->width, geometry->height};
}

Rect XClient::frameArea(WindowId window) {
    const Rect client = clientArea(window);
    const auto extents = cardinals(window, "_NET_FRAME_EXTENTS", "CARDINAL");
    if (extents.size() != 4) {
        return client;
    }
    // The extents come as left, right, top, bottom. With 1, 1, 20, 5, a client area at 101,120 of
    // 300x200 has a frame at 100,100 of 302x225.
    const int left = static_cast<int>(extents[0]), right = static_cast<int>(extents[1]),
              top = static_cast<int>(extents[2]), bottom = static_cast<int>(extents[3]);
    return {client.x - left, client.y - top, client.width + left + right,
            client.height + top + bottom};
}

bool XClient::isAbove(WindowId upper, WindowId lower) {
    const auto stack = stackingOrder();
    const auto upperAt = std::find(stack.begin(), stack.end(), upper);
    const auto lowerAt = std::find(stack.begin(), stack.end(), lower);
    // A later place in the list is higher on the screen. If either window is missing from it, the
    // answer is false.
    return upperAt != stack.end() && lowerAt != stack.end() && upperAt > lowerAt;
}

namespace {

// Visuals are nested under screens and depths, hence the three loops. The result points into the
// connection's set-up data and is valid only while the connection is.
const xcb_visualtype_t* visualOf(const xcb_setup_t* setup, xcb_visualid_t id) {
    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem != 0; xcb_screen_next(&screen)) {
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem != 0;
             xcb_depth_next(&depth)) {
            for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem != 0;
                 xcb_visualtype_next(&visual)) {
                if (visual.data->visual_id == id) {
                    return visual.data;
                }
            }
        }
    }
    return nullptr;
}

// The depth does not tell how pixels are stored: those of depth 24 may take 24 or 32 bits each,
// and the server's format list says which.
const xcb_format_t* pixmapFormatOf(const xcb_setup_t* setup, std::uint8_t depth) {
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem != 0;
         xcb_format_next(&format)) {
        if (format.data->depth == depth) {
            return format.data;
        }
    }
    return nullptr;
}

} // namespace

std::optional<ScreenImage> XClient::capture(WindowId window) {
    constexpr std::uint8_t screenDepth = 24;
    auto geometry =
        owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    // The server refuses the image of a window that is not viewable. It also refuses one that
    // reaches beyond the screen, which shows below as a null reply.
    if (!geometry || geometry->depth != screenDepth || !isShown(window)) {
        return std::nullopt;
    }
    auto image = owned(
        xcb_get_image_reply(connection_,
                            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                          geometry->width, geometry->height, ~std::uint32_t{0}),
                            nullptr));
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const xcb_visualtype_t* visual = image ? visualOf(setup, image->visual) : nullptr;
    const xcb_format_t* format = pixmapFormatOf(setup, screenDepth);
    // Only in a true colour visual do the masks cut the colour straight out of the pixel value; in
    // an indexed one the value is a place in a colour map.
    if (!image || image->depth != screenDepth || visual == nullptr || format == nullptr ||
        visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR) {
        return std::nullopt;
    }
    const ZPixmapLayout layout{geometry->width,
                               geometry->height,
                               format->bits_per_pixel,
                               format->scanline_pad,
                               setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST,
                               visual->red_mask,
                               visual->green_mask,
                               visual->blue_mask};
    // The bytes belong to the reply, which lives until this method returns; the decoded image
    // holds its own pixels.
    return decodeZPixmap({xcb_get_image_data(image.get()),
                          static_cast<std::size_t>(xcb_get_image_data_length(image.get()))},
                         layout);
}

std::optional<ScreenImage> XClient::captureScreen() {
    return capture(root_);
}

// The property holds each icon as its width, its height and its pixels, one after the other.
std::vector<WindowIcon> XClient::icons(WindowId window) {
    const auto values = cardinals(window, "_NET_WM_ICON", "CARDINAL");
    std::vector<WindowIcon> icons;
    // Two values must be left for the width and height, which also keeps the subtraction below
    // from wrapping. A 2x2 icon followed by a 1x1 icon moves the position from 0 to 6 to 9.
    for (std::size_t at = 0; at + 2 <= values.size();) {
        const std::size_t width = values[at], height = values[at + 1];
        // An empty icon or one that claims more pixels than are left ends the list, and the icons
        // before it are kept.
        if (width == 0 || height == 0 || width * height > values.size() - at - 2) {
            break;
        }
        const auto first = values.begin() + static_cast<std::ptrdiff_t>(at + 2);
        icons.push_back({static_cast<int>(width),
                         static_cast<int>(height),
                         {first, first + static_cast<std::ptrdiff_t>(width * height)}});
        at += 2 + width * height;
    }
    return icons;
}

std::optional<std::uint32_t> XClient::processOf(WindowId window) {
    const auto pid = cardinals(window, "_NET_WM_PID", "CARDINAL");
    if (pid.empty()) {
        return std::nullopt;
    }
    return pid.front();
}

void XClient::flushAndWait() {
    // A round trip: everything sent before it has been carried out by the server.
    owned(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

void XClient::watch(WindowId window) {
    const std::uint32_t windowMask = XCB_EVENT_MASK_STRUCTURE_NOTIFY |
                                     XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_FOCUS_CHANGE;
    xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &windowMask);
    // The server has the event mask in place before the caller goes on, so what the caller does
    // next to the window is reported.
    flushAndWait();
    watched_.push_back(window);
    // Drops what was recorded for windows watched earlier as well, so watch all windows before the
    // action whose events matter.
    seen_.clear();
}

void XClient::record(const void* received) {
    const auto& event = *static_cast<const xcb_generic_event_t*>(received);
    const auto watching = [this](WindowId window) {
        return std::find(watched_.begin(), watched_.end(), window) != watched_.end();
    };
    // The top bit marks an event sent by another client rather than made by the server. Ping
    // answers arrive that way, so it is masked off.
    switch (event.response_type & 0x7f) {
    case XCB_UNMAP_NOTIFY: {
        const auto& unmap = reinterpret_cast<const xcb_unmap_notify_event_t&>(event);
        if (watching(unmap.window)) {
            seen_.push_back({Seen::Kind::Unmapped, unmap.window});
        }
        break;
    }
    case XCB_FOCUS_IN: {
        const auto& focus = reinterpret_cast<const xcb_focus_in_event_t&>(event);
        if (watching(focus.event)) {
            seen_.push_back({Seen::Kind::FocusIn, focus.event});
        }
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        // Having no active window is recorded as 0. The calls here wait for replies while an event
        // is being handled; xcb queues the events that arrive meanwhile.
        if (change.window == root_ && change.atom == atom("_NET_ACTIVE_WINDOW")) {
            // Read at once: the program may hand the activation on soon after.
            seen_.push_back({Seen::Kind::ActiveChanged, activeWindow().value_or(0)});
        } else if (watching(change.window) && change.atom == atom("WM_STATE")) {
            seen_.push_back({Seen::Kind::StateChanged, change.window});
        }
        break;
    }
    case XCB_SELECTION_NOTIFY: {
        const auto& answer = reinterpret_cast<const xcb_selection_notify_event_t&>(event);
        if (answer.requestor == selectionRequestor_) {
            // The property is none when the conversion failed, which the optional keeps apart from
            // no answer yet.
            selectionAnswer_ = answer.property;
        }
        break;
    }
    case XCB_CLIENT_MESSAGE: {
        const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
        // A program answers a ping by sending the same message to the root, with the number it was
        // given still in the second value.
        if (message.type == atom("WM_PROTOCOLS") &&
            message.data.data32[0] == atom("_NET_WM_PING")) {
            pongs_.push_back(message.data.data32[1]);
        }
        break;
    }
    default:
        break;
    }
}

bool XClient::waitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before any event is read, so something recorded earlier satisfies it
    // at once.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline || !connected()) {
            return false;
        }
        xcb_flush(connection_);
        // Takes one event a round and sleeps only when none is queued, so a burst of events is
        // worked off without pauses.
        if (auto event = owned(xcb_poll_for_event(connection_))) {
            record(event.get());
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    return true;
}

bool XClient::sees(const std::function<bool(const Seen&)>& match) {
    // Events are not used up by a match: everything recorded since the last watch counts, and the
    // same event can satisfy several calls.
    return waitFor([&] { return std::any_of(seen_.begin(), seen_.end(), match); });
}

// _NET_WM_PING: the program answers it from its event loop, after every event it was sent before.
bool XClient::pingAnswered(WindowId window) {
    // Each ping has a number of its own, so a late answer to an earlier one cannot be taken for
    // this one's.
    const std::uint32_t ping = ++lastPing_;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("_NET_WM_PING");
    event.data.data32[1] = ping;
    event.data.data32[2] = window;
    // With an empty event mask the server delivers the message to the client that created the
    // window, whatever events that client selected.
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    flushAndWait();
    return waitFor([&] { return std::find(pongs_.begin(), pongs_.end(), ping) != pongs_.end(); });
}

bool XClient::programCaughtUp(WindowId window) {
    // The server first carries out what this client has sent, so the events that causes directly
    // are on their way to the program ahead of the ping.
    flushAndWait();
    // The first answer comes after the events sent before it; the second after what the program
    // posted to itself while it handled them.
    return pingAnswered(window) && pingAnswered(window);
}

void XClient::movePointer(int x, int y) {
    // The detail of 0 makes the coordinates absolute, counted from the root's top left corner.
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                        static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0);
    flushAndWait();
    std::this_thread::sleep_for(humanPause);
}

void XClient::fakeButton(bool press) {
    // The press names no position: it lands wherever movePointer last left the pointer.
    xcb_test_fake_input(connection_, press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1,
                        XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    flushAndWait();
    std::this_thread::sleep_for(humanPause);
}

void XClient::click() {
    fakeButton(true);
    fakeButton(false);
}

// A program tells a double click by the time between the presses, here about two pauses; a much
// longer humanPause would make two single clicks of it.
void XClient::doubleClick() {
    click();
    click();
}

std::optional<std::uint8_t> XClient::keycodeOf(std::uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    // Both ends are included: keycodes 8 to 255 make 248, which still fits the request's 8-bit
    // count.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto mapping = owned(xcb_get_keyboard_mapping_reply(
        connection_,
        xcb_get_keyboard_mapping(connection_, setup->min_keycode, static_cast<std::uint8_t>(count)),
        nullptr));
    if (!mapping) {
        return std::nullopt;
    }
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perCode = mapping->keysyms_per_keycode;
    for (int code = 0; code < count; ++code) {
        // Only the first symbol of each key is compared, the one it gives without a modifier, so a
        // symbol that needs Shift is not found. With 7 symbols per key and a lowest keycode of 8,
        // keycode 38 starts at index 210.
        if (symbols[code * perCode] == keysym) {
            return static_cast<std::uint8_t>(setup->min_keycode + code);
        }
    }
    return std::nullopt;
}

void XClient::fakeKey(bool press, std::uint8_t keycode) {
    xcb_test_fake_input(connection_, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keycode,
                        XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    flushAndWait();
    std::this_thread::sleep_for(humanPause);
}

bool XClient::pressKey(std::uint32_t keysym) {
    const auto key = keycodeOf(keysym);
    if (!key) {
        return false;
    }
    fakeKey(true, *key);
    fakeKey(false, *key);
    return true;
}

bool XClient::pressKeyWith(std::uint32_t modifierKeysym, std::uint32_t keysym) {
    const auto modifier = keycodeOf(modifierKeysym);
    const auto key = keycodeOf(keysym);
    // Both keys are looked up before either is pressed, so a missing one cannot leave the modifier
    // held down.
    if (!modifier || !key) {
        return false;
    }
    // The modifier goes down first and up last, so it is in force for both the press and the
    // release of the other key.
    fakeKey(true, *modifier);
    fakeKey(true, *key);
    fakeKey(false, *key);
    fakeKey(false, *modifier);
    return true;
}

// ICCCM: the owner converts the selection into a property of the requestor's window and says so
// with SelectionNotify; the server answers for an owner that is not there.
std::optional<std::string> XClient::clipboardText() {
    const std::uint32_t property = atom("KORVANTA_PASTED");
    const std::uint32_t utf8 = atom("UTF8_STRING");
    // Cleared before the request, or the answer to an earlier one would end the wait at once.
    selectionAnswer_.reset();
    xcb_convert_selection(connection_, selectionRequestor_, atom("CLIPBOARD"), utf8, property,
                          XCB_CURRENT_TIME);
    // Other events that arrive during this wait are recorded as usual, so a later sees still finds
    // them.
    if (!waitFor([this] { return selectionAnswer_.has_value(); }) ||
        *selectionAnswer_ == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    // 65536 units of four bytes allow for 256 KiB of text.
    constexpr std::uint32_t longestText = 1U << 16; // in 32-bit units
    // The 1 has the server delete the property once it has been read to its end, so no old text is
    // left for the next request.
    auto reply = owned(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 1, selectionRequestor_, *selectionAnswer_,
                         XCB_GET_PROPERTY_TYPE_ANY, 0, longestText),
        nullptr));
    // An owner that hands over a large text in pieces first sets a property of type INCR, which
    // ends here as none.
    if (!reply || reply->type != utf8 || reply->format != 8) {
        return std::nullopt;
    }
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

void XClient::sendToRoot(WindowId window, std::string_view message,
                         std::vector<std::uint32_t> data) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(message);
    // A message carries five values at most. Further ones are dropped, and missing ones stay 0
    // from the event's initialisation.
    std::copy_n(data.begin(), std::min<std::size_t>(data.size(), 5), event.data.data32);
    // Sent to the root with the substructure masks, the message reaches the window manager, which
    // selects those there; the event's window field names the window it is about.
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    flushAndWait();
}

void XClient::requestActivation(WindowId window) {
    // The last value is the requestor's own active window, and 0 says that it has none.
    sendToRoot(window, "_NET_ACTIVE_WINDOW", {sourcePager, XCB_CURRENT_TIME, 0});
}

void XClient::requestMinimise(WindowId window) {
    sendToRoot(window, "WM_CHANGE_STATE", {iconicState});
}

void XClient::requestMaximise(WindowId window) {
    // Both directions travel in one message, so the manager gets them as a single change.
    sendToRoot(window, "_NET_WM_STATE",
               {addState, atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                atom("_NET_WM_STATE_MAXIMIZED_HORZ"), sourcePager});
}

void XClient::requestMove(WindowId window, int x, int y) {
    // The low byte is the gravity, bits 8 to 11 say which of x, y, width and height are given, and
    // bits 12 up give the source. Here that makes 0x2301, so the zeros sent for the size are not
    // applied.
    constexpr std::uint32_t northWest = 1, setX = 1U << 8, setY = 1U << 9,
                            fromPager = sourcePager << 12;
    sendToRoot(window, "_NET_MOVERESIZE_WINDOW",
               {northWest | setX | setY | fromPager, static_cast<std::uint32_t>(x),
                static_cast<std::uint32_t>(y), 0, 0});
}

// The frame's top left corner is given as it stands, or a window manager may move it as it
// resizes the window.
void XClient::requestResize(WindowId window, int width, int height) {
    constexpr std::uint32_t northWest = 1, setAll = 0xFU << 8, fromPager = sourcePager << 12;
    // The position is the frame's, but the width and height passed on are those of the client
    // area, without the borders. All four flags make the first value 0x2F01.
    const Rect frame = frameArea(window);
    sendToRoot(window, "_NET_MOVERESIZE_WINDOW",
               {northWest | setAll | fromPager, static_cast<std::uint32_t>(frame.x),
                static_cast<std::uint32_t>(frame.y), static_cast<std::uint32_t>(width),
                static_cast<std::uint32_t>(height)});
}

void XClient::requestClose(WindowId window) {
    // The time comes first here and the source second, the other way round from
    // _NET_ACTIVE_WINDOW.
    sendToRoot(window, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, sourcePager});
}

} // namespace korvanta::desktop
