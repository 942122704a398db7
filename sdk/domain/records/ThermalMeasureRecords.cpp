// Copy and list code of the records of ThermalMeasureRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/ThermalMeasureRecords.h"

VM_RECORD_DEFINE(ZQPointCoordinate)
VM_RECORD_DEFINE(TemperatureAreaAndAlarmParam)
VM_RECORD_DEFINE(ThermalAreaOperationConfig)
VM_RECORD_DEFINE(ThermalTemperatureMeasureParam)
VM_RECORD_DEFINE(AreaFeatureTemperature)
VM_RECORD_DEFINE(ThermalPointTemperature)
