#pragma once

// The font, style and colours that the program sets on this system, set with plain Qt.
void takeTheProgramsLook();
