#include "xml/FTPParamXml.h"

#include "domain/TableMapper.h"
#include "domain/records/NetworkServiceRecords.h"
#include "domain/records/WorkStateEncodeDisplayRecords.h"

#include "xml/AlarmLinkageBaseXml.h"
#include "xml/AudioInfoXml.h"
#include "xml/VideoEncodeQualityXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace FTPParamRows {
using R = FTPParam;
constexpr XmlRow kRows[] = {
    xmlAttr("FTPEnableFlag", &R::getFTPEnableFlag, &R::setFTPEnableFlag),
    xmlAttr("FTPServerAddr", &R::getFTPServerAddr, &R::setFTPServerAddr),
    xmlAttr("FTPServerPort", &R::getFTPServerPort, &R::setFTPServerPort),
    xmlAttr("FTPUserName", &R::getFTPUserName, &R::setFTPUserName),
    xmlAttr("FTPPassword", &R::getFTPPassword, &R::setFTPPassword),
    xmlAttr("FTPServerWorkPath", &R::getFTPServerWorkPath, &R::setFTPServerWorkPath),
    xmlAttr("IPProtoVer", &R::getIPProtoVer, &R::setIPProtoVer),
    xmlAttr("ImageQuality", &R::getImageQuality, &R::setImageQuality),
    xmlAttr("ImageNum", &R::getImageNum, &R::setImageNum),
    xmlAttr("ImageInterval", &R::getImageInterval, &R::setImageInterval),
};
} // namespace FTPParamRows
constexpr VM_XML_TABLE(kFTPParamXml, "FTPParamXml", FTPParam, "FTPParam", FTPParamRows::kRows,
                       &kAlarmActionParamPart);

namespace EncodeQualityRows {
using R = EncodeQuality;
constexpr XmlRow kRows[] = {
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlRecord<VideoEncodeQualityXml, R, &R::getVideoEncodeQuality, &R::setVideoEncodeQuality>(
        "VideoEncodeQuality"),
    xmlRecord<AudioEncodeQualityXml, R, &R::getAudioEncodeQuality, &R::setAudioEncodeQuality>(
        "AudioEncodeQuality"),
};
} // namespace EncodeQualityRows
constexpr VM_XML_TABLE(kEncodeQualityXml, "EncodeQualityXml", EncodeQuality, "EncodeQuality",
                       EncodeQualityRows::kRows);

namespace DisplayParamRows {
using R = DisplayParam;
constexpr XmlRow kRows[] = {
    xmlAttr("FrameMode", &R::getFrameMode, &R::setFrameMode),
    xmlAttr("DisplayType", &R::getDisplayType, &R::setDisplayType),
    xmlAttr("FrameRate", &R::getFrameRate, &R::setFrameRate),
};
} // namespace DisplayParamRows
constexpr VM_XML_TABLE(kDisplayParamXml, "DisplayParamXml", DisplayParam, "DisplayParam",
                       DisplayParamRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(FTPParamXml, kFTPParamXml)
VM_TABLE_MAPPER_DEFINE(EncodeQualityXml, kEncodeQualityXml)
VM_TABLE_MAPPER_DEFINE(DisplayParamXml, kDisplayParamXml)
