#pragma once

// The seven configuration tables of the YW controller family, each a program-wide list of
// rows loaded from its database table; every YW controller object copies its own rows.

#include <QList>
#include <QString>

#include "data/RYwBaseData.h"
#include "foundation/UYWDatatype.h"

class TMDHardware;

template <class T> class TYwTable
{
public:
    QList<RYwBaseData<T>> Rows;
    // The rows of one controller, in table order.
    QList<RYwBaseData<T>> RowsOf(qint32 ControlID) const
    {
        QList<RYwBaseData<T>> out;
        for (const auto &r : Rows)
            if (r.ControlID == ControlID)
                out.append(r);
        return out;
    }
};

using TAllYWSystem = TYwTable<RYWSystem>;
using TAllRD485 = TYwTable<RReader485>;
using TAllAction = TYwTable<RAction>;
using TAllRDAction = TYwTable<RReadAction>;
using TAllTimerAction = TYwTable<RTimerAction>;
using TAllSensor = TYwTable<RSensor>;
using TAllCardMast = TYwTable<RCardMast>;

struct TYWTables
{
    TAllYWSystem YWSystem;
    TAllRD485 RD485;
    TAllAction Action;
    TAllRDAction RDAction;
    TAllTimerAction TimerAction;
    TAllSensor Sensor;
    TAllCardMast CardMast;

    // All seven tables from the database (a table that cannot be read stays empty).
    void Load(TMDHardware *Hardware);
    // The rows of one controller.
    TYWTables Of(qint32 ControlID) const;
};

// The program-wide tables: made by the first YW controller object while YwTablesPending is
// set; freed by the shut-down step "DesControllers" after the controller manager.
extern TYWTables *AllYWTables;
void FreeYWTables();
