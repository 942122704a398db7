#pragma once

// Mappers of the ten region rules: the child "IntelligentEvent", the strict "IsGetDetail" and the
// required region list "<Rule>RegionParamList"; every write checked. Strict readers and writers
// without the base part.

#include "domain/TableMapperClass.h"

class AbnormalSpeedParam;
class ConverseParam;
class LoiterParam;
class MultiLoiterParam;
class MultiTripWireParam;
class NoParkingParam;
class ObjLeftParam;
class ObjMovedParam;
class PerimeterParam;
class TripWireParam;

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
