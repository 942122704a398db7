// The catalogue of the first records and mappers: one row per mapper with a sample record, what
// its mapper prints and how reads without each attribute behave. One list for the catalogue
// suite and for the simulator round trip of the device services.

#include "domain/records/AudioQualityRecords.h"
#include "domain/records/AudioTypeRecords.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/DeviceCapabilityRecords.h"
#include "domain/records/DeviceConfigRecords.h"
#include "domain/records/DiskResourceRecords.h"
#include "domain/records/MediaAbilityRecords.h"
#include "domain/records/NetworkServerRecords.h"
#include "domain/records/PTZAbilityRecords.h"
#include "domain/records/PTZRecords.h"
#include "domain/records/PeripheralProtocolRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/PrivilegeLanguageRecords.h"
#include "domain/records/ProtocolRecords.h"
#include "domain/records/QueryInfoRecords.h"
#include "domain/records/RecordFileQueryRecords.h"
#include "domain/records/RecorderValueRecords.h"
#include "domain/records/SerialPortRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/SnapshotImageRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/StreamFormatRecords.h"
#include "domain/records/TimeRecords.h"
#include "support/CatalogueRows.h"

#include <string>

namespace {
using namespace catalogue_suite;

// The table pairs each mapper with a function that builds a record and the exact text expected for
// variant 0, and catalogueRows() hands out a copy of it. Rows fill CatalogueRow by position, so a
// new field belongs at its end with a default, or later strings shift meaning. Sample and text
// must change together: Percent is set to 55 + v, so variant 0 prints "55". Untouched fields print
// the record's defaults, as with Speed="32" in the PTZUserConfig row. Element and item can differ
// ("Result", "EtResult"). Commas in a VM_SAMPLE body must sit inside parentheses, since the macro
// takes two arguments.
const CatalogueRow kCatalogue[] = {
    {"BaseDomainXml", 0, "BaseDomain", "BaseDomain", VM_SAMPLE(BaseDomain, ), "<BaseDomain />\n", "", ""},
    {"DeviceSummaryInfoXml", 409, "DeviceSummaryInfo", "DeviceSummaryInfo",
     VM_SAMPLE(DeviceSummaryInfo, r.setDeviceId("D" + std::to_string(v)); r.setDeviceType(3 + v);
               r.setDeviceName("gate"); r.setDeviceIP("10.0.0.2"); r.setDevicePort(65535);
               r.setMACAddr("00:11:22:33:44:55"); r.setManufacturerName("Mk"); r.setManufacturerId("M1");
               r.setProductModel("PM"); r.setSN("S/N"); r.setSoftWareInfo("sw"); r.setHardWareInfo("hw")),
     "<DeviceSummaryInfo DeviceId=\"D0\" DeviceType=\"3\" DeviceName=\"gate\" DeviceIP=\"10.0.0.2\" "
     "DevicePort=\"65535\" MACAddr=\"00:11:22:33:44:55\" ManufacturerName=\"Mk\" ManufacturerId=\"M1\" "
     "ProductModel=\"PM\" SN=\"S/N\" SoftWareInfo=\"sw\" HardWareInfo=\"hw\" />\n",
     "", ""},
    {"PercentXml", 5033, "Percent", "Percent", VM_SAMPLE(Percent, r.setPercent(55 + v)),
     "<Percent Percent=\"55\" />\n", "", ""},
    {"ZQBoolXml", 5034, "ZQBool", "ZQBool", VM_SAMPLE(ZQBool, r.setBool(v % 2 == 0)),
     "<ZQBool Bool=\"true\" />\n", "", ""},
    {"MonitorIDXml", 5048, "MonitorID", "MonitorID", VM_SAMPLE(MonitorID, r.setMonitorID(-3 - v)),
     "<MonitorID MonitorID=\"-3\" />\n", "", ""},
    {"ChannelNameXml", 5049, "ChannelName", "ChannelName",
     VM_SAMPLE(ChannelName, r.setChannelName("Gate <" + std::to_string(v) + ">")),
     "<ChannelName ChannelName=\"Gate &lt;0&gt;\" />\n", "", ""},
    {"QueryHandleXml", 5073, "QueryHandle", "QueryHandle", VM_SAMPLE(QueryHandle, r.setId(11 + v)),
     "<QueryHandle Id=\"11\" />\n", "", ""},
    {"StartIndexXml", 5074, "StartIndex", "StartIndex", VM_SAMPLE(StartIndex, r.setId(7 + v)),
     "<StartIndex Id=\"7\" />\n", "", ""},
    {"EndIndexXml", 5075, "EndIndex", "EndIndex", VM_SAMPLE(EndIndex, r.setId(9 + v)),
     "<EndIndex Id=\"9\" />\n", "", ""},
    {"AlarmOutIdXml", 5079, "AlarmOutId", "AlarmOutId", VM_SAMPLE(AlarmOutId, r.setId(2 + v)),
     "<AlarmOutId Id=\"2\" />\n", "", ""},
    {"DiskIdXml", 5080, "DiskId", "DiskId", VM_SAMPLE(DiskId, r.setId(4 + v)), "<DiskId Id=\"4\" />\n", "",
     ""},
    {"BeginIndexXml", 5083, "BeginIndex", "BeginIndex", VM_SAMPLE(BeginIndex, r.setId(1 + v)),
     "<BeginIndex Id=\"1\" />\n", "", ""},
    {"StreamIdXml", 5084, "StreamId", "StreamId", VM_SAMPLE(StreamId, r.setId(v)), "<StreamId Id=\"0\" />\n",
     "", ""},
    {"QueryInfoTypeXml", 5090, "QueryInfoType", "QueryInfoType", VM_SAMPLE(QueryInfoType, r.setType(3 + v)),
     "<QueryInfoType Type=\"3\" />\n", "", ""},
    {"GroupIdXml", 5095, "GroupId", "GroupId", VM_SAMPLE(GroupId, r.setId(8 + v)), "<GroupId Id=\"8\" />\n",
     "Id", ""},
    {"InetAddrXml", 144, "InetAddr", "InetAddr",
     VM_SAMPLE(InetAddr, r.setIP("10.1.2.3"); r.setPORT(uint16_t(8000 + v)); r.setIPProtoVer(1)),
     "<InetAddr IP=\"10.1.2.3\" PORT=\"8000\" IPProtoVer=\"1\" />\n", "", ""},
    {"LogRequestParamXml", 171, "LogRequestParam", "LogRequestParam",
     VM_SAMPLE(LogRequestParam, r.setDeviceId("D" + std::to_string(v)); r.setDeviceIp("10.0.0.3");
               r.setCameraId(2); r.setUserName("admin"); r.setSelectMode(1); r.setMajorType(3);
               r.setMinorType(4); r.getStartTime().setYear(2024); r.getStartTime().setMonth(1);
               r.getStartTime().setDay(2); r.getEndTime().setYear(2024); r.getEndTime().setMonth(1);
               r.getEndTime().setDay(3)),
     "<LogRequestParam DeviceId=\"D0\" DeviceIp=\"10.0.0.3\" CameraId=\"2\" UserName=\"admin\" "
     "SelectMode=\"1\" MajorType=\"3\" MinorType=\"4\">\n" //
     VM_DATE_TEXT("\t", "StartTime", "2")                  //
     VM_DATE_TEXT("\t", "EndTime", "3")                    //
     "</LogRequestParam>\n",
     "", ""},
    {"PTZKeeperXml", 239, "PTZKeeper", "PTZKeeper",
     VM_SAMPLE(PTZKeeper, r.setStatusId(1 + v); r.setKeeperType(2); r.setKeeperIdFromType(3);
               r.setWaitTime(60)),
     "<PTZKeeper StatusId=\"1\" KeeperType=\"2\" KeeperIdFromType=\"3\" WaitTime=\"60\" />\n", "", ""},
    {"PTZNorthXml", 242, "PTZNorth", "PTZNorth", VM_SAMPLE(PTZNorth, r.setNorthPos(900 + v)),
     "<PTZNorth NorthPos=\"900\" />\n", "", ""},
    {"PTZOperationInfoXml", 243, "PTZOperationInfo", "PTZOperationInfo",
     // The alarm I/O states stay 0: the reader takes them from another form than the writer's.
     VM_SAMPLE(PTZOperationInfo, r.setCommonID(1 + v); r.setPanSpeed(2); r.setTiltSpeed(3);
               r.setZoomSpeedValue(4); r.setFocusSpeedValue(5); r.setDirectionValue(6); r.setStopTime(7);
               r.setType(8); r.getPTZPointParamV2().setPanPosion(10); r.getPTZPointParamV2().setPTZID(1);
               r.setPTZVersion("V1.2"); r.setMCUTemperature(36.5); r.setVerticalMaxPosition(90)),
     "<PTZOperationInfo CommonID=\"1\" PanSpeed=\"2\" TiltSpeed=\"3\" ZoomSpeedValue=\"4\" "
     "FocusSpeedValue=\"5\" DirectionValue=\"6\" StopTime=\"7\" Type=\"8\" PTZVersion=\"V1.2\" "
     "MCUTemperature=\"36.500000\" VerticalMaxPosition=\"90\">\n"
     "\t<PTZPointParamV2 PanPosion=\"10\" TiltPosion=\"0\" ZoomValue=\"0\" DZoomValue=\"0\" "
     "DayFocusValue=\"0\" NightFocusValue=\"0\" PTZID=\"1\" />\n"
     "\t<AlarmIOStateList>\n"
     "\t\t<AlarmIOState AlarmIOState=\"0\" />\n"
     "\t\t<AlarmIOState AlarmIOState=\"0\" />\n"
     "\t\t<AlarmIOState AlarmIOState=\"0\" />\n"
     "\t</AlarmIOStateList>\n"
     "</PTZOperationInfo>\n",
     "", ""},
    {"PTZPointParamXml", 247, "PTZPointParam", "PTZPointParam",
     VM_SAMPLE(PTZPointParam, r.setPanPosion(100 + v); r.setTiltPosion(200); r.setZoomValue(3);
               r.setDZoomValue(4); r.setDayFocusValue(5); r.setNightFocusValue(6); r.setPTZID(9)),
     "<PTZPointParam PanPosion=\"100\" TiltPosion=\"200\" ZoomValue=\"3\" DZoomValue=\"4\" "
     "DayFocusValue=\"5\" NightFocusValue=\"6\" PTZID=\"9\" />\n",
     "", ""},
    {"PTZPresetXml", 248, "PTZPreset", "PTZPreset",
     VM_SAMPLE(PTZPreset, r.setPresetId(1 + v); r.setPresetName("Gate"); r.setDNMode(2);
               r.getPTZOperationInfo().setCommonID(5)),
     "<PTZPreset PresetId=\"1\" PresetName=\"Gate\" DNMode=\"2\">\n"
     "\t<PTZOperationInfo CommonID=\"5\" PanSpeed=\"0\" TiltSpeed=\"0\" ZoomSpeedValue=\"0\" "
     "FocusSpeedValue=\"0\" DirectionValue=\"0\" StopTime=\"0\" Type=\"0\" PTZVersion=\"\" "
     "MCUTemperature=\"0.000000\" VerticalMaxPosition=\"0\">\n"
     "\t\t<PTZPointParamV2 PanPosion=\"0\" TiltPosion=\"0\" ZoomValue=\"0\" DZoomValue=\"0\" "
     "DayFocusValue=\"0\" NightFocusValue=\"0\" PTZID=\"0\" />\n"
     "\t\t<AlarmIOStateList>\n"
     "\t\t\t<AlarmIOState AlarmIOState=\"0\" />\n"
     "\t\t\t<AlarmIOState AlarmIOState=\"0\" />\n"
     "\t\t\t<AlarmIOState AlarmIOState=\"0\" />\n"
     "\t\t</AlarmIOStateList>\n"
     "\t</PTZOperationInfo>\n"
     "</PTZPreset>\n",
     "", ""},
    {"PTZScanXml", 251, "PTZScan", "PTZScan",
     VM_SAMPLE(PTZScan, PTZPreset p; p.setPresetId(3); r.setScanId(1 + v); r.setScanName("S");
               r.setPTZPresetV2List({p})),
     "<PTZScan ScanId=\"1\" ScanName=\"S\">\n"
     "\t<PTZPresetV2List>\n"
     "\t\t<PTZPreset PresetId=\"3\" PresetName=\"\" DNMode=\"0\">\n" //
     VM_NEW_OPERATION_TEXT("\t\t\t")                                 //
     "\t\t</PTZPreset>\n"
     "\t</PTZPresetV2List>\n"
     "</PTZScan>\n",
     "", ""},
    {"PTZSpeedXml", 253, "PTZSpeed", "PTZSpeed", VM_SAMPLE(PTZSpeed, r.setChannelId(1 + v); r.setSpeed(64)),
     "<PTZSpeed ChannelId=\"1\" Speed=\"64\" />\n", "", ""},
    {"PTZTourXml", 258, "PTZTour", "PTZTour",
     VM_SAMPLE(PTZTour, PTZTourPoint a; a.setPresetId(1); a.setSpeedValue(2); a.setStopTime(3);
               PTZTourPoint b; b.setPresetId(4); b.setSpeedValue(5); b.setStopTime(6); r.setTourId(1 + v);
               r.setTourName("T"); r.setPTZTourPointV2List({a, b})),
     "<PTZTour TourId=\"1\" TourName=\"T\">\n"
     "\t<PTZTourPointV2List>\n"
     "\t\t<PTZTourPoint PresetId=\"1\" SpeedValue=\"2\" StopTime=\"3\" />\n"
     "\t\t<PTZTourPoint PresetId=\"4\" SpeedValue=\"5\" StopTime=\"6\" />\n"
     "\t</PTZTourPointV2List>\n"
     "</PTZTour>\n",
     "", ""},
    {"PTZTourPointXml", 263, "PTZTourPoint", "PTZTourPoint",
     VM_SAMPLE(PTZTourPoint, r.setPresetId(1 + v); r.setSpeedValue(2); r.setStopTime(3)),
     "<PTZTourPoint PresetId=\"1\" SpeedValue=\"2\" StopTime=\"3\" />\n", "", ""},
    {"PTZTraceCmdItemXml", 265, "PTZTraceCmdItem", "PTZTraceCmdItem",
     VM_SAMPLE(PTZTraceCmdItem, r.setPTStatus(1 + v); r.setIntervalTime(2); r.setCmdID(3); r.setPanSpeed(4);
               r.setTiltSpeed(5); r.setZoomSpeed(6); r.setPanSteps(7); r.setTiltSteps(8); r.setZoomPos(9)),
     "<PTZTraceCmdItem PTStatus=\"1\" IntervalTime=\"2\" CmdID=\"3\" PanSpeed=\"4\" TiltSpeed=\"5\" "
     "ZoomSpeed=\"6\" PanSteps=\"7\" TiltSteps=\"8\" ZoomPos=\"9\" />\n",
     "", ""},
    {"PTZTrackXml", 267, "PTZTrack", "PTZTrack",
     VM_SAMPLE(PTZTrack, PTZTraceCmdItem c; c.setPTStatus(1); c.setCmdID(3); c.setZoomPos(9); r.setID(1 + v);
               r.setName("Tr"); r.setStartPanPos(10); r.setStartTiltPos(20); r.setStartZoomPos(30);
               r.setCmdItemList({c})),
     "<PTZTrack ID=\"1\" Name=\"Tr\" StartPanPos=\"10\" StartTiltPos=\"20\" StartZoomPos=\"30\">\n"
     "\t<CmdItemList>\n"
     "\t\t<PTZTraceCmdItem PTStatus=\"1\" IntervalTime=\"0\" CmdID=\"3\" PanSpeed=\"0\" TiltSpeed=\"0\" "
     "ZoomSpeed=\"0\" PanSteps=\"0\" TiltSteps=\"0\" ZoomPos=\"9\" />\n"
     "\t</CmdItemList>\n"
     "</PTZTrack>\n",
     "", ""},
    {"UserParamXml", 367, "UserParam", "UserParam",
     VM_SAMPLE(UserParam, r.setUserName("u" + std::to_string(v)); r.setPassword("cA=="); r.setDesc("d")),
     "<UserParam UserName=\"u0\" Password=\"cA==\" Desc=\"d\" />\n", "", ""},
    {"EtResultXml", 801, "Result", "EtResult", VM_SAMPLE(EtResult, r.setCode(-501 - v)),
     "<Result Code=\"-501\" />\n", "", ""},
    {"EtScheduleTimeXml", 805, "ScheduleTime", "EtScheduleTime",
     VM_SAMPLE(EtScheduleTime, r.setWeekDay(1 + v); r.setStartTime(3600); r.setEndTime(7200)),
     "<ScheduleTime WeekDay=\"1\" StartTime=\"3600\" EndTime=\"7200\" />\n", "", ""},
    {"ChannelIdXml", 806, "ChannelId", "ChannelId", VM_SAMPLE(ChannelId, r.setId(2 + v)),
     "<ChannelId Id=\"2\" />\n", "", ""},
    {"EtResultNumberXml", 815, "ResultNumber", "EtResultNumber",
     VM_SAMPLE(EtResultNumber, r.setTotalNumber(10 + v); r.setLeaveNumber(4)),
     "<ResultNumber TotalNumber=\"10\" LeaveNumber=\"4\" />\n", "", ""},
    {"EtVideoStreamReqXml", 823, "VideoStreamReq", "EtVideoStreamReq",
     VM_SAMPLE(EtVideoStreamReq, r.setChannelID(1 + v); r.setStreamID(2); r.setStreamFormat(3);
               r.setDataChannelId(4)),
     "<VideoStreamReq ChannelID=\"1\" StreamID=\"2\" StreamFormat=\"3\" DataChannelId=\"4\" />\n", "", ""},
    {"EtMakeKeyFrameXml", 1002, "MakeKeyFrame", "EtMakeKeyFrame",
     VM_SAMPLE(EtMakeKeyFrame, r.setCameraId(1 + v); r.setStreamId(2); r.setConsumerId(3)),
     "<MakeKeyFrame CameraId=\"1\" StreamId=\"2\" ConsumerId=\"3\" />\n", "", ""},
    {"EtUserNameXml", 1006, "UserName", "EtUserName",
     VM_SAMPLE(EtUserName, r.setName("admin" + std::to_string(v))), "<UserName Name=\"admin0\" />\n", "", ""},
    {"EtTimeStmapXml", 1011, "TimeStmap", "EtTimeStmap",
     VM_SAMPLE(EtTimeStmap, r.setTimeStmap(1700000000 + v)), "<TimeStmap TimeStmap=\"1700000000\" />\n", "",
     ""},
    {"EtRS485ChannelCloseXml", 1018, "RS485ChannelClose", "EtRS485ChannelClose",
     VM_SAMPLE(EtRS485ChannelClose, r.setComId(1 + v); r.setConsumerId(9)),
     "<RS485ChannelClose ComId=\"1\" ConsumerId=\"9\" />\n", "", ""},
    {"EtRS485DataXml", 1020, "RS485Data", "EtRS485Data",
     VM_SAMPLE(EtRS485Data, r.setDataLen(16 + v); r.setType(2)), "<RS485Data DataLen=\"16\" Type=\"2\" />\n",
     "", ""},
    {"EtSecurityXml", 1021, "Security", "EtSecurity",
     VM_SAMPLE(EtSecurity, r.setSubCommandID(uint16_t(65535 - v)); r.setOperatorType(3)),
     "<Security SubCommandID=\"65535\" OperatorType=\"3\" />\n", "", ""},
    {"EtSessionIdXml", 1023, "SessionId", "EtSessionId",
     VM_SAMPLE(EtSessionId, r.setSessionId(305419896 + v)), "<SessionId SessionId=\"305419896\" />\n", "",
     ""},
    {"EtStateXml", 1024, "State", "EtState", VM_SAMPLE(EtState, r.setState(-1 - v)),
     "<State State=\"-1\" />\n", "", ""},
    {"EtSplitHeadXml", 1025, "SplitHead", "EtSplitHead", VM_SAMPLE(EtSplitHead, r.setSplitNum(4 + v)),
     "<SplitHead SplitNum=\"4\" />\n", "", ""},
    {"EtStreamURIReqXml", 1027, "StreamURIReq", "EtStreamURIReq",
     VM_SAMPLE(EtStreamURIReq, r.getInetAddr().setIP("10.0.0.9"); r.getInetAddr().setPORT(554);
               r.getInetAddr().setIPProtoVer(1); r.setUserName("u" + std::to_string(v)); r.setPassword("p");
               r.setCameraID(1); r.setStreamID(2); r.setRtspTransferProtocol(1)),
     "<StreamURIReq UserName=\"u0\" Password=\"p\" CameraID=\"1\" StreamID=\"2\" "
     "RtspTransferProtocol=\"1\">\n"
     "\t<InetAddr IP=\"10.0.0.9\" PORT=\"554\" IPProtoVer=\"1\" />\n</StreamURIReq>\n",
     "", ""},
    {"EtStreamURIRespXml", 1028, "StreamURIResp", "EtStreamURIResp",
     VM_SAMPLE(EtStreamURIResp, r.setStreamURI("rtsp://h/" + std::to_string(v))),
     "<StreamURIResp StreamURI=\"rtsp://h/0\" />\n", "", ""},
    {"EtStringListXml", 1029, "StringList", "EtStringList",
     VM_SAMPLE(EtStringList, r.setStringList({"a" + std::to_string(v), "b"})),
     "<StringList>\n\t<StringList>\n\t\t<String String=\"a0\" />\n\t\t<String String=\"b\" "
     "/>\n\t</StringList>\n"
     "</StringList>\n",
     "", ""},
    {"EtSystemLogCollectXml", 1030, "SystemLogCollect", "EtSystemLogCollect",
     VM_SAMPLE(EtSystemLogCollect, LogRequestParam &p = r.getLogRequestParam(); p.setDeviceId("D1");
               p.setCameraId(2); p.getStartTime().setYear(2024); p.getStartTime().setMonth(1);
               p.getStartTime().setDay(5); p.getEndTime().setYear(2024); p.getEndTime().setMonth(1);
               p.getEndTime().setDay(6); r.setSystemLogPath("/var/log/" + std::to_string(v))),
     "<SystemLogCollect SystemLogPath=\"/var/log/0\">\n"
     "\t<LogRequestParam DeviceId=\"D1\" DeviceIp=\"\" CameraId=\"2\" UserName=\"\" SelectMode=\"0\" "
     "MajorType=\"0\" MinorType=\"0\">\n"   //
     VM_DATE_TEXT("\t\t", "StartTime", "5") //
     VM_DATE_TEXT("\t\t", "EndTime", "6")   //
     "\t</LogRequestParam>\n"
     "</SystemLogCollect>\n",
     "", ""},
    {"EtSystemReqXml", 1031, "SystemReq", "EtSystemReq",
     VM_SAMPLE(EtSystemReq, r.setSystemCommand("reboot" + std::to_string(v))),
     "<SystemReq SystemCommand=\"reboot0\" />\n", "", ""},
    {"EtSystemRespXml", 1032, "SystemResp", "EtSystemResp",
     VM_SAMPLE(EtSystemResp, r.setResponse("ok" + std::to_string(v))), "<SystemResp Response=\"ok0\" />\n",
     "", ""},
    {"EtTextFileDataXml", 1033, "TextFileData", "EtTextFileData",
     VM_SAMPLE(EtTextFileData, r.setFileData("data" + std::to_string(v))),
     "<TextFileData FileData=\"data0\" />\n", "", ""},
    {"EtTextFileReadReqXml", 1034, "TextFileReadReq", "EtTextFileReadReq",
     VM_SAMPLE(EtTextFileReadReq, r.setFileName("a" + std::to_string(v) + ".cfg")),
     "<TextFileReadReq FileName=\"a0.cfg\" />\n", "", ""},
    {"EtTextFileWriteReqXml", 1035, "TextFileWriteReq", "EtTextFileWriteReq",
     VM_SAMPLE(EtTextFileWriteReq, r.setFileName("b.cfg"); r.setFileData("k" + std::to_string(v))),
     "<TextFileWriteReq FileName=\"b.cfg\" FileData=\"k0\" />\n", "", ""},
    {"EtVideoEncodeFormatXml", 1046, "VideoEncodeFormat", "EtVideoEncodeFormat",
     VM_SAMPLE(EtVideoEncodeFormat, r.setVideoEncodeFormat(1 + v)),
     "<VideoEncodeFormat VideoEncodeFormat=\"1\" />\n", "", ""},
    {"EtVideoStreamRespParamXml", 1048, "VideoStreamRespParam", "EtVideoStreamRespParam",
     VM_SAMPLE(EtVideoStreamRespParam, r.setConsumerId(7 + v); r.getStreamAddr().setIP("10.0.0.2");
               r.getStreamAddr().setPORT(9000); r.getStreamAddr().setIPProtoVer(1)),
     "<VideoStreamRespParam ConsumerId=\"7\">\n\t<StreamAddr IP=\"10.0.0.2\" PORT=\"9000\" IPProtoVer=\"1\" "
     "/>\n"
     "</VideoStreamRespParam>\n",
     "", ""},
    {"EtConsumerIdXml", 1050, "ConsumerId", "EtConsumerId",
     VM_SAMPLE(EtConsumerId, r.setId(5 + v); r.setDataChannelId(6); r.setCameraId(7); r.setStreamId(8)),
     "<ConsumerId Id=\"5\" DataChannelId=\"6\" CameraId=\"7\" StreamId=\"8\" />\n", "", ""},
    {"EtWebServerPortXml", 1052, "WebServerPort", "EtWebServerPort",
     VM_SAMPLE(EtWebServerPort, r.setWebServerPort(uint16_t(8080 + v))),
     "<WebServerPort WebServerPort=\"8080\" />\n", "", ""},
    {"EtDataChannelIdXml", 1053, "DataChannelId", "EtDataChannelId",
     VM_SAMPLE(EtDataChannelId, r.setId(12 + v)), "<DataChannelId Id=\"12\" />\n", "", ""},
    {"EtVideoOutSwitchFlagXml", 1073, "VideoOutSwitchFlag", "EtVideoOutSwitchFlag",
     VM_SAMPLE(EtVideoOutSwitchFlag, r.setFlag(v % 2 == 0); r.setShowIPFlag(true)),
     "<VideoOutSwitchFlag Flag=\"true\" ShowIPFlag=\"true\" />\n", "", ""},
    {"EtWindowModeXml", 1074, "WindowMode", "EtWindowMode", VM_SAMPLE(EtWindowMode, r.setMode(4 + v)),
     "<WindowMode Mode=\"4\" />\n", "", ""},
    {"EtTotalFramesXml", 1091, "TotalFrames", "EtTotalFrames", VM_SAMPLE(EtTotalFrames, r.setFrames(250 + v)),
     "<TotalFrames Frames=\"250\" />\n", "", ""},
    {"EtSchemeXml", 1102, "Scheme", "EtScheme", VM_SAMPLE(EtScheme, r.setScheme(2 + v)),
     "<Scheme Scheme=\"2\" />\n", "", ""},
    {"EtSensorTypeXml", 1103, "SensorType", "EtSensorType", VM_SAMPLE(EtSensorType, r.setSensorType(3 + v)),
     "<SensorType SensorType=\"3\" />\n", "", ""},
    {"VideoStreamParamReqXml", 1104, "VideoStreamParamReq", "VideoStreamParamReq",
     VM_SAMPLE(VideoStreamParamReq, r.setChannelId(1 + v); r.setStreamId(2); r.setDataChannelId(3);
               r.setMode(2)),
     "<VideoStreamParamReq ChannelId=\"1\" StreamId=\"2\" DataChannelId=\"3\" Mode=\"2\" />\n", "", ""},
    {"EtOperatorTypeXml", 1108, "OperatorType", "EtOperatorType",
     VM_SAMPLE(EtOperatorType, r.setOperatorType(3 + v); r.setCameraID(7); r.setPTZID(2)),
     "<OperatorType OperatorType=\"3\" CameraID=\"7\" PTZID=\"2\" />\n", "CameraID PTZID", "", "",
     "CameraID=nCameraID =1|PTZID=nPTZID = 1 ", "CameraID=1|PTZID=1"},
    {"EtTimeZoneXml", 1109, "TimeZone", "EtTimeZone", VM_SAMPLE(EtTimeZone, r.setTimeZone(-8 + v)),
     "<TimeZone TimeZone=\"-8\" />\n", "", ""},
    {"EtVideoControlXml", 1128, "VideoControl", "EtVideoControl",
     VM_SAMPLE(EtVideoControl, r.setControllType(3 + v); r.setConsumerId(5); r.setTransferMode(1);
               r.setCameraID(2); r.setStreamID(1)),
     "<VideoControl ControllType=\"3\" ConsumerId=\"5\" TransferMode=\"1\" CameraID=\"2\" StreamID=\"1\" "
     "/>\n",
     "", ""},
    {"EtMotionDetectionStreamReqXml", 1919, "MotionDetectionStreamReq", "EtMotionDetectionStreamReq",
     VM_SAMPLE(EtMotionDetectionStreamReq, r.setCameraId(1 + v); r.setConsumerId(6)),
     "<MotionDetectionStreamReq CameraId=\"1\" ConsumerId=\"6\" />\n", "", "CameraId ConsumerId"},
    {"ProtocolXml", 1928, "Protocol", "Protocol", VM_SAMPLE(Protocol, r.setType(2 + v)),
     "<Protocol Type=\"2\" />\n", "", ""},
    {"PackFormatXml", 1929, "PackFormat", "PackFormat", VM_SAMPLE(PackFormat, r.setMode(2 + v)),
     "<PackFormat Mode=\"2\" />\n", "", ""},
    {"EtFaceDetectionStreamReqXml", 2051, "FaceDetectionStreamReq", "EtFaceDetectionStreamReq",
     VM_SAMPLE(EtFaceDetectionStreamReq, r.setCameraId(1 + v); r.setStreamId(2); r.setConsumerId(3);
               r.setType(4); r.setConsumerType(5)),
     "<FaceDetectionStreamReq CameraId=\"1\" StreamId=\"2\" ConsumerId=\"3\" Type=\"4\" ConsumerType=\"5\" "
     "/>\n",
     "", ""},
    {"EtPTZLastStateConfigXml", 4600, "EtPTZLastStateConfig", "PTZLastStateConfig",
     VM_SAMPLE(EtPTZLastStateConfig, r.setPTZOperateID(3 + v)),
     "<EtPTZLastStateConfig PTZOperateID=\"3\">\n" //
     VM_NEW_OPERATION_TEXT("\t")                   //
     "</EtPTZLastStateConfig>\n",
     "", "PTZOperateID"},
    {"EtPTZUserConfigXml", 4601, "EtPTZUserConfig", "PTZUserConfig",
     VM_SAMPLE(EtPTZUserConfig, PTZPreset p; p.setPresetId(2); p.setPresetName("P2"); PTZTour t;
               t.setTourId(1); t.setTourName("T1"); PTZScan s; s.setScanId(1); s.setScanName("S1");
               PTZTrack k; k.setID(1); k.setName("K1"); r.setVerticalMaxPositionNum(5 + v);
               r.getPTZNorth().setNorthPos(90); r.getPTZKeeper().setStatusId(1);
               r.getPTZKeeper().setKeeperType(2); r.getPTZKeeper().setKeeperIdFromType(3);
               r.getPTZKeeper().setWaitTime(4); r.getPTZSpeed().setChannelId(1); r.setPresetList({p});
               r.setPTZTourParamList({t}); r.setPTZScanList({s}); r.setPTZTraceList({k})),
     "<EtPTZUserConfig VerticalMaxPositionNum=\"5\">\n"
     "\t<PTZNorth NorthPos=\"90\" />\n"
     "\t<PTZKeeper StatusId=\"1\" KeeperType=\"2\" KeeperIdFromType=\"3\" WaitTime=\"4\" />\n"
     "\t<PTZSpeed ChannelId=\"1\" Speed=\"32\" />\n"
     "\t<PresetList>\n"
     "\t\t<PTZPreset PresetId=\"2\" PresetName=\"P2\" DNMode=\"0\">\n" //
     VM_NEW_OPERATION_TEXT("\t\t\t")                                   //
     "\t\t</PTZPreset>\n"
     "\t</PresetList>\n"
     "\t<PTZTourParamList>\n"
     "\t\t<PTZTour TourId=\"1\" TourName=\"T1\">\n"
     "\t\t\t<PTZTourPointV2List />\n"
     "\t\t</PTZTour>\n"
     "\t</PTZTourParamList>\n"
     "\t<PTZScanList>\n"
     "\t\t<PTZScan ScanId=\"1\" ScanName=\"S1\">\n"
     "\t\t\t<PTZPresetV2List />\n"
     "\t\t</PTZScan>\n"
     "\t</PTZScanList>\n"
     "\t<PTZTraceList>\n"
     "\t\t<PTZTrack ID=\"1\" Name=\"K1\" StartPanPos=\"0\" StartTiltPos=\"0\" StartZoomPos=\"0\">\n"
     "\t\t\t<CmdItemList />\n"
     "\t\t</PTZTrack>\n"
     "\t</PTZTraceList>\n"
     "</EtPTZUserConfig>\n",
     "", "VerticalMaxPositionNum"},
    {"RS485DeviceXml", 298, "RS485Device", "RS485Device",
     VM_SAMPLE(RS485Device, r.setComId(1 + v); r.setComName("COM" + std::to_string(v)); r.setBaudRate(9600);
               r.setDataBits(8); r.setStopBits(1); r.setParity(2); r.setFlowControl(3)),
     "<RS485Device ComId=\"1\" ComName=\"COM0\" BaudRate=\"9600\" DataBits=\"8\" StopBits=\"1\" Parity=\"2\" "
     "FlowControl=\"3\" />\n",
     "", ""},
    {"EtRS485ChannelReqXml", 1019, "RS485ChannelReq", "EtRS485ChannelReq",
     VM_SAMPLE(EtRS485ChannelReq, r.getRS485Device().setComId(2); r.getRS485Device().setComName("COM2");
               r.getRS485Device().setBaudRate(4800); r.setDataChannelId(6 + v)),
     "<RS485ChannelReq DataChannelId=\"6\">\n\t<RS485Device ComId=\"2\" ComName=\"COM2\" BaudRate=\"4800\" "
     "DataBits=\"0\" StopBits=\"0\" Parity=\"0\" FlowControl=\"0\" />\n</RS485ChannelReq>\n",
     "", ""},
    {"EtThermalOperationXml", 6407, "EtThermalOperation", "EtThermalOperation",
     VM_SAMPLE(EtThermalOperation, r.setThermalMainOperationId(1 + v); r.setThermalSubOperationId(2);
               r.setThermalOperationIdList({"t" + std::to_string(v), "u"})),
     "<EtThermalOperation ThermalMainOperationId=\"1\" "
     "ThermalSubOperationId=\"2\">\n\t<ThermalOperationIdList>\n"
     "\t\t<ThermalOperation ThermalOperation=\"t0\" />\n\t\t<ThermalOperation ThermalOperation=\"u\" />\n"
     "\t</ThermalOperationIdList>\n</EtThermalOperation>\n",
     "", ""},
    {"AudioAbilityXml", 31, "AudioAbility", "AudioAbility",
     VM_SAMPLE(AudioAbility, r.setInterPhoneFlag(v % 2 == 0); r.setAudioInTypeList({1 + v, 2});
               r.setAudioEncodeTypeList({102}); r.setAudioDecodeTypeList({})),
     "<AudioAbility InterPhoneFlag=\"true\">\n"
     "\t<AudioInTypeList>\n\t\t<AudioInType AudioInType=\"1\" />\n\t\t<AudioInType AudioInType=\"2\" />\n"
     "\t</AudioInTypeList>\n"
     "\t<AudioEncodeTypeList>\n\t\t<AudioEncodeType AudioEncodeType=\"102\" />\n\t</AudioEncodeTypeList>\n"
     "\t<AudioDecodeTypeList />\n"
     "</AudioAbility>\n",
     "", ""},
    {"AudioDecodeTypeXml", 32, "AudioDecodeType", "AudioDecodeType",
     VM_SAMPLE(AudioDecodeType, r.setAudioDecodeTypeId(102 + v); r.setAudioDecodeTypeMode(1);
               r.setAudioDecodeTypeName("G711A")),
     "<AudioDecodeType AudioDecodeTypeId=\"102\" AudioDecodeTypeMode=\"1\" AudioDecodeTypeName=\"G711A\" />\n",
     "", ""},
    {"AudioEncodeQualityXml", 33, "AudioEncodeQuality", "AudioEncodeQuality",
     VM_SAMPLE(AudioEncodeQuality, r.setFormatTag(65535); r.setChannels(uint16_t(1 + v)); r.setSamplesPerSec(8000);
               r.setAvgBytesPerSec(16000); r.setBlockAlign(2); r.setBitsPerSample(16); r.setCBSize(40000);
               r.setEncodeType(102)),
     "<AudioEncodeQuality FormatTag=\"65535\" Channels=\"1\" SamplesPerSec=\"8000\" AvgBytesPerSec=\"16000\" "
     "BlockAlign=\"2\" BitsPerSample=\"16\" CBSize=\"40000\" EncodeType=\"102\" />\n",
     "", ""},
    {"AudioEncodeTypeXml", 34, "AudioEncodeType", "AudioEncodeType",
     VM_SAMPLE(AudioEncodeType, r.setAudioEncodeTypeId(101 + v); r.setAudioEncodeTypeMode(2);
               r.setAudioEncodeTypeName("G723")),
     "<AudioEncodeType AudioEncodeTypeId=\"101\" AudioEncodeTypeMode=\"2\" AudioEncodeTypeName=\"G723\" />\n",
     "", ""},
    {"AudioExAbilityXml", 35, "AudioExAbility", "AudioExAbility",
     VM_SAMPLE(AudioExAbility, AudioInType in; in.setAudioInTypeId(1 + v); in.setAudioInTypeName("Mic");
               in.setAudioInVolMax(100); AudioOutType out; out.setAudioOutTypeId(2); AudioEncodeType enc;
               enc.setAudioEncodeTypeId(102); AudioDecodeType dec; dec.setAudioDecodeTypeId(103);
               r.setInterPhoneFlag(true); r.setAudioInFlag(v % 2 == 0); r.setAudioInTypeList({in});
               r.setAudioOutFlag(true); r.setAudioOutTypeList({out}); r.setAudioEncodeTypeList({enc});
               r.setAudioDecodeTypeList({dec})),
     "<AudioExAbility InterPhoneFlag=\"true\" AudioInFlag=\"true\" AudioOutFlag=\"true\">\n"
     "\t<AudioInTypeList>\n\t\t<AudioInType AudioInTypeId=\"1\" AudioInTypeName=\"Mic\" AudioInVolMax=\"100\" "
     "AudioInVolMin=\"0\" />\n\t</AudioInTypeList>\n"
     "\t<AudioOutTypeList>\n\t\t<AudioOutType AudioOutTypeId=\"2\" AudioOutTypeName=\"\" AudioOutVolMax=\"0\" "
     "AudioOutVolMin=\"0\" />\n\t</AudioOutTypeList>\n"
     "\t<AudioEncodeTypeList>\n\t\t<AudioEncodeType AudioEncodeTypeId=\"102\" AudioEncodeTypeMode=\"0\" "
     "AudioEncodeTypeName=\"\" />\n\t</AudioEncodeTypeList>\n"
     "\t<AudioDecodeTypeList>\n\t\t<AudioDecodeType AudioDecodeTypeId=\"103\" AudioDecodeTypeMode=\"0\" "
     "AudioDecodeTypeName=\"\" />\n\t</AudioDecodeTypeList>\n"
     "</AudioExAbility>\n",
     "", ""},
    {"AudioInfoXml", 36, "AudioInfo", "AudioInfo",
     VM_SAMPLE(AudioInfo, r.setFormatTag(6); r.setChannels(uint16_t(1 + v)); r.setSamplesPerSec(8000);
               r.setAvgBytesPerSec(8000); r.setBlockAlign(1); r.setBitsPerSample(8); r.setCBSize(65535);
               r.setEncodeType(102)),
     "<AudioInfo FormatTag=\"6\" Channels=\"1\" SamplesPerSec=\"8000\" AvgBytesPerSec=\"8000\" BlockAlign=\"1\" "
     "BitsPerSample=\"8\" CBSize=\"65535\" EncodeType=\"102\" />\n",
     "", ""},
    {"AudioInTypeXml", 37, "AudioInType", "AudioInType",
     VM_SAMPLE(AudioInType, r.setAudioInTypeId(1 + v); r.setAudioInTypeName("Line in"); r.setAudioInVolMax(100);
               r.setAudioInVolMin(-20)),
     "<AudioInType AudioInTypeId=\"1\" AudioInTypeName=\"Line in\" AudioInVolMax=\"100\" AudioInVolMin=\"-20\" />\n",
     "", "", "AudioInVolMax AudioInVolMin"},
    {"AudioOutTypeXml", 38, "AudioOutType", "AudioOutType",
     VM_SAMPLE(AudioOutType, r.setAudioOutTypeId(2 + v); r.setAudioOutTypeName("Speaker"); r.setAudioOutVolMax(90);
               r.setAudioOutVolMin(5)),
     "<AudioOutType AudioOutTypeId=\"2\" AudioOutTypeName=\"Speaker\" AudioOutVolMax=\"90\" AudioOutVolMin=\"5\" />\n",
     "", "", "AudioOutVolMax AudioOutVolMin"},
    {"AVStreamMulticastAddrXml", 45, "AVStreamMulticastAddr", "AVStreamMulticastAddr",
     VM_SAMPLE(AVStreamMulticastAddr, r.setDeviceId("D7"); r.setChannelId(1 + v); r.setMulticastIP("239.0.0.1");
               r.setMulticastPort(5000)),
     "<AVStreamMulticastAddr DeviceId=\"D7\" ChannelId=\"1\" MulticastIP=\"239.0.0.1\" MulticastPort=\"5000\" />\n",
     "", ""},
    {"AVStreamParamXml", 46, "AVStreamParam", "AVStreamParam",
     VM_SAMPLE(AVStreamParam, r.setChannelId(1 + v); r.setStreamId(2); r.setStreamName("sub");
               r.setVideoHeight(720); r.setVideoWidth(1280); r.setFrameRate(25); r.setBitRateType(1);
               r.setBitRate(2048); r.setQuality(3); r.setIFrameInterval(50); r.setIFrameIntervalUnit(1);
               r.setVideoEncoderType(1); r.setVideoEncodeLevel(4); r.setAudioEncoderType(102)),
     "<AVStreamParam ChannelId=\"1\" StreamId=\"2\" StreamName=\"sub\" VideoHeight=\"720\" VideoWidth=\"1280\" "
     "FrameRate=\"25\" BitRateType=\"1\" BitRate=\"2048\" Quality=\"3\" IFrameInterval=\"50\" "
     "IFrameIntervalUnit=\"1\" VideoEncoderType=\"1\" VideoEncodeLevel=\"4\" AudioEncoderType=\"102\" />\n",
     "", ""},
    {"ExternInterfaceXml", 131, "ExternInterface", "ExternInterface",
     VM_SAMPLE(ExternInterface, r.setInterfaceType(2 + v); r.getRS485Device().setComId(1);
               r.getRS485Device().setComName("COM1"); r.getRS485Device().setBaudRate(9600)),
     "<ExternInterface InterfaceType=\"2\">\n\t<RS485Device ComId=\"1\" ComName=\"COM1\" BaudRate=\"9600\" "
     "DataBits=\"0\" StopBits=\"0\" Parity=\"0\" FlowControl=\"0\" />\n</ExternInterface>\n",
     "", ""},
    {"HeartbeatParamXml", 135, "HeartbeatParam", "HeartbeatParam",
     VM_SAMPLE(HeartbeatParam, r.setHeartbeatEnableFlag(true); r.setHeartbeatServerIp("10.0.0.1");
               r.setHeartbeatServerPort(uint16_t(65535 - v)); r.setHeartbeatInterval(30); r.setHeartbeatAckTimeout(5);
               r.setHeartbeatTimeoutCount(3); r.setIPProtoVer(1)),
     "<HeartbeatParam HeartbeatEnableFlag=\"true\" HeartbeatServerIp=\"10.0.0.1\" HeartbeatServerPort=\"65535\" "
     "HeartbeatInterval=\"30\" HeartbeatAckTimeout=\"5\" HeartbeatTimeoutCount=\"3\" IPProtoVer=\"1\" />\n",
     "", ""},
    {"HostNetworkXml", 410, "HostNetwork", "HostNetwork",
     VM_SAMPLE(HostNetwork, r.setNetId(1 + v); r.setWorkingType(2); r.setDHCP(true); r.setLocalIp("10.0.0.5");
               r.setLocalSubnetMask("255.255.255.0"); r.setGateway("10.0.0.1"); r.setPrimaryDNSIp("8.8.8.8");
               r.setSpareDNSIp("8.8.4.4"); r.setIPProtoVer(1)),
     "<HostNetwork NetId=\"1\" WorkingType=\"2\" DHCP=\"true\" LocalIp=\"10.0.0.5\" LocalSubnetMask=\"255.255.255.0\" "
     "Gateway=\"10.0.0.1\" PrimaryDNSIp=\"8.8.8.8\" SpareDNSIp=\"8.8.4.4\" IPProtoVer=\"1\" />\n",
     "", ""},
    {"EtAddressReqXml", 819, "AddressReq", "EtAddressReq",
     VM_SAMPLE(EtAddressReq, r.setAddressType(1 + v); r.setIPProtoVer(2); r.setLinkType(3)),
     "<AddressReq AddressType=\"1\" IPProtoVer=\"2\" LinkType=\"3\" />\n", "", ""},
    {"EtDataChannelReqXml", 821, "DataChannelReq", "EtDataChannelReq",
     VM_SAMPLE(EtDataChannelReq, r.setChannelID(1 + v); r.setLinkMode(2)),
     "<DataChannelReq ChannelID=\"1\" LinkMode=\"2\" />\n", "", ""},
    {"EtLogReqXml", 1001, "LogReq", "EtLogReq",
     VM_SAMPLE(EtLogReq, LogRequestParam &p = r.getLogRequestParam(); p.setDeviceId("D" + std::to_string(v));
               p.setCameraId(2); p.getStartTime().setYear(2024); p.getStartTime().setMonth(1);
               p.getStartTime().setDay(5); p.getEndTime().setYear(2024); p.getEndTime().setMonth(1);
               p.getEndTime().setDay(6)),
     "<LogReq>\n"
     "\t<LogRequestParam DeviceId=\"D0\" DeviceIp=\"\" CameraId=\"2\" UserName=\"\" SelectMode=\"0\" "
     "MajorType=\"0\" MinorType=\"0\">\n"   //
     VM_DATE_TEXT("\t\t", "StartTime", "5") //
     VM_DATE_TEXT("\t\t", "EndTime", "6")   //
     "\t</LogRequestParam>\n"
     "</LogReq>\n",
     "", ""},
    {"EtMicrophoneReqXml", 1004, "MicrophoneReq", "EtMicrophoneReq",
     VM_SAMPLE(EtMicrophoneReq, r.setCameraId(1 + v); r.setEncodeType(102); r.setStreamFormat(2);
               r.setDataChannelId(7)),
     "<MicrophoneReq CameraId=\"1\" EncodeType=\"102\" StreamFormat=\"2\" DataChannelId=\"7\" />\n", "", ""},
    {"EtBeginTimeXml", 1012, "BeginTime", "EtBeginTime", VM_SAMPLE(EtBeginTime, r.setBeginTime(-5 - v)),
     "<BeginTime BeginTime=\"-5\" />\n", "", ""},
    {"EtCameraIdXml", 1026, "CameraId", "EtCameraId", VM_SAMPLE(EtCameraId, r.setId(3 + v)),
     "<CameraId Id=\"3\" />\n", "", ""},
    {"EtAudioStreamReqXml", 1061, "AudioStreamReq", "EtAudioStreamReq",
     VM_SAMPLE(EtAudioStreamReq, r.setCameraId(1 + v); r.setStreamId(2); r.setOldStreamId(3); r.setConsumerId(4);
               r.setDataChannelId(5)),
     "<AudioStreamReq CameraId=\"1\" StreamId=\"2\" OldStreamId=\"3\" ConsumerId=\"4\" DataChannelId=\"5\" />\n", "",
     ""},
    {"EtBroadcastRespXml", 1062, "BroadcastResp", "EtBroadcastResp",
     VM_SAMPLE(EtBroadcastResp, r.getHostNetwork().setNetId(1 + v); r.getHostNetwork().setLocalIp("10.0.0.5");
               r.getDeviceSummaryInfo().setDeviceId("D1"); r.getDeviceSummaryInfo().setDevicePort(6000)),
     "<BroadcastResp>\n"
     "\t<HostNetwork NetId=\"1\" WorkingType=\"0\" DHCP=\"false\" LocalIp=\"10.0.0.5\" LocalSubnetMask=\"\" "
     "Gateway=\"\" PrimaryDNSIp=\"\" SpareDNSIp=\"\" IPProtoVer=\"0\" />\n"
     "\t<DeviceSummaryInfo DeviceId=\"D1\" DeviceType=\"0\" DeviceName=\"\" DeviceIP=\"\" DevicePort=\"6000\" "
     "MACAddr=\"\" ManufacturerName=\"\" ManufacturerId=\"\" ProductModel=\"\" SN=\"\" SoftWareInfo=\"\" "
     "HardWareInfo=\"\" />\n"
     "</BroadcastResp>\n",
     "", ""},
    {"EtChangePasswordReqXml", 1063, "ChangePasswordReq", "EtChangePasswordReq",
     VM_SAMPLE(EtChangePasswordReq, r.setOldPassword("old" + std::to_string(v)); r.setNewPassword("n&w")),
     "<ChangePasswordReq OldPassword=\"old0\" NewPassword=\"n&amp;w\" />\n", "", ""},
    {"EtCOMCloseReqXml", 1064, "COMCloseReq", "EtCOMCloseReq",
     VM_SAMPLE(EtCOMCloseReq, r.setComId(1 + v); r.setComType(-3)), "<COMCloseReq ComId=\"1\" ComType=\"-3\" />\n",
     "", ""},
    {"EtDecoderReqXml", 1077, "DecoderReq", "EtDecoderReq",
     VM_SAMPLE(EtDecoderReq, r.setWindowId(4 + v); r.setDataChannelId(9)),
     "<DecoderReq WindowId=\"4\" DataChannelId=\"9\" />\n", "", ""},
    {"EtIntelligenceAnalyseStreamReqXml", 1093, "IntelligenceAnalyseStreamReq", "EtIntelligenceAnalyseStreamReq",
     VM_SAMPLE(EtIntelligenceAnalyseStreamReq, r.setCameraId(1 + v); r.setStreamId(2); r.setConsumerId(3);
               r.setType(1)),
     "<IntelligenceAnalyseStreamReq CameraId=\"1\" StreamId=\"2\" ConsumerId=\"3\" Type=\"1\" />\n", "", ""},
    {"EtInterPhoneReqXml", 1094, "InterPhoneReq", "EtInterPhoneReq",
     VM_SAMPLE(EtInterPhoneReq, r.setDecodeType(102 + v); r.setDataChannelId(8)),
     "<InterPhoneReq DecodeType=\"102\" DataChannelId=\"8\" />\n", "", ""},
    {"EtInterPhoneRespXml", 1095, "InterPhoneResp", "EtInterPhoneResp",
     VM_SAMPLE(EtInterPhoneResp, r.getRTPAddr().setIP("10.0.0.7"); r.getRTPAddr().setPORT(uint16_t(7000 + v));
               r.getRTPAddr().setIPProtoVer(1); r.setRTPAddrLen(16); r.getAudioInfo().setFormatTag(6);
               r.getAudioInfo().setEncodeType(102); r.setAudioInfoLen(18)),
     "<InterPhoneResp RTPAddrLen=\"16\" AudioInfoLen=\"18\">\n"
     "\t<RTPAddr IP=\"10.0.0.7\" PORT=\"7000\" IPProtoVer=\"1\" />\n"
     "\t<AudioInfo FormatTag=\"6\" Channels=\"0\" SamplesPerSec=\"0\" AvgBytesPerSec=\"0\" BlockAlign=\"0\" "
     "BitsPerSample=\"0\" CBSize=\"0\" EncodeType=\"102\" />\n"
     "</InterPhoneResp>\n",
     "", ""},
    {"EtAdapterTypeXml", 1096, "AdapterType", "EtAdapterType", VM_SAMPLE(EtAdapterType, r.setType(1 + v)),
     "<AdapterType Type=\"1\" />\n", "", ""},
    {"EtComIdXml", 1099, "ComId", "EtComId", VM_SAMPLE(EtComId, r.setComId(2 + v)), "<ComId ComId=\"2\" />\n", "",
     ""},
    {"EtDataLengthXml", 1126, "DataLength", "EtDataLength", VM_SAMPLE(EtDataLength, r.setLength(-1 - v)),
     "<DataLength Length=\"-1\" />\n", "", ""},
    {"EtDataLengthExXml", 1127, "DataLengthEx", "EtDataLengthEx",
     VM_SAMPLE(EtDataLengthEx, r.setDataLength(int64_t(4096) + v)), "<DataLengthEx DataLength=\"4096\" />\n", "",
     ""},
    {"CashRegistersParamXml", 66, "CashRegistersParam", "CashRegistersParam",
     VM_SAMPLE(CashRegistersParam, r.setEnableFlag(true); r.setOSDTopX(10 + v); r.setOSDTopY(20); r.setOSDLanguage(1);
               r.setModel(3); r.setOSDCameraList({2, 5}); r.getExternInterface().setInterfaceType(1)),
     "<CashRegistersParam EnableFlag=\"true\" OSDTopX=\"10\" OSDTopY=\"20\" OSDLanguage=\"1\" Model=\"3\">\n"
     "\t<OSDCameraList>\n\t\t<OSDCamera OSDCamera=\"2\" />\n\t\t<OSDCamera OSDCamera=\"5\" />\n\t</OSDCameraList>\n"
     "\t<ExternInterface InterfaceType=\"1\">\n\t\t<RS485Device ComId=\"0\" ComName=\"\" BaudRate=\"0\" "
     "DataBits=\"0\" StopBits=\"0\" Parity=\"0\" FlowControl=\"0\" />\n\t</ExternInterface>\n"
     "</CashRegistersParam>\n",
     "", ""},
    {"ColorParamXml", 79, "ColorParam", "ColorParam",
     VM_SAMPLE(ColorParam, r.setRed(255 - v); r.setGreen(128); r.setBlue(1); r.setAlpha(50)),
     "<ColorParam Red=\"255\" Green=\"128\" Blue=\"1\" Alpha=\"50\" />\n", "", ""},
    {"ImageFormatXml", 143, "ImageFormat", "ImageFormat",
     VM_SAMPLE(ImageFormat, r.setImageFormatId(1 + v); r.setImageFormatName("JPEG")),
     "<ImageFormat ImageFormatId=\"1\" ImageFormatName=\"JPEG\" />\n", "", ""},
    {"InterPhoneRequestInfoXml", 146, "InterPhoneRequestInfo", "InterPhoneRequestInfo",
     VM_SAMPLE(InterPhoneRequestInfo, r.setDecodeType(102 + v); r.setDataChannelId(4)),
     "<InterPhoneRequestInfo DecodeType=\"102\" DataChannelId=\"4\" />\n", "", ""},
    {"IPAddrSegmentXml", 147, "IPAddrSegment", "IPAddrSegment",
     VM_SAMPLE(IPAddrSegment, r.setIPProVer(1 + v); r.setBeginIP("10.0.0.1"); r.setEndIP("10.0.0.9")),
     "<IPAddrSegment IPProVer=\"1\" BeginIP=\"10.0.0.1\" EndIP=\"10.0.0.9\" />\n", "", ""},
    {"IPFilterParamXml", 150, "IPFilterParam", "IPFilterParam",
     VM_SAMPLE(IPFilterParam, IPAddrSegment a; a.setIPProVer(2); a.setBeginIP("fe80::1"); a.setEndIP("fe80::9");
               r.setEnableFlag(true); r.setFilterType(1 + v); r.setIPAddrList({a})),
     "<IPFilterParam EnableFlag=\"true\" FilterType=\"1\">\n\t<IPAddrList>\n"
     "\t\t<IPAddrSegment IPProVer=\"2\" BeginIP=\"fe80::1\" EndIP=\"fe80::9\" />\n\t</IPAddrList>\n"
     "</IPFilterParam>\n",
     "", ""},
    {"IRPowerItemXml", 151, "IRPowerItem", "IRPowerItem",
     VM_SAMPLE(IRPowerItem, r.setZoomUp(10 + v); r.setFarIrPower(3); r.setMidIrPower(2); r.setNearIrPower(1)),
     "<IRPowerItem ZoomUp=\"10\" FarIrPower=\"3\" MidIrPower=\"2\" NearIrPower=\"1\" />\n", "", ""},
    {"IRPowerParamV2Xml", 152, "IRPowerParamV2", "IRPowerParamV2",
     VM_SAMPLE(IRPowerParamV2, IRPowerItem a; a.setZoomUp(1 + v); a.setNearIrPower(4); r.setIrPowerList({a, a})),
     "<IRPowerParamV2>\n\t<IrPowerList>\n"
     "\t\t<IRPowerItem ZoomUp=\"1\" FarIrPower=\"0\" MidIrPower=\"0\" NearIrPower=\"4\" />\n"
     "\t\t<IRPowerItem ZoomUp=\"1\" FarIrPower=\"0\" MidIrPower=\"0\" NearIrPower=\"4\" />\n"
     "\t</IrPowerList>\n</IRPowerParamV2>\n",
     "", ""},
    {"LanguageAbilityXml", 157, "LanguageAbility", "LanguageAbility",
     VM_SAMPLE(LanguageAbility, LanguageType a; a.setLanguageID(1 + v); a.setLanguageName("English"); LanguageType b;
               b.setLanguageID(2); b.setLanguageName("中文"); r.setLanguageTypeList({a, b})),
     "<LanguageAbility>\n\t<LanguageTypeList>\n"
     "\t\t<LanguageType LanguageID=\"1\" LanguageName=\"English\" />\n"
     "\t\t<LanguageType LanguageID=\"2\" LanguageName=\"中文\" />\n"
     "\t</LanguageTypeList>\n</LanguageAbility>\n",
     "", ""},
    {"LanguageTypeXml", 158, "LanguageType", "LanguageType",
     VM_SAMPLE(LanguageType, r.setLanguageID(1 + v); r.setLanguageName("English")),
     "<LanguageType LanguageID=\"1\" LanguageName=\"English\" />\n", "", ""},
    {"RS232DeviceInfoXml", 296, "RS232DeviceInfo", "RS232DeviceInfo",
     VM_SAMPLE(RS232DeviceInfo, r.setName("keyboard"); r.setComId(1 + v)),
     "<RS232DeviceInfo Name=\"keyboard\" ComId=\"1\" />\n", "", ""},
    {"RS232ParamXml", 297, "RS232Param", "RS232Param",
     VM_SAMPLE(RS232Param, r.setComId(1 + v); r.setFunction(2); r.setBaudRate(115200); r.setDataBits(8);
               r.setStopBits(1); r.setParity(0)),
     "<RS232Param ComId=\"1\" Function=\"2\" BaudRate=\"115200\" DataBits=\"8\" StopBits=\"1\" Parity=\"0\" />\n", "",
     ""},
    {"RS485DeviceInfoXml", 299, "RS485DeviceInfo", "RS485DeviceInfo",
     VM_SAMPLE(RS485DeviceInfo, r.setName("dome"); r.setComId(2 + v)),
     "<RS485DeviceInfo Name=\"dome\" ComId=\"2\" />\n", "", ""},
    {"RS485InfoXml", 300, "RS485Info", "RS485Info", VM_SAMPLE(RS485Info, r.setDataLen(64 + v); r.setType(2)),
     "<RS485Info DataLen=\"64\" Type=\"2\" />\n", "", ""},
    {"TimeStructXml", 352, "TimeStruct", "TimeStruct",
     VM_SAMPLE(TimeStruct, r.setTimeZone(-480); r.setDaylightSavingTime(1); r.setYear(2024); r.setMonth(2);
               r.setDay(29); r.setDayOfWeek(4); r.setHour(23); r.setMinute(59); r.setSecond(59);
               r.setMilliseconds(999 + v)),
     "<TimeStruct TimeZone=\"-480\" DaylightSavingTime=\"1\" Year=\"2024\" Month=\"2\" Day=\"29\" DayOfWeek=\"4\" "
     "Hour=\"23\" Minute=\"59\" Second=\"59\" Milliseconds=\"999\" />\n",
     "", ""},
    {"TimeZoneTypeXml", 355, "TimeZoneType", "TimeZoneType",
     VM_SAMPLE(TimeZoneType, r.setTimeZoneID(8 + v); r.setTimeZoneName("Beijing"); r.setSTDTimeZoneAbbreviation("CST");
               r.setDSTTimeZoneAbbreviation("CDT")),
     "<TimeZoneType TimeZoneID=\"8\" TimeZoneName=\"Beijing\" STDTimeZoneAbbreviation=\"CST\" "
     "DSTTimeZoneAbbreviation=\"CDT\" />\n",
     "", ""},
    {"TimeZoneParamXml", 354, "TimeZoneParam", "TimeZoneParam",
     VM_SAMPLE(TimeZoneParam, r.setTimeZone(480 + v); r.setDSTOpenFlag(true); r.setDSTOffset(60); r.setBeginMonth(3);
               r.setBeginWeekly(2); r.setBeginWeekDays(0); r.setBeginTime(7200); r.setEndMonth(11);
               r.setEndWeekly(1); r.setEndWeekDays(6); r.setEndTime(3600)),
     "<TimeZoneParam TimeZone=\"480\" DSTOpenFlag=\"true\" DSTOffset=\"60\" BeginMonth=\"3\" BeginWeekly=\"2\" "
     "BeginWeekDays=\"0\" BeginTime=\"7200\" EndMonth=\"11\" EndWeekly=\"1\" EndWeekDays=\"6\" EndTime=\"3600\" />\n",
     "", ""},
    {"TimeZoneAbilityXml", 353, "TimeZoneAbility", "TimeZoneAbility",
     VM_SAMPLE(TimeZoneAbility, TimeZoneType a; a.setTimeZoneID(1 + v); a.setTimeZoneName("UTC"); TimeZoneType b;
               b.setTimeZoneID(8); r.setTimeZoneTypeList({a, b})),
     "<TimeZoneAbility>\n\t<TimeZoneTypeList>\n"
     "\t\t<TimeZoneType TimeZoneID=\"1\" TimeZoneName=\"UTC\" STDTimeZoneAbbreviation=\"\" "
     "DSTTimeZoneAbbreviation=\"\" />\n"
     "\t\t<TimeZoneType TimeZoneID=\"8\" TimeZoneName=\"\" STDTimeZoneAbbreviation=\"\" "
     "DSTTimeZoneAbbreviation=\"\" />\n"
     "\t</TimeZoneTypeList>\n</TimeZoneAbility>\n",
     "", ""},
    {"RebootTimeXml", 268, "RebootTime", "RebootTime",
     VM_SAMPLE(RebootTime, r.setMonth(1 + v); r.setDay(2); r.setWeekday(3); r.setSecond(3600)),
     "<RebootTime Month=\"1\" Day=\"2\" Weekday=\"3\" Second=\"3600\" />\n", "", ""},
    {"TimeRebootParamXml", 351, "TimeRebootParam", "TimeRebootParam",
     VM_SAMPLE(TimeRebootParam, RebootTime t; t.setWeekday(1 + v); t.setSecond(7200); r.setTimeRebootEnableFlag(true);
               r.setRebootTimeList({t})),
     "<TimeRebootParam TimeRebootEnableFlag=\"true\">\n\t<RebootTimeList>\n"
     "\t\t<RebootTime Month=\"0\" Day=\"0\" Weekday=\"1\" Second=\"7200\" />\n"
     "\t</RebootTimeList>\n</TimeRebootParam>\n",
     "", ""},
};
} // namespace

// Gives other source files their way to the rows, because kCatalogue sits in an unnamed namespace
// and cannot be named outside this one. The function itself stands outside that namespace so that
// it can be linked against. Rows come back in table order, which is not sorted by type id: 409
// comes early and 144 follows 5095, so a search by id has to scan rather than bisect.
const std::vector<catalogue_suite::CatalogueRow> &catalogueRows()
{
    // The vector is built on the first call and kept until the program ends; the language makes
    // that first construction happen once even when threads call together. The range runs from
    // std::begin to std::end of the array, so a row added to the table is picked up with no count
    // to update. Copying a row copies only its pointers and its id: the texts are string literals
    // and the sample is a plain function pointer, possible because the VM_SAMPLE lambda captures
    // nothing. No record is created here; that happens when a caller runs sample(variant), which
    // returns a new one that the caller owns.
    static const std::vector<catalogue_suite::CatalogueRow> rows(std::begin(kCatalogue), std::end(kCatalogue));
    // Returning a reference is sound because the vector is static; with an ordinary local it would
    // dangle. Every call yields the same const vector, so references and iterators to its rows
    // stay valid between calls, and one caller cannot alter what another reads. A caller that
    // wants to filter or reorder rows must copy them first.
    return rows;
}
