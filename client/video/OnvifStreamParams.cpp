// Reading the ONVIF-family stream parameter message with every offset checked against its size.
#include "video/OnvifStreamParams.h"

#include <cstring>

namespace {
qint16 CountAt(const unsigned char *ABuffer, quint32 AOffset)
{
    qint16 v;
    std::memcpy(&v, ABuffer + AOffset, sizeof v);
    return v;
}
} // namespace

bool ReadOnvifStreamParams(const unsigned char *ABuffer, quint32 ASize, ROnvifStreamParams &AOut)
{
    AOut = ROnvifStreamParams{};
    if (!ABuffer || ASize < ROnvifStreamParams::CountsEnd)
        return false;
    if (CountAt(ABuffer, 32) > 0 && ASize >= ROnvifStreamParams::FirstEnd)
        AOut.First = ABuffer + ROnvifStreamParams::FirstAt;
    if (CountAt(ABuffer, 34) > 0 && ASize >= ROnvifStreamParams::SecondEnd)
        AOut.Second = ABuffer + ROnvifStreamParams::SecondAt;
    return true;
}
