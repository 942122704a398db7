// The YW family controller: the program-wide tables on first use, then its own rows.
#include "controllers/TBTYW6100.h"

#include "data/ProgramFlags.h"

TBTYW6100::TBTYW6100(const RControl &AData) : TBTCPControl(AData)
{
    if (YwTablesPending) {
        if (!AllYWTables)
            AllYWTables = new TYWTables();
        AllYWTables->Load(nullptr);
        YwTablesPending = false;
    }
    if (AllYWTables)
        FYW = AllYWTables->Of(AData.ControlID);
}
