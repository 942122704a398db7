// Copy and list code of the records of OSDRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/OSDRecords.h"

VM_RECORD_DEFINE(RGBColor)
VM_RECORD_DEFINE(OSDGlobalParam)
VM_RECORD_DEFINE(OSDInfo)
VM_RECORD_DEFINE(VideoOSDFontType)
VM_RECORD_DEFINE(OSDType)
VM_RECORD_DEFINE(OSDTimeFormatType)
VM_RECORD_DEFINE(OSDFontAbility)
VM_RECORD_DEFINE(OSDFormatAbility)
