#pragma once

// The PTZ parameter set of one channel (also nested in the internal PTZ unit of the hardware
// tree), its extended form with a list of them, and the PTZ keyboard with the interface it hangs
// on. Read silently; a missing "PTZParamList" empties the list, a missing "ExternInterface" keeps
// the keyboard's interface.

#include "domain/TableMapperClass.h"

class PTZKeyboardParam;
class PTZParam;
class PTZParamEx;

class PTZParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZParam)
};

class PTZParamExXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZParamEx)
};

class PTZKeyboardParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZKeyboardParam)
};
