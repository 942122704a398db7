#include "xml/VideoOutputOSDXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmPolicyRecords.h"
#include "domain/records/OSDRecords.h"
#include "domain/records/VideoDisplayRecords.h"

#include "xml/AlarmOutActionXml.h"
#include "xml/OSDInfoXml.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kVideoOutAbilityRows[] = {
    xmlAttr("VideoOutConfigurable", &VideoOutAbility::getVideoOutConfigurable,
            &VideoOutAbility::setVideoOutConfigurable),
    xmlAttr("SupportVideoOut", &VideoOutAbility::getSupportVideoOut, &VideoOutAbility::setSupportVideoOut),
};
constexpr VM_XML_TABLE(kVideoOutAbilityXml, "VideoOutAbilityXml", VideoOutAbility, "VideoOutAbility",
                       kVideoOutAbilityRows);

constexpr XmlRow kVideoOSDInfoRows[] = {
    xmlAttr("CameraId", &VideoOSDInfo::getCameraId, &VideoOSDInfo::setCameraId),
    xmlList<OSDInfoXml, VideoOSDInfo, &VideoOSDInfo::getOSDInfoList, &VideoOSDInfo::setOSDInfoList>(
        "OSDInfoList"),
};
constexpr VM_XML_TABLE(kVideoOSDInfoXml, "VideoOSDInfoXml", VideoOSDInfo, "VideoOSDInfo", kVideoOSDInfoRows);

constexpr XmlRow kVideoOSDFontTypeRows[] = {
    xmlAttr("FontID", &VideoOSDFontType::getFontID, &VideoOSDFontType::setFontID),
    xmlAttr("Description", &VideoOSDFontType::getDescription, &VideoOSDFontType::setDescription),
};
constexpr VM_XML_TABLE(kVideoOSDFontTypeXml, "VideoOSDFontTypeXml", VideoOSDFontType, "VideoOSDFontType",
                       kVideoOSDFontTypeRows);

constexpr XmlRow kVideoOSDFontRows[] = {
    xmlAttr("CameraID", &VideoOSDFont::getCameraID, &VideoOSDFont::setCameraID),
    xmlAttr("StreamID", &VideoOSDFont::getStreamID, &VideoOSDFont::setStreamID),
    xmlAttr("FontID", &VideoOSDFont::getFontID, &VideoOSDFont::setFontID),
    xmlAttr("Red", &VideoOSDFont::getRed, &VideoOSDFont::setRed),
    xmlAttr("Green", &VideoOSDFont::getGreen, &VideoOSDFont::setGreen),
    xmlAttr("Blue", &VideoOSDFont::getBlue, &VideoOSDFont::setBlue),
    xmlAttr("Alpha", &VideoOSDFont::getAlpha, &VideoOSDFont::setAlpha),
    xmlAttr("Red1", &VideoOSDFont::getRed1, &VideoOSDFont::setRed1),
    xmlAttr("Green1", &VideoOSDFont::getGreen1, &VideoOSDFont::setGreen1),
    xmlAttr("Blue1", &VideoOSDFont::getBlue1, &VideoOSDFont::setBlue1),
    xmlAttr("Alpha1", &VideoOSDFont::getAlpha1, &VideoOSDFont::setAlpha1),
    xmlAttr("InverseFlag", &VideoOSDFont::getInverseFlag, &VideoOSDFont::setInverseFlag),
};
constexpr VM_XML_TABLE(kVideoOSDFontXml, "VideoOSDFontXml", VideoOSDFont, "VideoOSDFont", kVideoOSDFontRows);

constexpr XmlRow kVideoLoseDetectionEventRows[] = {
    xmlAttr("DeviceId", &VideoLoseDetectionEvent::getDeviceId, &VideoLoseDetectionEvent::setDeviceId),
    xmlAttr("CameraId", &VideoLoseDetectionEvent::getCameraId, &VideoLoseDetectionEvent::setCameraId),
    xmlAttr("VideoLoseDetectionEnableFlag", &VideoLoseDetectionEvent::getVideoLoseDetectionEnableFlag,
            &VideoLoseDetectionEvent::setVideoLoseDetectionEnableFlag),
    xmlList<AlarmOutActionXml, VideoLoseDetectionEvent, &VideoLoseDetectionEvent::getAlarmOutActionList,
            &VideoLoseDetectionEvent::setAlarmOutActionList>("AlarmOutActionList"),
    xmlList<AlarmPTZActionXml, VideoLoseDetectionEvent, &VideoLoseDetectionEvent::getAlarmPTZActionList,
            &VideoLoseDetectionEvent::setAlarmPTZActionList>("AlarmPTZActionList"),
};
constexpr VM_XML_TABLE(kVideoLoseDetectionEventXml, "VideoLoseDetectionEventXml", VideoLoseDetectionEvent,
                       "VideoLoseDetectionEvent", kVideoLoseDetectionEventRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(VideoOutAbilityXml, kVideoOutAbilityXml)
VM_TABLE_MAPPER_DEFINE(VideoOSDInfoXml, kVideoOSDInfoXml)
VM_TABLE_MAPPER_DEFINE(VideoOSDFontTypeXml, kVideoOSDFontTypeXml)
VM_TABLE_MAPPER_DEFINE(VideoOSDFontXml, kVideoOSDFontXml)
VM_TABLE_MAPPER_DEFINE(VideoLoseDetectionEventXml, kVideoLoseDetectionEventXml)
