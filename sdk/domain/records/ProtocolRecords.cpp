// Copy and list code of the protocol records (ProtocolRecords.h): results, the device summary,
// record policies and queries, address, data channel and video stream requests; the rest is split
// over the Protocol*Records.cpp sources beside it, a few records each.

#include "domain/records/ProtocolRecords.h"

bool EtPTZOperation::operator==(const EtPTZOperation &other) const
{
    return BaseDomain::operator==(other) && m_CameraId == other.m_CameraId && m_PTZId == other.m_PTZId &&
           m_PTZOperation == other.m_PTZOperation && m_Name == other.m_Name;
}

VM_RECORD_DEFINE(EtResult)
VM_RECORD_DEFINE(EtDeviceSummaryInfo)
VM_RECORD_DEFINE(EtScheduleTime)
VM_RECORD_DEFINE(EtRecordPolicy)
VM_RECORD_DEFINE(EtRecordQuery)
VM_RECORD_DEFINE(EtRecordTimeSegment)
VM_RECORD_DEFINE(EtAlarmInfoExRecordSet)
VM_RECORD_DEFINE(EtResultNumber)
VM_RECORD_DEFINE(EtHostNetwork)
VM_RECORD_DEFINE(EtAddressReq)
VM_RECORD_DEFINE(EtDataChannelReq)
VM_RECORD_DEFINE(EtVideoStreamReq)
