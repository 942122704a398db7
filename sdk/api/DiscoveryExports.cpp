// Device discovery by multicast and the network-settings modifier: no login handle.

#include "api/CDeviceDescorveryService.h"
#include "api/CloseInBackground.h"
#include "api/LoginInfoConversion.h"
#include "api/Morvane.h"
#include "api/SDKHandleManager.h"
#include "api/StructText.h"
#include "services/DeviceModifyer.h"
#include "services/MulticastAdapters.h"

#include <memory>

namespace {
int findService(int handle, std::shared_ptr<CDeviceDescorveryService> &service)
{
    return SDKHandleManager::getInstance().find(handle, HandleKind::DeviceDiscovery, service);
}

InetAddr addressOf(const LoginInfo &info)
{
    InetAddr address;
    address.setIP(fieldText(info.Address));
    address.setPORT(info.Port);
    address.setIPProtoVer(info.IPProtoVer);
    return address;
}

template <size_t N> std::string textOf(const char (&field)[N])
{
    return fieldText(field);
}
} // namespace

int CMS_DeviceDiscovery_Init(int *handle, LoginInfo *address, unsigned int *deviceTypes, uint8_t reportOnce,
                             int searchInterval)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    if (!handle || !address)
        return -4;
    // A count beyond any type list (a caller's -1 included) is refused before the list is read.
    if (deviceTypes && deviceTypes[0] > kMaxCountedItems)
        return -8;
    auto service = std::make_shared<CDeviceDescorveryService>();
    service->setAdapters(listEthernetAdapters());
    std::vector<int> types;
    if (deviceTypes)
        for (unsigned k = 1; k <= deviceTypes[0]; ++k)
            types.push_back(int(deviceTypes[k]));
    service->setTypeFilter(types);
    service->setLocalAddress(addressOf(*address));
    service->setReportOnce(reportOnce);
    service->setSearchInterval(searchInterval);
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    int value = 0;
    waitForReleaseRoom(); // an Open waits while the release queue is full, never a Close
    if (const int r = manager.allocHandle(&value); r != 0)
        return r;
    manager.registerObject(value, HandleKind::DeviceDiscovery, service);
    *handle = value;
    return 0;
}

int CMS_DeviceDiscovery_SetDeviceCallback(int handle, DeviceDiscoveryCallback callback, SDKUserData user)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    std::shared_ptr<CDeviceDescorveryService> service;
    if (const int r = findService(handle, service); r != 0)
        return r;
    service->setDeviceCallback(handle, callback, user);
    return 0;
}

int CMS_DeviceDiscovery_SetSearchFlag(int handle, uint8_t flag)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    std::shared_ptr<CDeviceDescorveryService> service;
    if (const int r = findService(handle, service); r != 0)
        return r;
    service->setSearchFlag(flag);
    return 0;
}

int CMS_DeviceDiscovery_Start(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    std::shared_ptr<CDeviceDescorveryService> service;
    if (const int r = findService(handle, service); r != 0)
        return r;
    return service->start();
}

int CMS_DeviceDiscovery_Stop(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEndingClose;
    std::shared_ptr<CDeviceDescorveryService> service;
    if (const int r = findService(handle, service); r != 0)
        return r;
    // No callback after this returns; the service's thread ends on a release worker.
    if (closeInBackground(handle, HandleKind::DeviceDiscovery, service, [](CDeviceDescorveryService &s) { s.stop(); }))
        service->silence();
    return 0;
}

int CMS_DeviceModifyer_SetHostNetwork(LoginInfo *target, HostNetworkInfo *network, const char *userName,
                                      const char *password, const char *deviceId)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    if (!target || !network || !userName || !password || !deviceId)
        return -4;
    // The local interface address the modifier sends from and listens on.
    InetAddr local;
    local.setIP(fieldText(target->Address));
    local.setIPProtoVer(target->IPProtoVer);
    HostNetwork settings;
    settings.setDHCP(uint8_t(network->DHCP & 0xFF) != 0);
    settings.setNetId(network->NetId);
    settings.setWorkingType(network->WorkingType);
    settings.setIPProtoVer(network->IPProtoVer);
    settings.setLocalIp(textOf(network->LocalIp));
    settings.setLocalSubnetMask(textOf(network->LocalSubnetMask));
    settings.setGateway(textOf(network->Gateway));
    settings.setPrimaryDNSIp(textOf(network->PrimaryDNSIp));
    settings.setSpareDNSIp(textOf(network->SpareDNSIp));
    User user;
    user.setUserName(userName);
    user.setPassword(password);
    DeviceId device;
    device.setId(deviceId);
    DeviceModifyer::prepare();
    return DeviceModifyer().setHostNetwork(local, settings, user, device);
}
