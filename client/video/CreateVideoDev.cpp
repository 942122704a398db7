// The video factory table.
#include "video/CreateVideoDev.h"

#include "video/TVideoHttp.h"
#include "video/TVideoHttpVarnu.h"
#include "video/TVideoRstp.h"
#include "video/TVideoBase.h"
#include "video/TVideoDahuaX.h"
#include "video/TVideoHikvision.h"
#include "video/TVideoONVIF.h"
#include "video/TVideoOskel.h"
#include "video/TVideoPartizan.h"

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
    // Network picture and stream families.
    RVideoRow{VHttp, &Make<TVideoHttp>},
    RVideoRow{RSTP, &Make<TVideoRstp>},
    RVideoRow{VVarnu, &Make<TVideoHttpVarnu>},
    // The device library family.
    RVideoRow{Oskel, &Make<TVideoOskel>},
    // Vendor library families.
    RVideoRow{ONVIF, &Make<TVideoONVIF>},
    RVideoRow{DaHua, &Make<TVideoDahuaX>},
    RVideoRow{Hikv, &Make<TVideoHikvision>},
    RVideoRow{Partizan, &Make<TVideoPartizan>},
};
} // namespace

TVideoMaker VideoMakerOf(quint8 AVideoType)
{
    for (const RVideoRow &row : VideoRows)
        if (row.Type == AVideoType)
            return row.Maker;
    return &Make<TVideoBase>;
}

TVideoBase *CreateVideoDev(TRzPanel *AOwner, const RCameraInfo &ACameraInfo)
{
    return VideoMakerOf(ACameraInfo.VideoType)(AOwner, ACameraInfo);
}
