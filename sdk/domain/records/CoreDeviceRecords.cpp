#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/CoreDeviceRecords.h"

#include "api/Morvane.h"

bool DeviceSummaryInfo::operator==(const DeviceSummaryInfo &other) const
{
    return BaseDomain::operator==(other) && m_DeviceId == other.m_DeviceId &&
           m_DeviceType == other.m_DeviceType && m_DeviceName == other.m_DeviceName &&
           m_DeviceIP == other.m_DeviceIP && m_DevicePort == other.m_DevicePort &&
           m_MACAddr == other.m_MACAddr && m_ManufacturerName == other.m_ManufacturerName &&
           m_ManufacturerId == other.m_ManufacturerId && m_ProductModel == other.m_ProductModel &&
           m_SN == other.m_SN && m_SoftWareInfo == other.m_SoftWareInfo &&
           m_HardWareInfo == other.m_HardWareInfo;
}

bool DeviceInfoEx::getConnectAddr(InetAddr &address) const
{
    address = InetAddr();
    IPTool tool;
    bool resolved = false;
    if (m_RouterMappingEnableFlag) {
        resolved = tool.getInetAddr(m_RouterAddr.c_str(), address);
        address.PORT = m_RouterMappingControlPort;
    } else {
        resolved = tool.getInetAddr(m_DeviceAddr.IP.c_str(), address);
        address.PORT = m_DeviceAddr.PORT;
    }
    if (!resolved) {
        // No half-resolved text: an unresolvable name gives an empty address.
        address.IP.clear();
        address.IPProtoVer = m_DeviceAddr.IPProtoVer;
    }
    return resolved;
}

InetAddr DeviceInfoEx::getConnectAddr() const
{
    InetAddr address;
    getConnectAddr(address);
    return address;
}

VM_RECORD_DEFINE(DeviceInfoEx)
VM_RECORD_DEFINE(DeviceId)
VM_RECORD_DEFINE(HostNetwork)
VM_RECORD_DEFINE(User)
VM_RECORD_DEFINE(DeviceSummaryInfo)
