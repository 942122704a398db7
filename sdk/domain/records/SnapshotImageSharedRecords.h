#pragma once

// The snapshot records that other record groups nest, apart from the rest of their group so that
// those groups parse only these; SnapshotImageRecords.h includes them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

class SnapShotConfig : public DomainRecord<320>
{
    VM_RECORD(SnapShotConfig)
    VM_FIELD(int32_t, SnapShotStreamId)
};
