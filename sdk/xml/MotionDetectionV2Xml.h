#pragma once

// Motion detection in its second shape: the parameters of a channel and its detection event with
// its schedule and actions.

#include "domain/TableMapperClass.h"

class MotionDetectionEventV2;
class MotionDetectionParamV2;

class MotionDetectionParamV2Xml : public IDomainXml
{
    VM_TABLE_MAPPER(MotionDetectionParamV2)
};

class MotionDetectionEventV2Xml : public IDomainXml
{
    VM_TABLE_MAPPER(MotionDetectionEventV2)
};
