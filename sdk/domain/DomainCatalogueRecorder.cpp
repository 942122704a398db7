// The record factory's rows for recorder records, video analytics, face detection,
// thermal imaging, fisheye and alarm push: one row per record, in type id order, with the
// macros of DomainCatalogue.cpp (sdk/domain/README.md).

#include "domain/DomainFactory.h"

// No rows yet: the group's records arrive with their mappers.
const DomainCatalogueGroup kRecorderDomainGroup = {nullptr, 0};
