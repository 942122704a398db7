// The program-wide device look-up and the door display name rule.
#include "data/IDevLookup.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "data/TDevLookupRows.h"

IDevLookup::~IDevLookup() = default;

void IDevLookup::ReportEvent(const REventDsp &) {}

QString IDevLookup::GetGataName(int controlType, int Address, const QString &Name)
{
    if (Name.isEmpty())
        return QString();
    if (controlType == KVGate1)
        return GetGataName(Address, Name);
    return Name;
}

qint32 IDevLookup::GetDoorImageIndex(const RControlStatusDsp &AData, qint32 Door)
{
    if (!AData.Control.Enabled || !AData.ControlStatus.Online)
        return 2;
    const int bit = ((Door % 32) + 32) % 32;
    return bit < 8 && (AData.ControlStatus.DoorStatus >> bit) & 1 ? 1 : 0;
}

QString IDevLookup::GetGataName(int Address, const QString &Name)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(Name.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return Name;
    return doc.object().value(Address == 0 ? QStringLiteral("In") : QStringLiteral("Out")).toVariant().toString();
}

namespace {
IDevLookup *gRegistered = nullptr;
TDevLookupRows *gStandIn = nullptr;
} // namespace

IDevLookup *GetDevLookup()
{
    if (gRegistered)
        return gRegistered;
    if (!gStandIn)
        gStandIn = new TDevLookupRows();
    return gStandIn;
}

void SetDevLookup(IDevLookup *Lookup)
{
    gRegistered = Lookup;
}

void FreeDevLookup()
{
    delete std::exchange(gStandIn, nullptr);
}
