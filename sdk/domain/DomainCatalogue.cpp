#include "domain/DomainContainer.h"
#include "domain/DomainFactory.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/QueryInfoRecords.h"
#include "domain/records/RecorderValueRecords.h"
#include "domain/records/SmallCommandRecords.h"

template <class T>
BaseDomain* domainCreate()
{
    if constexpr (std::is_default_constructible_v<T>)
        return new T();
    else
        return new T(0);
}

template <class T>
BaseDomain* domainCreateList()
{
    return new DomainVectorContainer<T>();
}

#define VM_DOMAIN(Class) Class::kTypeId, #Class, nullptr, true, &domainCreate<Class>, &domainCreateList<Class>
// A record written under a name that another record owns on reading.
#define VM_DOMAIN_UNNAMED(Class, Name)                                                             \
    Class::kTypeId, Name, nullptr, false, &domainCreate<Class>, &domainCreateList<Class>

// Every record class the factories know, one row each, in type id order. A row gives the type
// id, the element name, the list element name (null: the name followed by "List"), whether
// the name creates it, and its two creators.
const DomainCatalogueRow kDomainCatalogue[] = {
    {VM_DOMAIN(BaseDomain)},
    {VM_DOMAIN(CameraInfo)},
    {VM_DOMAIN(ChannelInfo)},
    {VM_DOMAIN(DetectionArea)},
    {VM_DOMAIN(DeviceBaseInfo)},
    {VM_DOMAIN(DeviceInfoEx)},
    {VM_DOMAIN(InetAddr)},
    {VM_DOMAIN(PTZSpeed)},
    {VM_DOMAIN(ZQString)},
    {VM_DOMAIN(TimeStruct)},
    {VM_DOMAIN(User)},
    {VM_DOMAIN(UserParam)},
    {VM_DOMAIN(Version)},
    {VM_DOMAIN(DeviceSummaryInfo)},
    {VM_DOMAIN(HostNetwork)},
    {VM_DOMAIN(UserDefinedPTZ)},
    {VM_DOMAIN(ChannelId)},
    {VM_DOMAIN(DeviceId)},
    {VM_DOMAIN(Percent)},
    {VM_DOMAIN(ZQBool)},
    {VM_DOMAIN(ZQInterger)},
    {VM_DOMAIN(MonitorID)},
    {VM_DOMAIN(ChannelName)},
    {VM_DOMAIN(QueryHandle)},
    {VM_DOMAIN(StartIndex)},
    {VM_DOMAIN(EndIndex)},
    {VM_DOMAIN_UNNAMED(AlarmOutId, "AlarmOutId")},
    {VM_DOMAIN(DiskId)},
    {VM_DOMAIN(BeginIndex)},
    {VM_DOMAIN(StreamId)},
    {VM_DOMAIN(QueryInfoType)},
    {VM_DOMAIN(GroupId)},
    {VM_DOMAIN(UserParamEvent)},
    {VM_DOMAIN(DeviceListInfo)},
};

const std::size_t kDomainCatalogueSize = sizeof(kDomainCatalogue) / sizeof(kDomainCatalogue[0]);
