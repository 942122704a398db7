#pragma once

// The 8-door YW family network controller with its own copies of the family's configuration
// rows. The first one made while YwTablesPending is set loads the program-wide tables.

#include "controllers/TAllYWTables.h"
#include "controllers/TBBTCPControl.h"

class TBTYW6100 : public TBTCPControl
{
public:
    explicit TBTYW6100(const RControl &AData);

    // This controller's rows of the seven tables (reader actions: TAllRDAction).
    const TYWTables &YW() const { return FYW; }

protected:
    TYWTables FYW;
};

class TYW6100 : public TBTYW6100
{
public:
    using TBTYW6100::TBTYW6100;
};
