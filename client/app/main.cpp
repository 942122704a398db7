// The program's entry: a second start announces itself to the first, then the start-up
// sequence; the message loop runs only when the main window is up.
#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "app/Program.h"
#include "app/QtTranslations.h"
#include "foundation/TAllStype.h"
#include "foundation/TConfig.h"

namespace {

// Qt aborts when it cannot reach a display; say what to do instead.
bool displayAvailable()
{
    auto set = [](const char *name) {
        const char *v = std::getenv(name);
        return v != nullptr && *v != '\0';
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        std::fprintf(stderr,
                     "velmora: no display found. Velmora is a desktop program: run it on a "
                     "desktop (DISPLAY or WAYLAND_DISPLAY set), or set "
                     "QT_QPA_PLATFORM=offscreen to run it without one.\n");
        return 2;
    }
    // Qt's file dialogs write dates in the console's language (read when the application starts).
    PrepareQtSystemLocale();
    QApplication app(argc, argv);
    SetProgramVersion();
    // The default style set travels inside the program and is written out on a fresh install.
    SetShippedStypeFolder(QStringLiteral(":/stype/Stype0"));
    // So do the first settings, with readable colours.
    SetShippedConfigFile(QStringLiteral(":/installation/Config.ini"));
    return RunProgram();
}
