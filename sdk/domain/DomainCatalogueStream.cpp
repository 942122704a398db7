// The record factory's rows for streams, OSD and ROI, video and audio ability trees,
// user video parameters and PTZ abilities: one row per record, in type id order, with the
// macros of DomainCatalogue.cpp (sdk/domain/README.md).

#include "domain/DomainFactory.h"

// No rows yet: the group's records arrive with their mappers.
const DomainCatalogueGroup kStreamDomainGroup = {nullptr, 0};
