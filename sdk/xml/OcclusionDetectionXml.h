#pragma once

// Occlusion detection: the parameters of a channel and its detection event with its schedule and
// actions, and the motion detection ranges of a device.

#include "domain/TableMapperClass.h"

class MotionDetectionAbilityConfigure;
class OcclusionDetectionEvent;
class OcclusionDetectionParam;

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
