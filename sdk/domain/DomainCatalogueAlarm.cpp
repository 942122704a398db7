// The record factory's rows for alarm sources and actions, record queries and files,
// snapshots, alarm events and detection areas: one row per record, in type id order, with the
// macros of DomainCatalogue.cpp (sdk/domain/README.md).

#include "domain/DomainFactory.h"

// No rows yet: the group's records arrive with their mappers.
const DomainCatalogueGroup kAlarmDomainGroup = {nullptr, 0};
