// The record factory's rows for device identity and hardware capability, network and
// protocols, users and logs, layouts, 3G and Wi-Fi, registration: one row per record, in type id order, with the
// macros of DomainCatalogue.cpp (sdk/domain/README.md).

#include "domain/DomainFactory.h"

// No rows yet: the group's records arrive with their mappers.
const DomainCatalogueGroup kDeviceDomainGroup = {nullptr, 0};
