#pragma once

#include <QProcess>

namespace korvanta::desktop {

// A wine server of a test's own for the prefix that the environment names, kept running between
// programs, so that ending it ends every Windows process of the test.
void startWineServer(QProcess& server, const QProcessEnvironment& environment);
// wineserver -k ends what still runs in the prefix and the server itself. It is asked even when the
// test's own server is gone: a wine that came before that server was ready starts one of its own.
void endWineServer(QProcess& server, const QProcessEnvironment& environment);

} // namespace korvanta::desktop
