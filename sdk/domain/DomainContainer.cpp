#include "domain/DomainContainer.h"

DomainContainer::DomainContainer() : m_nElementType(0)
{
    m_nTypeId = kListTypeId;
}

DomainContainer::~DomainContainer() = default;

bool findDomain(int typeId, int elementType, const std::vector<SafePointer<BaseDomain>> &records,
                SafePointer<BaseDomain> &found)
{
    for (const SafePointer<BaseDomain> &record : records) {
        if (record->getTypeId() != typeId)
            continue;
        if (typeId == BaseDomain::kListTypeId &&
            static_cast<const DomainContainer &>(*record).getElementType() != elementType)
            continue;
        found = record;
        return true;
    }
    return false;
}
