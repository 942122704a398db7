// Copy and list code of the records of PTZSettingAbilityLimitRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/PTZSettingAbilityLimitRecords.h"

VM_RECORD_DEFINE(TraceAbilityParam)
VM_RECORD_DEFINE(TourAbilityParam)
VM_RECORD_DEFINE(ScanAbilityParam)
VM_RECORD_DEFINE(PresetPosAbilityParam)
VM_RECORD_DEFINE(MaxOpticalMagnificationParam)
VM_RECORD_DEFINE(TiltAngleDisplayParam)
VM_RECORD_DEFINE(VerticalMaxPositionParam)
VM_RECORD_DEFINE(GuardPosAbilityParam)
VM_RECORD_DEFINE(InfraredLampAbilityParam)
VM_RECORD_DEFINE(DueNorthAbilityParam)
VM_RECORD_DEFINE(TimerAbilityParam)
VM_RECORD_DEFINE(ThreeDimensionalPositionAbilityParam)
VM_RECORD_DEFINE(BrushParam)
VM_RECORD_DEFINE(LightParam)
