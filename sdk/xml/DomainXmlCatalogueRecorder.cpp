// The mapper factory's rows for recorder records, video analytics, face detection,
// thermal imaging, fisheye and alarm push: one row per mapper, in type id order
// (sdk/xml/README.md).

#include "xml/DomainXmlFactory.h"

// No rows yet.
const DomainXmlCatalogueGroup kRecorderXmlGroup = {nullptr, 0};
