#include "tests/desktop/wine_program.h"

#include "tests/desktop/wine_server.h"

#include <utility>

namespace korvanta::desktop {

WineProgram::~WineProgram() {
    end();
}

void WineProgram::start(const VirtualDesktop& desktop) {
    environment_ = desktop.environment();
    environment_.remove("QT_QPA_PLATFORM");
    started_ = true;
    startWineServer(server_, environment_);
    startChild(process_, "wine", {exePath_}, environment_);
}

void WineProgram::startBeside(QProcess& process, const QString& exePath,
                              const QStringList& arguments) {
    startChild(process, "wine", QStringList{exePath} + arguments, environment_);
}

void WineProgram::end() {
    stopChild(process_);
    if (!std::exchange(started_, false)) {
        return;
    }
    endWineServer(server_, environment_);
}

// Wine starts its own services with the first program, and lays out text through its own
// font system, which takes longer than the program's first window takes on Linux.
Patience WineProgram::patience() const {
    return {std::chrono::seconds(60), std::chrono::seconds(30)};
}

} // namespace korvanta::desktop
