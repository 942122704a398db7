// The access managers' hooks in the start-up and shut-down sequences.
#include "access/AccessSteps.h"

#include <utility>

#include "access/TAllAccess.h"
#include "access/TAllDev.h"
#include "data/TStartSteps.h"

void RegisterAccessSteps(TStartSteps &Steps)
{
    Steps.Register(
        QStringLiteral("TAllDev"), TStartStep::loadingData, 60, [] { AllDev = new TAllDev(); }, TShutStep::DesDev, 50,
        [] { delete std::exchange(AllDev, nullptr); });
    Steps.Register(
        QStringLiteral("TAllAccess"), TStartStep::loadingTimeZone, 60, [] { AllAccess = TAllAccess::Create(); },
        TShutStep::Desvideo, 60, [] { delete std::exchange(AllAccess, nullptr); });
}
