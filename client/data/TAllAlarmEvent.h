#pragma once
// The alarm query list: the alarm rows of a time window, each filled with its controller and
// area path, door, event type and (with the settings' EvenNote) the operator's note.

#include <QList>
#include <QVariantMap>

#include "foundation/UDataType.h"

class IDevLookup;
class QStandardItemModel;
class TMDEvent;

class TAllAlarmEvent : public QList<RAlarmQury>
{
public:
    // Empty; the window today 00:00:00 to 23:59:59. Reads through Events (the program-wide
    // event data module when none) and looks up through Lookup (GetDevLookup when none).
    explicit TAllAlarmEvent(TMDEvent *Events = nullptr, IDevLookup *Lookup = nullptr);

    // Replaces the list with the alarms of AQData's window and condition (values of the
    // condition through Binds); RecNum of QData becomes the row count. Always true.
    bool QAlarmEvent(const RQury &AQData, const QVariantMap &Binds = {});
    // Asks the operator; on yes the entry leaves the list (the database row stays: purging
    // old rows is the data module's upkeep) and the answer is true.
    bool DeleteAlarmEvent(const RAlarmQury &AData);
    // One row per entry holding its EventID (Qt::UserRole) and list position (Qt::UserRole + 1).
    void ShowInVTV(QStandardItemModel *VTV) const;

    RQury &QData() { return FQData; }

private:
    TMDEvent *FEvents = nullptr;
    IDevLookup *FLookup = nullptr;
    RQury FQData;
};

// The program-wide alarm query list (created in the start-up step "loadingEvent").
extern TAllAlarmEvent *AllAlarmEvent;
