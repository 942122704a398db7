#pragma once
// The application object of a data benchmark: program folder set to the run's temporary
// folder, operator questions answered yes so that nothing waits for a person.
#include <QCoreApplication>
#include <QString>

#include "foundation/OperatorMessage.h"
#include "platform/ProgramPath.h"

// The program folder and the operator's answers, for an application object made already.
inline void SetUpBenchApp(const QString &folder)
{
    ProgramPath::SetFolder(folder);
    OperatorMessage::SetHandler([](auto, auto, const QString &, const QString &) { return true; });
}

// The arguments an application object of a benchmark is made with.
inline int &BenchArgc()
{
    static int argc = 1;
    return argc;
}
inline char **BenchArgv()
{
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    return argv;
}

inline QCoreApplication *StartBenchApp(const QString &folder)
{
    auto *app = new QCoreApplication(BenchArgc(), BenchArgv());
    SetUpBenchApp(folder);
    return app;
}
