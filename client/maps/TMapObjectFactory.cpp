// The table of map object kinds: the built-in door, controller, live event list, employee,
// door-timer and counting objects.
#include "maps/TMapObjectFactory.h"

#include "maps/TMapBControl.h"
#include "maps/TMapBDoor.h"
#include "maps/TMapBEmployee.h"
#include "maps/TMapBEventLive.h"
#include "maps/TMapBTotall.h"

#include <QHash>

namespace {
template <class T> TMapBObject *Make(const RMapItemData &AData)
{
    return new T(AData);
}

QHash<qint32, TMapObjectMaker> &Makers()
{
    static QHash<qint32, TMapObjectMaker> makers{
        {mdDoor, &Make<TMapBDoor>},           {mdControl, &Make<TMapBControl>},
        {mdEventLive, &Make<TMapBEventLive>}, {mdEmployee, &Make<TMapBEmployee>},
        {mdDoorTimer, &Make<TMapBDoorTimer>}, {mdTotall, &Make<TMapBTotall>},
    };
    return makers;
}
} // namespace

void RegisterMapObjectKind(qint32 DevType, TMapObjectMaker AMaker)
{
    Makers().insert(DevType, AMaker);
}

TMapBObject *CreateMapObject(const RMapItemData &AData)
{
    const TMapObjectMaker maker = Makers().value(AData.DevType, nullptr);
    return maker ? maker(AData) : nullptr;
}
