#pragma once

// Stream, resolution, quality and stream request records: one stream of a channel here; the configured
// stream, encoding quality, encoding and source resolution abilities that other groups nest in
// StreamQualitySharedRecords.h; a camera's source resolution and video system, picture adjustments, the
// stream facts shown on the picture, and a stream request with its answer in StreamQualityCameraRecords.h.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/StreamQualityCameraRecords.h"
#include "domain/records/StreamQualitySharedRecords.h"
#include "domain/records/TimeSystemRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// One stream of one channel.
class StreamlInfo : public DomainRecord<341>
{
    VM_RECORD(StreamlInfo)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, StreamId)
};
