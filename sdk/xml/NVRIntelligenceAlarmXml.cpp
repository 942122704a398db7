#include "xml/NVRIntelligenceAlarmXml.h"

#include "xml/AlarmLinkageBaseXml.h"

VM_HAND_MAPPER_DEFINE(NVRIntelligenceAlarmXml, "SessionParam", createAlarmSourceDerivedNode, parseAlarmSourceDerivedNode)
