#pragma once

// The job titles (table "TJob"): name and record by ID, a name search, a combo box and a
// check list.

#include <QString>

#include "foundation/UBClass.h"
#include "foundation/UDataType.h"
#include "foundation/UDataTypeMap.h"

class QComboBox;
class TVTVModel;

class TJob : public TBClass<RJobData>
{
public:
    explicit TJob(const RJobData &AData) : TBClass(AData) {}
    // Stores the record; on result code 0 it becomes the job's record.
    bool EditJob(const RJobData &AData);
};

class TJobManage : public TBListClass<TJob *>
{
public:
    ~TJobManage() override;
    void InitAllData() override;
    void ClearAllData() override;

    // The JobName of the first job with that ID; empty for 0 or when absent.
    QString GetJob(qint32 ID) const;
    TJob *GetJobByID(qint32 ID) const;
    // A copy of the record; ID 0 when absent.
    RJobData GetJobDataByID(qint32 ID) const;
    // Adds the IDs (> 0) of jobs whose name contains AQry; an empty query selects nothing.
    bool GetFilter(const QString &AQry, TSelectedFilterS &ASelect) const;

    // "All" (object 0) when ShowAll, then one item per job; keeps the selected job selected.
    void ShowInCBox(bool ShowAll, QComboBox *CBox) const;
    // A flat check list; the "all" node (ID 0, index -1) ticked when SelList holds 0.
    void ShowInVTV(bool ShowAll, const TSelectedFilterS &SelList, TVTVModel *VTV) const;
    void ShowInVTV(bool ShowAll, TVTVModel *VTV) const;

    bool AddJob(RJobData &Data);
    bool DeleteJob(TJob *Obj);
};

// The program-wide job list, loaded on first use.
TJobManage *GetJobManage();
void FreeJobManage();
