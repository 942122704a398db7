#include "domain/records/CoreDeviceRecords.h"

bool InetAddr::operator==(const InetAddr& other) const
{
    return BaseDomain::operator==(other) && IP == other.IP && PORT == other.PORT &&
           IPProtoVer == other.IPProtoVer;
}

bool DeviceSummaryInfo::operator==(const DeviceSummaryInfo& other) const
{
    return BaseDomain::operator==(other) && m_DeviceId == other.m_DeviceId &&
           m_DeviceType == other.m_DeviceType && m_DeviceName == other.m_DeviceName &&
           m_DeviceIP == other.m_DeviceIP && m_DevicePort == other.m_DevicePort &&
           m_MACAddr == other.m_MACAddr && m_ManufacturerName == other.m_ManufacturerName &&
           m_ManufacturerId == other.m_ManufacturerId && m_ProductModel == other.m_ProductModel &&
           m_SN == other.m_SN && m_SoftWareInfo == other.m_SoftWareInfo &&
           m_HardWareInfo == other.m_HardWareInfo;
}
