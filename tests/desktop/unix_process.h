#pragma once

#include <QString>
#include <cstdint>

namespace korvanta::desktop {

// Whether the process of this machine with that id has ended, or is a zombie: either way it holds
// no file any more.
bool processEnded(std::uint32_t process);
// Its command line, the words joined by spaces; empty once it has ended. For a Windows program
// Wine shows the program's own command line there.
QString commandLineOf(std::uint32_t process);

} // namespace korvanta::desktop
