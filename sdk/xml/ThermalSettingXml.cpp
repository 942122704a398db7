#include "xml/ThermalSettingXml.h"

#include "domain/TableMapper.h"
#include "domain/records/RecorderDisplayAbilityRecords.h"
#include "domain/records/StorageUploadRecords.h"
#include "domain/records/ThermalRecords.h"

#include <cstdio>

// One table per mapper: attributes in writing order, list item element name.

namespace {
using Imager = ThermalImagerConfigureParam;
constexpr XmlRow kImagerRows[] = {
    xmlAttr("IsOpenTemperatureMeasure", &Imager::getIsOpenTemperatureMeasure, &Imager::setIsOpenTemperatureMeasure),
    xmlAttr("TemperatureDetectionMode", &Imager::getTemperatureDetectionMode, &Imager::setTemperatureDetectionMode),
    xmlAttr("Physicsinfo", &Imager::getPhysicsinfo, &Imager::setPhysicsinfo),
    xmlAttr("DisplayMode", &Imager::getDisplayMode, &Imager::setDisplayMode),
    xmlAttr("EnvironmentTemperature", &Imager::getEnvironmentTemperature, &Imager::setEnvironmentTemperature),
    xmlAttr("CavityTemoperature", &Imager::getCavityTemoperature, &Imager::setCavityTemoperature),
    xmlAttr("TemperatureUnit", &Imager::getTemperatureUnit, &Imager::setTemperatureUnit),
};
constexpr VM_XML_TABLE(kImagerXml, "ThermalImagerConfigureParamXml", Imager, "ThermalImagerConfigureParam",
                       kImagerRows);

using Ability = ThermalAbility;
// "IsThermal" is read by hand: its line carries a prefix of its own.
bool readIsThermal(XmlNodeRef node, BaseDomain &record)
{
    bool value = false;
    if (!node->getProperty("IsThermal", value)) {
        std::printf("=================getProperty get IsThermal failed \n");
        value = false;
    }
    static_cast<Ability &>(record).setIsThermal(value);
    return true;
}
constexpr XmlRow kAbilityRows[] = {
    xmlAttr("IsThermal", &Ability::getIsThermal, &Ability::setIsThermal).readAs(XmlRead::NotRead),
    xmlAttr("SensorResolutionWidth", &Ability::getSensorResolutionWidth, &Ability::setSensorResolutionWidth),
    xmlAttr("SensorResolutionHeight", &Ability::getSensorResolutionHeight, &Ability::setSensorResolutionHeight),
    xmlAttr("MaxMeasureAreaNum", &Ability::getMaxMeasureAreaNum, &Ability::setMaxMeasureAreaNum),
    xmlAttr("MaxPointMeasureAreaNum", &Ability::getMaxPointMeasureAreaNum, &Ability::setMaxPointMeasureAreaNum),
    xmlAttr("MaxLineMeasureAreaNum", &Ability::getMaxLineMeasureAreaNum, &Ability::setMaxLineMeasureAreaNum),
    xmlAttr("SupportPolygonType", &Ability::getSupportPolygonType, &Ability::setSupportPolygonType),
    xmlAttr("MaxPolygonMeasureAreaNum", &Ability::getMaxPolygonMeasureAreaNum,
            &Ability::setMaxPolygonMeasureAreaNum),
    xmlAttr("MaxShieldMeasureAreaNum", &Ability::getMaxShieldMeasureAreaNum, &Ability::setMaxShieldMeasureAreaNum),
};
constexpr VM_XML_TABLE(kAbilityXml, "ThermalAbilityXml", Ability, "ThermalAbility", kAbilityRows, nullptr,
                       nullptr, &readIsThermal);

using Bandwidth = NVRBandwidthUtilsation;
constexpr XmlRow kBandwidthRows[] = {
    xmlAttr("TotalMediaBitRate", &Bandwidth::getTotalMediaBitRate, &Bandwidth::setTotalMediaBitRate)
        .readAs(XmlRead::Strict),
    xmlAttr("NVRBandWidth", &Bandwidth::getNVRBandWidth, &Bandwidth::setNVRBandWidth).readAs(XmlRead::Strict),
};
constexpr VM_XML_TABLE(kBandwidthXml, "NVRBandwidthUtilsationXml", Bandwidth, "NVRBandwidthUtilsation",
                       kBandwidthRows);

using Storage = LocalStorageParam;
constexpr XmlRow kStorageRows[] = {
    xmlAttr("MP4Path", &Storage::getMP4Path, &Storage::setMP4Path),
    xmlAttr("MP4Size", &Storage::getMP4Size, &Storage::setMP4Size),
    xmlAttr("SnapshotPath", &Storage::getSnapshotPath, &Storage::setSnapshotPath),
    xmlAttr("SnapshotPictureFormat", &Storage::getSnapshotPictureFormat, &Storage::setSnapshotPictureFormat),
};
constexpr VM_XML_TABLE(kStorageXml, "LocalStorageParamXml", Storage, "LocalStorageParam", kStorageRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(ThermalImagerConfigureParamXml, kImagerXml)
VM_TABLE_MAPPER_DEFINE(ThermalAbilityXml, kAbilityXml)
VM_TABLE_MAPPER_DEFINE(NVRBandwidthUtilsationXml, kBandwidthXml)
VM_TABLE_MAPPER_DEFINE(LocalStorageParamXml, kStorageXml)
