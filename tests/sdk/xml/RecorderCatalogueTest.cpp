// The catalogue rows of the recorder, analytics, face detection, thermal, fisheye and alarm push
// mappers, run through the generic suite (CatalogueSuite.h).
// The rows live in support/RecorderCatalogueRows.cpp; the nested-only rows are here.

#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/LoiterRuleRecords.h"
#include "domain/records/PerimeterRuleRecords.h"
#include "domain/records/StorageResourceRecords.h"
#include "domain/records/TamperCountingRecords.h"
#include "sdk/xml/CatalogueSuite.h"
#include "support/CatalogueRows.h"
#include "xml/AlarmPushXml.h"
#include "xml/AnalysisAbilityXml.h"
#include "xml/AnalysisRegionXml.h"
#include "xml/AnalysisRuleXml.h"
#include "xml/DeviceCapabilityXml.h"
#include "xml/FaceDetectParamXml.h"
#include "xml/FisheyeXml.h"
#include "xml/IntelligentAbilityXml.h"
#include "xml/NVRDeviceAbilityXml.h"
#include "xml/PeopleCountingXml.h"
#include "xml/PlaybackLayoutXml.h"
#include "xml/PolygonRegionXml.h"
#include "xml/RecorderAbilityXml.h"
#include "xml/RecorderBackupXml.h"
#include "xml/RecorderConfigXml.h"
#include "xml/RecorderStorageXml.h"
#include "xml/RecorderValueXml.h"
#include "xml/ThermalAlarmXml.h"
#include "xml/ThermalMeasureXml.h"
#include "xml/ThermalSettingXml.h"

