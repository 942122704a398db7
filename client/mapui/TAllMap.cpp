// The map window list and the default map.
#include "mapui/TAllMap.h"

#include "maps/TXMLMap.h"
#include "mapui/TFrmMapItem.h"
#include "platform/IniFile.h"
#include "platform/ProgramPath.h"

#include <algorithm>

// Builds one map window per record of the map store and, on request, writes their scroll places
// back to it.
TAllMap *AllMap = nullptr;

TAllMap::TAllMap()
{
    FIni = std::make_unique<IniFile>(ProgramPath::File(QStringLiteral("Map\\mapform.ini")));
    FDefaultMap = FIni->ReadInteger(QStringLiteral("Config"), QStringLiteral("DefaultMap"), 0);
    // A negative period, such as -5, is raised to 0.
    FChangeTime = std::max(0, FIni->ReadInteger(QStringLiteral("Config"), QStringLiteral("ChangeTime"), 0));
    TXMLMap *maps = GetXMLMap();
    maps->GetMapDataSet();
    for (const RMapData &m : maps->MapList())
        append(new TFrmMapItem(m));
}

TAllMap::~TAllMap() = default;

void TAllMap::SaveMapLocation()
{
    for (TFrmMapItem *w : *this) {
        if (!w)
            continue;
        // Has to come first: it puts the scroll position into the record that MapData then
        // returns.
        w->TakePlace();
        GetXMLMap()->EditMap(w->MapData());
    }
}
