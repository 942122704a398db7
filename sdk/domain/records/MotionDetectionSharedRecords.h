#pragma once

// The motion detection records that other record groups nest, apart from the rest of their group so that
// those groups parse only these; MotionDetectionRecords.h includes them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/PictureAreaRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class MotionDetectionAbilityConfigure : public DomainRecord<189>
{
    VM_RECORD(MotionDetectionAbilityConfigure)
    VM_FIELD(int32_t, MinSensitivity)
    VM_FIELD(int32_t, MaxSensitivity)
    VM_FIELD(int32_t, MaxWidthCellNumber)
    VM_FIELD(int32_t, MaxHeightCellNumber)
    VM_FIELD(int32_t, DefaultSensitivity)
    VM_FIELD(int32_t, DefaultWidthCellNumber)
    VM_FIELD(int32_t, DefaultHeightCellNumber)
};

// The regions of interest of one stream.
class ROIConfigure : public DomainRecord<294>
{
    VM_RECORD(ROIConfigure)
    VM_FIELD(int32_t, StreamID)
    VM_VALUE(RecordList<ROIInfoParam>, ROIInfoParamList)
};
