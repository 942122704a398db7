/*
 * Copies a caller's LoginInfo into the DeviceInfoEx a session is created from. Texts pass through
 * fieldText, which stops at the field's end, and numbers are taken over as given, with no range
 * check here.
 */
#include "api/LoginInfoConversion.h"

void loginInfoToDevice(const LoginInfo &info, DeviceInfoEx &out)
{
    InetAddr address;
    address.setIP(fieldText(info.Address));
    address.setPORT(info.Port);
    address.setIPProtoVer(info.IPProtoVer);
    out.setDeviceAddr(address);
    out.setUserID(fieldText(info.UserName));
    out.setPassword(fieldText(info.Password));
    out.setDeviceID(fieldText(info.DeviceId));
    out.setDeviceName(fieldText(info.DeviceName));
    out.setDeviceType(info.DeviceType);
    // The flag arrives as a byte and any nonzero value enables it.
    out.setRouterMappingEnableFlag(info.RouterMappingEnableFlag != 0);
    out.setRouterAddr(fieldText(info.RouterAddr));
    out.setRouterMappingControlPort(info.RouterMappingControlPort);
    out.setRouterMappingTCPAVPort(info.RouterMappingTCPAVPort);
    out.setRouterMappingRTSPPort(info.RouterMappingRTSPPort);
    out.setRouterMappingRTPPort(info.RouterMappingRTPPort);
    out.setRouterMappingRTCPPort(info.RouterMappingRTCPPort);
}
