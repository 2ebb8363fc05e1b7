#pragma once

#include "toolkit/window_definition.h"

#include <vector>

namespace korvanta {

// The definition of ViewerWindow: one empty picture box fitting its picture into 896 x 560.
WindowDefinition viewerWindowDefinition(std::vector<EventBinding> created);

} // namespace korvanta
