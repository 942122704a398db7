#pragma once

// Mappers of the thermal alarm records: the deployment (a schedule and four action lists, each
// child left out when its writer fails and kept when missing or unreadable) and the recorder's
// linkage (the alarm source part, then the four lists, each required both ways).

#include "domain/TableMapperClass.h"

class NVRThermalAlarmLinkage;
class TemperatureAlarmDeployment;

class TemperatureAlarmDeploymentXml : public IDomainXml
{
    VM_TABLE_MAPPER(TemperatureAlarmDeployment)
};

class NVRThermalAlarmLinkageXml : public IDomainXml
{
    VM_TABLE_MAPPER(NVRThermalAlarmLinkage)
};
