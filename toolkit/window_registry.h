#pragma once

#include "toolkit/window_definition.h"

#include <string_view>

namespace korvanta {

// The window definitions of the program, kept for the whole run.
void registerWindowDefinition(WindowDefinition definition); // replaces one of the same name
void clearWindowDefinitions();
const WindowDefinition* findWindowDefinition(std::string_view name);

} // namespace korvanta
