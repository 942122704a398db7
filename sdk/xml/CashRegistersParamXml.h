#pragma once

// Mappers of a colour and of the cash register overlay: its camera list "OSDCameraList" (one
// "OSDCamera" item per camera, kept when no such item is there) and its external interface
// (child "ExternInterface", kept when missing or unreadable). Both read silently.

#include "domain/TableMapperClass.h"

class CashRegistersParam;
class ColorParam;

class CashRegistersParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(CashRegistersParam)
};

class ColorParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(ColorParam)
};
