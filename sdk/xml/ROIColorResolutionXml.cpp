#include "xml/ROIColorResolutionXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/MotionDetectionSharedRecords.h"
#include "domain/records/OSDRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/SnapshotImageRecords.h"
#include "domain/records/WorkStateEncodeDisplayRecords.h"

#include "xml/AreaParamXml.h"
#include "xml/VideoCapabilityConfigXml.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kROIInfoParamRows[] = {
    xmlAttr("Name", &ROIInfoParam::getName, &ROIInfoParam::setName),
    xmlAttr("StreamID", &ROIInfoParam::getStreamID, &ROIInfoParam::setStreamID),
    xmlAttr("IndexID", &ROIInfoParam::getIndexID, &ROIInfoParam::setIndexID),
    xmlAttr("EnableFlag", &ROIInfoParam::getEnableFlag, &ROIInfoParam::setEnableFlag),
    xmlAttr("ROILevel", &ROIInfoParam::getROILevel, &ROIInfoParam::setROILevel),
    xmlRecord<AreaParamXml, ROIInfoParam, &ROIInfoParam::getAreaParam, &ROIInfoParam::setAreaParam>(
        "AreaParam"),
};
constexpr VM_XML_TABLE(kROIInfoParamXml, "ROIInfoParamXml", ROIInfoParam, "ROIInfoParam", kROIInfoParamRows);

constexpr XmlRow kROIConfigureRows[] = {
    xmlAttr("StreamID", &ROIConfigure::getStreamID, &ROIConfigure::setStreamID),
    xmlList<ROIInfoParamXml, ROIConfigure, &ROIConfigure::getROIInfoParamList,
            &ROIConfigure::setROIInfoParamList>("ROIInfoParamList"),
};
constexpr VM_XML_TABLE(kROIConfigureXml, "ROIConfigureXml", ROIConfigure, "ROIConfigure", kROIConfigureRows);

constexpr XmlRow kROIAbilityRows[] = {
    xmlAttr("Support", &ROIAbility::getSupport, &ROIAbility::setSupport),
    xmlAttr("MaxNum", &ROIAbility::getMaxNum, &ROIAbility::setMaxNum),
    xmlAttr("MaxScale", &ROIAbility::getMaxScale, &ROIAbility::setMaxScale),
    xmlAttr("MaxLevel", &ROIAbility::getMaxLevel, &ROIAbility::setMaxLevel),
    xmlList<ROILevelQPXml, ROIAbility, &ROIAbility::getROILevelQPList, &ROIAbility::setROILevelQPList>(
        "ROILevelQPList"),
};
constexpr VM_XML_TABLE(kROIAbilityXml, "ROIAbilityXml", ROIAbility, "ROIAbility", kROIAbilityRows);

constexpr XmlRow kRGBColorRows[] = {
    xmlAttr("R", &RGBColor::getR, &RGBColor::setR),
    xmlAttr("G", &RGBColor::getG, &RGBColor::setG),
    xmlAttr("B", &RGBColor::getB, &RGBColor::setB),
};
constexpr VM_XML_TABLE(kRGBColorXml, "RGBColorXml", RGBColor, "RGBColor", kRGBColorRows);

constexpr XmlRow kResolutionRows[] = {
    xmlAttr("ResolutionId", &Resolution::getResolutionId, &Resolution::setResolutionId),
    xmlAttr("ResolutionName", &Resolution::getResolutionName, &Resolution::setResolutionName),
};
constexpr VM_XML_TABLE(kResolutionXml, "ResolutionXml", Resolution, "Resolution", kResolutionRows);

constexpr XmlRow kRemoteSnapshotParamRows[] = {
    xmlAttr("CameraID", &RemoteSnapshotParam::getCameraID, &RemoteSnapshotParam::setCameraID),
    xmlAttr("Quality", &RemoteSnapshotParam::getQuality, &RemoteSnapshotParam::setQuality),
    xmlAttr("PhotoFormat", &RemoteSnapshotParam::getPhotoFormat, &RemoteSnapshotParam::setPhotoFormat),
};
constexpr VM_XML_TABLE(kRemoteSnapshotParamXml, "RemoteSnapshotParamXml", RemoteSnapshotParam,
                       "RemoteSnapshotParam", kRemoteSnapshotParamRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(ROIInfoParamXml, kROIInfoParamXml)
VM_TABLE_MAPPER_DEFINE(ROIConfigureXml, kROIConfigureXml)
VM_TABLE_MAPPER_DEFINE(ROIAbilityXml, kROIAbilityXml)
VM_TABLE_MAPPER_DEFINE(RGBColorXml, kRGBColorXml)
VM_TABLE_MAPPER_DEFINE(ResolutionXml, kResolutionXml)
VM_TABLE_MAPPER_DEFINE(RemoteSnapshotParamXml, kRemoteSnapshotParamXml)
