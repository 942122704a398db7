#pragma once

// Map objects made by kind (RMapItemData.DevType) from one table; other subsystems register
// their kinds (the video map object registers kind 8).

#include "foundation/UDataTypeMap.h"

class TMapBObject;

using TMapObjectMaker = TMapBObject *(*)(const RMapItemData &AData);

// Adds or replaces the maker of a kind.
void RegisterMapObjectKind(qint32 DevType, TMapObjectMaker AMaker);
// The object for the item; none for a kind without a maker.
TMapBObject *CreateMapObject(const RMapItemData &AData);
