#include "tests/desktop/wine_server.h"

#include "tests/support/desktop/virtual_desktop.h"

namespace korvanta::desktop {

void startWineServer(QProcess& server, const QProcessEnvironment& environment) {
    startChild(server, "wineserver", {"--foreground", "--persistent"}, environment);
}

// wineserver -k ends what still runs in the prefix and the server itself. It is asked even when the
// test's own server is gone: a wine that came before that server was ready starts one of its own.
void endWineServer(QProcess& server, const QProcessEnvironment& environment) {
    QProcess kill;
    startChild(kill, "wineserver", {"-k"}, environment);
    kill.waitForFinished(10000);
    stopChild(kill);
    stopChild(server);
}

} // namespace korvanta::desktop
