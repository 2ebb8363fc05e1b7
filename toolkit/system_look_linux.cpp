// On Linux the program takes the desktop's style and colours: the layout fits every style Qt
// offers there.
#include "toolkit/system_look.h"

namespace korvanta {

void applySystemLook() {}

} // namespace korvanta
