#include "xml/DeviceSummaryInfoXml.h"
#include "xml/DomainXmlFactory.h"
#include "xml/SingleValueXml.h"

namespace
{
template <class M>
IDomainXml* createMapper()
{
    return new M();
}

IDomainXml* createBaseDomainXml()
{
    return new BaseDomainXml();
}
} // namespace

#define VM_MAPPER(Mapper) Mapper::Record::kTypeId, #Mapper, &createMapper<Mapper>

// Every mapper the factory creates, in ascending type id order: type id, class name, creator.
const DomainXmlCatalogueRow kDomainXmlCatalogue[] = {
    {0, "BaseDomainXml", &createBaseDomainXml},
    {VM_MAPPER(DeviceSummaryInfoXml)},
    {VM_MAPPER(PercentXml)},
    {VM_MAPPER(ZQBoolXml)},
    {VM_MAPPER(MonitorIDXml)},
    {VM_MAPPER(ChannelNameXml)},
    {VM_MAPPER(QueryHandleXml)},
    {VM_MAPPER(StartIndexXml)},
    {VM_MAPPER(EndIndexXml)},
    {VM_MAPPER(AlarmOutIdXml)},
    {VM_MAPPER(DiskIdXml)},
    {VM_MAPPER(BeginIndexXml)},
    {VM_MAPPER(StreamIdXml)},
    {VM_MAPPER(QueryInfoTypeXml)},
    {VM_MAPPER(GroupIdXml)},
};

const std::size_t kDomainXmlCatalogueSize = sizeof(kDomainXmlCatalogue) / sizeof(kDomainXmlCatalogue[0]);
