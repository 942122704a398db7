// The holiday list: load and the operator's changes.
#include "controllers/THoliday.h"

#include <QLoggingCategory>
#include <QSqlQuery>

#include "controllers/TColumns.h"

#include "data/TDataOp.h"
#include "data/TMDCard.h"
#include "foundation/ShowObjInVTV.h"
#include "foundation/TFormLang.h"

namespace {
Q_LOGGING_CATEGORY(lcHoliday, "velmora.holiday")
}

void THoliday::InitAllData()
{
    ClearAllData();
    try {
        if (auto q = GetMDCard()->GetHolidayDataSet()) {
            TColumns v(*q);
            while (q->next()) {
                RHoliday h;
                h.HolidayID = v("HolidayID").toInt();
                h.HolidayName = v("HolidayName").toString();
                h.HolidayNote = v("HolidayNote").toString();
                h.FrmTime = TDataOp::TimeOf(v("FrmTime"));
                h.ToTime = TDataOp::TimeOf(v("ToTime"));
                h.Group = v("Group").toInt();
                FItems.append(h);
            }
        }
    } catch (const std::exception &e) {
        // A row the load cannot take (a missing column) stops the start-up.
        qCWarning(lcHoliday) << "holiday rows could not be read:" << e.what();
        ClearAllData();
        throw;
    }
}

bool THoliday::AddHoliday(const RHoliday &AData)
{
    RHoliday copy = AData;
    const int code = GetMDCard()->AddHolidy(copy);
    return AddObj(code, copy);
}

bool THoliday::EditHoliday(const RHoliday &AData)
{
    if (GetMDCard()->EditHoliday(AData) != 0)
        return false;
    int pos = -1;
    const RHoliday found = GetbyID(AData.HolidayID, &pos);
    if (found.HolidayID <= 0 || pos < 0)
        return false;
    FItems[pos] = AData;
    return true;
}

bool THoliday::DeleteHoliday(const RHoliday &AData)
{
    if (!GetAppLanguage()->AskToDelete(GetAppLanguage()->GetLanguageStr(133), AData.HolidayName))
        return false;
    int pos = -1;
    GetbyID(AData.HolidayID, &pos);
    const int code = GetMDCard()->DelHoliday(AData);
    if (code != 0)
        return false;
    if (pos >= 0)
        FItems.removeAt(pos);
    return true;
}

RHoliday THoliday::GetbyID(qint32 ID, int *pos) const
{
    for (int i = 0; i < FItems.size(); ++i)
        if (FItems[i].HolidayID == ID) {
            if (pos)
                *pos = i;
            return FItems[i];
        }
    return RHoliday{};
}

void THoliday::ShowObjInVTV(TVTVModel *VTV) const
{
    ::ShowObjInVTV(*this, VTV);
}

namespace {
THoliday *holiday = nullptr;
}

THoliday *GetHoliday()
{
    if (!holiday)
        holiday = THoliday::Create<THoliday>();
    return holiday;
}

void FreeHoliday()
{
    delete std::exchange(holiday, nullptr);
}
