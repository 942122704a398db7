// The mapper factory's rows for device identity and hardware capability, network and
// protocols, users and logs, layouts, 3G and Wi-Fi, registration: one row per mapper, in type id order
// (sdk/xml/README.md).

#include "xml/DomainXmlFactory.h"

// No rows yet.
const DomainXmlCatalogueGroup kDeviceXmlGroup = {nullptr, 0};
