#pragma once

#include "toolkit/window_definition.h"

#include <memory>
#include <string_view>

namespace korvanta {

// The window definitions of the program, kept for the whole run. Registering one of a name already
// taken replaces it for the windows opened afterwards; an open window keeps the one it was built
// from.
void registerWindowDefinition(WindowDefinition definition);
void clearWindowDefinitions();
const WindowDefinition* findWindowDefinition(std::string_view name);
std::shared_ptr<const WindowDefinition> sharedWindowDefinition(std::string_view name);

} // namespace korvanta
