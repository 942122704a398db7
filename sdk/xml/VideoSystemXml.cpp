#include "xml/VideoSystemXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/StreamQualityRecords.h"

#include "xml/AudioInfoXml.h"
#include "xml/InetAddrXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace WebServerInfoRows {
using R = WebServerInfo;
constexpr XmlRow kRows[] = {
    xmlAttr("WebServerPort", &R::getWebServerPort, &R::setWebServerPort),
};
} // namespace WebServerInfoRows
constexpr VM_XML_TABLE(kWebServerInfoXml, "WebServerInfoXml", WebServerInfo, "WebServerInfo",
                       WebServerInfoRows::kRows);

namespace Viss3XParamRows {
using R = Viss3XParam;
constexpr XmlRow kRows[] = {
    xmlAttr("HttpServerIP", &R::getHttpServerIP, &R::setHttpServerIP),
    xmlAttr("HttpServerPort", &R::getHttpServerPort, &R::setHttpServerPort),
    xmlAttr("PuID", &R::getPuID, &R::setPuID),
    xmlAttr("PuPW", &R::getPuPW, &R::setPuPW),
};
} // namespace Viss3XParamRows
constexpr VM_XML_TABLE(kViss3XParamXml, "Viss3XParamXml", Viss3XParam, "Viss3XParam", Viss3XParamRows::kRows);

namespace VirtualChannelInfoRows {
using R = VirtualChannelInfo;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlAttr("DeviceIP", &R::getDeviceIP, &R::setDeviceIP),
    xmlAttr("ChannelId", &R::getChannelId, &R::setChannelId),
};
} // namespace VirtualChannelInfoRows
constexpr VM_XML_TABLE(kVirtualChannelInfoXml, "VirtualChannelInfoXml", VirtualChannelInfo,
                       "VirtualChannelInfo", VirtualChannelInfoRows::kRows);

namespace VideoSystemRows {
using R = VideoSystem;
constexpr XmlRow kRows[] = {
    xmlAttr("VideoSystemId", &R::getVideoSystemId, &R::setVideoSystemId),
    xmlAttr("VideoSystemName", &R::getVideoSystemName, &R::setVideoSystemName),
    xmlValues("VideoFrequencyList", "VideoFrequency", &R::getVideoFrequencyList, &R::setVideoFrequencyList),
};
} // namespace VideoSystemRows
constexpr VM_XML_TABLE(kVideoSystemXml, "VideoSystemXml", VideoSystem, "VideoSystem", VideoSystemRows::kRows);

namespace VideoStreamResponseInfoRows {
using R = VideoStreamResponseInfo;
constexpr XmlRow kRows[] = {
    xmlAttr("ConsumerId", &R::getConsumerId, &R::setConsumerId),
    xmlRecord<InetAddrXml, R, &R::getInetAddr, &R::setInetAddr>("InetAddr"),
    xmlRecord<AVStreamParamXml, R, &R::getAVStreamParam, &R::setAVStreamParam>("AVStreamParam"),
};
} // namespace VideoStreamResponseInfoRows
constexpr VM_XML_TABLE(kVideoStreamResponseInfoXml, "VideoStreamResponseInfoXml", VideoStreamResponseInfo,
                       "VideoStreamResponseInfo", VideoStreamResponseInfoRows::kRows);

namespace VideoStreamRequestInfoRows {
using R = VideoStreamRequestInfo;
constexpr XmlRow kRows[] = {
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlAttr("StreamId", &R::getStreamId, &R::setStreamId),
    xmlAttr("Mode", &R::getMode, &R::setMode),
    xmlAttr("DataChannelId", &R::getDataChannelId, &R::setDataChannelId),
};
} // namespace VideoStreamRequestInfoRows
constexpr VM_XML_TABLE(kVideoStreamRequestInfoXml, "VideoStreamRequestInfoXml", VideoStreamRequestInfo,
                       "VideoStreamRequestInfo", VideoStreamRequestInfoRows::kRows);

namespace VideoResolutionRows {
using R = VideoResolution;
constexpr XmlRow kRows[] = {
    xmlAttr("VideoHeight", &R::getVideoHeight, &R::setVideoHeight),
    xmlAttr("VideoWidth", &R::getVideoWidth, &R::setVideoWidth),
    xmlAttr("ResolutionName", &R::getResolutionName, &R::setResolutionName),
};
} // namespace VideoResolutionRows
constexpr VM_XML_TABLE(kVideoResolutionXml, "VideoResolutionXml", VideoResolution, "VideoResolution",
                       VideoResolutionRows::kRows);

namespace VideoQualityRows {
using R = VideoQuality;
constexpr XmlRow kRows[] = {
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlAttr("Contrast", &R::getContrast, &R::setContrast),
    xmlAttr("Brightness", &R::getBrightness, &R::setBrightness),
    xmlAttr("Hue", &R::getHue, &R::setHue),
    xmlAttr("Saturation", &R::getSaturation, &R::setSaturation),
    xmlAttr("Sharpness", &R::getSharpness, &R::setSharpness),
};
} // namespace VideoQualityRows
constexpr VM_XML_TABLE(kVideoQualityXml, "VideoQualityXml", VideoQuality, "VideoQuality",
                       VideoQualityRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(WebServerInfoXml, kWebServerInfoXml)
VM_TABLE_MAPPER_DEFINE(Viss3XParamXml, kViss3XParamXml)
VM_TABLE_MAPPER_DEFINE(VirtualChannelInfoXml, kVirtualChannelInfoXml)
VM_TABLE_MAPPER_DEFINE(VideoSystemXml, kVideoSystemXml)
VM_TABLE_MAPPER_DEFINE(VideoStreamResponseInfoXml, kVideoStreamResponseInfoXml)
VM_TABLE_MAPPER_DEFINE(VideoStreamRequestInfoXml, kVideoStreamRequestInfoXml)
VM_TABLE_MAPPER_DEFINE(VideoResolutionXml, kVideoResolutionXml)
VM_TABLE_MAPPER_DEFINE(VideoQualityXml, kVideoQualityXml)
