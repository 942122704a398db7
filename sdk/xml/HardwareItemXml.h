#pragma once

// Mappers of the items of the hardware capability tree: signal lines, serial ports, virtual
// UARTs and alarm signals, the PTZ units with their entries and PTZ control devices. Nested only;
// all read silently, and a missing list child empties the list.

#include "domain/TableMapperClass.h"

class COMConfigItem;
class FisheyePTZParam;
class FisheyePTZParamItem;
class GPIOSignalConfigItem;
class InternalPTZParam;
class PTZControlDeviceItem;
class PTZControlDeviceParam;
class PTZControlDeviceParamItem;
class VirtualGPIOSignalItem;
class VirtualPTZParam;
class VirtualPTZParamItem;
class VirtualUARTItem;

class GPIOSignalConfigItemXml : public IDomainXml
{
    VM_TABLE_MAPPER(GPIOSignalConfigItem)
};

class COMConfigItemXml : public IDomainXml
{
    VM_TABLE_MAPPER(COMConfigItem)
};

class VirtualUARTItemXml : public IDomainXml
{
    VM_TABLE_MAPPER(VirtualUARTItem)
};

class InternalPTZParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(InternalPTZParam)
};

class VirtualPTZParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(VirtualPTZParam)
};

class VirtualPTZParamItemXml : public IDomainXml
{
    VM_TABLE_MAPPER(VirtualPTZParamItem)
};

class PTZControlDeviceItemXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZControlDeviceItem)
};

class PTZControlDeviceParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZControlDeviceParam)
};

class PTZControlDeviceParamItemXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZControlDeviceParamItem)
};

class VirtualGPIOSignalItemXml : public IDomainXml
{
    VM_TABLE_MAPPER(VirtualGPIOSignalItem)
};

class FisheyePTZParamItemXml : public IDomainXml
{
    VM_TABLE_MAPPER(FisheyePTZParamItem)
};

class FisheyePTZParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(FisheyePTZParam)
};
