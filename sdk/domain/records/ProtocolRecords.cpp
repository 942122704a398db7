#include "domain/records/ProtocolRecords.h"

bool EtPTZOperation::operator==(const EtPTZOperation &other) const
{
    return BaseDomain::operator==(other) && m_CameraId == other.m_CameraId && m_PTZId == other.m_PTZId &&
           m_PTZOperation == other.m_PTZOperation && m_Name == other.m_Name;
}
