// The video factory table.
#include "video/CreateVideoDev.h"

#include "video/TCamera613.h"
#include "video/TCameraHTX.h"
#include "video/TCameraUSB.h"
#include "video/TVideoBase.h"
#include "video/TVideoGSVw.h"
#include "video/TVideoJBN.h"
#include "video/TVideoOskel.h"
#include "video/TVideoSurveillance.h"

#include <array>

namespace {
template <class T> TVideoBase *Make(TRzPanel *AOwner, const RCameraInfo &ACameraInfo)
{
    return TVideoBase::Make<T>(AOwner, ACameraInfo);
}

struct RVideoRow
{
    TCameraType Type;
    TVideoMaker Maker;
};

// One row per family built; each family's work adds its row here.
constexpr std::array VideoRows{
    RVideoRow{Oskel, &Make<TVideoOskel>},
    // Local capture and viewer-control families.
    RVideoRow{F613, &Make<TCamera613>},
    RVideoRow{FHTX, &Make<TCameraHTX>},
    RVideoRow{cUSBCamera, &Make<TCameraUSB>},
    RVideoRow{GSView, &Make<TVideoGSVw>},
    RVideoRow{JBN, &Make<TVideoJBN>},
    RVideoRow{Surveillance, &Make<TVideoSurveillance>},
};
} // namespace

TVideoMaker VideoMakerOf(quint8 AVideoType)
{
    for (const RVideoRow &row : VideoRows)
        if (row.Type == AVideoType)
            return row.Maker;
    return &Make<TCamera613>; // the default row: every type without a class of its own
}

TVideoBase *CreateVideoDev(TRzPanel *AOwner, const RCameraInfo &ACameraInfo)
{
    return VideoMakerOf(ACameraInfo.VideoType)(AOwner, ACameraInfo);
}
