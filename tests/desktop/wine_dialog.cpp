/*
 * Turns the text that a reader program prints about a window under Wine into a Dialog that tests
 * can query, and decodes the ampersand marks in captions. readDialog runs the reader in the prefix
 * and hands its output to parseDialog, which cuts it into lines and those into tab-separated
 * fields. A line that does not parse as a control is skipped, while a wrong first line refuses the
 * whole output.
 */
#include "tests/desktop/wine_dialog.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>

namespace korvanta::desktop {

namespace {

// Empty parts are kept, so "a,,b" gives three parts and an empty text gives one. The parts point
// into the text and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// The whole text must be a decimal int: an empty text, "12px" or a value that overflows gives
// nothing.
std::optional<int> number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// left,top,right,bottom as the area they bound.
std::optional<Rect> area(std::string_view corners) {
    const auto parts = split(corners, ',');
    if (parts.size() != 4) {
        return std::nullopt;
    }
    const auto left = number(parts[0]), top = number(parts[1]), right = number(parts[2]),
               bottom = number(parts[3]);
    if (!left || !top || !right || !bottom) {
        return std::nullopt;
    }
    // "10,20,110,70" becomes the point 10,20 with a size of 100 by 50.
    return Rect{*left, *top, *right - *left, *bottom - *top};
}

std::optional<DialogControl> control(std::string_view line) {
    const auto fields = split(line, '\t');
    if (fields.size() != 6 || fields[0] != "control") {
        return std::nullopt;
    }
    const auto id = number(fields[1]);
    const auto bounds = area(fields[4]);
    if (!id || !bounds) {
        return std::nullopt;
    }
    const auto has = [state = fields[3]](char letter) {
        return state.find(letter) != std::string_view::npos;
    };
    std::string text(fields[5]);
    // A newline would end the record, so line breaks within a text arrive as \x1f and are restored
    // here.
    std::replace(text.begin(), text.end(), '\x1f', '\n');
    return DialogControl{
        *id,     std::string(fields[2]), has('v'), has('e'), has('b'), has('c'), has('f'),
        *bounds, std::move(text)};
}

} // namespace

// Hidden controls with the same id are passed over. The pointer leads into controls and is valid
// only until that vector changes.
const DialogControl* Dialog::shown(int id) const {
    const auto found = std::find_if(controls.begin(), controls.end(), [id](const auto& control) {
        return control.id == id && control.shown;
    });
    return found == controls.end() ? nullptr : &*found;
}

// An empty result can also mean that no such control is shown; shown() tells the two apart.
std::string Dialog::textOf(int id) const {
    const DialogControl* control = shown(id);
    return control ? control->text : std::string();
}

std::optional<Dialog> parseDialog(std::string_view output) {
    const auto lines = split(output, '\n');
    if (lines.empty() || !lines.front().starts_with("window\t")) {
        return std::nullopt;
    }
    Dialog dialog;
    for (std::string_view line : lines) {
        if (auto read = control(line)) {
            dialog.controls.push_back(std::move(*read));
        }
    }
    return dialog;
}

std::optional<Dialog> readDialog(FreshWinePrefix& prefix, const QString& reader,
                                 const std::string& title) {
    const auto ended =
        prefix.run({reader, QString::fromStdString(title)}, std::chrono::seconds(20));
    if (!ended || ended->exitCode != 0) {
        return std::nullopt;
    }
    return parseDialog(ended->output.toStdString());
}

// "&Save" reads "Save" and "A && B" reads "A & B"; a lone ampersand at the end stays.
std::string withoutAccessKeyMark(std::string_view text) {
    std::string read;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '&' && at + 1 < text.size()) {
            ++at;
        }
        read += text[at];
    }
    return read;
}

std::optional<char> accessKeyOf(std::string_view text) {
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != '&') {
            continue;
        }
        if (text[at + 1] != '&') {
            return static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + 1])));
        }
        // Steps over the pair, or the second ampersand of "&&B" would pass for a mark on B.
        ++at;
    }
    return std::nullopt;
}

} // namespace korvanta::desktop
