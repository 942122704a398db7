// The holiday list: load and the operator's changes.
#include "controllers/THoliday.h"

#include <QSqlQuery>

#include "data/TDataOp.h"
#include "data/TMDCard.h"
#include "foundation/ShowObjInVTV.h"
#include "foundation/TFormLang.h"

void THoliday::InitAllData()
{
    ClearAllData();
    try {
        if (auto q = GetMDCard()->GetHolidayDataSet()) {
            while (q->next()) {
                RHoliday h;
                h.HolidayID = q->value(QStringLiteral("HolidayID")).toInt();
                h.HolidayName = q->value(QStringLiteral("HolidayName")).toString();
                h.HolidayNote = q->value(QStringLiteral("HolidayNote")).toString();
                h.FrmTime = TDataOp::TimeOf(q->value(QStringLiteral("FrmTime")));
                h.ToTime = TDataOp::TimeOf(q->value(QStringLiteral("ToTime")));
                h.Group = q->value(QStringLiteral("Group")).toInt();
                FItems.append(h);
            }
        }
    } catch (const std::exception &) {
        ClearAllData();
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
