// Copy and list code of the protocol records (ProtocolLiveRecords.h): log, key frame, microphone, user,
// layout and PTZ requests, record opening, time stamps and record states.

#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/ProtocolLiveRecords.h"

bool EtPTZOperation::operator==(const EtPTZOperation &other) const
{
    return BaseDomain::operator==(other) && m_CameraId == other.m_CameraId && m_PTZId == other.m_PTZId &&
           m_PTZOperation == other.m_PTZOperation && m_Name == other.m_Name;
}

VM_RECORD_DEFINE(EtLogReq)
VM_RECORD_DEFINE(EtMakeKeyFrame)
VM_RECORD_DEFINE(EtMicrophoneReq)
VM_RECORD_DEFINE(EtUserName)
VM_RECORD_DEFINE(EtPrivateLiveVideoLayoutSet)
VM_RECORD_DEFINE(EtPTZChannelReq)
VM_RECORD_DEFINE(EtPTZOperation)
VM_RECORD_DEFINE(EtRecordOpen)
VM_RECORD_DEFINE(EtTimeStmap)
VM_RECORD_DEFINE(EtBeginTime)
VM_RECORD_DEFINE(EtRecordSegmentFirstTimeStampResp)
VM_RECORD_DEFINE(EtRecordServiceState)
VM_RECORD_DEFINE(EtRecordState)
