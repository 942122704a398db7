#include "xml/VideoLostAlarmParamXml.h"

#include "xml/AlarmLinkageBaseXml.h"

VM_HAND_MAPPER_DEFINE(VideoLostAlarmParamXml, "SessionParam", createAlarmSourceDerivedNode, parseAlarmSourceDerivedNode)
