#pragma once

// Motion detection: the parameters of a channel (both shapes) and its detection events with their
// schedules and actions (occlusion detection and the motion detection ranges of a device:
// OcclusionDetectionXml.h).

#include "domain/TableMapperClass.h"

class MotionDetectionEvent;
class MotionDetectionEventV2;
class MotionDetectionParam;
class MotionDetectionParamV2;

class MotionDetectionParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(MotionDetectionParam)
};

class MotionDetectionParamV2Xml : public IDomainXml
{
    VM_TABLE_MAPPER(MotionDetectionParamV2)
};

class MotionDetectionEventXml : public IDomainXml
{
    VM_TABLE_MAPPER(MotionDetectionEvent)
};

class MotionDetectionEventV2Xml : public IDomainXml
{
    VM_TABLE_MAPPER(MotionDetectionEventV2)
};
