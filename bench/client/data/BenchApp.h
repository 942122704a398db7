#pragma once
// The application object of a data benchmark: program folder set to the run's temporary
// folder, operator questions answered yes so that nothing waits for a person.
#include <QCoreApplication>
#include <QString>

#include "foundation/OperatorMessage.h"
#include "platform/ProgramPath.h"

inline QCoreApplication *StartBenchApp(const QString &folder)
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    auto *app = new QCoreApplication(argc, argv);
    ProgramPath::SetFolder(folder);
    OperatorMessage::SetHandler([](auto, auto, const QString &, const QString &) { return true; });
    return app;
}
