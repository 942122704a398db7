#pragma once

// Mappers of the analytics rule parameters: the calibration record (a point child and four
// doubles), the advanced scene settings and the rules, each with its "IntelligentEvent" part
// and, for the region rules, its region list. Strict readers and writers without the base part.

#include "domain/TableMapperClass.h"

class AbnormalSpeedParam;
class AdvancedParam;
class CLBRParam;
class CameraTamperParam;
class ConverseParam;
class LoiterParam;
class MultiLoiterParam;
class MultiTripWireParam;
class NoParkingParam;
class ObjLeftParam;
class ObjMovedParam;
class PerimeterParam;
class SignalBadParam;
class TripWireParam;

class CLBRParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(CLBRParam)
};

// Without "PixelToRealSizeList" the list is kept; a failing item fails the read.
class AdvancedParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(AdvancedParam)
};

// The region rules: the child "IntelligentEvent", the strict "IsGetDetail" and the required
// region list "<Rule>RegionParamList"; every write checked.
class TripWireParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(TripWireParam)
};

class PerimeterParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(PerimeterParam)
};

class ObjMovedParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(ObjMovedParam)
};

class ObjLeftParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(ObjLeftParam)
};

class NoParkingParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(NoParkingParam)
};

class MultiTripWireParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(MultiTripWireParam)
};

class MultiLoiterParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(MultiLoiterParam)
};

class LoiterParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(LoiterParam)
};

class ConverseParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(ConverseParam)
};

class AbnormalSpeedParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(AbnormalSpeedParam)
};

// The two rules without regions: the event part and one strict attribute.
class SignalBadParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(SignalBadParam)
};

class CameraTamperParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(CameraTamperParam)
};
