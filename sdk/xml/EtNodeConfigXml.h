#pragma once

// Mappers of the node command records: thermal operation, PTZ last state and user settings, the
// detection stream requests and video control. EtMotionDetectionStreamReqXml is strict: a missing
// "CameraId" or "ConsumerId" prints a failure line and fails the read. The two PTZ configuration
// mappers are strict too: a missing "PTZOperateID" or "VerticalMaxPositionNum" prints and fails, a
// missing child fails without a line, a failing nested list fails the read, and a nested write that
// fails is not appended and fails the write.

#include "domain/TableMapperClass.h"

class EtFaceDetectionStreamReq;
class EtMotionDetectionStreamReq;
class EtPTZLastStateConfig;
class EtPTZUserConfig;
class EtThermalOperation;
class EtVideoControl;

class EtThermalOperationXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtThermalOperation)
};

class EtPTZLastStateConfigXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtPTZLastStateConfig)
};

class EtPTZUserConfigXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtPTZUserConfig)
};

class EtFaceDetectionStreamReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtFaceDetectionStreamReq)
};

class EtMotionDetectionStreamReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtMotionDetectionStreamReq)
};

class EtVideoControlXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtVideoControl)
};
