#include "protocol/DeviceConnectAddress.h"

#include "api/Morvane.h"

InetAddr deviceConnectAddress(const DeviceInfoEx &device)
{
    InetAddr address;
    IPTool tool;
    const std::string &text =
        device.getRouterMappingEnableFlag() ? device.getRouterAddr() : device.getDeviceAddr().getIP();
    const bool resolved = tool.getInetAddr(text.c_str(), address);
    address.setPORT(device.getRouterMappingEnableFlag() ? device.getRouterMappingControlPort()
                                                        : device.getDeviceAddr().getPORT());
    if (!resolved) {
        address.setIP(std::string());
        address.setIPProtoVer(device.getDeviceAddr().getIPProtoVer());
    }
    return address;
}
