// The job list: load, lookups, name search and fillers.
#include "controllers/TJobManage.h"

#include <QComboBox>
#include <QLoggingCategory>
#include <QSqlQuery>

#include "controllers/TColumns.h"

#include "data/TMDCard.h"
#include "foundation/TFormLang.h"
#include "foundation/TPublicFun.h"
#include "foundation/TVirtualStringTree.h"

namespace {
Q_LOGGING_CATEGORY(lcJob, "velmora.job")
}

bool TJob::EditJob(const RJobData &AData)
{
    return EditData(GetMDCard()->EditJob(AData), AData);
}

TJobManage::~TJobManage()
{
    TJobManage::ClearAllData();
}

void TJobManage::ClearAllData()
{
    qDeleteAll(FItems);
    FItems.clear();
    FNewObject = nullptr;
}

void TJobManage::InitAllData()
{
    ClearAllData();
    try {
        if (auto q = GetMDCard()->GetJobDataSet()) {
            int i = 0;
            TColumns v(*q);
            while (q->next()) {
                RJobData r;
                r.index = i++;
                r.ID = v("JobID").toInt();
                r.JobName = v("JobName").toString();
                FItems.append(new TJob(r));
            }
        }
    } catch (const std::exception &e) {
        // A row the load cannot take (a missing column) stops the start-up.
        qCWarning(lcJob) << "job rows could not be read:" << e.what();
        ClearAllData();
        throw;
    }
}

QString TJobManage::GetJob(qint32 ID) const
{
    if (ID == 0)
        return QString();
    const TJob *j = GetJobByID(ID);
    return j ? j->Data().JobName : QString();
}

TJob *TJobManage::GetJobByID(qint32 ID) const
{
    for (TJob *j : FItems)
        if (j->Data().ID == ID)
            return j;
    return nullptr;
}

RJobData TJobManage::GetJobDataByID(qint32 ID) const
{
    const TJob *j = GetJobByID(ID);
    return j ? j->Data() : RJobData{};
}

bool TJobManage::GetFilter(const QString &AQry, TSelectedFilterS &ASelect) const
{
    if (!AQry.isEmpty())
        for (const TJob *j : FItems)
            if (j->Data().ID > 0 && TPublicFun::StrInOther(j->Data().JobName, AQry))
                ASelect.append(RFilterItem{j->Data().ID});
    return !ASelect.isEmpty();
}

void TJobManage::ShowInCBox(bool ShowAll, QComboBox *CBox) const
{
    if (!CBox)
        return;
    const QVariant selected = CBox->currentData();
    CBox->clear();
    if (ShowAll)
        CBox->addItem(GetAppLanguage()->GetLanguageStr(17), 0);
    for (const TJob *j : FItems)
        CBox->addItem(j->Data().JobName, j->Data().ID);
    CBox->setCurrentIndex(selected.isValid() ? CBox->findData(selected) : -1);
}

void TJobManage::ShowInVTV(bool ShowAll, const TSelectedFilterS &SelList, TVTVModel *VTV) const
{
    if (!VTV)
        return;
    VTV->Clear();
    VTV->BeginUpdate();
    if (ShowAll) {
        RJobData all;
        all.index = -1;
        all.JobName = GetAppLanguage()->GetLanguageStr(17);
        TVirtualNode *n = VTV->AddChild(nullptr, all);
        VTV->SetCheckType(n, ctCheckBox);
        VTV->SetCheckState(n, SelList.contains(RFilterItem{0}) ? csCheckedNormal : csUncheckedNormal);
    }
    for (const TJob *j : FItems) {
        TVirtualNode *n = VTV->AddChild(nullptr, j->Data());
        VTV->SetCheckType(n, ctCheckBox);
        VTV->SetCheckState(n, SelList.contains(RFilterItem{j->Data().ID}) ? csCheckedNormal : csUncheckedNormal);
    }
    VTV->EndUpdate();
}

void TJobManage::ShowInVTV(bool ShowAll, TVTVModel *VTV) const
{
    ShowInVTV(ShowAll, TSelectedFilterS{}, VTV);
    if (ShowAll && VTV && VTV->RootNodeCount() > 0)
        VTV->SetCheckType(VTV->GetFirst(), ctNone);
}

bool TJobManage::AddJob(RJobData &Data)
{
    const int code = GetMDCard()->AddJob(Data);
    auto *j = new TJob(Data);
    if (!AddObj(code, j)) {
        delete j;
        return false;
    }
    return true;
}

bool TJobManage::DeleteJob(TJob *Obj)
{
    if (!Obj || !DelObj(GetMDCard()->DelJob(Obj->Data()), Obj))
        return false;
    delete Obj;
    return true;
}

namespace {
TJobManage *jobManage = nullptr;
}

TJobManage *GetJobManage()
{
    if (!jobManage)
        jobManage = TJobManage::Create<TJobManage>();
    return jobManage;
}

void FreeJobManage()
{
    delete std::exchange(jobManage, nullptr);
}