namespace {
const std::vector<CatalogueRow> &kRows = recorderCatalogueRows();
PolygonArea polygon(float x)
{
    PolygonArea area;
    area.addPoint(x, 0.5f);
    area.addPoint(2.0f, 3.0f);
    return area;
}

#define VM_TARGET_SAMPLE r.setTargetTypeConstrain(true); r.setTargetType(2); r.setTargetSizeConstrain(true); \
    r.setMinTargetSize(10); r.setMaxTargetSize(200); r.setRegion(polygon(1.0f + v))
#define VM_TARGET_STRICT "TargetTypeConstrain TargetType TargetSizeConstrain MinTargetSize MaxTargetSize "

const NestedCatalogueRow kNestedRows[] = {
    {VM_NESTED_MAPPER(PolygonAreaXml, PolygonArea),
     {"PolygonAreaXml", 2036, "PolygonArea", "PolygonArea", VM_SAMPLE(PolygonArea, r = polygon(1.0f + v)), "<PolygonArea>\n"
     "\t<ZQPoint Xval=\"1.000000\" Yval=\"0.500000\" />\n"
     "\t<ZQPoint Xval=\"2.000000\" Yval=\"3.000000\" />\n"
     "</PolygonArea>\n", "", ""}},
    {VM_NESTED_MAPPER(HCNTItemXml, HCNTItem),
     {"HCNTItemXml", 2045, "HCNTItem", "HCNTItem",
      VM_SAMPLE(HCNTItem, r.setTime(4294967301LL + v); r.setNumIn(3); r.setNumOut(1); r.setDeviceId("dev1");
                r.setDeviceIp("10.0.0.5"); r.setCameraId(2)),
      "<HCNTItem Time=\"5\" NumIn=\"3\" NumOut=\"1\" DeviceId=\"dev1\" DeviceIp=\"10.0.0.5\" CameraId=\"2\" />\n", "", "Time NumIn NumOut DeviceId DeviceIp CameraId", "", "", "",
      "Time=HCNTItemXml::parseDomainXmlNode get nTime failed \n"}},
    {VM_NESTED_MAPPER(ObjMovedRegionParamXml, ObjMovedRegionParam),
     {"ObjMovedRegionParamXml", 2025, "ObjMovedRegionParam", "ObjMovedRegionParam",
      VM_SAMPLE(ObjMovedRegionParam, r.setMinTargetSize(1 + v); r.setMaxTargetSize(9); r.setMinTime(5);
                r.setRegion(polygon(1.0f))),
      "<ObjMovedRegionParam MinTargetSize=\"1\" MaxTargetSize=\"9\" MinTime=\"5\">\n"
     "\t<Region>\n"
     "\t\t<ZQPoint Xval=\"1.000000\" Yval=\"0.500000\" />\n"
     "\t\t<ZQPoint Xval=\"2.000000\" Yval=\"3.000000\" />\n"
     "\t</Region>\n"
     "</ObjMovedRegionParam>\n", "", "MinTargetSize MaxTargetSize MinTime"}},
    {VM_NESTED_MAPPER(ObjLeftRegionParamXml, ObjLeftRegionParam),
     {"ObjLeftRegionParamXml", 2023, "ObjLeftRegionParam", "ObjLeftRegionParam",
      VM_SAMPLE(ObjLeftRegionParam, r.setMinTargetSize(2 + v); r.setMaxTargetSize(9); r.setMinTime(5);
                r.setRegion(polygon(1.0f))),
      "<ObjLeftRegionParam MinTargetSize=\"2\" MaxTargetSize=\"9\" MinTime=\"5\">\n"
     "\t<Region>\n"
     "\t\t<ZQPoint Xval=\"1.000000\" Yval=\"0.500000\" />\n"
     "\t\t<ZQPoint Xval=\"2.000000\" Yval=\"3.000000\" />\n"
     "\t</Region>\n"
     "</ObjLeftRegionParam>\n", "", "MinTargetSize MaxTargetSize MinTime"}},
    {VM_NESTED_MAPPER(NoParkingRegionParamXml, NoParkingRegionParam),
     {"NoParkingRegionParamXml", 2020, "NoParkingRegionParam", "NoParkingRegionParam",
      VM_SAMPLE(NoParkingRegionParam, r.setMinTargetSize(3 + v); r.setMaxTargetSize(9); r.setMinTime(5);
                r.setRegion(polygon(1.0f))),
      "<NoParkingRegionParam MinTargetSize=\"3\" MaxTargetSize=\"9\" MinTime=\"5\">\n"
     "\t<Region>\n"
     "\t\t<ZQPoint Xval=\"1.000000\" Yval=\"0.500000\" />\n"
     "\t\t<ZQPoint Xval=\"2.000000\" Yval=\"3.000000\" />\n"
     "\t</Region>\n"
     "</NoParkingRegionParam>\n", "", "MinTargetSize MaxTargetSize MinTime"}},
    {VM_NESTED_MAPPER(LoiterRegionParamXml, LoiterRegionParam),
     {"LoiterRegionParamXml", 2011, "LoiterRegionParam", "LoiterRegionParam",
      VM_SAMPLE(LoiterRegionParam, VM_TARGET_SAMPLE; r.setMinTime(30); r.setIsAnalysisPath(true)), "<LoiterRegionParam TargetTypeConstrain=\"true\" TargetType=\"2\" TargetSizeConstrain=\"true\" MinTargetSize=\"10\" MaxTargetSize=\"200\" MinTime=\"30\" IsAnalysisPath=\"true\">\n"
     "\t<Region>\n"
     "\t\t<ZQPoint Xval=\"1.000000\" Yval=\"0.500000\" />\n"
     "\t\t<ZQPoint Xval=\"2.000000\" Yval=\"3.000000\" />\n"
     "\t</Region>\n"
     "</LoiterRegionParam>\n", "",
      VM_TARGET_STRICT "MinTime IsAnalysisPath"}},
    {VM_NESTED_MAPPER(MultiLoiterRegionParamXml, MultiLoiterRegionParam),
     {"MultiLoiterRegionParamXml", 2014, "MultiLoiterRegionParam", "MultiLoiterRegionParam",
      VM_SAMPLE(MultiLoiterRegionParam, r.setTargetSizeConstrain(true); r.setMinTargetSize(4 + v); r.setMaxTargetSize(8);
                r.setMinTime(5); r.setAnalysisPath(true); r.setForbiddenType(true); r.setMinimum(1); r.setMaximum(6);
                r.setRegion(polygon(1.0f))),
      "<MultiLoiterRegionParam TargetSizeConstrain=\"true\" MinTargetSize=\"4\" MaxTargetSize=\"8\" MinTime=\"5\" AnalysisPath=\"true\" ForbiddenType=\"true\" Minimum=\"1\" Maximum=\"6\">\n"
     "\t<Region>\n"
     "\t\t<ZQPoint Xval=\"1.000000\" Yval=\"0.500000\" />\n"
     "\t\t<ZQPoint Xval=\"2.000000\" Yval=\"3.000000\" />\n"
     "\t</Region>\n"
     "</MultiLoiterRegionParam>\n", "",
      "TargetSizeConstrain MinTargetSize MaxTargetSize MinTime AnalysisPath ForbiddenType Minimum Maximum"}},
    {VM_NESTED_MAPPER(ConverseRegionParamXml, ConverseRegionParam),
     {"ConverseRegionParamXml", 2008, "ConverseRegionParam", "ConverseRegionParam",
      VM_SAMPLE(ConverseRegionParam, VM_TARGET_SAMPLE; r.setConverseAngle(37.5f)), "<ConverseRegionParam TargetTypeConstrain=\"true\" TargetType=\"2\" TargetSizeConstrain=\"true\" MinTargetSize=\"10\" MaxTargetSize=\"200\" ConverseAngle=\"37.500000\">\n"
     "\t<Region>\n"
     "\t\t<ZQPoint Xval=\"1.000000\" Yval=\"0.500000\" />\n"
     "\t\t<ZQPoint Xval=\"2.000000\" Yval=\"3.000000\" />\n"
     "\t</Region>\n"
     "</ConverseRegionParam>\n", "",
      VM_TARGET_STRICT "ConverseAngle"}},
    {VM_NESTED_MAPPER(AbnormalSpeedRegionParamXml, AbnormalSpeedRegionParam),
     {"AbnormalSpeedRegionParamXml", 2003, "AbnormalSpeedRegionParam", "AbnormalSpeedRegionParam",
      VM_SAMPLE(AbnormalSpeedRegionParam, VM_TARGET_SAMPLE; r.setRateLimitingType(1); r.setMinRate(5); r.setMaxRate(80)),
      "<AbnormalSpeedRegionParam TargetTypeConstrain=\"true\" TargetType=\"2\" TargetSizeConstrain=\"true\" MinTargetSize=\"10\" MaxTargetSize=\"200\" RateLimitingType=\"1\" MinRate=\"5\" MaxRate=\"80\">\n"
     "\t<Region>\n"
     "\t\t<ZQPoint Xval=\"1.000000\" Yval=\"0.500000\" />\n"
     "\t\t<ZQPoint Xval=\"2.000000\" Yval=\"3.000000\" />\n"
     "\t</Region>\n"
     "</AbnormalSpeedRegionParam>\n", "", VM_TARGET_STRICT "RateLimitingType MinRate MaxRate"}},
    {VM_NESTED_MAPPER(HCNTRegionParamXml, HCNTRegionParam),
     {"HCNTRegionParamXml", 2042, "HCNTRegionParam", "HCNTRegionParam",
      VM_SAMPLE(HCNTRegionParam, r.setTriggerDirection(1 + v); r.getTripWireLine().setLineCrossStartX(0.25f);
                r.getTripWireLine().setLineCrossEndY(0.75f)),
      "<HCNTRegionParam TriggerDirection=\"1\">\n"
     "\t<TripWireLine LineCrossStartX=\"0\" LineCrossStartY=\"0\" LineCrossEndX=\"0\" LineCrossEndY=\"0\" />\n"
     "</HCNTRegionParam>\n", "", "TriggerDirection"}},
    {VM_NESTED_MAPPER(TripWireRegionParamXml, TripWireRegionParam),
     {"TripWireRegionParamXml", 2032, "TripWireRegionParam", "TripWireRegionParam",
      VM_SAMPLE(TripWireRegionParam, r.setTargetTypeConstrain(true); r.setTargetType(2 + v); r.setTargetSizeConstrain(true);
                r.setMinTargetSize(10); r.setMaxTargetSize(200); r.setIsBidirection(true); r.setTriggerDirection(1);
                r.getTripWireLine().setLineCrossStartY(0.5f)),
      "<TripWireRegionParam TargetTypeConstrain=\"true\" TargetType=\"2\" TargetSizeConstrain=\"true\" MinTargetSize=\"10\" MaxTargetSize=\"200\" IsBidirection=\"true\" TriggerDirection=\"1\">\n"
     "\t<TripWireLine LineCrossStartX=\"0\" LineCrossStartY=\"0\" LineCrossEndX=\"0\" LineCrossEndY=\"0\" />\n"
     "</TripWireRegionParam>\n", "", VM_TARGET_STRICT "IsBidirection TriggerDirection"}},
    {VM_NESTED_MAPPER(MultiTripWireRegionParamXml, MultiTripWireRegionParam),
     {"MultiTripWireRegionParamXml", 2017, "MultiTripWireRegionParam", "MultiTripWireRegionParam",
      VM_SAMPLE(MultiTripWireRegionParam, r.setTargetTypeConstrain(true); r.setTargetType(2 + v);
                r.setTargetSizeConstrain(true); r.setMinTargetSize(10); r.setMaxTargetSize(200); r.setTimeInterval(30);
                r.setTriggerDirection1(1); r.setTriggerDirection2(2); r.getLineCross1().setLineCrossEndX(1.0f);
                r.getLineCross2().setLineCrossEndY(1.0f)),
      "<MultiTripWireRegionParam TargetTypeConstrain=\"true\" TargetType=\"2\" TargetSizeConstrain=\"true\" MinTargetSize=\"10\" MaxTargetSize=\"200\" TimeInterval=\"30\" TriggerDirection1=\"1\" TriggerDirection2=\"2\">\n"
     "\t<LineCross1 LineCrossStartX=\"0\" LineCrossStartY=\"0\" LineCrossEndX=\"1\" LineCrossEndY=\"0\" />\n"
     "\t<LineCross2 LineCrossStartX=\"0\" LineCrossStartY=\"0\" LineCrossEndX=\"0\" LineCrossEndY=\"1\" />\n"
     "</MultiTripWireRegionParam>\n", "", VM_TARGET_STRICT "TimeInterval", "TriggerDirection1 TriggerDirection2"}},
    {VM_NESTED_MAPPER(PixelToRealSizeXml, PixelToRealSize),
     {"PixelToRealSizeXml", 2035, "PixelToRealSize", "PixelToRealSize",
      VM_SAMPLE(PixelToRealSize, r.setRealSize(100 + v); r.setSegmentLayType(1); r.getSegment().setLineCrossEndX(0.5f)),
      "<PixelToRealSize RealSize=\"100\" SegmentLayType=\"1\">\n"
     "\t<Segment LineCrossStartX=\"0\" LineCrossStartY=\"0\" LineCrossEndX=\"0\" LineCrossEndY=\"0\" />\n"
     "</PixelToRealSize>\n", "", "RealSize SegmentLayType"}},
    {VM_NESTED_MAPPER(WebAbilityXml, WebAbility),
     {"WebAbilityXml", 5013, "WebAbility", "WebAbility",
      VM_SAMPLE(WebAbility, r.setMaxPlaybackChannelNum(16 + v); r.setMaxLoginNum(32)), "<WebAbility MaxPlaybackChannelNum=\"16\" MaxLoginNum=\"32\">\n"
     "\t<LayoutAbility>\n"
     "\t\t<LayoutModelList />\n"
     "\t</LayoutAbility>\n"
     "</WebAbility>\n", "", ""}},
    {VM_NESTED_MAPPER(PerimeterRegionParamXml, PerimeterRegionParam),
     {"PerimeterRegionParamXml", 2029, "PerimeterRegionParam", "PerimeterRegionParam",
      VM_SAMPLE(PerimeterRegionParam, r.setSensitivity(5 + v); VM_TARGET_SAMPLE), "<PerimeterRegionParam Sensitivity=\"5\" TargetTypeConstrain=\"true\" TargetType=\"2\" TargetSizeConstrain=\"true\" MinTargetSize=\"10\" MaxTargetSize=\"200\">\n"
     "\t<Region>\n"
     "\t\t<ZQPoint Xval=\"1.000000\" Yval=\"0.500000\" />\n"
     "\t\t<ZQPoint Xval=\"2.000000\" Yval=\"3.000000\" />\n"
     "\t</Region>\n"
     "\t<DetectionAreaV2 WidthCellNumber=\"0\" HighCellNumber=\"0\" DataLength=\"0\" />\n"
     "</PerimeterRegionParam>\n", "",
      "Sensitivity " VM_TARGET_STRICT}},
    {VM_NESTED_MAPPER(CycleBufferAbilityXml, CycleBufferAbility),
     {"CycleBufferAbilityXml", 1925, "CycleBufferAbility", "CycleBufferAbility",
      VM_SAMPLE(CycleBufferAbility, r.setBaseBlockSize(64 + v); r.setAutoBlockSize(32); r.setAutoBlockNum(4);
                r.setFrameListNum(8); r.setStreamListNum(2)),
      "<CycleBufferAbility BaseBlockSize=\"64\" AutoBlockSize=\"32\" AutoBlockNum=\"4\" FrameListNum=\"8\" StreamListNum=\"2\" />\n", "", "BaseBlockSize AutoBlockSize AutoBlockNum FrameListNum StreamListNum"}},
    {VM_NESTED_MAPPER(MonitorTypeAbilityXml, MonitorTypeAbility),
     {"MonitorTypeAbilityXml", 5251, "MonitorTypeAbility", "MonitorTypeAbility",
      VM_SAMPLE(MonitorTypeAbility, r.setMonitorID(1 + v); r.setMonitorName("HDMI")), "<MonitorTypeAbility MonitorID=\"1\" MonitorName=\"HDMI\" />\n", "", "MonitorID MonitorName"}},
    {VM_NESTED_MAPPER(POEAbilityXml, POEAbility),
     {"POEAbilityXml", 5351, "POEAbility", "POEAbility", VM_SAMPLE(POEAbility, r.setPOENumber(8 + v)), "<POEAbility POENumber=\"8\" />\n", "",
      "POENumber"}},
};
} // namespace

VM_CATALOGUE_SUITE(Recorder, kRows, kRecorderXmlGroup)


VM_NESTED_CATALOGUE_SUITE(RecorderNested, kNestedRows, "Recorder")
