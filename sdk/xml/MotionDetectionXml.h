#pragma once

// Motion detection: the parameters of a channel and its detection events with their schedules and
// actions (the second shape: MotionDetectionV2Xml.h; occlusion detection and the motion detection
// ranges of a device: OcclusionDetectionXml.h).

#include "domain/TableMapperClass.h"

class MotionDetectionEvent;
class MotionDetectionParam;

class MotionDetectionParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(MotionDetectionParam)
};

class MotionDetectionEventXml : public IDomainXml
{
    VM_TABLE_MAPPER(MotionDetectionEvent)
};
