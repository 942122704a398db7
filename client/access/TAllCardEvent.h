#pragma once

// Card event rows of the database as complete event records for display: the controller,
// door, employee, department, job and event type of each row resolved through the managers;
// the previous event of a card; operator notes on events and alarms.

#include <QList>

#include <functional>

#include "foundation/UBClass.h"
#include "foundation/UDataType.h"

class QSqlRecord;
class TMDEvent;
class TVTVModel;

class TAllCardEvent : public TBListClass<REventQury>
{
public:
    // Over the given event data module (the program's MDEvent when none). QData: today.
    explicit TAllCardEvent(TMDEvent *Event = nullptr);

    RQury QData;
    // Progress of long reads (more than 5000 rows): (rows done, rows in all), then Close.
    // Left empty, no progress is shown.
    static std::function<void(qint32, qint32)> OnLoading;
    static std::function<void()> OnLoadingClose;

    // Runs the query and fills the list; false when the event data module failed.
    bool QCardEvent(const RQury &AQData);
    // The second newest event of the card (its only one when there is one); false for none.
    bool QCardEventPrev(const QString &Card, qint32 EmployeeID, REventQury &Value);
    // Asks the operator; removes only the list entry.
    bool DeleteCardEvent(const REventQury &AData);
    bool DeleteEvent(const REventQury &AData);
    bool EditEventNote(const REventNote &EventNote);
    bool EditAlarmNote(const REventNote &EventNote);
    void ShowInVTV(TVTVModel *VTV) const;

    static REventQury ReadCardEventRow(int index, const QSqlRecord &rec);

private:
    TMDEvent *ev() const;
    TMDEvent *FEvent;
};

// The program-wide card event query list (start-up step "loadingEvent" to shut-down step
// "StopEvent"); the map objects make their own.
extern TAllCardEvent *AllCardEvent;
