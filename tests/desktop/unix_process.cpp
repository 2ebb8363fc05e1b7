/*
 * Reads what Linux tells of a process under /proc; a file that cannot be opened counts as an ended
 * process.
 */
#include "tests/desktop/unix_process.h"

#include <QFile>

namespace korvanta::desktop {

bool processEnded(std::uint32_t process) {
    QFile status(QString("/proc/%1/stat").arg(process));
    if (!status.open(QIODevice::ReadOnly)) {
        return true;
    }
    // The state letter follows the parenthesised program name; Z marks a zombie.
    return status.readAll().contains(") Z ");
}

QString commandLineOf(std::uint32_t process) {
    QFile commandLine(QString("/proc/%1/cmdline").arg(process));
    if (!commandLine.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(commandLine.readAll().replace('\0', ' ').trimmed());
}

} // namespace korvanta::desktop
