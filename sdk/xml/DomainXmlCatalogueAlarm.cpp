// The mapper factory's rows for alarm sources and actions, record queries and files,
// snapshots, alarm events and detection areas: one row per mapper, in type id order
// (sdk/xml/README.md).

#include "xml/DomainXmlFactory.h"

// No rows yet.
const DomainXmlCatalogueGroup kAlarmXmlGroup = {nullptr, 0};
