#pragma once

// Motion and occlusion detection: the parameters of a channel (both shapes), its detection
// events with their schedules and actions, and the motion detection ranges of a device.

#include "domain/TableMapperClass.h"

class MotionDetectionAbilityConfigure;
class MotionDetectionEvent;
class MotionDetectionEventV2;
class MotionDetectionParam;
class MotionDetectionParamV2;
class OcclusionDetectionEvent;
class OcclusionDetectionParam;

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

class MotionDetectionAbilityConfigureXml : public IDomainXml
{
    VM_TABLE_MAPPER(MotionDetectionAbilityConfigure)
};

class OcclusionDetectionParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(OcclusionDetectionParam)
};

class OcclusionDetectionEventXml : public IDomainXml
{
    VM_TABLE_MAPPER(OcclusionDetectionEvent)
};
