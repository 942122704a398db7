#include "domain/BaseDomain.h"

BaseDomain::BaseDomain() : m_nTypeId(0)
{
}

BaseDomain::BaseDomain(const BaseDomain &) : m_nTypeId(0)
{
}

BaseDomain &BaseDomain::operator=(const BaseDomain &)
{
    return *this;
}

BaseDomain::~BaseDomain() = default;
