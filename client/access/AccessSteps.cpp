// The access managers' hooks in the start-up and shut-down sequences.
#include "access/AccessSteps.h"

#include <utility>

#include "access/TAllAccess.h"
#include "access/TAllCardEvent.h"
#include "access/TAllDev.h"
#include "access/TAllEmployee.h"
#include "access/TDevLookupEmployees.h"
#include "access/TFaceControl.h"
#include "controllers/TDevLookupManagers.h"
#include "data/TFrmStart.h"
#include "data/TStartSteps.h"

namespace {
IDevLookup *previous = nullptr;
TDevLookupEmployees *employees = nullptr;
TDevLookupManagers *lookup = nullptr;
} // namespace

void RegisterAccessSteps(TStartSteps &Steps)
{
    RegisterFaceControl();
    // After the alarm query list at "loadingEvent"; freed with it at "StopEvent", once the
    // dispatcher and the controller status thread are gone.
    Steps.Register(
        QStringLiteral("TAllCardEvent"), TStartStep::loadingEvent, 10, [] { AllCardEvent = new TAllCardEvent(); },
        TShutStep::StopEvent, 65, [] { delete std::exchange(AllCardEvent, nullptr); });
    // The evaluator goes before the employee cache it reads.
    Steps.Register(
        QStringLiteral("TAllDev"), TStartStep::loadingData, 60, [] { AllDev = new TAllDev(); }, TShutStep::DesDev, 30,
        [] { delete std::exchange(AllDev, nullptr); });
    Steps.Register(
        QStringLiteral("TAllAccess"), TStartStep::loadingTimeZone, 60, [] { AllAccess = TAllAccess::Create(); },
        TShutStep::Desvideo, 60, [] { delete std::exchange(AllAccess, nullptr); });
    Steps.Register(
        QStringLiteral("TAllEmployee"), TStartStep::loadingEmployee, 50,
        [] {
            AllEmployee = TAllEmployee::Create(nullptr, [](qint32 i, qint32 all) { GetFrmStart()->OnLoadingEmp(i, all); });
            // From here on the employee cache answers the look-up's employees.
            previous = GetDevLookup();
            employees = new TDevLookupEmployees();
            lookup = new TDevLookupManagers(employees);
            SetDevLookup(lookup);
        },
        TShutStep::DesDev, 40,
        [] {
            if (lookup) {
                SetDevLookup(previous);
                delete std::exchange(lookup, nullptr);
                delete std::exchange(employees, nullptr);
            }
            delete std::exchange(AllEmployee, nullptr);
        });
}
