#pragma once

#include "tests/desktop/fresh_wine_prefix.h"
#include "tests/support/desktop/rect.h"

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvanta::desktop {

// A control of a Windows dialog as Windows holds it, read through wine_dialog_reader.exe.
struct DialogControl {
    int id = 0;
    std::string windowClass;
    bool shown = false, enabled = false, checkBox = false, ticked = false, focused = false;
    Rect area; // on the screen
    std::string text;
};

// A dialog as Windows holds it at one moment: its controls in Windows' order.
struct Dialog {
    std::vector<DialogControl> controls;

    // The shown control with the id; none when the dialog shows no such control.
    const DialogControl* shown(int id) const;
    // Its text, empty when it is not shown.
    std::string textOf(int id) const;
};

// The reader's output as a dialog; none when it holds no window line.
std::optional<Dialog> parseDialog(std::string_view output);

// The shown window titled so, read by the reader running in the prefix; none when no such window
// is shown.
std::optional<Dialog> readDialog(FreshWinePrefix& prefix, const QString& reader,
                                 const std::string& title);

// A control's text as a person reads it: without the & that marks its access key.
std::string withoutAccessKeyMark(std::string_view text);
// The letter after the & that marks the access key, in lower case; none if the text has none.
std::optional<char> accessKeyOf(std::string_view text);

} // namespace korvanta::desktop
