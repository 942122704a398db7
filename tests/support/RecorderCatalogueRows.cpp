// The catalogue rows of the recorder, analytics, face detection, thermal, fisheye and alarm push mappers: one list for
// their catalogue test (tests/sdk/xml/RecorderCatalogueTest.cpp) and the simulator round trip.

#include "domain/records/AlarmPolicyRecords.h"
#include "domain/records/AlarmSettingRecords.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/BackupTaskRecords.h"
#include "domain/records/DeviceCapabilityRecords.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/DeviceSearchRecords.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/FisheyeDewarpRecords.h"
#include "domain/records/FisheyeKeyboardRecords.h"
#include "domain/records/FisheyeRecords.h"
#include "domain/records/IdentityLayoutRecords.h"
#include "domain/records/LoiterRuleRecords.h"
#include "domain/records/NetworkMulticastRecords.h"
#include "domain/records/NetworkServiceRecords.h"
#include "domain/records/NetworkSettingRecords.h"
#include "domain/records/PerimeterRuleRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/RecorderDisplayRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/StorageRecordingRecords.h"
#include "domain/records/StorageUploadRecords.h"
#include "domain/records/TamperCountingRecords.h"
#include "domain/records/ThermalRecords.h"
#include "domain/records/TimeSystemRecords.h"
#include "support/CatalogueRows.h"
#include "xml/AlarmPushXml.h"
#include "xml/AnalysisAbilityXml.h"
#include "xml/AnalysisRegionXml.h"
#include "xml/AnalysisRuleXml.h"
#include "xml/DeviceCapabilityXml.h"
#include "xml/FaceDetectParamXml.h"
#include "xml/FisheyeAbilityXml.h"
#include "xml/FisheyeXml.h"
#include "xml/IntelligentAbilityXml.h"
#include "xml/LoiterAbilityXml.h"
#include "xml/NVRAlarmEventXml.h"
#include "xml/NVRDeviceAbilityXml.h"
#include "xml/PeopleCountingXml.h"
#include "xml/PlaybackLayoutXml.h"
#include "xml/PolygonRegionXml.h"
#include "xml/RecorderAbilityXml.h"
#include "xml/RecorderBackupXml.h"
#include "xml/RecorderConfigXml.h"
#include "xml/RecorderDisplayXml.h"
#include "xml/RecorderStorageXml.h"
#include "xml/RecorderValueXml.h"
#include "xml/ThermalAlarmXml.h"
#include "xml/ThermalMeasureXml.h"
#include "xml/ThermalOperationXml.h"
#include "xml/ThermalPointXml.h"
#include "xml/ThermalSettingXml.h"

#include <string>

