// The mapper factory's rows for streams, OSD and ROI, video and audio ability trees,
// user video parameters and PTZ abilities: one row per mapper, in type id order
// (sdk/xml/README.md).

#include "xml/DomainXmlFactory.h"

// No rows yet.
const DomainXmlCatalogueGroup kStreamXmlGroup = {nullptr, 0};
