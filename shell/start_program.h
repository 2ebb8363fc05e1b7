#pragma once

namespace korvanta {

// The program's entry routine: start-up, the event loop until the last window is gone, shutdown.
// Gives the exit code, 0. A fatal error ends the process from inside with -1. The program takes
// no arguments: Qt gets the program's name alone, so that it takes no options of its own either.
int startProgram(char* programName);

// The program's own routines at start and at the normal end; both empty.
void startupRoutine();
void exitRoutine();

} // namespace korvanta
