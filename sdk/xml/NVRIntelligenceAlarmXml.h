#pragma once

// The mapper of a recorder alarm source that adds nothing to the alarm source part; its list
// items are named "SessionParam".

#include "domain/records/AlarmSourceRecords.h"
#include "xml/RecorderXmlSupport.h"

class NVRIntelligenceAlarmXml : public IDomainXml
{
    VM_HAND_MAPPER(NVRIntelligenceAlarm)
};
