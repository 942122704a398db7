#pragma once

// The holidays (table "THoliday"), kept in step with the table when the operator adds, edits
// or deletes one.

#include "foundation/UBClass.h"
#include "foundation/UDataType.h"

class TVTVModel;

class THoliday : public TBListClass<RHoliday>
{
public:
    void InitAllData() override;

    bool AddHoliday(const RHoliday &AData);
    // False on a data-layer failure, and false (after the table changed) when the holiday is
    // not in the list.
    bool EditHoliday(const RHoliday &AData);
    // Asks the operator first; No changes nothing.
    bool DeleteHoliday(const RHoliday &AData);
    // The first holiday with that ID (its position in pos); HolidayID 0 when none.
    RHoliday GetbyID(qint32 ID, int *pos = nullptr) const;
    void ShowObjInVTV(TVTVModel *VTV) const;
};

THoliday *GetHoliday();
void FreeHoliday();
