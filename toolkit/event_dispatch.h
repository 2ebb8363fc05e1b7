#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvanta {

// One fired event. An empty element, or the window's own name, is the window itself. Every field
// has a default, so that a record written with designated initialisers names only what differs.
struct EventRecord {
    std::string window{};
    std::string element{};
    int event = 0;
    std::vector<std::int32_t> arguments{}; // at most 5
    bool hasResult = false;
    std::int32_t result = 0;
};

// Runs the bound handler, if any and unless events are suppressed; true when a handler ran.
// An unknown window or element is a fatal error.
bool dispatchEvent(EventRecord& record);

// True when a handler ran and answered 0: the element that fired it then drops its default
// behaviour.
bool handlerRefused(const EventRecord& record);

} // namespace korvanta
