#pragma once

// Mappers of live video layouts with their windows and channels, layout abilities and models,
// line crossings and loudhailers. All read silently; a line's float coordinates travel as their
// integer parts.

#include "domain/TableMapperClass.h"

class LayoutAbility;
class LayoutModel;
class LayoutWindow;
class LineCross;
class LiveVideoChannel;
class LiveVideoLayout;
class LoudhailerParam;

class LayoutAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(LayoutAbility)
};

class LayoutModelXml : public IDomainXml
{
    VM_TABLE_MAPPER(LayoutModel)
};

class LiveVideoChannelXml : public IDomainXml
{
    VM_TABLE_MAPPER(LiveVideoChannel)
};

class LayoutWindowXml : public IDomainXml
{
    VM_TABLE_MAPPER(LayoutWindow)
};

class LineCrossXml : public IDomainXml
{
    VM_TABLE_HAND_MAPPER(LineCross)
};

class LiveVideoLayoutXml : public IDomainXml
{
    VM_TABLE_MAPPER(LiveVideoLayout)
};

class LoudhailerParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(LoudhailerParam)
};