namespace {
using namespace catalogue_suite;

#define VM_RECT_TEXT(tabs) "<LayoutVDRectInfo DisplayId=\"1\" WindowId=\"2\" x=\"3\" y=\"4\" width=\"640\" height=\"480\" />\n"

void fillRect(LayoutVDRectInfo &r, int v)
{
    r.setDisplayId(1 + v);
    r.setWindowId(2);
    r.setx(3);
    r.sety(4);
    r.setwidth(640);
    r.setheight(480);
}


// An analytics rule's event part with every child present, and one region of each kind.
void fillEvent(IntelligentEvent &e, int v)
{
    e.setSourceType(9 + v);
    e.setSourceID(1);
    e.setSourceName("rule");
    e.setEnableFlag(true);
    e.setAlarmInterval(30);
}

#define VM_RULE_ROW(Rule, Id, Region, printed)                                                                        \
    {#Rule "ParamXml", Id, #Rule "Param", #Rule "Param",                                                      \
     VM_SAMPLE(Rule##Param, fillEvent(r, v); r.setIsGetDetail(true);                                         \
               r.get##Rule##RegionParamList().push_back(Region)),                                             \
     printed, "", "IsGetDetail"}

ObjMovedRegionParam objectRegion()
{
    ObjMovedRegionParam region;
    region.setMinTime(5);
    return region;
}

const CatalogueRow kRows[] = {
    {"IntelligenceLibInfoXml", 145, "IntelligenceLibInfo", "IntelligenceLibInfo",
     VM_SAMPLE(IntelligenceLibInfo, r.setVersion(2 + v); r.setStreamID(3); LibCommonAbility l; l.setID(1); l.setenable(true);
               l.setvideoWidth(704); l.setvideoHeight(576); l.settotalAnalyseRegionNum(4); l.setMaxEnableFunsNum(2);
               r.getLibCommonAbilityList().push_back(l)),
     "<IntelligenceLibInfo Version=\"2\" StreamID=\"3\">\n"
     "\t<LIB ID=\"1\" enable=\"true\">\n"
     "\t\t<Resolution videoWidth=\"704\" videoHeight=\"576\" />\n"
     "\t\t<Common totalAnalyseRegionNum=\"4\" MaxEnableFunsNum=\"2\" />\n"
     "\t</LIB>\n"
     "</IntelligenceLibInfo>\n", "", "Version", "", "", "StreamID=1", "", "nStreamID"},
    {"AbnormalSpeedAbilityXml", 2001, "AbnormalSpeedAblity", "AbnormalSpeedAbility",
     VM_SAMPLE(AbnormalSpeedAbility, r.setLibId(3 + v); r.setenable(true); r.setRegionEnable(true); r.setRegionEdgeNum(4); r.setMaxRateEnable(true); r.setMaxRateMax(90); r.setMaxRateUnit("km/h")), "<AbnormalSpeedAblity enable=\"true\" LibId=\"3\">\n"
     "\t<Region enable=\"true\" edgeNum=\"4\" maxRegionNum=\"0\" />\n"
     "\t<DetailGet enable=\"false\" />\n"
     "\t<TargetTypeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<TargetType enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<TargetSizeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<MinTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<MaxTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<RateLimitingType enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<MinRate enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<MaxRate enable=\"true\" min=\"0\" max=\"90\" unit=\"km/h\" />\n"
     "</AbnormalSpeedAblity>\n", "", "LibId enable", "", "", "",
     "enable=AbnormalSpeedAbilityXml::parseDomainXmlNode get Enable failed \n"},
    {"AdvancedAbilityXml", 2004, "AdvancedAbility", "AdvancedAbility",
     VM_SAMPLE(AdvancedAbility, r.setLibId(3 + v); r.setenable(true); r.setSceneEnable(true); r.setSceneMax(3); r.setHightUnit("m"); r.setPixelToRealSizeEnable(true); r.setRealSizeEnable(true); r.setRealSizeUnit("cm")), "<AdvancedAbility enable=\"true\" LibId=\"3\">\n"
     "\t<Scene enable=\"true\" min=\"0\" max=\"3\" />\n"
     "\t<Hight enable=\"false\" unit=\"m\" />\n"
     "\t<Angle enable=\"false\" />\n"
     "\t<FOV enable=\"false\" />\n"
     "\t<CameraShake enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<HighNoise enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<LowContrast enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<PeriodMotion enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<PeriodMotionTime enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<PixelToRealSize enable=\"true\">\n"
     "\t\t<RealSize enable=\"true\" unit=\"cm\" />\n"
     "\t\t<SegmentLayType enable=\"false\" />\n"
     "\t\t<Segment enable=\"false\" />\n"
     "\t</PixelToRealSize>\n"
     "</AdvancedAbility>\n", "", "LibId enable", "", "", "",
     "enable=AdvancedAbilityXml::parseDomainXmlNode get Enable failed \n"},
    {"AdvancedParamXml", 2005, "AdvancedParam", "AdvancedParam",
     VM_SAMPLE(AdvancedParam, r.setScene(1 + v); r.setHight(3); r.setAngle(45.5f); r.setFOV(90.0f); r.setCameraShake(1);
               r.setHighNoise(2); r.setLowContrast(3); r.setPeriodMotion(4); r.setPeriodMotionTime(5);
               PixelToRealSize size; size.setRealSize(100); size.setSegmentLayType(1);
               size.getSegment().setLineCrossEndX(0.5f); r.getPixelToRealSizeList().push_back(size)),
     "<AdvancedParam Scene=\"1\" Hight=\"3\" Angle=\"45.500000\" FOV=\"90.000000\" CameraShake=\"1\" HighNoise=\"2\" LowContrast=\"3\" PeriodMotion=\"4\" PeriodMotionTime=\"5\">\n"
     "\t<PixelToRealSizeList>\n"
     "\t\t<PixelToRealSize RealSize=\"100\" SegmentLayType=\"1\">\n"
     "\t\t\t<Segment LineCrossStartX=\"0\" LineCrossStartY=\"0\" LineCrossEndX=\"0\" LineCrossEndY=\"0\" />\n"
     "\t\t</PixelToRealSize>\n"
     "\t</PixelToRealSizeList>\n"
     "</AdvancedParam>\n", "", "Scene Hight Angle FOV CameraShake HighNoise LowContrast PeriodMotion PeriodMotionTime"},
    {"ConverseAbilityXml", 2006, "ConverseAbility", "ConverseAbility",
     VM_SAMPLE(ConverseAbility, r.setLibId(3 + v); r.setenable(true); r.setConverseAngleEnable(true); r.setConverseAngleMax(0.5f); r.setConverseAngleUnit("deg")), "<ConverseAbility LibId=\"3\" enable=\"true\">\n"
     "\t<Region enable=\"false\" edgeNum=\"0\" maxRegionNum=\"0\" />\n"
     "\t<DetailGet enable=\"false\" />\n"
     "\t<TargetTypeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<TargetType enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<TargetSizeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<MinTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<MaxTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<ConverseAngle enable=\"true\" min=\"0.000000\" max=\"0.500000\" unit=\"deg\" />\n"
     "</ConverseAbility>\n", "", "LibId enable", "", "", "",
     "enable=ConverseAbilityXml::parseDomainXmlNode get Enable failed \n"},
    {"LoiterAbilityXml", 2009, "LoiterAbility", "LoiterAbility",
     VM_SAMPLE(LoiterAbility, r.setLibId(3 + v); r.setenable(true); r.setMinTimeEnable(true); r.setMinTimeMin(5); r.setMinTimeMax(60); r.setMinTimeUnit("s")), "<LoiterAbility LibId=\"3\" enable=\"true\">\n"
     "\t<Region enable=\"false\" edgeNum=\"0\" maxRegionNum=\"0\" />\n"
     "\t<DetailGet enable=\"false\" />\n"
     "\t<AnalysisPath enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<TargetTypeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<TargetType enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<TargetSizeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<MinTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<MaxTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<MinTime enable=\"true\" min=\"5\" max=\"60\" unit=\"s\" />\n"
     "</LoiterAbility>\n", "", "LibId enable", "", "", "",
     "enable=LoiterAbilityXml::parseDomainXmlNode get Enable failed \n"},
    {"MultiLoiterAbilityXml", 2012, "MultiLoiterAbility", "MultiLoiterAbility",
     VM_SAMPLE(MultiLoiterAbility, r.setLibId(3 + v); r.setenable(true); r.setForbiddenTypeEnable(true); r.setMaximumMax(9)), "<MultiLoiterAbility LibId=\"3\" enable=\"true\">\n"
     "\t<Region enable=\"false\" edgeNum=\"0\" maxRegionNum=\"0\" />\n"
     "\t<DetailGet enable=\"false\" />\n"
     "\t<AnalysisPath enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<TargetSizeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<MinTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<MaxTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<MinTime enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<ForbiddenType enable=\"true\" />\n"
     "\t<Minimum enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<Maximum enable=\"false\" min=\"0\" max=\"9\" />\n"
     "</MultiLoiterAbility>\n", "", "LibId enable", "", "", "",
     "enable=MultiLoiterAbilityXml::parseDomainXmlNode get Enable failed \n"},
    {"MultiTripWireAbilityXml", 2015, "MultiTripWireAbility", "MultiTripWireAbility",
     VM_SAMPLE(MultiTripWireAbility, r.setLibId(3 + v); r.setenable(true); r.setTimeIntervalEnable(true); r.setTimeIntervalMax(30)), "<MultiTripWireAbility LibId=\"3\" enable=\"true\">\n"
     "\t<Region enable=\"false\" edgeNum=\"0\" maxRegionNum=\"0\" />\n"
     "\t<DetailGet enable=\"false\" />\n"
     "\t<TriggerDirection enable=\"false\" />\n"
     "\t<TimeInterval enable=\"true\" min=\"0\" max=\"30\" />\n"
     "\t<TargetTypeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<TargetType enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<TargetSizeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<MinTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<MaxTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
     "</MultiTripWireAbility>\n", "", "LibId enable", "", "", "",
     "enable=MultiTripWireAbilityXml::parseDomainXmlNode get Enable failed \n"},
    {"NoParkingAbilityXml", 2018, "NoParkingAbility", "NoParkingAbility",
     VM_SAMPLE(NoParkingAbility, r.setLibId(3 + v); r.setenable(true); r.setDetailGetEnable(true)), "<NoParkingAbility LibId=\"3\" enable=\"true\">\n"
     "\t<Region enable=\"false\" edgeNum=\"0\" maxRegionNum=\"0\" />\n"
     "\t<DetailGet enable=\"true\" />\n"
     "\t<MinTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<MaxTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<MinTime enable=\"false\" min=\"0\" max=\"0\" />\n"
     "</NoParkingAbility>\n", "", "LibId enable", "", "", "",
     "enable=NoParkingAbilityXml::parseDomainXmlNode get Enable failed \n"},
    {"ObjLeftAbilityXml", 2021, "ObjLeftAbility", "ObjLeftAbility",
     VM_SAMPLE(ObjLeftAbility, r.setLibId(3 + v); r.setenable(true); r.setMinTimeEnable(true); r.setMinTimeMax(120)), "<ObjLeftAbility LibId=\"3\" enable=\"true\">\n"
     "\t<Region enable=\"false\" edgeNum=\"0\" maxRegionNum=\"0\" />\n"
     "\t<DetailGet enable=\"false\" />\n"
     "\t<MinTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<MaxTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<MinTime enable=\"true\" min=\"0\" max=\"120\" />\n"
     "</ObjLeftAbility>\n", "", "LibId enable", "", "", "",
     "enable=ObjLeftAbilityXml::parseDomainXmlNode get Enable failed \n"},
    {"ObjMovedAbilityXml", 2026, "ObjMovedAbility", "ObjMovedAbility",
     VM_SAMPLE(ObjMovedAbility, r.setLibId(3 + v); r.setenable(true); r.setMaxTargetSizeEnable(true); r.setMaxTargetSizeMax(200)), "<ObjMovedAbility LibId=\"3\" enable=\"true\">\n"
     "\t<Region enable=\"false\" edgeNum=\"0\" maxRegionNum=\"0\" />\n"
     "\t<DetailGet enable=\"false\" />\n"
     "\t<MinTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<MaxTargetSize enable=\"true\" min=\"0\" max=\"200\" />\n"
     "\t<MinTime enable=\"false\" min=\"0\" max=\"0\" />\n"
     "</ObjMovedAbility>\n", "", "LibId enable", "", "", "",
     "enable=ObjMovedAbilityXml::parseDomainXmlNode get Enable failed \n"},
    {"PerimeterAbilityXml", 2027, "PerimeterAbility", "PerimeterAbility",
     VM_SAMPLE(PerimeterAbility, r.setLibId(3 + v); r.setenable(true); r.setSensitivityEnable(true); r.setSensitivityMin(1); r.setSensitivityMax(10)), "<PerimeterAbility LibId=\"3\" enable=\"true\">\n"
     "\t<Region enable=\"false\" edgeNum=\"0\" maxRegionNum=\"0\" />\n"
     "\t<DetailGet enable=\"false\" />\n"
     "\t<TargetTypeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<TargetType enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<TargetSizeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<MinTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<MaxTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<Sensitivity enable=\"true\" min=\"1\" max=\"10\" />\n"
     "</PerimeterAbility>\n", "", "LibId enable", "", "", "",
     "enable=PerimeterAbilityXml::parseDomainXmlNode get Enable failed \n"},
    {"TripWireAbilityXml", 2030, "TripWireAbility", "TripWireAbility",
     VM_SAMPLE(TripWireAbility, r.setLibId(3 + v); r.setenable(true); r.setMinTargetSizeEnable(true); r.setMinTargetSizeMin(10); r.setMinTargetSizeMax(200); r.setMinTargetSizeUnit("px")), "<TripWireAbility LibId=\"3\" enable=\"true\">\n"
     "\t<Region enable=\"false\" edgeNum=\"0\" maxRegionNum=\"0\" />\n"
     "\t<DetailGet enable=\"false\" />\n"
     "\t<TriggerDirection enable=\"false\" />\n"
     "\t<Bidirection enable=\"false\" />\n"
     "\t<TargetTypeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<TargetType enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<TargetSizeConstrain enable=\"false\" min=\"0\" max=\"0\" />\n"
     "\t<MinTargetSize enable=\"true\" min=\"10\" max=\"200\" unit=\"px\" />\n"
     "\t<MaxTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
     "</TripWireAbility>\n", "", "LibId enable", "", "", "",
     "enable=TripWireAbilityXml::parseDomainXmlNode get Enable failed \n"},
    {"SignalBadAbilityXml", 2033, "SignalBadAbility", "SignalBadAbility",
     VM_SAMPLE(SignalBadAbility, r.setLibId(3 + v); r.setenable(true); r.setDetailGetEnable(true)), "<SignalBadAbility LibId=\"3\" enable=\"true\">\n"
     "\t<DetailGet enable=\"true\" />\n"
     "</SignalBadAbility>\n", "", "LibId enable", "", "", "",
     "enable=SignalBadAbilityXml::parseDomainXmlNode get Enable failed \n"},
    {"CameraTamperAbilityXml", 2039, "CameraTamperAbility", "CameraTamperAbility",
     VM_SAMPLE(CameraTamperAbility, r.setLibId(3 + v); r.setenable(true); r.setMinTimeEnable(true); r.setMinTimeMax(30); r.setMinTimeUnit("s")), "<CameraTamperAbility enable=\"true\" LibId=\"3\">\n"
     "\t<MinTime enable=\"true\" min=\"0\" max=\"30\" unit=\"s\" />\n"
     "</CameraTamperAbility>\n", "", "LibId enable", "", "", "",
     "enable=CameraTamperAbilityXml::parseDomainXmlNode get Enable failed \n"},
    {"HCNTAbilityXml", 2040, "HCNTAbility", "HCNTAbility",
     VM_SAMPLE(HCNTAbility, r.setLibId(3 + v); r.setenable(true); r.setDetailGetEnable(true); r.setMaxHCNTEnable(true); r.setMaxHCNTMax(99)), "<HCNTAbility LibId=\"3\" enable=\"true\">\n"
     "\t<Region enable=\"false\" edgeNum=\"0\" maxRegionNum=\"0\" />\n"
     "\t<DetailGet enable=\"true\" />\n"
     "\t<TriggerDirection enable=\"false\" />\n"
     "\t<MaxHCNT enable=\"true\" min=\"0\" max=\"99\" />\n"
     "</HCNTAbility>\n", "", "LibId enable", "", "", "",
     "enable=HCNTAbilityXml::parseDomainXmlNode get Enable failed \n"},
    {"NVRDeviceAbilityXml", 208, "NVRDeviceAbility", "NVRDeviceAbility",
     VM_SAMPLE(NVRDeviceAbility, r.setMaxChannelNumber(32 + v); r.setDiskNumber(8); r.setMaxDispatchNumber(4);
               r.setMaxDecodeAbility(16); r.setMaxBitRate(320); r.setMaxPlaybackChannelNumber(16);
               r.setAlarmInDeviceNumber(8); r.setAlarmOutputDeviceNumber(4); r.setInterPhoneFlag(true);
               r.setPlaybackSpeed("1/4,1/2,1,2,4"); r.setRS232Number(1); r.setRS485Number(2); r.setDoubleVOFlag(true);
               r.getMonitorTypeAbility().resize(1); r.getMonitorTypeAbility()[0].setMonitorName("VGA");
               r.getPOEAbility().setPOENumber(8); r.getCycleBufferAbility().setBaseBlockSize(64)),
     "<NVRDeviceAbility MaxChannelNumber=\"32\" DiskNumber=\"8\" MaxDispatchNumber=\"4\" MaxDecodeAbility=\"16\" MaxBitRate=\"320\" MaxPlaybackChannelNumber=\"16\" AlarmInDeviceNumber=\"8\" AlarmOutputDeviceNumber=\"4\" InterPhoneFlag=\"true\" PlaybackSpeed=\"1/4,1/2,1,2,4\" RS232Number=\"1\" RS485Number=\"2\" DoubleVOFlag=\"true\">\n"
     "\t<MonitorAbilityList />\n"
     "\t<LayoutAbility>\n"
     "\t\t<LayoutModelList />\n"
     "\t</LayoutAbility>\n"
     "\t<CycleBufferAbility BaseBlockSize=\"64\" AutoBlockSize=\"0\" AutoBlockNum=\"0\" FrameListNum=\"0\" StreamListNum=\"0\" />\n"
     "\t<DecodingAbility>\n"
     "\t\t<LayoutDecodingAbilityList />\n"
     "\t</DecodingAbility>\n"
     "\t<FileSystemAbilityList />\n"
     "\t<NetworkAbility NetworkCardNum=\"0\">\n"
     "\t\t<NetworkCardAbilityList />\n"
     "\t</NetworkAbility>\n"
     "\t<WebAbility MaxPlaybackChannelNum=\"0\" MaxLoginNum=\"0\">\n"
     "\t\t<LayoutAbility>\n"
     "\t\t\t<LayoutModelList />\n"
     "\t\t</LayoutAbility>\n"
     "\t</WebAbility>\n"
     "\t<PlaybackLayoutAbility>\n"
     "\t\t<LayoutModelList />\n"
     "\t</PlaybackLayoutAbility>\n"
     "\t<MonitorTypeAbility>\n"
     "\t\t<MonitorTypeAbility MonitorID=\"0\" MonitorName=\"VGA\" />\n"
     "\t</MonitorTypeAbility>\n"
     "\t<POEAbility POENumber=\"8\" />\n"
     "</NVRDeviceAbility>\n",
     "MaxChannelNumber DiskNumber MaxDispatchNumber MaxDecodeAbility MaxBitRate MaxPlaybackChannelNumber "
     "AlarmInDeviceNumber AlarmOutputDeviceNumber InterPhoneFlag PlaybackSpeed RS232Number RS485Number DoubleVOFlag",
     "", "", "DoubleVOFlag=DoubleVoFlag"},
    VM_RULE_ROW(AbnormalSpeed, 2002, AbnormalSpeedRegionParam(),
     "<AbnormalSpeedParam IsGetDetail=\"true\">\n"
     "\t<IntelligentEvent SourceType=\"9\" SourceID=\"1\" SourceName=\"rule\" EnableFlag=\"true\" AlarmInterval=\"30\">\n"
     "\t\t<ScheduleTimeParam>\n"
     "\t\t\t<ScheduleTimeList />\n"
     "\t\t</ScheduleTimeParam>\n"
     "\t\t<AlarmLinkageParamList />\n"
     "\t\t<PTZActionParamList />\n"
     "\t\t<AlarmOutActionList />\n"
     "\t\t<RecordActionParamList />\n"
     "\t</IntelligentEvent>\n"
     "\t<AbnormalSpeedRegionParamList>\n"
     "\t\t<AbnormalSpeedRegionParam TargetTypeConstrain=\"false\" TargetType=\"0\" TargetSizeConstrain=\"false\" MinTargetSize=\"0\" MaxTargetSize=\"0\" RateLimitingType=\"0\" MinRate=\"0\" MaxRate=\"0\">\n"
     "\t\t\t<Region />\n"
     "\t\t</AbnormalSpeedRegionParam>\n"
     "\t</AbnormalSpeedRegionParamList>\n"
     "</AbnormalSpeedParam>\n"),
    VM_RULE_ROW(Converse, 2007, ConverseRegionParam(),
     "<ConverseParam IsGetDetail=\"true\">\n"
     "\t<IntelligentEvent SourceType=\"9\" SourceID=\"1\" SourceName=\"rule\" EnableFlag=\"true\" AlarmInterval=\"30\">\n"
     "\t\t<ScheduleTimeParam>\n"
     "\t\t\t<ScheduleTimeList />\n"
     "\t\t</ScheduleTimeParam>\n"
     "\t\t<AlarmLinkageParamList />\n"
     "\t\t<PTZActionParamList />\n"
     "\t\t<AlarmOutActionList />\n"
     "\t\t<RecordActionParamList />\n"
     "\t</IntelligentEvent>\n"
     "\t<ConverseRegionParamList>\n"
     "\t\t<ConverseRegionParam TargetTypeConstrain=\"false\" TargetType=\"0\" TargetSizeConstrain=\"false\" MinTargetSize=\"0\" MaxTargetSize=\"0\" ConverseAngle=\"0.000000\">\n"
     "\t\t\t<Region />\n"
     "\t\t</ConverseRegionParam>\n"
     "\t</ConverseRegionParamList>\n"
     "</ConverseParam>\n"),
    VM_RULE_ROW(Loiter, 2010, LoiterRegionParam(),
     "<LoiterParam IsGetDetail=\"true\">\n"
     "\t<IntelligentEvent SourceType=\"9\" SourceID=\"1\" SourceName=\"rule\" EnableFlag=\"true\" AlarmInterval=\"30\">\n"
     "\t\t<ScheduleTimeParam>\n"
     "\t\t\t<ScheduleTimeList />\n"
     "\t\t</ScheduleTimeParam>\n"
     "\t\t<AlarmLinkageParamList />\n"
     "\t\t<PTZActionParamList />\n"
     "\t\t<AlarmOutActionList />\n"
     "\t\t<RecordActionParamList />\n"
     "\t</IntelligentEvent>\n"
     "\t<LoiterRegionParamList>\n"
     "\t\t<LoiterRegionParam TargetTypeConstrain=\"false\" TargetType=\"0\" TargetSizeConstrain=\"false\" MinTargetSize=\"0\" MaxTargetSize=\"0\" MinTime=\"0\" IsAnalysisPath=\"false\">\n"
     "\t\t\t<Region />\n"
     "\t\t</LoiterRegionParam>\n"
     "\t</LoiterRegionParamList>\n"
     "</LoiterParam>\n"),
    VM_RULE_ROW(MultiLoiter, 2013, MultiLoiterRegionParam(),
     "<MultiLoiterParam IsGetDetail=\"true\">\n"
     "\t<IntelligentEvent SourceType=\"9\" SourceID=\"1\" SourceName=\"rule\" EnableFlag=\"true\" AlarmInterval=\"30\">\n"
     "\t\t<ScheduleTimeParam>\n"
     "\t\t\t<ScheduleTimeList />\n"
     "\t\t</ScheduleTimeParam>\n"
     "\t\t<AlarmLinkageParamList />\n"
     "\t\t<PTZActionParamList />\n"
     "\t\t<AlarmOutActionList />\n"
     "\t\t<RecordActionParamList />\n"
     "\t</IntelligentEvent>\n"
     "\t<MultiLoiterRegionParamList>\n"
     "\t\t<MultiLoiterRegionParam TargetSizeConstrain=\"false\" MinTargetSize=\"0\" MaxTargetSize=\"0\" MinTime=\"0\" AnalysisPath=\"false\" ForbiddenType=\"false\" Minimum=\"0\" Maximum=\"0\">\n"
     "\t\t\t<Region />\n"
     "\t\t</MultiLoiterRegionParam>\n"
     "\t</MultiLoiterRegionParamList>\n"
     "</MultiLoiterParam>\n"),
    VM_RULE_ROW(MultiTripWire, 2016, MultiTripWireRegionParam(),
     "<MultiTripWireParam IsGetDetail=\"true\">\n"
     "\t<IntelligentEvent SourceType=\"9\" SourceID=\"1\" SourceName=\"rule\" EnableFlag=\"true\" AlarmInterval=\"30\">\n"
     "\t\t<ScheduleTimeParam>\n"
     "\t\t\t<ScheduleTimeList />\n"
     "\t\t</ScheduleTimeParam>\n"
     "\t\t<AlarmLinkageParamList />\n"
     "\t\t<PTZActionParamList />\n"
     "\t\t<AlarmOutActionList />\n"
     "\t\t<RecordActionParamList />\n"
     "\t</IntelligentEvent>\n"
     "\t<MultiTripWireRegionParamList>\n"
     "\t\t<MultiTripWireRegionParam TargetTypeConstrain=\"false\" TargetType=\"0\" TargetSizeConstrain=\"false\" MinTargetSize=\"0\" MaxTargetSize=\"0\" TimeInterval=\"0\" TriggerDirection1=\"0\" TriggerDirection2=\"0\">\n"
     "\t\t\t<LineCross1 LineCrossStartX=\"0\" LineCrossStartY=\"0\" LineCrossEndX=\"0\" LineCrossEndY=\"0\" />\n"
     "\t\t\t<LineCross2 LineCrossStartX=\"0\" LineCrossStartY=\"0\" LineCrossEndX=\"0\" LineCrossEndY=\"0\" />\n"
     "\t\t</MultiTripWireRegionParam>\n"
     "\t</MultiTripWireRegionParamList>\n"
     "</MultiTripWireParam>\n"),
    VM_RULE_ROW(NoParking, 2019, NoParkingRegionParam(),
     "<NoParkingParam IsGetDetail=\"true\">\n"
     "\t<IntelligentEvent SourceType=\"9\" SourceID=\"1\" SourceName=\"rule\" EnableFlag=\"true\" AlarmInterval=\"30\">\n"
     "\t\t<ScheduleTimeParam>\n"
     "\t\t\t<ScheduleTimeList />\n"
     "\t\t</ScheduleTimeParam>\n"
     "\t\t<AlarmLinkageParamList />\n"
     "\t\t<PTZActionParamList />\n"
     "\t\t<AlarmOutActionList />\n"
     "\t\t<RecordActionParamList />\n"
     "\t</IntelligentEvent>\n"
     "\t<NoParkingRegionParamList>\n"
     "\t\t<NoParkingRegionParam MinTargetSize=\"0\" MaxTargetSize=\"0\" MinTime=\"0\">\n"
     "\t\t\t<Region />\n"
     "\t\t</NoParkingRegionParam>\n"
     "\t</NoParkingRegionParamList>\n"
     "</NoParkingParam>\n"),
    VM_RULE_ROW(ObjLeft, 2022, ObjLeftRegionParam(),
     "<ObjLeftParam IsGetDetail=\"true\">\n"
     "\t<IntelligentEvent SourceType=\"9\" SourceID=\"1\" SourceName=\"rule\" EnableFlag=\"true\" AlarmInterval=\"30\">\n"
     "\t\t<ScheduleTimeParam>\n"
     "\t\t\t<ScheduleTimeList />\n"
     "\t\t</ScheduleTimeParam>\n"
     "\t\t<AlarmLinkageParamList />\n"
     "\t\t<PTZActionParamList />\n"
     "\t\t<AlarmOutActionList />\n"
     "\t\t<RecordActionParamList />\n"
     "\t</IntelligentEvent>\n"
     "\t<ObjLeftRegionParamList>\n"
     "\t\t<ObjLeftRegionParam MinTargetSize=\"0\" MaxTargetSize=\"0\" MinTime=\"0\">\n"
     "\t\t\t<Region />\n"
     "\t\t</ObjLeftRegionParam>\n"
     "\t</ObjLeftRegionParamList>\n"
     "</ObjLeftParam>\n"),
    VM_RULE_ROW(ObjMoved, 2024, objectRegion(),
     "<ObjMovedParam IsGetDetail=\"true\">\n"
     "\t<IntelligentEvent SourceType=\"9\" SourceID=\"1\" SourceName=\"rule\" EnableFlag=\"true\" AlarmInterval=\"30\">\n"
     "\t\t<ScheduleTimeParam>\n"
     "\t\t\t<ScheduleTimeList />\n"
     "\t\t</ScheduleTimeParam>\n"
     "\t\t<AlarmLinkageParamList />\n"
     "\t\t<PTZActionParamList />\n"
     "\t\t<AlarmOutActionList />\n"
     "\t\t<RecordActionParamList />\n"
     "\t</IntelligentEvent>\n"
     "\t<ObjMovedRegionParamList>\n"
     "\t\t<ObjMovedRegionParam MinTargetSize=\"0\" MaxTargetSize=\"0\" MinTime=\"5\">\n"
     "\t\t\t<Region />\n"
     "\t\t</ObjMovedRegionParam>\n"
     "\t</ObjMovedRegionParamList>\n"
     "</ObjMovedParam>\n"),
    VM_RULE_ROW(Perimeter, 2028, PerimeterRegionParam(),
     "<PerimeterParam IsGetDetail=\"true\">\n"
     "\t<IntelligentEvent SourceType=\"9\" SourceID=\"1\" SourceName=\"rule\" EnableFlag=\"true\" AlarmInterval=\"30\">\n"
     "\t\t<ScheduleTimeParam>\n"
     "\t\t\t<ScheduleTimeList />\n"
     "\t\t</ScheduleTimeParam>\n"
     "\t\t<AlarmLinkageParamList />\n"
     "\t\t<PTZActionParamList />\n"
     "\t\t<AlarmOutActionList />\n"
     "\t\t<RecordActionParamList />\n"
     "\t</IntelligentEvent>\n"
     "\t<PerimeterRegionParamList>\n"
     "\t\t<PerimeterRegionParam Sensitivity=\"0\" TargetTypeConstrain=\"false\" TargetType=\"0\" TargetSizeConstrain=\"false\" MinTargetSize=\"0\" MaxTargetSize=\"0\">\n"
     "\t\t\t<Region />\n"
     "\t\t\t<DetectionAreaV2 WidthCellNumber=\"0\" HighCellNumber=\"0\" DataLength=\"0\" />\n"
     "\t\t</PerimeterRegionParam>\n"
     "\t</PerimeterRegionParamList>\n"
     "</PerimeterParam>\n"),
    VM_RULE_ROW(TripWire, 2031, TripWireRegionParam(),
     "<TripWireParam IsGetDetail=\"true\">\n"
     "\t<IntelligentEvent SourceType=\"9\" SourceID=\"1\" SourceName=\"rule\" EnableFlag=\"true\" AlarmInterval=\"30\">\n"
     "\t\t<ScheduleTimeParam>\n"
     "\t\t\t<ScheduleTimeList />\n"
     "\t\t</ScheduleTimeParam>\n"
     "\t\t<AlarmLinkageParamList />\n"
     "\t\t<PTZActionParamList />\n"
     "\t\t<AlarmOutActionList />\n"
     "\t\t<RecordActionParamList />\n"
     "\t</IntelligentEvent>\n"
     "\t<TripWireRegionParamList>\n"
     "\t\t<TripWireRegionParam TargetTypeConstrain=\"false\" TargetType=\"0\" TargetSizeConstrain=\"false\" MinTargetSize=\"0\" MaxTargetSize=\"0\" IsBidirection=\"false\" TriggerDirection=\"0\">\n"
     "\t\t\t<TripWireLine LineCrossStartX=\"0\" LineCrossStartY=\"0\" LineCrossEndX=\"0\" LineCrossEndY=\"0\" />\n"
     "\t\t</TripWireRegionParam>\n"
     "\t</TripWireRegionParamList>\n"
     "</TripWireParam>\n"),
    {"SignalBadParamXml", 2034, "SignalBadParam", "SignalBadParam",
     VM_SAMPLE(SignalBadParam, fillEvent(r, v); r.setIsGetDetail(true)), "<SignalBadParam IsGetDetail=\"true\">\n"
     "\t<IntelligentEvent SourceType=\"9\" SourceID=\"1\" SourceName=\"rule\" EnableFlag=\"true\" AlarmInterval=\"30\">\n"
     "\t\t<ScheduleTimeParam>\n"
     "\t\t\t<ScheduleTimeList />\n"
     "\t\t</ScheduleTimeParam>\n"
     "\t\t<AlarmLinkageParamList />\n"
     "\t\t<PTZActionParamList />\n"
     "\t\t<AlarmOutActionList />\n"
     "\t\t<RecordActionParamList />\n"
     "\t</IntelligentEvent>\n"
     "</SignalBadParam>\n", "", "IsGetDetail"},
    {"CameraTamperParamXml", 2038, "CameraTamperParam", "CameraTamperParam",
     VM_SAMPLE(CameraTamperParam, fillEvent(r, v); r.setMinTime(15)), "<CameraTamperParam MinTime=\"15\">\n"
     "\t<IntelligentEvent SourceType=\"9\" SourceID=\"1\" SourceName=\"rule\" EnableFlag=\"true\" AlarmInterval=\"30\">\n"
     "\t\t<ScheduleTimeParam>\n"
     "\t\t\t<ScheduleTimeList />\n"
     "\t\t</ScheduleTimeParam>\n"
     "\t\t<AlarmLinkageParamList />\n"
     "\t\t<PTZActionParamList />\n"
     "\t\t<AlarmOutActionList />\n"
     "\t\t<RecordActionParamList />\n"
     "\t</IntelligentEvent>\n"
     "</CameraTamperParam>\n", "", "MinTime"},
    {"HCNTParamXml", 2043, "HCNTParam", "HCNTParam",
     VM_SAMPLE(HCNTParam, fillEvent(r, v); r.setSaveInterval(60); r.setMAXHCount(500); r.setIsGetDetail(true);
               r.getHCNTRegionParamList().resize(1)),
     "<HCNTParam SaveInterval=\"60\" MAXHCount=\"500\" IsGetDetail=\"true\">\n"
     "\t<IntelligentEvent SourceType=\"9\" SourceID=\"1\" SourceName=\"rule\" EnableFlag=\"true\" AlarmInterval=\"30\">\n"
     "\t\t<ScheduleTimeParam>\n"
     "\t\t\t<ScheduleTimeList />\n"
     "\t\t</ScheduleTimeParam>\n"
     "\t\t<AlarmLinkageParamList />\n"
     "\t\t<PTZActionParamList />\n"
     "\t\t<AlarmOutActionList />\n"
     "\t\t<RecordActionParamList />\n"
     "\t</IntelligentEvent>\n"
     "\t<HCNTRegionParamList>\n"
     "\t\t<HCNTRegionParam TriggerDirection=\"0\">\n"
     "\t\t\t<TripWireLine LineCrossStartX=\"0\" LineCrossStartY=\"0\" LineCrossEndX=\"0\" LineCrossEndY=\"0\" />\n"
     "\t\t</HCNTRegionParam>\n"
     "\t</HCNTRegionParamList>\n"
     "</HCNTParam>\n", "", "SaveInterval MAXHCount IsGetDetail"},
    {"FaceDetectParamXml", 2050, "FaceDetectParam", "FaceDetectParam",
     VM_SAMPLE(FaceDetectParam, r.setOffset(2 + v); r.setScales(3); r.setEnable(true); r.setFaceEnable(true);
               r.getRegion().addPoint(0.5f, 0.5f)),
     "<FaceDetectParam Offset=\"2\" YawDegree=\"30\" TiltDegree=\"30\" SnapPictureMode=\"0\" SnapPictureNum=\"1\" ConsumePictrueMode=\"3\" Scales=\"3\" Enable=\"true\" ShowObjectEnable=\"true\" FaceEnable=\"true\" UpBodyEnable=\"false\" FullBodyEnable=\"false\" SoftwareCalculateEnable=\"false\" FtpUploadEnable=\"false\" FtpUploadFullViewEnable=\"false\" TrackEnable=\"true\" Sensitivity=\"6\" MinPixelWidth=\"60\" PictureQuality=\"60\" UploadInterval=\"10\" DegreeOffset=\"30\" MotionFilterEnable=\"true\">\n"
     "\t<ScheduleTimeParam>\n"
     "\t\t<ScheduleTimeList />\n"
     "\t</ScheduleTimeParam>\n"
     "\t<Region>\n"
     "\t\t<ZQPoint Xval=\"0.500000\" Yval=\"0.500000\" />\n"
     "\t</Region>\n"
     "</FaceDetectParam>\n", "",
     "Offset Scales Enable ShowObjectEnable FaceEnable UpBodyEnable FullBodyEnable SoftwareCalculateEnable "
     "FtpUploadEnable FtpUploadFullViewEnable TrackEnable Sensitivity MinPixelWidth PictureQuality UploadInterval "
     "DegreeOffset MotionFilterEnable"},
    {"AlarmPushParamXml", 1920, "AlarmPushParam", "AlarmPushParam",
     VM_SAMPLE(AlarmPushParam, r.setChannelID("ch" + std::to_string(v)); r.setSystemType(2)), "<AlarmPushParam ChannelID=\"ch0\" SystemType=\"2\" />\n", "", ""},
    {"AppTokenListXml", 1921, "AppTokenList", "AppTokenList", VM_SAMPLE(AppTokenList, for (int i = 0; i < 2; ++i) {
         AlarmPushParam p;
         p.setChannelID("tok" + std::to_string(i + v));
         p.setSystemType(i);
         r.getAppTokenList().push_back(p);
     }),
     "<AppTokenList>\n"
     "\t<AppTokenList>\n"
     "\t\t<AlarmPushParam ChannelID=\"tok0\" SystemType=\"0\" />\n"
     "\t\t<AlarmPushParam ChannelID=\"tok1\" SystemType=\"1\" />\n"
     "\t</AppTokenList>\n"
     "</AppTokenList>\n", "", ""},
    {"AlarmPushServerAddressXml", 1922, "AlarmPushServerAddress", "AlarmPushServerAddress",
     VM_SAMPLE(AlarmPushServerAddress, r.setApiKey("key-" + std::to_string(v)); r.setAlarmServerDNS("push.example")),
     "<AlarmPushServerAddress ApiKey=\"key-0\" AlarmServerDNS=\"push.example\" />\n", "", ""},
    {"AlarmPushSwitchParamXml", 1923, "AlarmPushSwitchParam", "AlarmPushSwitchParam",
     VM_SAMPLE(AlarmPushSwitchParam, r.setAlarmPushFlag(v % 2 == 0)), "<AlarmPushSwitchParam AlarmPushFlag=\"true\" />\n", "", ""},
    {"HCNTQueryConditionXml", 2044, "HCNTQueryCondition", "HCNTQueryCondition",
     VM_SAMPLE(HCNTQueryCondition, r.setType(1 + v); r.setInterval(60); r.setDeviceId("dev1"); r.setDeviceIp("10.0.0.5");
               r.setCameraId(2); r.setBeginTime(4294967396LL); r.setEndTime(-1)),
     "<HCNTQueryCondition Type=\"1\" Interval=\"60\" DeviceId=\"dev1\" DeviceIp=\"10.0.0.5\" CameraId=\"2\" BeginTime=\"100\" EndTime=\"-1\" />\n", "", "Type Interval DeviceId DeviceIp CameraId BeginTime EndTime"},
    {"HCNTQueryResultXml", 2046, "HCNTQueryResult", "HCNTQueryResult",
     VM_SAMPLE(HCNTQueryResult, HCNTItem item; item.setTime(2147483648LL + v); item.setNumIn(3); item.setNumOut(1);
               item.setDeviceId("dev1"); item.setDeviceIp("10.0.0.5"); item.setCameraId(2);
               r.getHCNTItemList().push_back(item)),
     "<HCNTQueryResult>\n"
     "\t<HCNTItemList>\n"
     "\t\t<HCNTItem Time=\"-2147483648\" NumIn=\"3\" NumOut=\"1\" DeviceId=\"dev1\" DeviceIp=\"10.0.0.5\" CameraId=\"2\" />\n"
     "\t</HCNTItemList>\n"
     "</HCNTQueryResult>\n", "", ""},
    {"CLBRParamXml", 2048, "CLBRParam", "CLBRParam",
     VM_SAMPLE(CLBRParam, r.setPos(ZQPoint(0.5f, 0.25f)); r.setArea(12.5 + v); r.setRatio(1.0); r.setWidth(2.0);
               r.setHeight(3.0)),
     "<CLBRParam Area=\"12.500000\" Ratio=\"1.000000\" Width=\"2.000000\" Height=\"3.000000\">\n"
     "\t<Pos Xval=\"0.500000\" Yval=\"0.250000\" />\n"
     "</CLBRParam>\n", "", "Area Ratio Width Height"},
    {"BackupDeviceInfoXml", 5004, "BackupDeviceInfo", "BackupDeviceInfo",
     VM_SAMPLE(BackupDeviceInfo, r.setBackupDeviceName("usb" + std::to_string(v)); r.setBackupDeviceType(1);
               r.getPartionalDeviceList().resize(1); r.getPartionalDeviceList()[0].setPartionalDeviceName("sda1");
               r.setBackupDeviceDiskID(2); r.setBackupDeviceTotalSpace(1000); r.setBackupDeviceUsedSpace(10)),
     "<BackupDeviceInfo BackupDeviceName=\"usb0\" BackupDeviceType=\"1\" BackupDeviceDiskID=\"2\" BackupDeviceTotalSpace=\"1000\" BackupDeviceUsedSpace=\"10\">\n"
     "\t<PartionalDeviceList>\n"
     "\t\t<PartionalDevice PartionalDeviceName=\"sda1\" RootPath=\"\" BackupDeviceFormat=\"0\" TotalSpace=\"0\" UsedSpace=\"0\" DiskStatus=\"0\" />\n"
     "\t</PartionalDeviceList>\n"
     "</BackupDeviceInfo>\n", "", ""},
    {"NVRTimeRebootParamXml", 5027, "NVRTimeRebootParam", "NVRTimeRebootParam",
     VM_SAMPLE(NVRTimeRebootParam, r.setEnableTimeReboot(v % 2 == 0); r.getWeekList().resize(1);
               r.getWeekList()[0].setWeek(3)),
     "<NVRTimeRebootParam EnableTimeReboot=\"true\">\n"
     "\t<WeekList>\n"
     "\t\t<RebootWeekTime Week=\"3\">\n"
     "\t\t\t<TimeList />\n"
     "\t\t</RebootWeekTime>\n"
     "\t</WeekList>\n"
     "</NVRTimeRebootParam>\n", "", ""},
    {"VideoLostAlarmEventXml", 5097, "VideoLostAlarmEvent", "SessionParam",
     VM_SAMPLE(VideoLostAlarmEvent, r.getVideoLostAlarmParam().setSourceID(4 + v); r.getAlarmOutActionList().resize(1)),
     "<VideoLostAlarmEvent>\n"
     "\t<VideoLostAlarmParam SourceType=\"0\" SourceID=\"4\" SourceName=\"\" EnableFlag=\"false\" AlarmInterval=\"0\">\n"
     "\t\t<AlarmTime>\n"
     "\t\t\t<ScheduleTimeList />\n"
     "\t\t</AlarmTime>\n"
     "\t</VideoLostAlarmParam>\n"
     "\t<AlarmLinkageParamList />\n"
     "\t<PTZActionParamList />\n"
     "\t<AlarmOutActionList>\n"
     "\t\t<AlarmOutAction ActionType=\"0\" ActionID=\"0\" ActionName=\"\" DeviceId=\"\" AlarmOutId=\"0\" AlarmOutFlag=\"0\" EventTypeId=\"0\" AlarmTime=\"0\" />\n"
     "\t</AlarmOutActionList>\n"
     "\t<RecordActionParamList />\n"
     "\t<SMTPActionParamList />\n"
     "</VideoLostAlarmEvent>\n", "", ""},
    {"NVRIntelligenceAlarmEventXml", 5098, "NVRIntelligenceAlarmEvent", "SessionParam",
     VM_SAMPLE(NVRIntelligenceAlarmEvent, r.getNVRIntelligenceAlarm().setSourceID(5 + v);
               r.getRecordActionParamList().resize(1)),
     "<NVRIntelligenceAlarmEvent>\n"
     "\t<NVRIntelligenceAlarm SourceType=\"0\" SourceID=\"5\" SourceName=\"\" EnableFlag=\"false\" AlarmInterval=\"0\">\n"
     "\t\t<AlarmTime>\n"
     "\t\t\t<ScheduleTimeList />\n"
     "\t\t</AlarmTime>\n"
     "\t</NVRIntelligenceAlarm>\n"
     "\t<AlarmLinkageParamList />\n"
     "\t<PTZActionParamList />\n"
     "\t<AlarmOutActionList />\n"
     "\t<RecordActionParamList>\n"
     "\t\t<RecordActionParam ActionType=\"4\" ActionID=\"0\" ActionName=\"\" PreRecordFlag=\"false\" DelayRecordTime=\"0\" />\n"
     "\t</RecordActionParamList>\n"
     "\t<SMTPActionParamList />\n"
     "</NVRIntelligenceAlarmEvent>\n", "", ""},
    {"UpdateSoftwareDeviceInfoXml", 5150, "UpdateSoftwareDeviceInfo", "UpdateSoftwareDeviceInfo",
     VM_SAMPLE(UpdateSoftwareDeviceInfo, r.setUpdateSoftwareDeviceName("usb" + std::to_string(v));
               r.setUpdateSoftwareDeviceType(1); r.setUpdateSoftwareDeviceDiskID(2); r.setUpdateSoftwareTotalSpace(100);
               r.setUpdateSoftwareUsedSpace(5); r.getPartionalDeviceList().resize(2)),
     "<UpdateSoftwareDeviceInfo UpdateSoftwareDeviceName=\"usb0\" UpdateSoftwareDeviceType=\"1\" UpdateSoftwareDeviceDiskID=\"2\" UpdateSoftwareTotalSpace=\"100\" UpdateSoftwareUsedSpace=\"5\">\n"
     "\t<PartionalDeviceList>\n"
     "\t\t<PartionalDevice PartionalDeviceName=\"\" RootPath=\"\" BackupDeviceFormat=\"0\" TotalSpace=\"0\" UsedSpace=\"0\" DiskStatus=\"0\" />\n"
     "\t\t<PartionalDevice PartionalDeviceName=\"\" RootPath=\"\" BackupDeviceFormat=\"0\" TotalSpace=\"0\" UsedSpace=\"0\" DiskStatus=\"0\" />\n"
     "\t</PartionalDeviceList>\n"
     "</UpdateSoftwareDeviceInfo>\n", "", ""},
    {"MessageControlUIOperateXml", 5210, "MessageControlUIOperate", "MessageControlUIOperate",
     VM_SAMPLE(MessageControlUIOperate, r.setOperateType(3 + v); r.setOperateName("zoom");
               r.getParamList().setAttributeSequenceName("args")),
     "<MessageControlUIOperate OperateType=\"3\" OperateName=\"zoom\">\n"
     "\t<ParamList AttributeSequenceName=\"args\">\n"
     "\t\t<AttributeSequence />\n"
     "\t</ParamList>\n"
     "</MessageControlUIOperate>\n", "", "OperateType OperateName"},
    {"HeterlogousOutputParamXml", 5250, "HeterlogousOutputParam", "HeterlogousOutputParam",
     VM_SAMPLE(HeterlogousOutputParam, r.getMajorResolution().setVideoWidth(1920 + v); r.setMajorMonitorList({1, 2});
               r.setMinorMonitorFlag(true); r.getMinorResolution().setVideoWidth(1280); r.setMinorMonitorList({3})),
     "<HeterlogousOutputParam MinorMonitorFlag=\"true\">\n"
     "\t<MajorResolution VideoHeight=\"0\" VideoWidth=\"1920\" ResolutionName=\"\" />\n"
     "\t<MajorMonitorList>\n"
     "\t\t<MajorMonitor MajorMonitor=\"1\" />\n"
     "\t\t<MajorMonitor MajorMonitor=\"2\" />\n"
     "\t</MajorMonitorList>\n"
     "\t<MinorResolution VideoHeight=\"0\" VideoWidth=\"1280\" ResolutionName=\"\" />\n"
     "\t<MinorMonitorList>\n"
     "\t\t<MinorMonitor MinorMonitor=\"3\" />\n"
     "\t</MinorMonitorList>\n"
     "</HeterlogousOutputParam>\n", "", "MinorMonitorFlag"},
    {"TemperatureAlarmDeploymentXml", 6406, "TemperatureAlarmDeployment", "TemperatureAlarmDeployment",
     VM_SAMPLE(TemperatureAlarmDeployment, r.getRecordActionParamList().resize(1 + v)), "<TemperatureAlarmDeployment>\n"
     "\t<ScheduleTimeParam>\n"
     "\t\t<ScheduleTimeList />\n"
     "\t</ScheduleTimeParam>\n"
     "\t<AlarmLinkageParamList />\n"
     "\t<AlarmOutActionList />\n"
     "\t<RecordActionParamList>\n"
     "\t\t<RecordActionParam ActionType=\"4\" ActionID=\"0\" ActionName=\"\" PreRecordFlag=\"false\" DelayRecordTime=\"0\" />\n"
     "\t</RecordActionParamList>\n"
     "\t<PTZActionParamList />\n"
     "</TemperatureAlarmDeployment>\n", "", ""},
    {"NVRThermalAlarmLinkageXml", 6460, "NVRThermalAlarmLinkage", "NVRThermalAlarmLinkage",
     VM_SAMPLE(NVRThermalAlarmLinkage, r.setSourceID(2 + v); r.setSourceName("hot"); r.getPTZActionParamList().resize(1)),
     "<NVRThermalAlarmLinkage SourceType=\"0\" SourceID=\"2\" SourceName=\"hot\" EnableFlag=\"false\" AlarmInterval=\"0\">\n"
     "\t<AlarmTime>\n"
     "\t\t<ScheduleTimeList />\n"
     "\t</AlarmTime>\n"
     "\t<AlarmLinkageParamList />\n"
     "\t<AlarmOutActionList />\n"
     "\t<RecordActionParamList />\n"
     "\t<PTZActionParamList>\n"
     "\t\t<PTZActionParam ActionType=\"0\" ActionID=\"0\" ActionName=\"\" PTZActionType=\"0\" PTZActionID=\"3\" PTZChannelID=\"0\" />\n"
     "\t</PTZActionParamList>\n"
     "</NVRThermalAlarmLinkage>\n", "", ""},
    {"SearchDeviceInfoExXml", 5018, "SearchDeviceInfoEx", "SearchDeviceInfoEx",
     VM_SAMPLE(SearchDeviceInfoEx, r.setMACAddress("00:11:22:33:44:55"); r.setDeviceId(("dev" + std::to_string(v)).c_str());
               r.setDeviceName("front"); r.setDeviceIP("10.0.0.9"); r.setDevicePort(65535); r.setCameraNum(16);
               r.setProtocolType(2); r.setDeviceType(7); r.setRouteNetWorkCardName("eth0")),
     "<SearchDeviceInfoEx MACAddress=\"00:11:22:33:44:55\" DeviceId=\"dev0\" DeviceName=\"front\" DeviceIP=\"10.0.0.9\" DevicePort=\"65535\" CameraNum=\"16\" ProtocolType=\"2\" DeviceType=\"7\" RouteNetWorkCardName=\"eth0\" />\n", "", ""},
    {"VarnekDDNSParamXml", 5021, "VarnekDDNSParam", "VarnekDDNSParam",
     VM_SAMPLE(VarnekDDNSParam, r.setDDNSEnableFlag(true); r.setDDNSDomainName(("cam" + std::to_string(v) + ".ddns").c_str());
               r.setNetWorkCardName("eth1")),
     "<VarnekDDNSParam DDNSEnableFlag=\"true\" DDNSDomainName=\"cam0.ddns\" NetWorkCardName=\"eth1\" />\n", "", ""},
    {"VarnekDDNSAbilityXml", 5028, "VarnekDDNSAbility", "VarnekDDNSAbility",
     VM_SAMPLE(VarnekDDNSAbility, r.setIsSupportVarnekDDNS(true); r.setVarnekDDNSHostName(("host" + std::to_string(v)).c_str())),
     "<VarnekDDNSAbility IsSupportVarnekDDNS=\"true\" VarnekDDNSHostName=\"host0\" />\n", "", ""},
    {"BackupSettingParameterXml", 5031, "BackupSettingParameter", "BackupSettingParameter",
     VM_SAMPLE(BackupSettingParameter, r.setRecordFileSize(512 + v); r.setSubDirType(1); r.setBackupFileType(2);
               r.setIsMergerClips(true); r.setUsingDiskPath("/mnt/usb"); r.setUsingDiskId(3)),
     "<BackupSettingParameter RecordFileSize=\"512\" SubDirType=\"1\" BackupFileType=\"2\" IsMergerClips=\"true\" UsingDiskPath=\"/mnt/usb\" UsingDiskId=\"3\" />\n", "UsingDiskPath UsingDiskId", ""},
    {"ZQIntergerXml", 5035, "ZQInterger", "ZQInterger",
     [](int v) -> Record { return Record(new ZQInterger(-7 + v)); }, "<ZQInterger Value=\"-7\" />\n", "", ""},
    {"RecordChannelReqXml", 5043, "RecordChannelReq", "RecordChannelReq",
     VM_SAMPLE(RecordChannelReq, r.setBeginDate("2024-01-0" + std::to_string(2 + v)); r.getChannelInfolist().resize(2);
               r.getChannelInfolist()[0].setLocalChannelID(1); r.getChannelInfolist()[0].setChannelName("gate");
               r.getChannelInfolist()[1].setLocalChannelID(2); r.setRecordChannelType(3)),
     "<RecordChannelReq BeginDate=\"2024-01-02\" RecordChannelType=\"3\">\n"
     "\t<ChannelInfolist>\n"
     "\t\t<ChannelInfo LocalChannelID=\"1\" State=\"0\" ChannelName=\"gate\" DeviceID=\"\" DeviceType=\"0\" />\n"
     "\t\t<ChannelInfo LocalChannelID=\"2\" State=\"0\" ChannelName=\"\" DeviceID=\"\" DeviceType=\"0\" />\n"
     "\t</ChannelInfolist>\n"
     "</RecordChannelReq>\n",
     "", ""},
    {"BackupReqXml", 5044, "BackupReq", "BackupReq",
     VM_SAMPLE(BackupReq, r.setBackupTaskId(5 + v); r.setCtrlType(2)), "<BackupReq BackupTaskId=\"5\" CtrlType=\"2\" />\n", "", ""},
    {"BackupTaskQueryReqXml", 5045, "BackupTaskQueryReq", "BackupTaskQueryReq",
     VM_SAMPLE(BackupTaskQueryReq, r.setBackupTaskId(6 + v); r.setQueryType(1)), "<BackupTaskQueryReq BackupTaskId=\"6\" QueryType=\"1\" />\n", "", ""},
    {"BackupStateQueryReqXml", 5046, "BackupStateQueryReq", "BackupStateQueryReq",
     VM_SAMPLE(BackupStateQueryReq, r.setBackupTaskId(8 + v); r.setQueryType(3)), "<BackupStateQueryReq BackupTaskId=\"8\" QueryType=\"3\" />\n", "", ""},
    {"LastPlayLayoutXml", 5050, "LastPlayLayout", "LastPlayLayout",
     VM_SAMPLE(LastPlayLayout, r.setLayoutName("quad" + std::to_string(v)); r.setAccessType(2)), "<LastPlayLayout LayoutName=\"quad0\" AccessType=\"2\" />\n", "", ""},
    {"DeviceTimeSyncParamXml", 5051, "DeviceTimeSyncParam", "DeviceTimeSyncParam",
     VM_SAMPLE(DeviceTimeSyncParam, r.setEnableFlag(v % 2 == 0)), "<DeviceTimeSyncParam EnableFlag=\"true\" />\n", "", ""},
    {"HardwareCapabilityXml", 5052, "HardwareCapability", "HardwareCapability",
     VM_SAMPLE(HardwareCapability, r.setChannelNum(16 + v); r.setAudioInNum(2); r.setSoundChannelType(1);
               r.setAudioOutNum(1); r.setAlarmInNum(4); r.setAlarmOutNum(2); r.setRS485Num(1); r.setRS232Num(1);
               r.setWireNetworkNum(2); r.setUSBNum(3); r.setSDNum(1); r.setHardDiskNum(8); r.setWiFiEnable(true);
               r.setPOEEnable(true); r.setIREnable(true); r.setPIREnable(true); r.setBNCEnable(true);
               r.setInternalPTZEnable(true)),
     "<HardwareCapability ChannelNum=\"16\" AudioInNum=\"2\" SoundChannelType=\"1\" AudioOutNum=\"1\" AlarmInNum=\"4\" AlarmOutNum=\"2\" RS485Num=\"1\" RS232Num=\"1\" WireNetworkNum=\"2\" USBNum=\"3\" SDNum=\"1\" HardDiskNum=\"8\" WiFiEnable=\"true\" POEEnable=\"true\" IREnable=\"true\" PIREnable=\"true\" BNCEnable=\"true\" InternalPTZEnable=\"true\" />\n", "WiFiEnable POEEnable IREnable PIREnable BNCEnable InternalPTZEnable", "", "", "", "",
     "ChannelNum=HardwareCapabilityXml::parseDomainXmlNode get ChannelNum failed \n"
     "|AudioInNum=HardwareCapabilityXml::parseDomainXmlNode get AudioInNum failed \n"
     "|SoundChannelType=HardwareCapabilityXml::parseDomainXmlNode get SoundChannelType failed \n"
     "|AudioOutNum=HardwareCapabilityXml::parseDomainXmlNode get AudioOutNum failed \n"
     "|AlarmInNum=HardwareCapabilityXml::parseDomainXmlNode get AlarmInNum failed \n"
     "|AlarmOutNum=HardwareCapabilityXml::parseDomainXmlNode get AlarmOutNum failed \n"
     "|RS485Num=HardwareCapabilityXml::parseDomainXmlNode get RS485Num failed \n"
     "|RS232Num=HardwareCapabilityXml::parseDomainXmlNode get RS232Num failed \n"
     "|WireNetworkNum=HardwareCapabilityXml::parseDomainXmlNode get WireNetworkNum failed \n"
     "|USBNum=HardwareCapabilityXml::parseDomainXmlNode get USBNum failed \n"
     "|SDNum=HardwareCapabilityXml::parseDomainXmlNode get SDNum failed \n"
     "|HardDiskNum=HardwareCapabilityXml::parseDomainXmlNode get HardDiskNum failed \n"},
    {"SoftwareCapabilityXml", 5053, "SoftwareCapability", "SoftwareCapability",
     VM_SAMPLE(SoftwareCapability, r.setLoginUserMaxNum(32 + v); r.setPreviewMaxNum(16); r.setPlaybackMaxNum(4);
               r.setSupportFunctionList({3, 7, -1})),
     "<SoftwareCapability LoginUserMaxNum=\"32\" PreviewMaxNum=\"16\" PlaybackMaxNum=\"4\">\n"
     "\t<SupportFunctionList>\n"
     "\t\t<SupportFunction SupportFunction=\"3\" />\n"
     "\t\t<SupportFunction SupportFunction=\"7\" />\n"
     "\t\t<SupportFunction SupportFunction=\"-1\" />\n"
     "\t</SupportFunctionList>\n"
     "</SoftwareCapability>\n", "", ""},
    {"MachineInfoXml", 5089, "MachineInfo", "MachineInfo",
     VM_SAMPLE(MachineInfo, r.setDeviceType(3 + v); r.setManufacturerId("M01"); r.setManufacturerName("Maker");
               r.setProductModel("NVR-16"); r.setProductDescription("recorder"); r.setHardwareModel("HW2");
               r.setHardwareCode("H-7"); r.setHardwareDescription("board"); r.setProgramDir("/opt/nvr");
               r.setLogDir("/var/log/nvr"); r.setMACAddress1("00:11:22:33:44:55"); r.setMACAddress2("00:11:22:33:44:56");
               r.setBarCode("BC1"); r.setSN("SN9"); r.setProductionTime("2024-01-02")),
     "<MachineInfo DeviceType=\"3\" ManufacturerId=\"M01\" ManufacturerName=\"Maker\" ProductModel=\"NVR-16\" ProductDescription=\"recorder\" HardwareModel=\"HW2\" HardwareCode=\"H-7\" HardwareDescription=\"board\" ProgramDir=\"/opt/nvr\" LogDir=\"/var/log/nvr\" MACAddress1=\"00:11:22:33:44:55\" MACAddress2=\"00:11:22:33:44:56\" BarCode=\"BC1\" SN=\"SN9\" ProductionTime=\"2024-01-02\" />\n", "",
     "DeviceType ManufacturerId ManufacturerName ProductModel ProductDescription HardwareModel HardwareCode "
     "HardwareDescription ProgramDir LogDir MACAddress1 MACAddress2 BarCode SN ProductionTime"},
    {"UserParamEventXml", 5096, "UserParamEvent", "CloseVideo",
     VM_SAMPLE(UserParamEvent, r.setUserName("op" + std::to_string(v)); r.setEventId(12)), "<UserParamEvent UserName=\"op0\" EventId=\"12\" />\n",
     "UserName EventId", ""},
    {"RecordModeXml", 5099, "RecordMode", "RecordMode", VM_SAMPLE(RecordMode, r.setRecordMode(2 + v)), "<RecordMode RecordMode=\"2\" />\n", "",
     ""},
    {"UpdateSoftwareXml", 5152, "UpdateSoftware", "UpdateSoftware",
     VM_SAMPLE(UpdateSoftware, r.setFilePath("/upd/fw" + std::to_string(v)); r.setPercent(55); r.setStatus(1); r.setFlag(2)),
     "<UpdateSoftware FilePath=\"/upd/fw0\" Percent=\"55\" Status=\"1\" Flag=\"2\" />\n", "", ""},
    {"FileAttributeXml", 5151, "FileAttribute", "FileAttribute",
     VM_SAMPLE(FileAttribute, r.setFileName("fw" + std::to_string(v) + ".bin"); r.setFileType(1); r.setFileSize(2048)),
     "<FileAttribute FileName=\"fw0.bin\" FileType=\"1\" FileSize=\"2048\" />\n", "FileName FileType FileSize", ""},
    {"BackupDeviceNameXml", 5100, "BackupDeviceName", "BackupDeviceName",
     VM_SAMPLE(BackupDeviceName, r.setName("usb" + std::to_string(v))), "<BackupDeviceName Name=\"usb0\" />\n", "", ""},
    {"TranspondServiceParamXml", 5221, "TranspondServiceParam", "TranspondServiceParam",
     VM_SAMPLE(TranspondServiceParam, r.setChannelId(4 + v); r.setStatus(1)), "<TranspondServiceParam ChannelId=\"4\" Status=\"1\" />\n", "ChannelId Status", ""},
    {"OperateLogInfoXml", 5260, "OperateLogInfo", "OperateLogInfo",
     VM_SAMPLE(OperateLogInfo, r.setOperateType(9 + v); r.setOperateInfo("reboot"); r.setDeviceIp("10.0.0.4")), "<OperateLogInfo OperateType=\"9\" OperateInfo=\"reboot\" DeviceIp=\"10.0.0.4\" />\n",
     "", "OperateType OperateInfo DeviceIp"},
    {"LayoutVDRectInfoXml", 5300, "LayoutVDRectInfo", "LayoutVDRectInfo",
     VM_SAMPLE(LayoutVDRectInfo, fillRect(r, v)), "<LayoutVDRectInfo DisplayId=\"1\" WindowId=\"2\" x=\"3\" y=\"4\" width=\"640\" height=\"480\" />\n", "", "DisplayId WindowId x y width height"},
    {"OperateLayoutVDRectXml", 5301, "OperateLayoutVDRect", "OperateLayoutVDRect",
     VM_SAMPLE(OperateLayoutVDRect, r.setChannelId(5 + v); r.setStreamId(1); fillRect(r.getLayoutVDRectInfo(), 0)),
     "<OperateLayoutVDRect ChannelId=\"5\" StreamId=\"1\">\n"
     "\t<LayoutVDRectInfo DisplayId=\"1\" WindowId=\"2\" x=\"3\" y=\"4\" width=\"640\" height=\"480\" />\n"
     "</OperateLayoutVDRect>\n", "", "ChannelId StreamId"},
    {"LiveVideoPlayerParamXml", 5302, "LiveVideoPlayerParam", "LiveVideoPlayerParam",
     VM_SAMPLE(LiveVideoPlayerParam, r.setCommandType(1 + v); r.setDisplayId(2); r.setWindowId(3); r.setModeFlag(true);
               r.setrefreshFlag(true); r.setAudioFlag(true); r.setRate(4); fillRect(r.getLayoutVDRectInfo(), 0)),
     "<LiveVideoPlayerParam CommandType=\"1\" DisplayId=\"2\" WindowId=\"3\" ModeFlag=\"true\" refreshFlag=\"true\" AudioFlag=\"true\" Rate=\"4\">\n"
     "\t<LayoutVDRectInfo DisplayId=\"1\" WindowId=\"2\" x=\"3\" y=\"4\" width=\"640\" height=\"480\" />\n"
     "</LiveVideoPlayerParam>\n", "", "CommandType DisplayId WindowId ModeFlag refreshFlag AudioFlag Rate"},
    {"LiveVideoRateXml", 5303, "LiveVideoRate", "LiveVideoRate",
     VM_SAMPLE(LiveVideoRate, r.setDisplayId(1 + v); r.setWindowId(2); r.setLiveVideoRate(25)), "<LiveVideoRate DisplayId=\"1\" WindowId=\"2\" LiveVideoRate=\"25\" />\n", "",
     "DisplayId WindowId LiveVideoRate"},
    {"RecordPlaybackParamXml", 5304, "RecordPlaybackParam", "RecordPlaybackParam",
     VM_SAMPLE(RecordPlaybackParam, r.setCommandType(2 + v); r.setDisplayId(1); r.setWindowId(3); r.setChannelId(4);
               r.setDeviceID("dev1"); r.setSkipBlankSpaceFlag(true); r.setAudioFlag(true); r.setBeginTime(100);
               r.setEndTime(200); r.setlocateTime(150); r.setRate(1.5f); fillRect(r.getLayoutVDRectInfo(), 0)),
     "<RecordPlaybackParam CommandType=\"2\" DisplayId=\"1\" WindowId=\"3\" ChannelId=\"4\" DeviceID=\"dev1\" SkipBlankSpaceFlag=\"true\" AudioFlag=\"true\" BeginTime=\"100\" EndTime=\"200\" locateTime=\"150\" Rate=\"1.500000\">\n"
     "\t<LayoutVDRectInfo DisplayId=\"1\" WindowId=\"2\" x=\"3\" y=\"4\" width=\"640\" height=\"480\" />\n"
     "</RecordPlaybackParam>\n", "",
     "CommandType DisplayId WindowId ChannelId DeviceID SkipBlankSpaceFlag AudioFlag BeginTime EndTime locateTime "
     "Rate",
     "", "", "",
     "BeginTime=RecordPlaybackParamXml::parseDomainXmlNode get nnBeginTime failed \n"
     "|EndTime=RecordPlaybackParamXml::parseDomainXmlNode get nnEndTime failed \n"
     "|locateTime=RecordPlaybackParamXml::parseDomainXmlNode get nnlocateTime failed \n"},
    {"RecordChannelPlaybackXml", 5305, "RecordChannelPlayback", "RecordChannelPlayback",
     VM_SAMPLE(RecordChannelPlayback, r.setCommandType(3 + v); r.setDisplayId(1); r.setRate(2.0f);
               r.setSkipBlankSpaceFlag(true); r.setBeginTime(10); r.setEndTime(20); for (int i = 0; i < 2; ++i) {
                   OperateRecordPlayback p;
                   p.setDeviceID("dev" + std::to_string(i));
                   p.getOperateLayoutVDRect().setChannelId(i);
                   p.getOperateLayoutVDRect().setStreamId(1);
                   fillRect(p.getOperateLayoutVDRect().getLayoutVDRectInfo(), i);
                   r.getOperateRecordPlaybackList().push_back(p);
               }),
     "<RecordChannelPlayback CommandType=\"3\" DisplayId=\"1\" Rate=\"2.000000\" SkipBlankSpaceFlag=\"true\" BeginTime=\"10\" EndTime=\"20\">\n"
     "\t<OperateRecordPlaybackList>\n"
     "\t\t<OperateRecordPlayback DeviceID=\"dev0\">\n"
     "\t\t\t<OperateLayoutVDRect ChannelId=\"0\" StreamId=\"1\">\n"
     "\t\t\t\t<LayoutVDRectInfo DisplayId=\"1\" WindowId=\"2\" x=\"3\" y=\"4\" width=\"640\" height=\"480\" />\n"
     "\t\t\t</OperateLayoutVDRect>\n"
     "\t\t</OperateRecordPlayback>\n"
     "\t\t<OperateRecordPlayback DeviceID=\"dev1\">\n"
     "\t\t\t<OperateLayoutVDRect ChannelId=\"1\" StreamId=\"1\">\n"
     "\t\t\t\t<LayoutVDRectInfo DisplayId=\"2\" WindowId=\"2\" x=\"3\" y=\"4\" width=\"640\" height=\"480\" />\n"
     "\t\t\t</OperateLayoutVDRect>\n"
     "\t\t</OperateRecordPlayback>\n"
     "\t</OperateRecordPlaybackList>\n"
     "</RecordChannelPlayback>\n", "", "CommandType DisplayId Rate SkipBlankSpaceFlag BeginTime EndTime", "", "", "",
     "BeginTime=RecordChannelPlaybackXml::parseDomainXmlNode get nnBeginTime failed \n"
     "|EndTime=RecordChannelPlaybackXml::parseDomainXmlNode get nnEndTime failed \n"},
    {"OperateRecordPlaybackXml", 5306, "OperateRecordPlayback", "OperateRecordPlayback",
     VM_SAMPLE(OperateRecordPlayback, r.setDeviceID("dev" + std::to_string(v)); r.getOperateLayoutVDRect().setChannelId(2);
               r.getOperateLayoutVDRect().setStreamId(1); fillRect(r.getOperateLayoutVDRect().getLayoutVDRectInfo(), 0)),
     "<OperateRecordPlayback DeviceID=\"dev0\">\n"
     "\t<OperateLayoutVDRect ChannelId=\"2\" StreamId=\"1\">\n"
     "\t\t<LayoutVDRectInfo DisplayId=\"1\" WindowId=\"2\" x=\"3\" y=\"4\" width=\"640\" height=\"480\" />\n"
     "\t</OperateLayoutVDRect>\n"
     "</OperateRecordPlayback>\n", "", "DeviceID"},
    {"MessageMediaPlayerEventXml", 5311, "MessageMediaPlayerEvent", "MessageMediaPlayerEvent",
     VM_SAMPLE(MessageMediaPlayerEvent, r.setDisplayId(1 + v); r.setWindowId(2); r.setEventId(3);
               r.setPlaybackTime(1700000000)),
     "<MessageMediaPlayerEvent DisplayId=\"1\" WindowId=\"2\" EventId=\"3\" PlaybackTime=\"1700000000\" />\n", "", "DisplayId WindowId EventId PlaybackTime"},
    {"NVRManufacturerXml", 5321, "NVRManufacturer", "NVRManufacturer",
     VM_SAMPLE(NVRManufacturer, r.setManufacturerFlag(1 + v); r.setManufacturerPort(8000);
               r.setManufacturerName("Maker")),
     "<NVRManufacturer ManufacturerFlag=\"1\" ManufacturerPort=\"8000\" ManufacturerName=\"Maker\" />\n", "", "ManufacturerFlag ManufacturerPort ManufacturerName"},
    {"SmartConfigureParamXml", 5322, "SmartConfigureParam", "SmartConfigureParam",
     VM_SAMPLE(SmartConfigureParam, r.setName("key" + std::to_string(v)); r.setValue("on")), "<SmartConfigureParam Name=\"key0\" Value=\"on\" />\n", "",
     "Name Value"},
    {"SystemRebootTypeXml", 5332, "SystemRebootType", "SystemRebootType",
     VM_SAMPLE(SystemRebootType, r.setMessageType(1 + v); r.setRebootType(2)), "<SystemRebootType MessageType=\"1\" RebootType=\"2\" />\n", "", "MessageType RebootType"},
    {"LocalStorageParamXml", 5341, "LocalStorageParam", "LocalStorageParam",
     VM_SAMPLE(LocalStorageParam, r.setMP4Path("/rec" + std::to_string(v)); r.setMP4Size(1024); r.setSnapshotPath("/snap");
               r.setSnapshotPictureFormat(1)),
     "<LocalStorageParam MP4Path=\"/rec0\" MP4Size=\"1024\" SnapshotPath=\"/snap\" SnapshotPictureFormat=\"1\" />\n", "", ""},
    {"DeviceListInfoXml", 5352, "DeviceListInfo", "DeviceListInfo",
     VM_SAMPLE(DeviceListInfo, r.setDeviceID("dev" + std::to_string(v)); r.setChannelCount(8)), "<DeviceListInfo DeviceID=\"dev0\" ChannelCount=\"8\" />\n", "",
     "DeviceID ChannelCount"},
    {"NVRBandwidthUtilsationXml", 5353, "NVRBandwidthUtilsation", "NVRBandwidthUtilsation",
     VM_SAMPLE(NVRBandwidthUtilsation, r.setTotalMediaBitRate(4096 + v); r.setNVRBandWidth(100000)), "<NVRBandwidthUtilsation TotalMediaBitRate=\"4096\" NVRBandWidth=\"100000\" />\n", "",
     "TotalMediaBitRate NVRBandWidth"},
    {"NvrRawDataForwardingMapParamXml", 5371, "NvrRawDataForwardingMapParam", "NvrRawDataForwardingMapParam",
     VM_SAMPLE(NvrRawDataForwardingMapParam, r.setChannelID(1 + v); r.setMappingHttpPort(8080); r.setOriginalHttpPort(80);
               r.setMappingMediaPort(9000); r.setOriginalMediaPort(554); r.setMappingReservePort1(9001);
               r.setOriginalReservePort1(1); r.setMappingReservePort2(9002); r.setOriginalReservePort2(2)),
     "<NvrRawDataForwardingMapParam ChannelID=\"1\" MappingHttpPort=\"8080\" OriginalHttpPort=\"80\" MappingMediaPort=\"9000\" OriginalMediaPort=\"554\" MappingReservePort1=\"9001\" OriginalReservePort1=\"1\" MappingReservePort2=\"9002\" OriginalReservePort2=\"2\" />\n", "",
     "ChannelID MappingHttpPort OriginalHttpPort MappingMediaPort OriginalMediaPort MappingReservePort1 "
     "OriginalReservePort1 MappingReservePort2 OriginalReservePort2"},
    {"StartMapPortXml", 5372, "StartMapPort", "StartMapPort",
     VM_SAMPLE(StartMapPort, r.setHttpStartMapPort(8080 + v); r.setMediaStartMapPort(9000)), "<StartMapPort HttpStartMapPort=\"8080\" MediaStartMapPort=\"9000\" />\n",
     "HttpStartMapPort MediaStartMapPort", ""},
    {"ThermalAbilityXml", 6400, "ThermalAbility", "ThermalAbility",
     VM_SAMPLE(ThermalAbility, r.setIsThermal(true); r.setSensorResolutionWidth(384 + v); r.setSensorResolutionHeight(288);
               r.setMaxMeasureAreaNum(10); r.setMaxPointMeasureAreaNum(5); r.setMaxLineMeasureAreaNum(3);
               r.setSupportPolygonType(1); r.setMaxPolygonMeasureAreaNum(4); r.setMaxShieldMeasureAreaNum(2)),
     "<ThermalAbility IsThermal=\"true\" SensorResolutionWidth=\"384\" SensorResolutionHeight=\"288\" MaxMeasureAreaNum=\"10\" MaxPointMeasureAreaNum=\"5\" MaxLineMeasureAreaNum=\"3\" SupportPolygonType=\"1\" MaxPolygonMeasureAreaNum=\"4\" MaxShieldMeasureAreaNum=\"2\" />\n", "", "", "", "", "", "IsThermal==================getProperty get IsThermal failed \n"},
    {"VideoRectXml", 4500, "VideoRect", "VideoRect",
     VM_SAMPLE(VideoRect, r.setchannleID(1 + v); r.setstartX(0.5); r.setstartY(0.25); r.setwidth(0.125); r.setheight(1.0)),
     "<VideoRect channleID=\"1\" startX=\"0.500000\" startY=\"0.250000\" width=\"0.125000\" height=\"1.000000\" />\n", "", ""},
    {"FisheyeDewarpModeXml", 4501, "FisheyeDewarpMode", "FisheyeDewarpMode",
     VM_SAMPLE(FisheyeDewarpMode, r.setDewarpMode(3 + v); r.setMoveable(true)), "<FisheyeDewarpMode DewarpMode=\"3\" Moveable=\"true\" />\n", "", ""},
    {"FisheyeDewarpModeParamXml", 4502, "FisheyeDewarpModeParam", "FisheyeDewarpModeParam",
     VM_SAMPLE(FisheyeDewarpModeParam, r.setVersionId(1 + v); r.setFisheyeVideoMode(2); r.setDewarpMode(3)), "<FisheyeDewarpModeParam VersionId=\"1\" FisheyeVideoMode=\"2\" DewarpMode=\"3\" />\n", "",
     ""},
    {"FisheyeMountAbilityXml", 4503, "FisheyeMountAbility", "FisheyeMountAbility",
     VM_SAMPLE(FisheyeMountAbility, r.setFisheyeMountTypeList({1 + v, 3})), "<FisheyeMountAbility>\n"
     "\t<FisheyeMountTypeList>\n"
     "\t\t<FisheyeMountType FisheyeMountType=\"1\" />\n"
     "\t\t<FisheyeMountType FisheyeMountType=\"3\" />\n"
     "\t</FisheyeMountTypeList>\n"
     "</FisheyeMountAbility>\n", "", ""},
    {"FisheyeMountParamXml", 4504, "FisheyeMountParam", "FisheyeMountParam",
     VM_SAMPLE(FisheyeMountParam, r.setFisheyeMountType(2 + v)), "<FisheyeMountParam FisheyeMountType=\"2\" />\n", "", ""},
    {"FisheyePTZPresetXml", 4505, "FisheyePTZPreset", "FisheyePTZPreset",
     VM_SAMPLE(FisheyePTZPreset, r.setCameraId(1 + v); r.setDewarpMode(2); r.setPtzId(3); r.setPresetId(4);
               r.setPresetName("door")),
     "<FisheyePTZPreset CameraId=\"1\" DewarpMode=\"2\" PtzId=\"3\" PresetId=\"4\" PresetName=\"door\" />\n", "", ""},
    {"FisheyeRegionDewarpXml", 4506, "FisheyeRegionDewarp", "FisheyeRegionDewarp",
     VM_SAMPLE(FisheyeRegionDewarp, r.setDewarpMode(4 + v); RegionDewarp d; d.setRegionID(1); d.setZoomInFlag(true);
               r.getRegionDewarpList().push_back(d)),
     "<FisheyeRegionDewarp DewarpMode=\"4\">\n"
     "\t<RegionDewarpList>\n"
     "\t\t<RegionDewarp RegionID=\"1\" ZoomInFlag=\"true\" />\n"
     "\t</RegionDewarpList>\n"
     "</FisheyeRegionDewarp>\n", "", ""},
    {"FisheyeVideoAbilityXml", 4507, "FisheyeVideoAbility", "FisheyeVideoAbility",
     VM_SAMPLE(FisheyeVideoAbility, r.setFisheyeVideoMode(1 + v); FisheyeDewarpMode m; m.setDewarpMode(2);
               m.setMoveable(true); r.getDewarpModeList().push_back(m)),
     "<FisheyeVideoAbility FisheyeVideoMode=\"1\">\n"
     "\t<DewarpModeList>\n"
     "\t\t<FisheyeDewarpMode DewarpMode=\"2\" Moveable=\"true\" />\n"
     "\t</DewarpModeList>\n"
     "</FisheyeVideoAbility>\n", "", ""},
    {"FisheyeVideoLayoutXml", 4508, "FisheyeVideoLayout", "FisheyeVideoLayout",
     VM_SAMPLE(FisheyeVideoLayout, r.setDewarpMode(5 + v); VideoRect rect; rect.setchannleID(1); rect.setstartX(0.5);
               r.getVideoRectList().push_back(rect)),
     "<FisheyeVideoLayout DewarpMode=\"5\">\n"
     "\t<VideoRectList>\n"
     "\t\t<VideoRect channleID=\"1\" startX=\"0.500000\" startY=\"0.000000\" width=\"0.000000\" height=\"0.000000\" />\n"
     "\t</VideoRectList>\n"
     "</FisheyeVideoLayout>\n", "", ""},
    {"RegionDewarpXml", 4509, "RegionDewarp", "RegionDewarp",
     VM_SAMPLE(RegionDewarp, r.setRegionID(7 + v); r.setZoomInFlag(true)), "<RegionDewarp RegionID=\"7\" ZoomInFlag=\"true\" />\n", "", ""},
    {"FisheyeAbilityXml", 4510, "FisheyeAbility", "FisheyeAbility",
     VM_SAMPLE(FisheyeAbility, r.setFisheyeSupportFlag(true); r.getFishMountAbility().setFisheyeMountTypeList({1, 2 + v});
               FisheyeVideoAbility a; a.setFisheyeVideoMode(1); r.getFisheyeVideoAbilityList().push_back(a)),
     "<FisheyeAbility FisheyeSupportFlag=\"true\">\n"
     "\t<FishMountAbility>\n"
     "\t\t<FisheyeMountTypeList>\n"
     "\t\t\t<FisheyeMountType FisheyeMountType=\"1\" />\n"
     "\t\t\t<FisheyeMountType FisheyeMountType=\"2\" />\n"
     "\t\t</FisheyeMountTypeList>\n"
     "\t</FishMountAbility>\n"
     "\t<FisheyeVideoAbilityList>\n"
     "\t\t<FisheyeVideoAbility FisheyeVideoMode=\"1\">\n"
     "\t\t\t<DewarpModeList />\n"
     "\t\t</FisheyeVideoAbility>\n"
     "\t</FisheyeVideoAbilityList>\n"
     "</FisheyeAbility>\n", "", ""},
    {"FisheyeParamXml", 4513, "FisheyeParam", "FisheyeParam",
     VM_SAMPLE(FisheyeParam, r.getFisheyeDewarpModeParam().setVersionId(1 + v);
               r.getFisheyeDewarpModeParam().setDewarpMode(2); r.getFisheyeMountParam().setFisheyeMountType(3)),
     "<FisheyeParam>\n"
     "\t<FisheyeDewarpModeParam VersionId=\"1\" FisheyeVideoMode=\"0\" DewarpMode=\"2\" />\n"
     "\t<FisheyeMountParam FisheyeMountType=\"3\" />\n"
     "</FisheyeParam>\n", "", ""},
    {"FisheyeVideoLayoutSupportXml", 4514, "FisheyeVideoLayoutSupport", "FisheyeVideoLayoutSupport",
     VM_SAMPLE(FisheyeVideoLayoutSupport, r.setSensorSize(1 + v); r.setwidth(1920); r.setheight(1080);
               FisheyeVideoLayout l; l.setDewarpMode(2); r.getFisheyeVideoLayoutList().push_back(l)),
     "<FisheyeVideoLayoutSupport SensorSize=\"1\" width=\"1920\" height=\"1080\">\n"
     "\t<FisheyeVideoLayoutList>\n"
     "\t\t<FisheyeVideoLayout DewarpMode=\"2\">\n"
     "\t\t\t<VideoRectList />\n"
     "\t\t</FisheyeVideoLayout>\n"
     "\t</FisheyeVideoLayoutList>\n"
     "</FisheyeVideoLayoutSupport>\n", "SensorSize width height", "", "", "width=m_nwidth|height=m_nheight"},
    {"ThermalImagerConfigureParamXml", 6402, "ThermalImagerConfigureParam", "ThermalImagerConfigureParam",
     VM_SAMPLE(ThermalImagerConfigureParam, r.setIsOpenTemperatureMeasure(true); r.setTemperatureDetectionMode(1 + v);
               r.setPhysicsinfo(0.5f); r.setDisplayMode(2); r.setEnvironmentTemperature(21.25f);
               r.setCavityTemoperature(30.5f); r.setTemperatureUnit(1)),
     "<ThermalImagerConfigureParam IsOpenTemperatureMeasure=\"true\" TemperatureDetectionMode=\"1\" Physicsinfo=\"0.500000\" DisplayMode=\"2\" EnvironmentTemperature=\"21.250000\" CavityTemoperature=\"30.500000\" TemperatureUnit=\"1\" />\n", "", ""},
    {"TemperatureAreaAndAlarmParamXml", 6403, "TemperatureAreaAndAlarmParam", "TemperatureAreaAndAlarmParam",
     VM_SAMPLE(TemperatureAreaAndAlarmParam, r.setAreaId(1 + v); r.setAreaName("hall"); r.setAlarmEnableFlag(true);
               r.setAlarmType(2); r.setWarningAlarmValue(40.5f); r.setAlarmValue(45.0f); r.setEmissivity(0.5f);
               r.setTargetSpace(3.0f); r.setAreaEnableFlag(true); r.setAreaShapeType(1);
               r.setPointCoordinateList({[] { ZQPointCoordinate p; p.setPointX(10); p.setPointY(20); return p; }(),
                                         [] { ZQPointCoordinate p; p.setPointX(-5); p.setPointY(7); return p; }()})),
     "<TemperatureAreaAndAlarmParam AreaId=\"1\" AreaName=\"hall\" AlarmEnableFlag=\"true\" AlarmType=\"2\" WarningAlarmValue=\"40.500000\" AlarmValue=\"45.000000\" Emissivity=\"0.500000\" TargetSpace=\"3.000000\">\n"
     "\t<TemperatureMeasureArea AreaEnableFlag=\"true\" AreaShapeType=\"1\" PointCoordinateList=\"(10, 20);(-5, 7)\" />\n"
     "</TemperatureAreaAndAlarmParam>\n", "", "", "AreaId AreaName AlarmEnableFlag AlarmType WarningAlarmValue AlarmValue Emissivity TargetSpace"},
    {"ThermalAreaOperationConfigXml", 6404, "ThermalAreaOperationConfig", "ThermalAreaOperationConfig",
     VM_SAMPLE(ThermalAreaOperationConfig, r.setAreaOperationConfigType(2 + v); r.setAreaIdList({1, 4})), "<ThermalAreaOperationConfig AreaOperationConfigType=\"2\">\n"
     "\t<AreaIdList>\n"
     "\t\t<AreaId AreaId=\"1\" />\n"
     "\t\t<AreaId AreaId=\"4\" />\n"
     "\t</AreaIdList>\n"
     "</ThermalAreaOperationConfig>\n", "", "",
     "AreaOperationConfigType"},
    {"ThermalTemperatureMeasureParamXml", 6405, "ThermalTemperatureMeasureParam", "ThermalTemperatureMeasureParam",
     VM_SAMPLE(ThermalTemperatureMeasureParam, r.setMeasureMode(1 + v); r.setPresetID(3); TemperatureAreaAndAlarmParam a;
               a.setAreaId(9); r.getTemperatureAreaAndAlarmParamList().push_back(a)),
     "<ThermalTemperatureMeasureParam MeasureMode=\"1\" PresetID=\"3\">\n"
     "\t<TemperatureAreaAndAlarmParamList>\n"
     "\t\t<TemperatureAreaAndAlarmParam AreaId=\"9\" AreaName=\"\" AlarmEnableFlag=\"false\" AlarmType=\"1\" WarningAlarmValue=\"48.000000\" AlarmValue=\"50.000000\" Emissivity=\"0.950000\" TargetSpace=\"5.000000\">\n"
     "\t\t\t<TemperatureMeasureArea AreaEnableFlag=\"false\" AreaShapeType=\"0\" PointCoordinateList=\"\" />\n"
     "\t\t</TemperatureAreaAndAlarmParam>\n"
     "\t</TemperatureAreaAndAlarmParamList>\n"
     "\t<TemperatureMeasureShieldAreaParamList />\n"
     "</ThermalTemperatureMeasureParam>\n", "", "", "MeasureMode PresetID"},
    {"ZQPointCoordinateXml", 6408, "ZQPointCoordinate", "ZQPointCoordinate",
     VM_SAMPLE(ZQPointCoordinate, r.setPointX(10 + v); r.setPointY(-20)), "<ZQPointCoordinate PointX=\"10\" PointY=\"-20\" />\n", "", "PointX PointY"},
    {"AreaFeatureTemperatureXml", 6409, "AreaFeatureTemperature", "AreaFeatureTemperature",
     VM_SAMPLE(AreaFeatureTemperature, r.setAreaId(1 + v); r.setTemperatureUnit(1);
               r.setAreaMaxTemperaturePoint([] { ZQPointCoordinate p; p.setPointX(3); p.setPointY(4); return p; }());
               r.setAreaMaxTemperature(61.5f); r.setAreaMinTemperature(20.25f); r.setAreaAveTemperature(30.0f)),
     "<AreaFeatureTemperature AreaId=\"1\" TemperatureUnit=\"1\" AreaMaxTemperature=\"61.500000\" AreaMinTemperature=\"20.250000\" AreaAveTemperature=\"30.000000\">\n"
     "\t<AreaMaxTemperaturePoint PointX=\"3\" PointY=\"4\" />\n"
     "\t<AreaMinTemperaturePoint PointX=\"0\" PointY=\"0\" />\n"
     "</AreaFeatureTemperature>\n", "", "AreaId TemperatureUnit AreaMaxTemperature AreaMinTemperature AreaAveTemperature"},
    {"ThermalOperateResultCodeXml", 6412, "ThermalOperateResultCode", "ThermalOperateResultCode",
     VM_SAMPLE(ThermalOperateResultCode, r.setOperateItemIdList({3, 17, 42 + v}); r.setParamErrorCodeList({-1});
               r.setOperateReturnCode(5)),
     "<ThermalOperateResultCode OperateReturnCode=\"5\">\n"
     "\t<OperateItemId OperateItemIdList=\"(OperateId:3);(OperateId:17);(OperateId:42)\" />\n"
     "\t<ParamErrorCode ParamErrorCodeList=\"(ErrorCode:-1)\" />\n"
     "</ThermalOperateResultCode>\n", "", "", "OperateReturnCode"},
    {"ThermalPointTemperatureXml", 6413, "ThermalPointTemperature", "ThermalPointTemperature",
     VM_SAMPLE(ThermalPointTemperature, r.setPointX(1 + v); r.setPointY(2); r.setTemperatureValue(36.5f);
               r.setTemperatureUnit(1)),
     "<ThermalPointTemperature PointX=\"1\" PointY=\"2\" TemperatureValue=\"36.500000\" TemperatureUnit=\"1\" />\n", "", ""},
};
} // namespace

const std::vector<catalogue_suite::CatalogueRow> &recorderCatalogueRows()
{
    static const std::vector<catalogue_suite::CatalogueRow> rows(std::begin(kRows), std::end(kRows));
    return rows;
}
