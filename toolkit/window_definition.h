#pragma once

#include "picture/box/face_colour.h"
#include "toolkit/toolkit.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace korvanta {

// Every field of these records has a default, {} where the type's own is meant, so that a record
// written with designated initialisers names only the fields that differ from it, and no compiler
// warns of the fields it leaves out.

// A handler takes the event's arguments and returns a 32-bit result or none.
using EventHandler =
    std::function<std::optional<std::int32_t>(std::span<const std::int32_t> arguments)>;

struct EventBinding {
    int event = 0;
    EventHandler handler{};
};

// Binds a routine that takes no arguments and returns no result.
EventBinding bindRoutine(int event, void (*routine)());

// What a screen reader calls an element, or says of a window (GBK): a fixed text, or, for a text
// that follows the program's state, the text a named routine gives as it is built. Neither: what
// the kind itself gives (a button's caption, the captions of a tab's pages).
struct AccessibleName {
    std::string text{};
    std::string (*rule)() = nullptr;

    // The name as the element is built, read once then; empty: the kind's own.
    std::string atBuild() const { return rule != nullptr ? rule() : text; }
};

enum class WindowShowState { Normal, Minimized, Maximized };

struct WindowRecord {
    std::string name{};    // the name the program uses, e.g. "MainWindow"
    std::string caption{}; // GBK
    int left = 50, top = 50;
    int width = 0, height = 0; // outer size, frame and caption bar included
    bool centred = true;
    bool fixedFrame = true; // the window keeps its size; otherwise the user resizes it by its frame
    bool controlBox = true;
    bool maximiseButton = false;
    bool minimiseButton = false;
    bool movable = true; // otherwise a window the user moves goes back where the program put it
    bool escCloses = true;
    bool enterMovesFocus = false;
    // Recorded, not applied: the program has no help file to open, so F1 goes to the focused
    // element as any other key does.
    bool f1OpensHelp = false;
    bool shownInTaskbar = true; // otherwise a tool window, which taskbars leave out
    bool alwaysOnTop = false;
    std::string tag{};
    std::uint32_t backgroundColor = faceColourValue;
    bool visible = true;
    WindowShowState showState = WindowShowState::Normal;
    std::vector<EventBinding> bindings{};
    // What a screen reader says of the window after its caption as it opens; empty: nothing.
    AccessibleName accessibleDescription{};
};

struct EditBoxSettings {
    std::string text{}; // GBK
    bool readOnly = false;
    bool password = false;
    int maxLength = 0; // 0: the platform's maximum
    bool hideSelection = true;
};

struct LabelSettings {
    std::string caption{}; // GBK, one line, left-aligned, centred vertically
};

struct ButtonSettings {
    std::string caption{}; // GBK
    bool isDefault = false;
    // The element whose name and text a screen reader speaks after a click, when the click changes
    // it but the focus stays on the button (UTF-8 element name; empty: none).
    std::string spokenAfterClick{};
};

// The elements of a page are those whose parent is that page of the tab control.
struct TabSettings {
    std::vector<std::string> pageCaptions{}; // GBK
};

struct ListColumn {
    std::string caption{}; // GBK
    int width = 0;
};

struct ListViewSettings {
    std::vector<ListColumn> columns{};
    std::vector<std::string> rows{}; // GBK, first column
    bool headerButtons = true;
    bool fullRowSelect = true;
    bool singleSelection = true;
    bool showSelectionAlways = false;
};

// A picture box keeps its definition as the serialized record the picture box reads.
struct PicBoxSettings {
    std::vector<std::uint8_t> record{};
};

using KindSettings = std::variant<std::monostate, EditBoxSettings, LabelSettings, ButtonSettings,
                                  TabSettings, ListViewSettings, PicBoxSettings>;

struct ElementRecord {
    std::string name{}; // UTF-8, unique within the window
    ElementKind kind = ElementKind::Label;
    std::string parentTab{}; // empty: the window's client area
    int page = 0;            // page of parentTab, from 1
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    bool disabled = false;
    bool tabStop = false;
    int tabOrder = 0;
    std::string tag{};
    int cursor = 0; // 0: the kind's own pointer
    std::vector<EventBinding> bindings{};
    KindSettings settings{};
    AccessibleName accessibleName{};
};

// Elements in definition order: stacking order (first on top) and tie-breaker of focus moves.
struct WindowDefinition {
    WindowRecord window{};
    std::vector<ElementRecord> elements{};
};

// Whether an element name addresses the window itself rather than one of its elements: an empty
// name does, and so does the window's own name.
bool namesWindowItself(const WindowDefinition& definition, std::string_view element);

// Index of the element of that name, or none.
std::optional<int> findElement(const WindowDefinition& definition, std::string_view name);

// The element whose name and text a screen reader speaks after a click on the button at that
// index; none when the button names none, or names an element the window does not have.
std::optional<int> spokenAfterClickOf(const WindowDefinition& definition, int button);

// Whether a handler is bound to that event of an element (none: the window itself). An event with
// nothing bound need not be fired at all.
bool hasHandler(const WindowDefinition& definition, std::optional<int> element, int event);

// Where an element on a page of a tab control sits: the tab control's index and the page, from 1.
struct PagePlace {
    int tab = 0;
    int page = 0;
};

// The page an element sits on; none for an element of the window's client area, and for one whose
// parent names no tab control.
std::optional<PagePlace> pageOf(const WindowDefinition& definition, int element);

// The list of a page (from 1) of a tab control: the elements on it, in definition order, which is
// their stacking order on the page.
std::vector<int> pageMembers(const WindowDefinition& definition, int tabIndex, int page);

} // namespace korvanta
