#pragma once

namespace korvanta {

// The style and colours that the windows' fixed layout is drawn for, where the system offers
// others. Needs the application object.
void applySystemLook();

} // namespace korvanta
