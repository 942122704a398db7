// The device identity, network, user, layout, registration and hardware mappers through the
// generic catalogue suite: one row per mapper, a filled sample and its printed text.

#include "domain/records/AlarmLogRecords.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/AudioTypeRecords.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/CentralManagementRecords.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/DeviceCapabilityRecords.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/DeviceConfigRecords.h"
#include "domain/records/DeviceSearchRecords.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/FisheyeDewarpRecords.h"
#include "domain/records/FisheyeKeyboardRecords.h"
#include "domain/records/HardwareCapabilityRecords.h"
#include "domain/records/IdentityLayoutRecords.h"
#include "domain/records/LogRecordQueryRecords.h"
#include "domain/records/MotionDetectionRecords.h"
#include "domain/records/NetworkMulticastRecords.h"
#include "domain/records/NetworkServerRecords.h"
#include "domain/records/NetworkServiceRecords.h"
#include "domain/records/NetworkSettingRecords.h"
#include "domain/records/PeripheralProtocolRecords.h"
#include "domain/records/PrivilegeSystemRecords.h"
#include "domain/records/ProtocolRecords.h"
#include "domain/records/RecorderDisplayRecords.h"
#include "domain/records/SecurityRegistrationRecords.h"
#include "domain/records/SerialPortRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/StorageRecordingRecords.h"
#include "domain/records/StorageResourceRecords.h"
#include "domain/records/StorageUploadRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/TimeSystemRecords.h"
#include "domain/records/VideoDisplayRecords.h"
#include "domain/records/WorkStateRecords.h"
#include "sdk/xml/CatalogueSuite.h"
#include "xml/AudioCapabilityXml.h"
#include "xml/HardwareItemXml.h"

namespace {
const CatalogueRow kRows[] = {
    {"CMSCameraRegisterInfoParamXml", 69, "CMSCameraRegisterInfoParam", "CMSCameraRegisterInfoParam",
     VM_SAMPLE(CMSCameraRegisterInfoParam, r.setChannelId(11 + v); r.setCameraRegisterID("Cam12")),
     "<CMSCameraRegisterInfoParam ChannelId=\"11\" CameraRegisterID=\"Cam12\" />\n", "", ""},
    {"CMSDeviceRegisterInfoParamXml", 70, "CMSDeviceRegisterInfoParam", "CMSDeviceRegisterInfoParam",
     VM_SAMPLE(CMSDeviceRegisterInfoParam, r.setDeviceRegisterID("Dev11" + std::to_string(v))),
     "<CMSDeviceRegisterInfoParam DeviceRegisterID=\"Dev110\" />\n", "", ""},
    {"CMSExternConfigParamXml", 71, "CMSExternConfigParam", "CMSExternConfigParam",
     VM_SAMPLE(CMSExternConfigParam, r.setExternConfig1("Ext11" + std::to_string(v));
               r.setExternConfig2("Ext12"); r.setExternConfig3("Ext13")),
     "<CMSExternConfigParam ExternConfig1=\"Ext110\" ExternConfig2=\"Ext12\" ExternConfig3=\"Ext13\" />\n",
     "", ""},
    {"CMSExternConfigParamV2Xml", 72, "CMSExternConfigParamV2", "CMSExternConfigParamV2",
     VM_SAMPLE(CMSExternConfigParamV2, r.setExternConfigName("Ext11" + std::to_string(v));
               r.setExternConfigValue("Ext12")),
     "<CMSExternConfigParamV2 ExternConfigName=\"Ext110\" ExternConfigValue=\"Ext12\" />\n", "", ""},
    {"CMSProtocolParamXml", 73, "CMSProtocolParam", "CMSProtocolParam",
     VM_SAMPLE(CMSProtocolParam, r.setProtocolName("Pro11" + std::to_string(v));
               r.setProtocolVersion("Pro12"); r.setProtocolSoftwareVersion("Pro13")),
     "<CMSProtocolParam ProtocolName=\"Pro110\" ProtocolVersion=\"Pro12\" ProtocolSoftwareVersion=\"Pro13\" "
     "/>\n",
     "", ""},
    {"CMSRegisterInfoParamXml", 74, "CMSRegisterInfoParam", "CMSRegisterInfoParam",
     VM_SAMPLE(
         CMSRegisterInfoParam, r.setDeviceProtocolState("Dev11" + std::to_string(v));
         r.setProtocolName("Pro12"); r.setProtocolVersion("Pro13"); {
             CMSRegisterServerParamV2 n1;
             n1.setRegisterSrvName("Reg21");
             n1.setRegisterSrvIP("Reg22");
             n1.setRegisterSrvPort(uint16_t(65000 + 23 + 0));
             r.setCMSRegisterServerParam({n1});
         };
         {
             CMSDeviceRegisterInfoParam n2;
             n2.setDeviceRegisterID("Dev21" + std::to_string(0));
             r.setCMSDeviceRegisterInfoParam({n2});
         };
         {
             CMSCameraRegisterInfoParam n3;
             n3.setChannelId(21 + 0);
             n3.setCameraRegisterID("Cam22");
             r.setCMSCameraRegisterInfoParam({n3});
         };
         {
             CMSExternConfigParamV2 n4;
             n4.setExternConfigName("Ext21" + std::to_string(0));
             n4.setExternConfigValue("Ext22");
             r.setCMSExternConfigParam({n4});
         }),
     "<CMSRegisterInfoParam DeviceProtocolState=\"Dev110\" ProtocolName=\"Pro12\" "
     "ProtocolVersion=\"Pro13\">\n"
     "\t<CMSRegisterServerParam>\n"
     "\t\t<CMSRegisterServerParamV2 RegisterSrvName=\"Reg21\" RegisterSrvIP=\"Reg22\" "
     "RegisterSrvPort=\"65023\" />\n"
     "\t</CMSRegisterServerParam>\n"
     "\t<CMSDeviceRegisterInfoParam>\n"
     "\t\t<CMSDeviceRegisterInfoParam DeviceRegisterID=\"Dev210\" />\n"
     "\t</CMSDeviceRegisterInfoParam>\n"
     "\t<CMSCameraRegisterInfoParam>\n"
     "\t\t<CMSCameraRegisterInfoParam ChannelId=\"21\" CameraRegisterID=\"Cam22\" />\n"
     "\t</CMSCameraRegisterInfoParam>\n"
     "\t<CMSExternConfigParam>\n"
     "\t\t<CMSExternConfigParamV2 ExternConfigName=\"Ext210\" ExternConfigValue=\"Ext22\" />\n"
     "\t</CMSExternConfigParam>\n"
     "</CMSRegisterInfoParam>\n",
     "", ""},
    {"CMSRegisterParamXml", 75, "CMSRegisterParam", "CMSRegisterParam",
     VM_SAMPLE(
         CMSRegisterParam,
         {
             CMSDeviceRegisterInfoParam n1;
             n1.setDeviceRegisterID("Dev21" + std::to_string(v));
             r.setCMSDeviceRegisterInfoParam(n1);
         };
         {
             CMSExternConfigParam n2;
             n2.setExternConfig1("Ext21" + std::to_string(0));
             n2.setExternConfig2("Ext22");
             n2.setExternConfig3("Ext23");
             r.setCMSExternConfigParam(n2);
         };
         {
             CMSRegisterServerParam n3;
             n3.setRegisterSrvIP1("Reg21");
             n3.setRegisterSrvPort1(uint16_t(65000 + 22 + 0));
             n3.setRegisterSrvIP2("Reg23");
             n3.setRegisterSrvPort2(uint16_t(65000 + 24 + 0));
             n3.setRegisterSrvIP3("Reg25");
             n3.setRegisterSrvPort3(uint16_t(65000 + 26 + 0));
             n3.setRegisterSrvIP4("Reg27");
             n3.setRegisterSrvPort4(uint16_t(65000 + 28 + 0));
             r.setCMSRegisterServerParam(n3);
         };
         {
             CMSCameraRegisterInfoParam n4;
             n4.setChannelId(21 + 0);
             n4.setCameraRegisterID("Cam22");
             r.setCMSCameraRegisterInfoParamList({n4});
         }),
     "<CMSRegisterParam>\n"
     "\t<CMSDeviceRegisterInfoParam DeviceRegisterID=\"Dev210\" />\n"
     "\t<CMSExternConfigParam ExternConfig1=\"Ext210\" ExternConfig2=\"Ext22\" ExternConfig3=\"Ext23\" />\n"
     "\t<CMSRegisterServerParam RegisterSrvIP1=\"Reg21\" RegisterSrvPort1=\"65022\" RegisterSrvIP2=\"Reg23\" "
     "RegisterSrvPort2=\"65024\" RegisterSrvIP3=\"Reg25\" RegisterSrvPort3=\"65026\" "
     "RegisterSrvIP4=\"Reg27\" RegisterSrvPort4=\"65028\" />\n"
     "\t<CMSCameraRegisterInfoParamList>\n"
     "\t\t<CMSCameraRegisterInfoParam ChannelId=\"21\" CameraRegisterID=\"Cam22\" />\n"
     "\t</CMSCameraRegisterInfoParamList>\n"
     "</CMSRegisterParam>\n",
     "", ""},
    {"CMSRegisterServerParamXml", 76, "CMSRegisterServerParam", "CMSRegisterServerParam",
     VM_SAMPLE(CMSRegisterServerParam, r.setRegisterSrvIP1("Reg11");
               r.setRegisterSrvPort1(uint16_t(65000 + 12 + v)); r.setRegisterSrvIP2("Reg13");
               r.setRegisterSrvPort2(uint16_t(65000 + 14 + 0)); r.setRegisterSrvIP3("Reg15");
               r.setRegisterSrvPort3(uint16_t(65000 + 16 + 0)); r.setRegisterSrvIP4("Reg17");
               r.setRegisterSrvPort4(uint16_t(65000 + 18 + 0))),
     "<CMSRegisterServerParam RegisterSrvIP1=\"Reg11\" RegisterSrvPort1=\"65012\" RegisterSrvIP2=\"Reg13\" "
     "RegisterSrvPort2=\"65014\" RegisterSrvIP3=\"Reg15\" RegisterSrvPort3=\"65016\" "
     "RegisterSrvIP4=\"Reg17\" RegisterSrvPort4=\"65018\" />\n",
     "", ""},
    {"CMSRegisterServerParamV2Xml", 77, "CMSRegisterServerParamV2", "CMSRegisterServerParamV2",
     VM_SAMPLE(CMSRegisterServerParamV2, r.setRegisterSrvName("Reg11"); r.setRegisterSrvIP("Reg12");
               r.setRegisterSrvPort(uint16_t(65000 + 13 + v))),
     "<CMSRegisterServerParamV2 RegisterSrvName=\"Reg11\" RegisterSrvIP=\"Reg12\" RegisterSrvPort=\"65013\" "
     "/>\n",
     "", ""},
    {"CommunicationParamXml", 81, "CommunicationParam", "CommunicationParam",
     VM_SAMPLE(CommunicationParam, r.setIPProtoFlag(11 + v)), "<CommunicationParam IPProtoFlag=\"11\" />\n",
     "", ""},
    {"ConfigChangeFlagXml", 83, "ConfigChangeFlag", "ConfigChangeFlag",
     VM_SAMPLE(ConfigChangeFlag, r.setAlarmInputChangeFlag(11 + v); r.setCameraMaskChangeFlag(12 + 0);
               r.setMotionDetectChangeFlag(13 + 0)),
     "<ConfigChangeFlag AlarmInputChangeFlag=\"11\" CameraMaskChangeFlag=\"12\" "
     "MotionDetectChangeFlag=\"13\" />\n",
     "", ""},
    {"CpuStatisticXml", 84, "CpuStatistic", "CpuStatistic",
     VM_SAMPLE(CpuStatistic, r.setCpuPercent(11.5); r.setCpuStatus(uint8_t(200 + 12 + v))),
     "<CpuStatistic CpuPercent=\"11.500000\" CpuStatus=\"212\" />\n", "", ""},
    {"CWMPParamXml", 85, "CWMPParam", "CWMPParam",
     VM_SAMPLE(CWMPParam, r.setACSUrl("ACS11"); r.setACSIP("ACS12"); r.setACSPort(13 + v);
               r.setACSUserName("ACS14"); r.setACSPassword("ACS15"); r.setCPEUserName("CPE16");
               r.setCPEPassword("CPE17"); r.setCPEListenPort(18 + 0); r.setCPERegisterID("CPE19");
               r.setInformPeriodic(20 + 0)),
     "<CWMPParam ACSUrl=\"ACS11\" ACSIP=\"ACS12\" ACSPort=\"13\" ACSUserName=\"ACS14\" ACSPassword=\"ACS15\" "
     "CPEUserName=\"CPE16\" CPEPassword=\"CPE17\" CPEListenPort=\"18\" CPERegisterID=\"CPE19\" "
     "InformPeriodic=\"20\" />\n",
     "", ""},
    {"DDNSParamXml", 90, "DDNSParam", "DDNSParam",
     VM_SAMPLE(DDNSParam, r.setDDNSEnableFlag(true); r.setDDNSProviderId(12 + v); r.setDDNSAccounts("DDN13");
               r.setDDNSDomainName("DDN14"); r.setDDNSPassword("DDN15"); r.setDDNSNetworkCardName("DDN16")),
     "<DDNSParam DDNSEnableFlag=\"true\" DDNSProviderId=\"12\" DDNSAccounts=\"DDN13\" "
     "DDNSDomainName=\"DDN14\" DDNSPassword=\"DDN15\" DDNSNetworkCardName=\"DDN16\" />\n",
     "", ""},
    {"DDNSProviderXml", 92, "DDNSProvider", "DDNSProvider",
     VM_SAMPLE(DDNSProvider, r.setProviderId(11 + v); r.setProviderName("Pro12"); r.setHostName("Hos13")),
     "<DDNSProvider ProviderId=\"11\" ProviderName=\"Pro12\" HostName=\"Hos13\" />\n", "",
     "ProviderId ProviderName HostName"},
    {"DeviceAccessParamXml", 98, "DeviceAccessParam", "DeviceAccessParam",
     VM_SAMPLE(DeviceAccessParam, r.setLocalIp("Loc11"); r.setControlPort(uint16_t(65000 + 12 + v));
               r.setVideoTransferPort(uint16_t(65000 + 13 + 0));
               r.setAudioTransferPort(uint16_t(65000 + 14 + 0)); r.setHttpPort(uint16_t(65000 + 15 + 0))),
     "<DeviceAccessParam LocalIp=\"Loc11\" ControlPort=\"65012\" VideoTransferPort=\"65013\" "
     "AudioTransferPort=\"65014\" HttpPort=\"65015\" />\n",
     "", ""},
    {"DeviceAVStreamParamXml", 99, "DeviceAVStreamParam", "DeviceAVStreamParam",
     VM_SAMPLE(
         DeviceAVStreamParam, r.setDeviceId("Dev11" + std::to_string(v)); {
             AVStreamParam n1;
             n1.setChannelId(21 + 0);
             n1.setStreamId(22 + 0);
             n1.setStreamName("Str23");
             n1.setVideoHeight(24 + 0);
             n1.setVideoWidth(25 + 0);
             n1.setFrameRate(26 + 0);
             n1.setBitRateType(27 + 0);
             n1.setBitRate(28 + 0);
             n1.setQuality(29 + 0);
             n1.setIFrameInterval(30 + 0);
             n1.setIFrameIntervalUnit(31 + 0);
             n1.setVideoEncoderType(32 + 0);
             n1.setVideoEncodeLevel(33 + 0);
             n1.setAudioEncoderType(34 + 0);
             r.setAVStreamParamList({n1});
         }),
     "<DeviceAVStreamParam DeviceId=\"Dev110\">\n"
     "\t<AVStreamParamList>\n"
     "\t\t<AVStreamParam ChannelId=\"21\" StreamId=\"22\" StreamName=\"Str23\" VideoHeight=\"24\" "
     "VideoWidth=\"25\" FrameRate=\"26\" BitRateType=\"27\" BitRate=\"28\" Quality=\"29\" "
     "IFrameInterval=\"30\" IFrameIntervalUnit=\"31\" VideoEncoderType=\"32\" VideoEncodeLevel=\"33\" "
     "AudioEncoderType=\"34\" />\n"
     "\t</AVStreamParamList>\n"
     "</DeviceAVStreamParam>\n",
     "", ""},
    {"DeviceConfigureInfoXml", 101, "DeviceConfigureInfo", "DeviceConfigureInfo",
     VM_SAMPLE(DeviceConfigureInfo, r.setPrimaryCommandID(11 + v); r.setSubCommandID(12 + 0)),
     "<DeviceConfigureInfo PrimaryCommandID=\"11\" SubCommandID=\"12\" />\n", "", ""},
    {"DeviceDateTimeXml", 102, "DeviceDateTime", "DeviceDateTime",
     VM_SAMPLE(DeviceDateTime, r.setDeviceId("Dev11"); r.setTimeZone(12 + v); r.setDataFormat(13 + 0);
               r.setTimeFormat(14 + 0); r.setDTSOpenFlag(uint8_t(200 + 15 + 0)); r.setBeginXun(16 + 0);
               r.setBeginMonth(17 + 0); r.setBeginWeekly(18 + 0); r.setBeginWeekDays(19 + 0);
               r.setBeginTime("Beg20"); r.setEndXun(21 + 0); r.setEndMonth(22 + 0); r.setEndWeekly(23 + 0);
               r.setEndWeekDays(24 + 0); r.setEndTime("End25")),
     "<DeviceDateTime DeviceId=\"Dev11\" TimeZone=\"12\" DataFormat=\"13\" TimeFormat=\"14\" "
     "DTSOpenFlag=\"215\" BeginXun=\"16\" BeginMonth=\"17\" BeginWeekly=\"18\" BeginWeekDays=\"19\" "
     "BeginTime=\"Beg20\" EndXun=\"21\" EndMonth=\"22\" EndWeekly=\"23\" EndWeekDays=\"24\" "
     "EndTime=\"End25\" />\n",
     "", ""},
    {"DeviceImageFormatXml", 104, "DeviceImageFormat", "DeviceImageFormat",
     VM_SAMPLE(DeviceImageFormat, r.setDeviceId("Dev11"); r.setCameraId(12 + v); r.setImageFormatId(13 + 0)),
     "<DeviceImageFormat DeviceId=\"Dev11\" CameraId=\"12\" ImageFormatId=\"13\" />\n", "", ""},
    {"DeviceInfoXml", 105, "DeviceInfo", "DeviceInfo",
     VM_SAMPLE(DeviceInfo,
               {
                   InetAddr n1;
                   n1.setIP("IP21");
                   n1.setPORT(uint16_t(65000 + 22 + 0));
                   n1.setIPProtoVer(23 + 0);
                   r.setDeviceAddr(n1);
               };
               r.setUserID("Use12"); r.setPassword("Pas13"); r.setDeviceID("Dev14"); r.setDeviceName("Dev15");
               r.setDeviceType(16 + v)),
     "<DeviceInfo UserID=\"Use12\" Password=\"Pas13\" DeviceID=\"Dev14\" DeviceName=\"Dev15\" "
     "DeviceType=\"16\">\n"
     "\t<DeviceAddr IP=\"IP21\" PORT=\"65022\" IPProtoVer=\"23\" />\n"
     "</DeviceInfo>\n",
     "", ""},
    {"DeviceInfoExXml", 106, "DeviceInfoEx", "DeviceInfoEx",
     VM_SAMPLE(DeviceInfoEx,
               {
                   InetAddr n1;
                   n1.setIP("IP21");
                   n1.setPORT(uint16_t(65000 + 22 + 0));
                   n1.setIPProtoVer(23 + 0);
                   r.setDeviceAddr(n1);
               };
               r.setUserID("Use12"); r.setPassword("Pas13"); r.setDeviceID("Dev14"); r.setDeviceName("Dev15");
               r.setDeviceType(16 + v); r.setRouterMappingEnableFlag(true); r.setRouterAddr("Rou18");
               r.setRouterMappingControlPort(uint16_t(65000 + 19 + 0));
               r.setRouterMappingTCPAVPort(uint16_t(65000 + 20 + 0));
               r.setRouterMappingRTSPPort(uint16_t(65000 + 21 + 0));
               r.setRouterMappingRTPPort(uint16_t(65000 + 22 + 0));
               r.setRouterMappingRTCPPort(uint16_t(65000 + 23 + 0))),
     "<DeviceInfoEx UserID=\"Use12\" Password=\"Pas13\" DeviceID=\"Dev14\" DeviceName=\"Dev15\" "
     "DeviceType=\"16\" RouterMappingEnableFlag=\"true\" RouterAddr=\"Rou18\" "
     "RouterMappingControlPort=\"65019\" RouterMappingTCPAVPort=\"65020\" RouterMappingRTSPPort=\"65021\" "
     "RouterMappingRTPPort=\"65022\" RouterMappingRTCPPort=\"65023\">\n"
     "\t<DeviceAddr IP=\"IP21\" PORT=\"65022\" IPProtoVer=\"23\" />\n"
     "</DeviceInfoEx>\n",
     "", ""},
    {"DiskAlarmParamXml", 123, "DiskAlarmParam", "DiskAlarmParam",
     VM_SAMPLE(DiskAlarmParam, r.setDiskFullAlarmCheckFlag(true); r.setMaxDiskPercent(12 + v);
               r.setMinDiskPercent(13 + 0); r.setDiskErrorAlarmCheckFlag(true)),
     "<DiskAlarmParam DiskFullAlarmCheckFlag=\"true\" MaxDiskPercent=\"12\" MinDiskPercent=\"13\" "
     "DiskErrorAlarmCheckFlag=\"true\" />\n",
     "", ""},
    {"DiskAttributeExXml", 125, "DiskAttributeEx", "DiskAttributeEx",
     VM_SAMPLE(DiskAttributeEx, r.setDiskAttribute(11 + v); r.setAttributeName("Att12")),
     "<DiskAttributeEx DiskAttribute=\"11\" AttributeName=\"Att12\" />\n", "", ""},
    {"DiskStatisticXml", 127, "DiskStatistic", "DiskStatistic",
     VM_SAMPLE(DiskStatistic, r.setDiskId(11 + v); r.setDiskTotalSize(12 + 0); r.setDiskFreeSize(13 + 0);
               r.setDiskStatus(uint8_t(200 + 14 + 0))),
     "<DiskStatistic DiskId=\"11\" DiskTotalSize=\"12\" DiskFreeSize=\"13\" DiskStatus=\"214\" />\n", "", ""},
    {"FileSystemXml", 132, "FileSystem", "FileSystem",
     VM_SAMPLE(FileSystem, r.setFileSystemType(11 + v); r.setFileSystemName("Fil12")),
     "<FileSystem FileSystemType=\"11\" FileSystemName=\"Fil12\" />\n", "", ""},
    {"FileSystemAbilityXml", 133, "FileSystemAbility", "FileSystemAbility",
     VM_SAMPLE(
         FileSystemAbility, r.setDiskType(11 + v); {
             FileSystem n1;
             n1.setFileSystemType(21 + 0);
             n1.setFileSystemName("Fil22");
             r.setFileSystemList({n1});
         };
         {
             DiskAttributeEx n2;
             n2.setDiskAttribute(21 + 0);
             n2.setAttributeName("Att22");
             r.setDiskAttributeList({n2});
         }),
     "<FileSystemAbility DiskType=\"11\">\n"
     "\t<FileSystemList>\n"
     "\t\t<FileSystem FileSystemType=\"21\" FileSystemName=\"Fil22\" />\n"
     "\t</FileSystemList>\n"
     "\t<DiskAttributeList>\n"
     "\t\t<DiskAttributeEx DiskAttribute=\"21\" AttributeName=\"Att22\" />\n"
     "\t</DiskAttributeList>\n"
     "</FileSystemAbility>\n",
     "", ""},
    {"I3GAbilityParamXml", 137, "I3GAbilityParam", "I3GAbilityParam",
     VM_SAMPLE(I3GAbilityParam, r.setSupportFlag(true); r.setGDeviceName("GDe12" + std::to_string(v))),
     "<I3GAbilityParam SupportFlag=\"true\" GDeviceName=\"GDe120\" />\n", "", ""},
    {"I3GMessageConnectPolicyParamXml", 138, "I3GMessageConnectPolicyParam", "I3GMessageConnectPolicyParam",
     VM_SAMPLE(I3GMessageConnectPolicyParam, r.setEnableFlag(true);
               r.setConnectMessagePhoneNO("Con12" + std::to_string(v)); r.setConnectMessageContent("Con13");
               r.setDisconnectMessagePhoneNO("Dis14"); r.setDisconnectMessageContent("Dis15")),
     "<I3GMessageConnectPolicyParam EnableFlag=\"true\" ConnectMessagePhoneNO=\"Con120\" "
     "ConnectMessageContent=\"Con13\" DisconnectMessagePhoneNO=\"Dis14\" DisconnectMessageContent=\"Dis15\" "
     "/>\n",
     "", ""},
    {"I3GNetworkParamXml", 139, "I3GNetworkParam", "I3GNetworkParam",
     VM_SAMPLE(I3GNetworkParam, r.setIP("IP11" + std::to_string(v)); r.setSubnetMask("Sub12");
               r.setGateway("Gat13"); r.setPrimaryDNS("Pri14"); r.setSpareDNS("Spa15")),
     "<I3GNetworkParam IP=\"IP110\" SubnetMask=\"Sub12\" Gateway=\"Gat13\" PrimaryDNS=\"Pri14\" "
     "SpareDNS=\"Spa15\" />\n",
     "", ""},
    {"I3GStateParamXml", 141, "I3GStateParam", "I3GStateParam",
     VM_SAMPLE(I3GStateParam, r.setConnectState(11 + v); r.setOperator("Ope12"); r.setNetType("Net13");
               r.setSignalQuality(14 + 0); r.setSIMState(15 + 0)),
     "<I3GStateParam ConnectState=\"11\" Operator=\"Ope12\" NetType=\"Net13\" SignalQuality=\"14\" "
     "SIMState=\"15\" />\n",
     "", ""},
    {"LayoutAbilityXml", 159, "LayoutAbility", "LayoutAbility",
     VM_SAMPLE(LayoutAbility,
               {
                   LayoutModel n1;
                   n1.setModelId(21 + v);
                   n1.setPicNumber(22 + 0);
                   r.setLayoutModelList({n1});
               }),
     "<LayoutAbility>\n"
     "\t<LayoutModelList>\n"
     "\t\t<LayoutModel ModelId=\"21\" PicNumber=\"22\" />\n"
     "\t</LayoutModelList>\n"
     "</LayoutAbility>\n",
     "", ""},
    {"LayoutModelXml", 161, "LayoutModel", "LayoutModel",
     VM_SAMPLE(LayoutModel, r.setModelId(11 + v); r.setPicNumber(12 + 0)),
     "<LayoutModel ModelId=\"11\" PicNumber=\"12\" />\n", "", ""},
    {"LiveVideoChannelXml", 162, "LiveVideoChannel", "LiveVideoChannel",
     VM_SAMPLE(LiveVideoChannel, r.setDeviceID("Dev11"); r.setChannelID(12 + v)),
     "<LiveVideoChannel DeviceID=\"Dev11\" ChannelID=\"12\" />\n", "", ""},
    {"LayoutWindowXml", 163, "LayoutWindow", "LayoutWindow",
     VM_SAMPLE(
         LayoutWindow, r.setWinId(11 + v); {
             LiveVideoChannel n1;
             n1.setDeviceID("Dev21");
             n1.setChannelID(22 + 0);
             r.setLiveVideoChannelList({n1});
         }),
     "<LayoutWindow WinId=\"11\">\n"
     "\t<LiveVideoChannelList>\n"
     "\t\t<LiveVideoChannel DeviceID=\"Dev21\" ChannelID=\"22\" />\n"
     "\t</LiveVideoChannelList>\n"
     "</LayoutWindow>\n",
     "", ""},
    {"LineCrossXml", 165, "LineCross", "LineCross",
     VM_SAMPLE(LineCross, r.setLineCrossStartX(-11.9f); r.setLineCrossStartY(-12.9f);
               r.setLineCrossEndX(-13.9f); r.setLineCrossEndY(-14.9f)),
     "<LineCross LineCrossStartX=\"-11\" LineCrossStartY=\"-12\" LineCrossEndX=\"-13\" LineCrossEndY=\"-14\" "
     "/>\n",
     "", ""},
    {"LiveVideoLayoutXml", 166, "LiveVideoLayout", "LiveVideoLayout",
     VM_SAMPLE(
         LiveVideoLayout, r.setLayoutName("Lay11"); r.setUserName("Use12"); r.setAccessControlType(13 + v);
         r.setLayoutMode(14 + 0); r.setLayoutWindowNum(15 + 0); r.setCycleScanInterval(16 + 0); {
             LayoutWindow n1;
             n1.setWinId(21 + 0);
             {
                 LiveVideoChannel n2;
                 n2.setDeviceID("Dev31");
                 n2.setChannelID(32 + 0);
                 n1.setLiveVideoChannelList({n2});
             };
             r.setLayoutWindowList({n1});
         }),
     "<LiveVideoLayout LayoutName=\"Lay11\" UserName=\"Use12\" AccessControlType=\"13\" LayoutMode=\"14\" "
     "LayoutWindowNum=\"15\" CycleScanInterval=\"16\">\n"
     "\t<LayoutWindowList>\n"
     "\t\t<LayoutWindow WinId=\"21\">\n"
     "\t\t\t<LiveVideoChannelList>\n"
     "\t\t\t\t<LiveVideoChannel DeviceID=\"Dev31\" ChannelID=\"32\" />\n"
     "\t\t\t</LiveVideoChannelList>\n"
     "\t\t</LayoutWindow>\n"
     "\t</LayoutWindowList>\n"
     "</LiveVideoLayout>\n",
     "", ""},
    {"LoginFailedUserXml", 167, "LoginFailedUser", "LoginFailedUser",
     VM_SAMPLE(LoginFailedUser, r.setUserName("Use11"); r.setLoginFailedCount(12 + v);
               r.setLoginTime(13 + 0)),
     "<LoginFailedUser UserName=\"Use11\" LoginFailedCount=\"12\" LoginTime=\"13\" />\n", "", ""},
    {"LogInfoXml", 168, "LogInfo", "LogInfo",
     VM_SAMPLE(
         LogInfo, r.setDeviceId("Dev11"); r.setDeviceIp("Dev12"); r.setCameraId(13 + v);
         r.setUserName("Use14"); r.setMajorType(15 + 0); r.setMinorType(16 + 0); {
             TimeStruct n1;
             n1.setTimeZone(21 + 0);
             n1.setDaylightSavingTime(uint16_t(65000 + 22 + 0));
             n1.setYear(uint16_t(65000 + 23 + 0));
             n1.setMonth(uint16_t(65000 + 24 + 0));
             n1.setDay(uint16_t(65000 + 25 + 0));
             n1.setDayOfWeek(uint16_t(65000 + 26 + 0));
             n1.setHour(uint16_t(65000 + 27 + 0));
             n1.setMinute(uint16_t(65000 + 28 + 0));
             n1.setSecond(uint16_t(65000 + 29 + 0));
             n1.setMilliseconds(30 + 0);
             r.setLogTime(n1);
         };
         r.setLogData("Log18"); r.setOldParamInfo("Old19"); r.setNewParamInfo("New20")),
     "<LogInfo DeviceId=\"Dev11\" DeviceIp=\"Dev12\" CameraId=\"13\" UserName=\"Use14\" MajorType=\"15\" "
     "MinorType=\"16\" LogData=\"Log18\" OldParamInfo=\"Old19\" NewParamInfo=\"New20\">\n"
     "\t<LogTime TimeZone=\"21\" DaylightSavingTime=\"65022\" Year=\"65023\" Month=\"65024\" Day=\"65025\" "
     "DayOfWeek=\"65026\" Hour=\"65027\" Minute=\"65028\" Second=\"65029\" Milliseconds=\"30\" />\n"
     "</LogInfo>\n",
     "", ""},
    {"LoudhailerParamXml", 173, "LoudhailerParam", "LoudhailerParam",
     VM_SAMPLE(LoudhailerParam, r.setChannelId(11 + v); r.setLoudhailerEnableFlag(true);
               r.setLoudhailerType(13 + 0); r.setVolume(14 + 0)),
     "<LoudhailerParam ChannelId=\"11\" LoudhailerEnableFlag=\"true\" LoudhailerType=\"13\" Volume=\"14\" "
     "/>\n",
     "", ""},
    {"MTUParamXml", 195, "MTUParam", "MTUParam", VM_SAMPLE(MTUParam, r.setMTUValue(11 + v)),
     "<MTUParam MTUValue=\"11\" />\n", "", ""},
    {"MulticastInfoXml", 196, "MulticastInfo", "MulticastInfo",
     VM_SAMPLE(MulticastInfo, r.setDeviceId("Dev11"); r.setDeviceType(12 + v); r.setManufacturerName("Man13");
               r.setProductModel("Pro14"); r.setMACAddress("MAC15"); r.setBarCode("Bar16");
               r.setHardwareVer("Har17"); r.setSoftwareVer("Sof18"); r.setDeviceIP("Dev19");
               r.setSubnetMask("Sub20"); r.setGateway("Gat21"); r.setPreferredDNSIp("Pre22");
               r.setControlPort(uint16_t(65000 + 23 + 0))),
     "<MulticastInfo DeviceId=\"Dev11\" DeviceType=\"12\" ManufacturerName=\"Man13\" ProductModel=\"Pro14\" "
     "MACAddress=\"MAC15\" BarCode=\"Bar16\" HardwareVer=\"Har17\" SoftwareVer=\"Sof18\" DeviceIP=\"Dev19\" "
     "SubnetMask=\"Sub20\" Gateway=\"Gat21\" PreferredDNSIp=\"Pre22\" ControlPort=\"65023\" />\n",
     "", ""},
    {"MulticastParamXml", 197, "MulticastParam", "MulticastParam",
     VM_SAMPLE(MulticastParam, r.setMulticastEnableFlag(true); r.setMulticastPort(uint16_t(65000 + 12 + v));
               r.setMulticastInterval(13 + 0); r.setMulticastHostIP("Mul14");
               r.setMulticastIPProtoVer(15 + 0)),
     "<MulticastParam MulticastEnableFlag=\"true\" MulticastPort=\"65012\" MulticastInterval=\"13\" "
     "MulticastHostIP=\"Mul14\" MulticastIPProtoVer=\"15\" />\n",
     "", ""},
    {"NetworkAbilityXml", 199, "NetworkAbility", "NetworkAbility",
     VM_SAMPLE(
         NetworkAbility, r.setNetworkCardNum(11 + v); {
             NetworkCardAbility n1;
             n1.setNetWorkCardId(21 + 0);
             n1.setNetWorkCardType(22 + 0);
             n1.setNetWorkCardName("Net23");
             n1.setDescription("Des24");
             n1.setSupportAlarm(true);
             n1.setSupportIPConfigFlag(true);
             n1.setSupportDHCPServerFlag(true);
             n1.setSupportDHCPClientFlag(true);
             n1.setSupportDNSConfigFlag(true);
             n1.setSupportPOEConfigFlag(true);
             r.setNetworkCardAbilityList({n1});
         }),
     "<NetworkAbility NetworkCardNum=\"11\">\n"
     "\t<NetworkCardAbilityList>\n"
     "\t\t<NetworkCardAbility NetWorkCardId=\"21\" NetWorkCardType=\"22\" NetWorkCardName=\"Net23\" "
     "Description=\"Des24\" SupportAlarm=\"true\" SupportIPConfigFlag=\"true\" "
     "SupportDHCPServerFlag=\"true\" SupportDHCPClientFlag=\"true\" SupportDNSConfigFlag=\"true\" "
     "SupportPOEConfigFlag=\"true\" />\n"
     "\t</NetworkCardAbilityList>\n"
     "</NetworkAbility>\n",
     "", ""},
    {"NetworkCardAbilityXml", 202, "NetworkCardAbility", "NetworkCardAbility",
     VM_SAMPLE(NetworkCardAbility, r.setNetWorkCardId(11 + v); r.setNetWorkCardType(12 + 0);
               r.setNetWorkCardName("Net13"); r.setDescription("Des14"); r.setSupportAlarm(true);
               r.setSupportIPConfigFlag(true); r.setSupportDHCPServerFlag(true);
               r.setSupportDHCPClientFlag(true); r.setSupportDNSConfigFlag(true);
               r.setSupportPOEConfigFlag(true)),
     "<NetworkCardAbility NetWorkCardId=\"11\" NetWorkCardType=\"12\" NetWorkCardName=\"Net13\" "
     "Description=\"Des14\" SupportAlarm=\"true\" SupportIPConfigFlag=\"true\" "
     "SupportDHCPServerFlag=\"true\" SupportDHCPClientFlag=\"true\" SupportDNSConfigFlag=\"true\" "
     "SupportPOEConfigFlag=\"true\" />\n",
     "", ""},
    {"NetworkCardStatusXml", 203, "NetworkCardStatus", "NetworkCardStatus",
     VM_SAMPLE(NetworkCardStatus, r.setNetworkCardId(11 + v); r.setConnectStatus(12 + 0); r.setSpeed(13 + 0);
               r.setIPConflictedFlag(true); r.setState(15 + 0)),
     "<NetworkCardStatus NetworkCardId=\"11\" ConnectStatus=\"12\" Speed=\"13\" IPConflictedFlag=\"true\" "
     "State=\"15\" />\n",
     "", ""},
    {"NetworkParamXml", 205, "NetworkParam", "NetworkParam",
     VM_SAMPLE(NetworkParam, r.setNetworkCardId(11 + v); r.setWorkingType(12 + 0); r.setAutoGetIpFlag(true);
               r.setDhcpIp("Dhc14"); r.setLocalIp("Loc15"); r.setLocalSubnetMask("Loc16");
               r.setGateway("Gat17"); r.setAutoGetDNSFlag(true); r.setPrimaryDNSIp("Pri19");
               r.setSpareDNSIp("Spa20"); r.setIPProtoVer(21 + 0)),
     "<NetworkParam NetworkCardId=\"11\" WorkingType=\"12\" AutoGetIpFlag=\"true\" DhcpIp=\"Dhc14\" "
     "LocalIp=\"Loc15\" LocalSubnetMask=\"Loc16\" Gateway=\"Gat17\" AutoGetDNSFlag=\"true\" "
     "PrimaryDNSIp=\"Pri19\" SpareDNSIp=\"Spa20\" IPProtoVer=\"21\" />\n",
     "", ""},
    {"NTPParamXml", 206, "NTPParam", "NTPParam",
     VM_SAMPLE(NTPParam, r.setNTPEnableFlag(true); r.setNTPIp("NTP12");
               r.setNTPPort(uint16_t(65000 + 13 + v)); r.setNTPRunTime(14 + 0); r.setIPProtoVer(15 + 0)),
     "<NTPParam NTPEnableFlag=\"true\" NTPIp=\"NTP12\" NTPPort=\"65013\" NTPRunTime=\"14\" IPProtoVer=\"15\" "
     "/>\n",
     "", ""},
    {"PPPoEParamXml", 224, "PPPoEParam", "PPPoEParam",
     VM_SAMPLE(PPPoEParam, r.setPPPoEEnableFlag(true); r.setPPPoEUserName("PPP12" + std::to_string(v));
               r.setPPPoEPassword("PPP13")),
     "<PPPoEParam PPPoEEnableFlag=\"true\" PPPoEUserName=\"PPP120\" PPPoEPassword=\"PPP13\" />\n", "", ""},
    {"PrivilegeXml", 225, "Privilege", "Privilege",
     VM_SAMPLE(Privilege, r.setPrivilege("Pri11" + std::to_string(v)); r.setDesc("Des12");
               r.setHasDeviceFlag(true); r.setAllDeviceFlag(true); r.setDeviceList({"a15", "b15"})),
     "<Privilege Privilege=\"Pri110\" Desc=\"Des12\" HasDeviceFlag=\"true\" AllDeviceFlag=\"true\">\n"
     "\t<DeviceList>\n"
     "\t\t<Device Device=\"a15\" />\n"
     "\t\t<Device Device=\"b15\" />\n"
     "\t</DeviceList>\n"
     "</Privilege>\n",
     "Privilege Desc HasDeviceFlag AllDeviceFlag", ""},
    {"ProtocolConfigAbilityXml", 229, "ProtocolConfigAbility", "ProtocolConfigAbility",
     VM_SAMPLE(ProtocolConfigAbility,
               {
                   ProtocolType n1;
                   n1.setEnableFlag(true);
                   n1.setProtocol("Pro22" + std::to_string(v));
                   n1.setProtocolName("Pro23");
                   n1.setDefaultVersion("Def24");
                   {
                       ProtocolInfo n2;
                       n2.setProtocolFileName("Pro31" + std::to_string(0));
                       n2.setProtocolVersion("Pro32");
                       n1.setProtocolInfoList({n2});
                   };
                   r.setProtocolTypeList({n1});
               }),
     "<ProtocolConfigAbility>\n"
     "\t<ProtocolTypeList>\n"
     "\t\t<ProtocolType EnableFlag=\"true\" Protocol=\"Pro220\" ProtocolName=\"Pro23\" "
     "DefaultVersion=\"Def24\">\n"
     "\t\t\t<ProtocolInfoList>\n"
     "\t\t\t\t<ProtocolInfo ProtocolFileName=\"Pro310\" ProtocolVersion=\"Pro32\" />\n"
     "\t\t\t</ProtocolInfoList>\n"
     "\t\t</ProtocolType>\n"
     "\t</ProtocolTypeList>\n"
     "</ProtocolConfigAbility>\n",
     "", ""},
    {"ProtocolConfigParamXml", 230, "ProtocolConfigParam", "ProtocolConfigParam",
     VM_SAMPLE(ProtocolConfigParam,
               {
                   ProtocolConfigParamItem n1;
                   n1.setEnableFlag(true);
                   n1.setProtocol("Pro22" + std::to_string(v));
                   n1.setProtocolName("Pro23");
                   n1.setProtocolVersion("Pro24");
                   r.setProtocolConfigParam(n1);
               }),
     "<ProtocolConfigParam>\n"
     "\t<ProtocolConfigParam EnableFlag=\"true\" Protocol=\"Pro220\" ProtocolName=\"Pro23\" "
     "ProtocolVersion=\"Pro24\" />\n"
     "</ProtocolConfigParam>\n",
     "", ""},
    {"ProtocolConfigParamItemXml", 231, "ProtocolConfigParamItem", "ProtocolConfigParamItem",
     VM_SAMPLE(ProtocolConfigParamItem, r.setEnableFlag(true); r.setProtocol("Pro12" + std::to_string(v));
               r.setProtocolName("Pro13"); r.setProtocolVersion("Pro14")),
     "<ProtocolConfigParamItem EnableFlag=\"true\" Protocol=\"Pro120\" ProtocolName=\"Pro13\" "
     "ProtocolVersion=\"Pro14\" />\n",
     "", ""},
    {"ProtocolInfoXml", 232, "ProtocolInfo", "ProtocolInfo",
     VM_SAMPLE(ProtocolInfo, r.setProtocolFileName("Pro11" + std::to_string(v));
               r.setProtocolVersion("Pro12")),
     "<ProtocolInfo ProtocolFileName=\"Pro110\" ProtocolVersion=\"Pro12\" />\n", "", ""},
    {"ProtocolSecurityParamXml", 233, "ProtocolSecurityParam", "ProtocolSecurityParam",
     VM_SAMPLE(ProtocolSecurityParam, r.setSecurityVerificationType(11 + v); r.setUserVerificationFlag(true)),
     "<ProtocolSecurityParam SecurityVerificationType=\"11\" UserVerificationFlag=\"true\" />\n", "", ""},
    {"ProtocolTypeXml", 234, "ProtocolType", "ProtocolType",
     VM_SAMPLE(
         ProtocolType, r.setEnableFlag(true); r.setProtocol("Pro12" + std::to_string(v));
         r.setProtocolName("Pro13"); r.setDefaultVersion("Def14"); {
             ProtocolInfo n1;
             n1.setProtocolFileName("Pro21" + std::to_string(0));
             n1.setProtocolVersion("Pro22");
             r.setProtocolInfoList({n1});
         }),
     "<ProtocolType EnableFlag=\"true\" Protocol=\"Pro120\" ProtocolName=\"Pro13\" "
     "DefaultVersion=\"Def14\">\n"
     "\t<ProtocolInfoList>\n"
     "\t\t<ProtocolInfo ProtocolFileName=\"Pro210\" ProtocolVersion=\"Pro22\" />\n"
     "\t</ProtocolInfoList>\n"
     "</ProtocolType>\n",
     "", ""},
    {"ProtocolTypeInfoXml", 235, "ProtocolTypeInfo", "ProtocolTypeInfo",
     VM_SAMPLE(ProtocolTypeInfo, r.setProtocolName("Pro11"); r.setProtocolId("Pro12");
               r.setConfigType(13 + v); r.setEnable(true)),
     "<ProtocolTypeInfo ProtocolName=\"Pro11\" ProtocolId=\"Pro12\" ConfigType=\"13\" Enable=\"true\" />\n",
     "", ""},
    {"WifiAbilityParamXml", 395, "WifiAbilityParam", "WifiAbilityParam",
     VM_SAMPLE(
         WifiAbilityParam, r.setSupportFlag(true); r.setWifiDeviceName("Wif12"); r.setWifiVersion(13 + v); {
             SignalQuality n1;
             n1.setId(21 + 0);
             n1.setMinlevel(22 + 0);
             n1.setMaxlevel(23 + 0);
             r.setWifiSignalQualityList({n1});
         };
         r.setGroup(15 + 0); r.setBitPosition(16 + 0); r.setWorkValue(17 + 0)),
     "<WifiAbilityParam SupportFlag=\"true\" WifiDeviceName=\"Wif12\" WifiVersion=\"13\" Group=\"15\" "
     "BitPosition=\"16\" WorkValue=\"17\">\n"
     "\t<WifiSignalQualityList>\n"
     "\t\t<SignalQuality Id=\"21\" Minlevel=\"22\" Maxlevel=\"23\" />\n"
     "\t</WifiSignalQualityList>\n"
     "</WifiAbilityParam>\n",
     "", ""},
    {"WifiHotspotParamXml", 396, "WifiHotspotParam", "WifiHotspotParam",
     VM_SAMPLE(WifiHotspotParam, r.setSSID("SSI11"); r.setEncryptionType("Enc12");
               r.setSignalQuality(13 + v)),
     "<WifiHotspotParam SSID=\"SSI11\" EncryptionType=\"Enc12\" SignalQuality=\"13\" />\n", "", ""},
    {"WifiNetworkParamXml", 397, "WifiNetworkParam", "WifiNetworkParam",
     VM_SAMPLE(WifiNetworkParam, r.setIP("IP11" + std::to_string(v)); r.setSubnetMask("Sub12");
               r.setGateway("Gat13"); r.setPrimaryDNS("Pri14"); r.setSpareDNS("Spa15")),
     "<WifiNetworkParam IP=\"IP110\" SubnetMask=\"Sub12\" Gateway=\"Gat13\" PrimaryDNS=\"Pri14\" "
     "SpareDNS=\"Spa15\" />\n",
     "", ""},
    {"WifiParamXml", 398, "WifiParam", "WifiParam",
     VM_SAMPLE(WifiParam, r.setEnableFlag(true); r.setSSID("SSI12" + std::to_string(v));
               r.setPassword("Pas13"); r.setUseDynamicIPFlag(true); r.setStaticIP("Sta15");
               r.setSubnetMask("Sub16"); r.setGateway("Gat17"); r.setDNS("DNS18")),
     "<WifiParam EnableFlag=\"true\" SSID=\"SSI120\" Password=\"Pas13\" UseDynamicIPFlag=\"true\" "
     "StaticIP=\"Sta15\" SubnetMask=\"Sub16\" Gateway=\"Gat17\" DNS=\"DNS18\" />\n",
     "", ""},
    {"WifiStateParamXml", 399, "WifiStateParam", "WifiStateParam",
     VM_SAMPLE(WifiStateParam, r.setConnectState(11 + v); r.setSignalQuality(12 + 0)),
     "<WifiStateParam ConnectState=\"11\" SignalQuality=\"12\" />\n", "", ""},
    {"WindowModeInfoXml", 400, "WindowModeInfo", "WindowModeInfo",
     VM_SAMPLE(WindowModeInfo, r.setWindowMode(11 + v)), "<WindowModeInfo WindowMode=\"11\" />\n", "", ""},
    {"WorkingModeXml", 401, "WorkingMode", "WorkingMode",
     VM_SAMPLE(WorkingMode, r.setModeID(11 + v); r.setModeName("Mod12")),
     "<WorkingMode ModeID=\"11\" ModeName=\"Mod12\" />\n", "", ""},
    {"WorkingModeAbilityXml", 402, "WorkingModeAbility", "WorkingModeAbility",
     VM_SAMPLE(WorkingModeAbility,
               {
                   WorkingMode n1;
                   n1.setModeID(21 + v);
                   n1.setModeName("Mod22");
                   r.setWorkingModeList({n1});
               }),
     "<WorkingModeAbility>\n"
     "\t<WorkingModeList>\n"
     "\t\t<WorkingMode ModeID=\"21\" ModeName=\"Mod22\" />\n"
     "\t</WorkingModeList>\n"
     "</WorkingModeAbility>\n",
     "", ""},
    {"WritePolicyXml", 403, "WritePolicy", "WritePolicy",
     VM_SAMPLE(WritePolicy, r.setStoragePolicy(11 + v); r.setRecordLengthMode(12 + 0);
               r.setRecordFileMaxSize(13 + 0); r.setRecordFileTime(14 + 0); r.setFileNameSuffix("Fil15");
               r.setRecordFormatType(16 + 0)),
     "<WritePolicy StoragePolicy=\"11\" RecordLengthMode=\"12\" RecordFileMaxSize=\"13\" "
     "RecordFileTime=\"14\" FileNameSuffix=\"Fil15\" RecordFormatType=\"16\" />\n",
     "", ""},
    {"ZMAParamXml", 404, "ZMAParam", "ZMAParam",
     VM_SAMPLE(ZMAParam, r.setZoom(11 + v); r.setMagnify(12 + 0); r.setPanAngle(13 + 0);
               r.setTiltAngle(14 + 0)),
     "<ZMAParam Zoom=\"11\" Magnify=\"12\" PanAngle=\"13\" TiltAngle=\"14\" />\n", "", ""},
    {"UserDefinedPTZXml", 422, "UserDefinedPTZ", "UserDefinedPTZ",
     VM_SAMPLE(UserDefinedPTZ, r.setOperateType(11 + v); r.setOperateCmdID(12 + 0)),
     "<UserDefinedPTZ OperateType=\"11\" OperateCmdID=\"12\" />\n", "", ""},
    {"P2PParamXml", 423, "P2PParam", "P2PParam",
     VM_SAMPLE(P2PParam, r.setIsSupportP2P(true); r.setIsOpenP2P(true);
               r.setUUID("UUI13" + std::to_string(v))),
     "<P2PParam IsSupportP2P=\"true\" IsOpenP2P=\"true\" UUID=\"UUI130\" />\n", "",
     "IsSupportP2P IsOpenP2P UUID", "", "", "",
     "IsOpenP2P=P2PParamXml::parseDomainXmlNode get bIsOpenP2P failed \n"},
    {"HDStorageInitParamXml", 425, "HDStorageInitParam", "HDStorageInitParam",
     VM_SAMPLE(HDStorageInitParam, r.setSupportRaid(v % 2 == 0); r.setDiskSleep(true);
               r.setAutoRebuild(true)),
     "<HDStorageInitParam SupportRaid=\"true\" DiskSleep=\"true\" AutoRebuild=\"true\" />\n", "",
     "SupportRaid DiskSleep AutoRebuild"},
    {"RaidInfoXml", 426, "RaidInfo", "RaidInfo",
     VM_SAMPLE(RaidInfo, r.setRaidID(11 + v); r.setRaidName("Rai12"); r.setLevel(13 + 0);
               r.setChunkSize(14 + 0); r.setSpareDiskIDList({15, 16}); r.setDiskIDList({16, 17});
               r.setEnableFlag(true)),
     "<RaidInfo RaidID=\"11\" RaidName=\"Rai12\" Level=\"13\" ChunkSize=\"14\" EnableFlag=\"true\">\n"
     "\t<SpareDiskIDList>\n"
     "\t\t<SpareDiskID SpareDiskID=\"15\" />\n"
     "\t\t<SpareDiskID SpareDiskID=\"16\" />\n"
     "\t</SpareDiskIDList>\n"
     "\t<DiskIDList>\n"
     "\t\t<DiskID DiskID=\"16\" />\n"
     "\t\t<DiskID DiskID=\"17\" />\n"
     "\t</DiskIDList>\n"
     "</RaidInfo>\n",
     "", "", "", "", "",
     "Level=RaidInfoXml::parseDomainXmlNode get Level failed \n|ChunkSize=RaidInfoXml::parseDomainXmlNode "
     "get ChunkSize failed \n"},
    {"RaidGlobalConfigXml", 428, "RaidGlobalConfig", "RaidGlobalConfig",
     VM_SAMPLE(RaidGlobalConfig, r.setGlobalDisk(v % 2 == 0); r.setDiskSleep(true); r.setAutoRebuild(true)),
     "<RaidGlobalConfig GlobalDisk=\"true\" DiskSleep=\"true\" AutoRebuild=\"true\" />\n", "", ""},
    {"Client8021xXml", 429, "Client8021x", "Client8021x",
     VM_SAMPLE(Client8021x, r.setEnableFlag(true); r.setVersion(12 + v); r.setUserName("Use13");
               r.setPassWord("Pas14"); r.setNetworkCardName("Net15")),
     "<Client8021x EnableFlag=\"true\" Version=\"12\" UserName=\"Use13\" PassWord=\"Pas14\" "
     "NetworkCardName=\"Net15\" />\n",
     "", "", "", "", "NetworkCardName=eth0"},
    {"EtDeviceSummaryInfoXml", 802, "DeviceSummaryInfo", "EtDeviceSummaryInfo",
     VM_SAMPLE(EtDeviceSummaryInfo, r.setMaxChannelNumber(11 + v); r.setDiskNumber(12 + 0);
               r.setNetworkCardNumber(13 + 0); r.setAlarmInDeviceNumber(14 + 0);
               r.setAlarmOutputDeviceNumber(15 + 0); r.setMaxDispatchNumber(16 + 0);
               r.setMaxPlaybackChannelNumber(17 + 0)),
     "<DeviceSummaryInfo MaxChannelNumber=\"11\" DiskNumber=\"12\" NetworkCardNumber=\"13\" "
     "AlarmInDeviceNumber=\"14\" AlarmOutputDeviceNumber=\"15\" MaxDispatchNumber=\"16\" "
     "MaxPlaybackChannelNumber=\"17\" />\n",
     "", ""},
    {"EtRecordPolicyXml", 804, "RecordPolicy", "EtRecordPolicy",
     VM_SAMPLE(
         EtRecordPolicy, r.setScheduleRecordOpenFlag(true); r.setScheduleReocrdType(12 + v);
         r.setChannelId(13 + 0); r.setStreamId(14 + 0); r.setSaveDays(15 + 0); r.setAudioOpenFlag(true);
         r.setCycleWriteFlag(true); r.setDiskGroupId(18 + 0); {
             EtScheduleTime n1;
             n1.setWeekDay(21 + 0);
             n1.setStartTime(22 + 0);
             n1.setEndTime(23 + 0);
             r.setScheduleTimeList({n1});
         }),
     "<RecordPolicy ScheduleRecordOpenFlag=\"true\" ScheduleReocrdType=\"12\" ChannelId=\"13\" "
     "StreamId=\"14\" SaveDays=\"15\" AudioOpenFlag=\"true\" CycleWriteFlag=\"true\" DiskGroupId=\"18\">\n"
     "\t<ScheduleTimeList>\n"
     "\t\t<EtScheduleTime WeekDay=\"21\" StartTime=\"22\" EndTime=\"23\" />\n"
     "\t</ScheduleTimeList>\n"
     "</RecordPolicy>\n",
     "", ""},
    {"NetIdXml", 807, "NetId", "NetId", VM_SAMPLE(NetId, r.setId(11 + v)), "<NetId Id=\"11\" />\n", "", ""},
    {"EtRecordQueryXml", 809, "RecordQuery", "EtRecordQuery",
     VM_SAMPLE(EtRecordQuery, r.setChannelId(11 + v); r.setBeginTime(12 + 0); r.setEndTime(13 + 0);
               r.setRecordType(14 + 0)),
     "<RecordQuery ChannelId=\"11\" BeginTime=\"12\" EndTime=\"13\" RecordType=\"14\" />\n", "", ""},
    {"EtRecordTimeSegmentXml", 811, "RecordTimeSegment", "EtRecordTimeSegment",
     VM_SAMPLE(EtRecordTimeSegment, r.setBeginTime(11 + v); r.setEndTime(12 + 0); r.setRecordType(13 + 0);
               r.setRecordDataLen(14 + 0)),
     "<RecordTimeSegment BeginTime=\"11\" EndTime=\"12\" RecordType=\"13\" RecordDataLen=\"14\" />\n", "",
     ""},
    {"EtHostNetworkXml", 816, "HostNetwork", "EtHostNetwork",
     VM_SAMPLE(EtHostNetwork, r.setNetId(11 + v); r.setDHCP(true); r.setLocalIp("Loc13");
               r.setLocalSubnetMask("Loc14"); r.setGateway("Gat15"); r.setPrimaryDNSIp("Pri16");
               r.setSpareDNSIp("Spa17"); r.setIPProtoVer(18 + 0)),
     "<HostNetwork NetId=\"11\" DHCP=\"true\" LocalIp=\"Loc13\" LocalSubnetMask=\"Loc14\" Gateway=\"Gat15\" "
     "PrimaryDNSIp=\"Pri16\" SpareDNSIp=\"Spa17\" IPProtoVer=\"18\" />\n",
     "", ""},
    {"DeviceNameXml", 817, "DeviceName", "DeviceName",
     VM_SAMPLE(DeviceName, r.setName("Nam11" + std::to_string(v))), "<DeviceName Name=\"Nam110\" />\n", "",
     ""},
    {"EtPrivateLiveVideoLayoutSetXml", 1007, "PrivateLiveVideoLayoutSet", "EtPrivateLiveVideoLayoutSet",
     VM_SAMPLE(EtPrivateLiveVideoLayoutSet,
               {
                   LiveVideoLayout n1;
                   n1.setLayoutName("Lay21");
                   n1.setUserName("Use22");
                   n1.setAccessControlType(23 + 0);
                   n1.setLayoutMode(24 + 0);
                   n1.setLayoutWindowNum(25 + 0);
                   n1.setCycleScanInterval(26 + 0);
                   {
                       LayoutWindow n2;
                       n2.setWinId(31 + 0);
                       {
                           LiveVideoChannel n3;
                           n3.setDeviceID("Dev41");
                           n3.setChannelID(42 + 0);
                           n2.setLiveVideoChannelList({n3});
                       };
                       n1.setLayoutWindowList({n2});
                   };
                   r.setLiveVideoLayoutList({n1});
               };
               r.setUserName("Use12" + std::to_string(v))),
     "<PrivateLiveVideoLayoutSet UserName=\"Use120\">\n"
     "\t<LiveVideoLayoutList>\n"
     "\t\t<LiveVideoLayout LayoutName=\"Lay21\" UserName=\"Use22\" AccessControlType=\"23\" "
     "LayoutMode=\"24\" LayoutWindowNum=\"25\" CycleScanInterval=\"26\">\n"
     "\t\t\t<LayoutWindowList>\n"
     "\t\t\t\t<LayoutWindow WinId=\"31\">\n"
     "\t\t\t\t\t<LiveVideoChannelList>\n"
     "\t\t\t\t\t\t<LiveVideoChannel DeviceID=\"Dev41\" ChannelID=\"42\" />\n"
     "\t\t\t\t\t</LiveVideoChannelList>\n"
     "\t\t\t\t</LayoutWindow>\n"
     "\t\t\t</LayoutWindowList>\n"
     "\t\t</LiveVideoLayout>\n"
     "\t</LiveVideoLayoutList>\n"
     "</PrivateLiveVideoLayoutSet>\n",
     "", ""},
    {"EtPTZChannelReqXml", 1008, "PTZChannelReq", "EtPTZChannelReq",
     VM_SAMPLE(EtPTZChannelReq, r.setCameraId(11 + v); r.setDataChannelId(12 + 0)),
     "<PTZChannelReq CameraId=\"11\" DataChannelId=\"12\" />\n", "", ""},
    {"EtPTZOperationXml", 1009, "PTZOperation", "EtPTZOperation",
     VM_SAMPLE(EtPTZOperation, r.setCameraId(11 + v); r.setPTZId(12 + 0); r.setPTZOperation("PTZ13");
               r.setName("Nam14")),
     "<PTZOperation CameraId=\"11\" PTZId=\"12\" PTZOperation=\"PTZ13\" Name=\"Nam14\" />\n",
     "CameraId PTZId PTZOperation Name", "", "", "", "CameraId=1|PTZId=1", "",
     "########### nCameraID nPTZId"},
    {"EtRecordSegmentFirstTimeStampRespXml", 1013, "RecordSegmentFirstTimeStampResp",
     "EtRecordSegmentFirstTimeStampResp",
     VM_SAMPLE(EtRecordSegmentFirstTimeStampResp, r.setTimeStampLengthHigh32(11 + v);
               r.setTimeStampLengthLow32(12 + 0)),
     "<RecordSegmentFirstTimeStampResp TimeStampLengthHigh32=\"11\" TimeStampLengthLow32=\"12\" />\n", "",
     ""},
    {"EtRecordServiceStateXml", 1014, "RecordServiceState", "EtRecordServiceState",
     VM_SAMPLE(EtRecordServiceState, r.setRecordServiceState(11 + v)),
     "<RecordServiceState RecordServiceState=\"11\" />\n", "", ""},
    {"EtRegisterXml", 1016, "Register", "EtRegister",
     VM_SAMPLE(
         EtRegister,
         {
             DeviceSummaryInfo n1;
             n1.setDeviceId("Dev21");
             n1.setDeviceType(22 + v);
             n1.setDeviceName("Dev23");
             n1.setDeviceIP("Dev24");
             n1.setDevicePort(uint16_t(65000 + 25 + 0));
             n1.setMACAddr("MAC26");
             n1.setManufacturerName("Man27");
             n1.setManufacturerId("Man28");
             n1.setProductModel("Pro29");
             n1.setSN("SN30");
             n1.setSoftWareInfo("Sof31");
             n1.setHardWareInfo("Har32");
             r.setDeviceSummaryInfo(n1);
         };
         {
             DeviceAccessParam n2;
             n2.setLocalIp("Loc21");
             n2.setControlPort(uint16_t(65000 + 22 + 0));
             n2.setVideoTransferPort(uint16_t(65000 + 23 + 0));
             n2.setAudioTransferPort(uint16_t(65000 + 24 + 0));
             n2.setHttpPort(uint16_t(65000 + 25 + 0));
             r.setDeviceAccessParam(n2);
         }),
     "<Register>\n"
     "\t<DeviceSummaryInfo DeviceId=\"Dev21\" DeviceType=\"22\" DeviceName=\"Dev23\" DeviceIP=\"Dev24\" "
     "DevicePort=\"65025\" MACAddr=\"MAC26\" ManufacturerName=\"Man27\" ManufacturerId=\"Man28\" "
     "ProductModel=\"Pro29\" SN=\"SN30\" SoftWareInfo=\"Sof31\" HardWareInfo=\"Har32\" />\n"
     "\t<DeviceAccessParam LocalIp=\"Loc21\" ControlPort=\"65022\" VideoTransferPort=\"65023\" "
     "AudioTransferPort=\"65024\" HttpPort=\"65025\" />\n"
     "</Register>\n",
     "", ""},
    {"EtRegisterRespXml", 1017, "RegisterResp", "EtRegisterResp",
     VM_SAMPLE(EtRegisterResp,
               {
                   HeartbeatParam n1;
                   n1.setHeartbeatEnableFlag(true);
                   n1.setHeartbeatServerIp("Hea22");
                   n1.setHeartbeatServerPort(uint16_t(65000 + 23 + 0));
                   n1.setHeartbeatInterval(24 + 0);
                   n1.setHeartbeatAckTimeout(25 + 0);
                   n1.setHeartbeatTimeoutCount(26 + 0);
                   n1.setIPProtoVer(27 + 0);
                   r.setHeartbeatParam(n1);
               };
               r.setDeviceId("Dev12"); r.setCommunicationVerifyCode(uint8_t(200 + 13 + v))),
     "<RegisterResp DeviceId=\"Dev12\" CommunicationVerifyCode=\"213\">\n"
     "\t<HeartbeatParam HeartbeatEnableFlag=\"true\" HeartbeatServerIp=\"Hea22\" "
     "HeartbeatServerPort=\"65023\" HeartbeatInterval=\"24\" HeartbeatAckTimeout=\"25\" "
     "HeartbeatTimeoutCount=\"26\" IPProtoVer=\"27\" />\n"
     "</RegisterResp>\n",
     "", ""},
    {"EtHeadDateXml", 1051, "HeadDate", "EtHeadDate",
     VM_SAMPLE(EtHeadDate, r.setHeadDate("Hea11" + std::to_string(v))), "<HeadDate HeadDate=\"Hea110\" />\n",
     "", ""},
    {"EtCommunicationModeXml", 1065, "CommunicationMode", "EtCommunicationMode",
     VM_SAMPLE(EtCommunicationMode, r.setMode(11 + v)), "<CommunicationMode Mode=\"11\" />\n", "", ""},
    {"EtCOMOpenReqXml", 1066, "COMOpenReq", "EtCOMOpenReq",
     VM_SAMPLE(EtCOMOpenReq, r.setComId(11 + v); r.setComType(12 + 0); r.setOpenMode(uint8_t(200 + 13 + 0))),
     "<COMOpenReq ComId=\"11\" ComType=\"12\" OpenMode=\"213\" />\n", "", ""},
    {"DeviceIdXml", 1069, "DeviceId", "DeviceId", VM_SAMPLE(DeviceId, r.setId("Id11" + std::to_string(v))),
     "<DeviceId Id=\"Id110\" />\n", "", ""},
    {"EtConfigureDeviceTimeReqXml", 1070, "ConfigureDeviceTimeReq", "EtConfigureDeviceTimeReq",
     VM_SAMPLE(EtConfigureDeviceTimeReq, r.setHigh32(11 + v); r.setLow32(12 + 0)),
     "<ConfigureDeviceTimeReq High32=\"11\" Low32=\"12\" />\n", "", ""},
    {"EtModeIDXml", 1075, "ModeID", "EtModeID", VM_SAMPLE(EtModeID, r.setID(11 + v)),
     "<ModeID ID=\"11\" />\n", "", ""},
    {"EtDeviceConfigurXmlStringXml", 1078, "DeviceConfigurXmlString", "EtDeviceConfigurXmlString",
     VM_SAMPLE(EtDeviceConfigurXmlString, r.setXmlString("Xml11" + std::to_string(v))),
     "<DeviceConfigurXmlString XmlString=\"Xml110\" />\n", "", ""},
    {"EtHoldTypeListXml", 1079, "HoldTypeList", "EtHoldTypeList",
     VM_SAMPLE(EtHoldTypeList, r.setTypeList({11, 12})),
     "<HoldTypeList>\n"
     "\t<TypeList>\n"
     "\t\t<Type Type=\"11\" />\n"
     "\t\t<Type Type=\"12\" />\n"
     "\t</TypeList>\n"
     "</HoldTypeList>\n",
     "", ""},
    {"EtIPProtoVerXml", 1097, "IPProtoVer", "EtIPProtoVer", VM_SAMPLE(EtIPProtoVer, r.setIPProtoVer(11 + v)),
     "<IPProtoVer IPProtoVer=\"11\" />\n", "", ""},
    {"EtLongDeviceTimeXml", 1098, "LongDeviceTime", "EtLongDeviceTime",
     VM_SAMPLE(EtLongDeviceTime, r.setTime(5000000000LL + 11 + v)), "<LongDeviceTime Time=\"705032715\" />\n",
     "", ""},
    {"EtParametersXml", 1100, "Parameters", "EtParameters",
     VM_SAMPLE(EtParameters, r.setParameters("Par11"); r.setChannelId(12 + v)),
     "<Parameters Parameters=\"Par11\" ChannelId=\"12\" />\n", "", ""},
    {"EtParamModeXml", 1101, "ParamMode", "EtParamMode", VM_SAMPLE(EtParamMode, r.setParamMode(11 + v)),
     "<ParamMode ParamMode=\"11\" />\n", "", ""},
    {"EtImageFormatXml", 1107, "ImageFormat", "EtImageFormat",
     VM_SAMPLE(EtImageFormat, r.setCameraId(11 + v); r.setImageFormatId(12 + 0)),
     "<ImageFormat CameraId=\"11\" ImageFormatId=\"12\" />\n", "", ""},
    {"LogQueryResultXml", 1114, "LogQueryResult", "LogQueryResult",
     VM_SAMPLE(LogQueryResult,
               {
                   LogInfo n1;
                   n1.setDeviceId("Dev21");
                   n1.setDeviceIp("Dev22");
                   n1.setCameraId(23 + v);
                   n1.setUserName("Use24");
                   n1.setMajorType(25 + 0);
                   n1.setMinorType(26 + 0);
                   {
                       TimeStruct n2;
                       n2.setTimeZone(31 + 0);
                       n2.setDaylightSavingTime(uint16_t(65000 + 32 + 0));
                       n2.setYear(uint16_t(65000 + 33 + 0));
                       n2.setMonth(uint16_t(65000 + 34 + 0));
                       n2.setDay(uint16_t(65000 + 35 + 0));
                       n2.setDayOfWeek(uint16_t(65000 + 36 + 0));
                       n2.setHour(uint16_t(65000 + 37 + 0));
                       n2.setMinute(uint16_t(65000 + 38 + 0));
                       n2.setSecond(uint16_t(65000 + 39 + 0));
                       n2.setMilliseconds(40 + 0);
                       n1.setLogTime(n2);
                   };
                   n1.setLogData("Log28");
                   n1.setOldParamInfo("Old29");
                   n1.setNewParamInfo("New30");
                   r.setLogInfoList({n1});
               }),
     "<LogQueryResult>\n"
     "\t<LogInfoList>\n"
     "\t\t<LogInfo DeviceId=\"Dev21\" DeviceIp=\"Dev22\" CameraId=\"23\" UserName=\"Use24\" MajorType=\"25\" "
     "MinorType=\"26\" LogData=\"Log28\" OldParamInfo=\"Old29\" NewParamInfo=\"New30\">\n"
     "\t\t\t<LogTime TimeZone=\"31\" DaylightSavingTime=\"65032\" Year=\"65033\" Month=\"65034\" "
     "Day=\"65035\" DayOfWeek=\"65036\" Hour=\"65037\" Minute=\"65038\" Second=\"65039\" Milliseconds=\"40\" "
     "/>\n"
     "\t\t</LogInfo>\n"
     "\t</LogInfoList>\n"
     "</LogQueryResult>\n",
     "", ""},
    {"EtDeviceNodeFileXml", 1121, "DeviceNodeFile", "EtDeviceNodeFile",
     VM_SAMPLE(
         EtDeviceNodeFile, r.setPath("Pat11" + std::to_string(v)); {
             EtDeviceNodeInfo n1;
             n1.setDomainName("Dom21");
             n1.setDomainNode("Dom22");
             n1.setDomainVer(23 + 0);
             r.setDeviceNodeInfoList({n1});
         }),
     "<DeviceNodeFile Path=\"Pat110\">\n"
     "\t<DeviceNodeInfoList>\n"
     "\t\t<EtDeviceNodeInfo DomainName=\"Dom21\" DomainNode=\"Dom22\" DomainVer=\"23\" />\n"
     "\t</DeviceNodeInfoList>\n"
     "</DeviceNodeFile>\n",
     "", ""},
    {"EtDeviceNodeInfoXml", 1122, "DeviceNodeInfo", "EtDeviceNodeInfo",
     VM_SAMPLE(EtDeviceNodeInfo, r.setDomainName("Dom11"); r.setDomainNode("Dom12"); r.setDomainVer(13 + v)),
     "<DeviceNodeInfo DomainName=\"Dom11\" DomainNode=\"Dom12\" DomainVer=\"13\" />\n", "", ""},
    {"EtInfraredParamXml", 1123, "InfraredParam", "EtInfraredParam",
     VM_SAMPLE(EtInfraredParam, r.setMode(11 + v); r.setNear(12 + 0); r.setMiddle(13 + 0); r.setFar(14 + 0);
               r.setBrightnessMode(15 + 0)),
     "<InfraredParam Mode=\"11\" Near=\"12\" Middle=\"13\" Far=\"14\" BrightnessMode=\"15\" />\n", "", ""},
    {"EtModuleInfoXml", 1124, "ModuleInfo", "EtModuleInfo",
     VM_SAMPLE(EtModuleInfo, r.setModuleName("Mod11"); r.setEnable(true); r.setModuleID(13 + v);
               r.setInitID(14 + 0)),
     "<ModuleInfo ModuleName=\"Mod11\" Enable=\"true\" ModuleID=\"13\" InitID=\"14\" />\n", "", ""},
    {"TimeOutXml", 1131, "TimeOut", "TimeOut", VM_SAMPLE(TimeOut, r.setValue(11 + v)),
     "<TimeOut Value=\"11\" />\n", "", ""},
    {"AudioProcessInfoXml", 1889, "AudioProcessInfo", "AudioProcessInfo",
     VM_SAMPLE(
         AudioProcessInfo, r.setModuleId(11 + v); r.setEnableFlag(true); {
             AudioProcessParam n1;
             n1.setProcessType(21 + 0);
             n1.setEnable(true);
             r.setProcessParamList({n1});
         }),
     "<AudioProcessInfo ModuleId=\"11\" EnableFlag=\"true\">\n"
     "\t<ProcessParamList>\n"
     "\t\t<AudioProcessParam ProcessType=\"21\" Enable=\"true\" />\n"
     "\t</ProcessParamList>\n"
     "</AudioProcessInfo>\n",
     "", ""},
    {"DDNSInfoXml", 1891, "DDNSInfo", "DDNSInfo",
     VM_SAMPLE(DDNSInfo, r.setDDNSProviderId(11 + v); r.setDDNSHostName("DDN12"); r.setDDNSCommand("DDN13")),
     "<DDNSInfo DDNSProviderId=\"11\" DDNSHostName=\"DDN12\" DDNSCommand=\"DDN13\" />\n", "", ""},
    {"AudioProcessAbilityXml", 1911, "AudioProcessAbility", "AudioProcessAbility",
     VM_SAMPLE(AudioProcessAbility, r.setSupportFlag(v % 2 == 0)),
     "<AudioProcessAbility SupportFlag=\"true\" />\n", "", "SupportFlag"},
    {"NetworkPrivilegeAbilityXml", 1914, "NetworkPrivilegeAbility", "NetworkPrivilegeAbility",
     VM_SAMPLE(NetworkPrivilegeAbility, r.setSupportFlag(v % 2 == 0)),
     "<NetworkPrivilegeAbility SupportFlag=\"true\" />\n", "", "SupportFlag"},
    {"DiskParamXml", 5076, "DiskParam", "DiskParam",
     VM_SAMPLE(DiskParam, r.setEnableFlag(true); r.setDiskId(12 + v); r.setDiskType(13 + 0);
               r.setRecordSpaceRate(14 + 0); r.setSnapshotSpaceRate(15 + 0); r.setAttribute(16 + 0);
               r.setGoupId(17 + 0); r.setFileSystemFormat(18 + 0); r.setUseableSpace(19 + 0);
               r.setAlarmThreshold(20 + 0); r.setDiskName("Dis21")),
     "<DiskParam EnableFlag=\"true\" DiskId=\"12\" DiskType=\"13\" RecordSpaceRate=\"14\" "
     "SnapshotSpaceRate=\"15\" Attribute=\"16\" GoupId=\"17\" FileSystemFormat=\"18\" UseableSpace=\"19\" "
     "AlarmThreshold=\"20\" DiskName=\"Dis21\" />\n",
     "", ""},
    {"DiskReportXml", 5077, "DiskReport", "DiskReport",
     VM_SAMPLE(DiskReport, r.setDiskId(11 + v); r.setDiskType(12 + 0); r.setDiskState(13 + 0);
               r.setUseDays(14 + 0); r.setDiskSpace(15 + 0); r.setDiskFreeSpace(16 + 0);
               r.setBadBlockNumber(17 + 0); r.setSMARTInfo(18 + 0); r.setRecordFlag(true);
               r.setRecordBitrate(20 + 0); r.setRecordFreeSpace(21 + 0); r.setRecordChannelIdList({22, 23});
               r.setSnapshotFlag(true); r.setSnapshotBitrate(24 + 0); r.setSnapshotFreeSpace(25 + 0);
               r.setSnapshotChannelIdList({26, 27})),
     "<DiskReport DiskId=\"11\" DiskType=\"12\" DiskState=\"13\" UseDays=\"14\" DiskSpace=\"15\" "
     "DiskFreeSpace=\"16\" BadBlockNumber=\"17\" SMARTInfo=\"18\" RecordFlag=\"true\" RecordBitrate=\"20\" "
     "RecordFreeSpace=\"21\" SnapshotFlag=\"true\" SnapshotBitrate=\"24\" SnapshotFreeSpace=\"25\">\n"
     "\t<RecordChannelIdList>\n"
     "\t\t<RecordChannelId RecordChannelId=\"22\" />\n"
     "\t\t<RecordChannelId RecordChannelId=\"23\" />\n"
     "\t</RecordChannelIdList>\n"
     "\t<SnapshotChannelIdList>\n"
     "\t\t<SnapshotChannelId SnapshotChannelId=\"26\" />\n"
     "\t\t<SnapshotChannelId SnapshotChannelId=\"27\" />\n"
     "\t</SnapshotChannelIdList>\n"
     "</DiskReport>\n",
     "", ""},
    {"DiskSummaryInfoXml", 5085, "DiskSummaryInfo", "DiskSummaryInfo",
     VM_SAMPLE(DiskSummaryInfo, r.setDiskID(11 + v); r.setDiskType(12 + 0); r.setPartitionSize(13 + 0);
               r.setFileSystem(14 + 0); r.setPath("Pat15"); r.setPort("Por16"); r.setUseType(17 + 0)),
     "<DiskSummaryInfo DiskID=\"11\" DiskType=\"12\" PartitionSize=\"13\" FileSystem=\"14\" Path=\"Pat15\" "
     "Port=\"Por16\" UseType=\"17\" />\n",
     "", ""},
    {"StorageInitParamXml", 5087, "StorageInitParam", "StorageInitParam",
     VM_SAMPLE(StorageInitParam, r.setMaxChannelNum(11 + v); r.setMaxBackupNum(12 + 0);
               r.setRecordServiceThreadMaxManageNum(13 + 0); r.setRecordServiceThreadRunTimeInterval(14 + 0);
               r.setRecordFileUsePercent(15 + 0); r.setRecordFileUseMode(16 + 0);
               r.setIndexReadTimeout(17 + 0); r.setRecordReadTimeout(18 + 0);
               r.setTSFrameQueuePrintInterval(19 + 0); r.setKeepSceneFlag(true);
               r.setDualDiskStoragePolicy(21 + 0); r.setDiskReferenceCountLimit(22 + 0);
               r.setDataSourceLongConnectFlag(true); r.setTSFrameQueueSize(24 + 0)),
     "<StorageInitParam MaxChannelNum=\"11\" MaxBackupNum=\"12\" RecordServiceThreadMaxManageNum=\"13\" "
     "RecordServiceThreadRunTimeInterval=\"14\" RecordFileUsePercent=\"15\" RecordFileUseMode=\"16\" "
     "IndexReadTimeout=\"17\" RecordReadTimeout=\"18\" TSFrameQueuePrintInterval=\"19\" "
     "KeepSceneFlag=\"true\" DualDiskStoragePolicy=\"21\" DiskReferenceCountLimit=\"22\" "
     "DataSourceLongConnectFlag=\"true\" TSFrameQueueSize=\"24\" />\n",
     "", ""},
    {"RaidAbilityXml", 5102, "RaidAbility", "RaidAbility",
     VM_SAMPLE(RaidAbility, r.setSupportRaid(true); r.setRaidLevelList({12, 13});
               r.setSupportGlobalDisk(true); r.setMaxRaidNumber(14 + v); r.setSupportDiskSleep(true);
               r.setAutoRebuild(true)),
     "<RaidAbility SupportRaid=\"true\" SupportGlobalDisk=\"true\" MaxRaidNumber=\"14\" "
     "SupportDiskSleep=\"true\" AutoRebuild=\"true\">\n"
     "\t<RaidLevelList>\n"
     "\t\t<RaidLevel RaidLevel=\"12\" />\n"
     "\t\t<RaidLevel RaidLevel=\"13\" />\n"
     "\t</RaidLevelList>\n"
     "</RaidAbility>\n",
     "", ""},
};

// Mappers of records that travel only nested.
const NestedCatalogueRow kNestedRows[] = {
    {VM_NESTED_MAPPER(GPIOSignalConfigItemXml, GPIOSignalConfigItem),
     {"GPIOSignalConfigItemXml", 1801, "GPIOSignalConfigItem", "GPIOSignalConfigItem",
      VM_SAMPLE(GPIOSignalConfigItem, r.setId(11 + v); r.setGroup(12 + 0); r.setBitPosition(13 + 0);
                r.setValidLevel(14 + 0); r.setAlarmLevel(15 + 0); r.setCurrentLevel(16 + 0);
                r.setSignalSig("Sig17")),
      "<GPIOSignalConfigItem Id=\"11\" Group=\"12\" BitPosition=\"13\" ValidLevel=\"14\" AlarmLevel=\"15\" "
      "CurrentLevel=\"16\" SignalSig=\"Sig17\" />\n",
      "", ""}},
    {VM_NESTED_MAPPER(COMConfigItemXml, COMConfigItem),
     {"COMConfigItemXml", 1802, "COMConfigItem", "COMConfigItem",
      VM_SAMPLE(COMConfigItem, r.setId(11 + v); r.setPath("Pat12"); r.setInternalFlag(true);
                r.setVirtualFlag(true); r.setHalfDuplexFlag(true); r.setGroup(16 + 0);
                r.setBitPosition(17 + 0); r.setSendLevel(18 + 0)),
      "<COMConfigItem Id=\"11\" Path=\"Pat12\" InternalFlag=\"true\" VirtualFlag=\"true\" "
      "HalfDuplexFlag=\"true\" Group=\"16\" BitPosition=\"17\" SendLevel=\"18\" />\n",
      "", ""}},
    {VM_NESTED_MAPPER(VirtualUARTItemXml, VirtualUARTItem),
     {"VirtualUARTItemXml", 1803, "VirtualUARTItem", "VirtualUARTItem",
      VM_SAMPLE(VirtualUARTItem, r.setID(11 + v); r.setRS485Id(12 + 0); r.setBaudRate(13 + 0);
                r.setDataBits(14 + 0); r.setStopBits(15 + 0); r.setParity(16 + 0); r.setTimeOut(17 + 0)),
      "<VirtualUARTItem ID=\"11\" RS485Id=\"12\" BaudRate=\"13\" DataBits=\"14\" StopBits=\"15\" "
      "Parity=\"16\" TimeOut=\"17\" />\n",
      "", ""}},
    {VM_NESTED_MAPPER(VirtualPTZParamXml, VirtualPTZParam),
     {"VirtualPTZParamXml", 1805, "VirtualPTZParam", "VirtualPTZParam",
      VM_SAMPLE(
          VirtualPTZParam, r.setInternalFlag(true); r.setThreeDimensionalPositioningFlag(true);
          r.setOSDSupportFlag(true); r.setVirtualPTZType(14 + v); {
              VirtualPTZParamItem n1;
              n1.setPTZEnableFlag(true);
              n1.setCameraId(22 + 0);
              n1.setPTZDeviceId(23 + 0);
              n1.setPTZProtocol(24 + 0);
              n1.setVirtualUARTId(25 + 0);
              r.setVirtualPTZParamList({n1});
          }),
      "<VirtualPTZParam InternalFlag=\"true\" ThreeDimensionalPositioningFlag=\"true\" "
      "OSDSupportFlag=\"true\" VirtualPTZType=\"14\">\n"
      "\t<VirtualPTZParamList>\n"
      "\t\t<VirtualPTZParamItem PTZEnableFlag=\"true\" CameraId=\"22\" PTZDeviceId=\"23\" PTZProtocol=\"24\" "
      "VirtualUARTId=\"25\" />\n"
      "\t</VirtualPTZParamList>\n"
      "</VirtualPTZParam>\n",
      "", ""}},
    {VM_NESTED_MAPPER(VirtualPTZParamItemXml, VirtualPTZParamItem),
     {"VirtualPTZParamItemXml", 1806, "VirtualPTZParamItem", "VirtualPTZParamItem",
      VM_SAMPLE(VirtualPTZParamItem, r.setPTZEnableFlag(true); r.setCameraId(12 + v);
                r.setPTZDeviceId(13 + 0); r.setPTZProtocol(14 + 0); r.setVirtualUARTId(15 + 0)),
      "<VirtualPTZParamItem PTZEnableFlag=\"true\" CameraId=\"12\" PTZDeviceId=\"13\" PTZProtocol=\"14\" "
      "VirtualUARTId=\"15\" />\n",
      "", ""}},
    {VM_NESTED_MAPPER(PTZControlDeviceItemXml, PTZControlDeviceItem),
     {"PTZControlDeviceItemXml", 1807, "PTZControlDeviceItem", "PTZControlDeviceItem",
      VM_SAMPLE(PTZControlDeviceItem, r.setID(11 + v); r.setDevicePath("Dev12"); r.setDeviceAddr(13 + 0);
                r.setSpeedkbps(14 + 0); r.setMaxSpeed(15 + 0); r.setHmotoRangeAngle(16 + 0);
                r.setVmotoRangeAngle(17 + 0); r.setInternalFlag(true)),
      "<PTZControlDeviceItem ID=\"11\" DevicePath=\"Dev12\" DeviceAddr=\"13\" Speedkbps=\"14\" "
      "MaxSpeed=\"15\" HmotoRangeAngle=\"16\" VmotoRangeAngle=\"17\" InternalFlag=\"true\" />\n",
      "", ""}},
    {VM_NESTED_MAPPER(PTZControlDeviceParamXml, PTZControlDeviceParam),
     {"PTZControlDeviceParamXml", 1808, "PTZControlDeviceParam", "PTZControlDeviceParam",
      VM_SAMPLE(
          PTZControlDeviceParam, r.setInternalFlag(v % 2 == 0); r.setThreeDimensionalPositioningFlag(true);
          r.setOSDSupportFlag(true); {
              PTZControlDeviceParamItem n1;
              n1.setPTZEnableFlag(true);
              n1.setCameraId(22 + 0);
              n1.setPTZDeviceId(23 + 0);
              n1.setPTZProtocol(24 + 0);
              n1.setPTZControlId(25 + 0);
              r.setPTZControlDeviceParamList({n1});
          }),
      "<PTZControlDeviceParam InternalFlag=\"true\" ThreeDimensionalPositioningFlag=\"true\" "
      "OSDSupportFlag=\"true\">\n"
      "\t<PTZControlDeviceParamList>\n"
      "\t\t<PTZControlDeviceParamItem PTZEnableFlag=\"true\" CameraId=\"22\" PTZDeviceId=\"23\" "
      "PTZProtocol=\"24\" PTZControlId=\"25\" />\n"
      "\t</PTZControlDeviceParamList>\n"
      "</PTZControlDeviceParam>\n",
      "", ""}},
    {VM_NESTED_MAPPER(PTZControlDeviceParamItemXml, PTZControlDeviceParamItem),
     {"PTZControlDeviceParamItemXml", 1809, "PTZControlDeviceParamItem", "PTZControlDeviceParamItem",
      VM_SAMPLE(PTZControlDeviceParamItem, r.setPTZEnableFlag(true); r.setCameraId(12 + v);
                r.setPTZDeviceId(13 + 0); r.setPTZProtocol(14 + 0); r.setPTZControlId(15 + 0)),
      "<PTZControlDeviceParamItem PTZEnableFlag=\"true\" CameraId=\"12\" PTZDeviceId=\"13\" "
      "PTZProtocol=\"14\" PTZControlId=\"15\" />\n",
      "", ""}},
    {VM_NESTED_MAPPER(VirtualGPIOSignalItemXml, VirtualGPIOSignalItem),
     {"VirtualGPIOSignalItemXml", 1810, "VirtualGPIOSignalItem", "VirtualGPIOSignalItem",
      VM_SAMPLE(
          VirtualGPIOSignalItem, r.setVirtualUARTId(11 + v); {
              GPIOSignalConfigItem n1;
              n1.setId(21 + 0);
              n1.setGroup(22 + 0);
              n1.setBitPosition(23 + 0);
              n1.setValidLevel(24 + 0);
              n1.setAlarmLevel(25 + 0);
              n1.setCurrentLevel(26 + 0);
              n1.setSignalSig("Sig27");
              r.setGPIOSignalConfigItemList({n1});
          }),
      "<VirtualGPIOSignalItem VirtualUARTId=\"11\">\n"
      "\t<GPIOSignalConfigItemList>\n"
      "\t\t<GPIOSignalConfigItem Id=\"21\" Group=\"22\" BitPosition=\"23\" ValidLevel=\"24\" "
      "AlarmLevel=\"25\" CurrentLevel=\"26\" SignalSig=\"Sig27\" />\n"
      "\t</GPIOSignalConfigItemList>\n"
      "</VirtualGPIOSignalItem>\n",
      "", ""}},
    {VM_NESTED_MAPPER(FisheyePTZParamItemXml, FisheyePTZParamItem),
     {"FisheyePTZParamItemXml", 4511, "FisheyePTZParamItem", "FisheyePTZParamItem",
      VM_SAMPLE(FisheyePTZParamItem, r.setPTZEnableFlag(true); r.setCameraId(12 + v);
                r.setPTZDeviceId(13 + 0)),
      "<FisheyePTZParamItem PTZEnableFlag=\"true\" CameraId=\"12\" PTZDeviceId=\"13\" />\n", "", ""}},
    {VM_NESTED_MAPPER(FisheyePTZParamXml, FisheyePTZParam),
     {"FisheyePTZParamXml", 4512, "FisheyePTZParam", "FisheyePTZParam",
      VM_SAMPLE(
          FisheyePTZParam, r.setInternalFlag(v % 2 == 0); r.setThreeDimensionalPositioningFlag(true);
          r.setOSDSupportFlag(true); {
              FisheyePTZParamItem n1;
              n1.setPTZEnableFlag(true);
              n1.setCameraId(22 + 0);
              n1.setPTZDeviceId(23 + 0);
              r.setFisheyePTZParamList({n1});
          }),
      "<FisheyePTZParam InternalFlag=\"true\" ThreeDimensionalPositioningFlag=\"true\" "
      "OSDSupportFlag=\"true\">\n"
      "\t<FisheyePTZParamList>\n"
      "\t\t<FisheyePTZParamItem PTZEnableFlag=\"true\" CameraId=\"22\" PTZDeviceId=\"23\" />\n"
      "\t</FisheyePTZParamList>\n"
      "</FisheyePTZParam>\n",
      "", ""}},
    {VM_NESTED_MAPPER(AudioInterphoneConfigureXml, AudioInterphoneConfigure),
     {"AudioInterphoneConfigureXml", 1813, "AudioInterphoneConfigure", "AudioInterphoneConfigure",
      VM_SAMPLE(AudioInterphoneConfigure, r.setSupportFlag(true); r.setChannelId(12 + v);
                r.setDoubleAudioFlag(true)),
      "<AudioInterphoneConfigure SupportFlag=\"true\" ChannelId=\"12\" DoubleAudioFlag=\"true\" />\n",
      "DoubleAudioFlag", "", "", "DoubleAudioFlag=bDoubleAudioFlag"}},
    {VM_NESTED_MAPPER(AudioInTypeAbilityXml, AudioInTypeAbility),
     {"AudioInTypeAbilityXml", 1811, "AudioInTypeAbility", "AudioInTypeAbility",
      VM_SAMPLE(
          AudioInTypeAbility, r.setSupportFlag(v % 2 == 0); {
              AudioInType n1;
              n1.setAudioInTypeId(21 + 0);
              n1.setAudioInTypeName("Aud22");
              n1.setAudioInVolMax(23 + 0);
              n1.setAudioInVolMin(24 + 0);
              r.setAudioInTypeList({n1});
          }),
      "<AudioInTypeAbility SupportFlag=\"true\">\n"
      "\t<AudioInTypeList>\n"
      "\t\t<AudioInType AudioInTypeId=\"21\" AudioInTypeName=\"Aud22\" AudioInVolMax=\"23\" "
      "AudioInVolMin=\"24\" />\n"
      "\t</AudioInTypeList>\n"
      "</AudioInTypeAbility>\n",
      "", ""}},
    {VM_NESTED_MAPPER(AudioOutTypeAbilityXml, AudioOutTypeAbility),
     {"AudioOutTypeAbilityXml", 1812, "AudioOutTypeAbility", "AudioOutTypeAbility",
      VM_SAMPLE(
          AudioOutTypeAbility, r.setSupportFlag(v % 2 == 0); {
              AudioOutType n1;
              n1.setAudioOutTypeId(21 + 0);
              n1.setAudioOutTypeName("Aud22");
              n1.setAudioOutVolMax(23 + 0);
              n1.setAudioOutVolMin(24 + 0);
              r.setAudioOutTypeList({n1});
          }),
      "<AudioOutTypeAbility SupportFlag=\"true\">\n"
      "\t<AudioOutTypeList>\n"
      "\t\t<AudioOutType AudioOutTypeId=\"21\" AudioOutTypeName=\"Aud22\" AudioOutVolMax=\"23\" "
      "AudioOutVolMin=\"24\" />\n"
      "\t</AudioOutTypeList>\n"
      "</AudioOutTypeAbility>\n",
      "", ""}},
    {VM_NESTED_MAPPER(SignalQualityXml, SignalQuality),
     {"SignalQualityXml", 427, "SignalQuality", "SignalQuality",
      VM_SAMPLE(SignalQuality, r.setId(11 + v); r.setMinlevel(12 + 0); r.setMaxlevel(13 + 0)),
      "<SignalQuality Id=\"11\" Minlevel=\"12\" Maxlevel=\"13\" />\n", "", ""}},
    {VM_NESTED_MAPPER(AudioProcessParamXml, AudioProcessParam),
     {"AudioProcessParamXml", 1890, "AudioProcessParam", "AudioProcessParam",
      VM_SAMPLE(AudioProcessParam, r.setProcessType(11 + v); r.setEnable(true)),
      "<AudioProcessParam ProcessType=\"11\" Enable=\"true\" />\n", "", ""}},
};
} // namespace

VM_CATALOGUE_SUITE(Device, kRows, kDeviceXmlGroup)
VM_NESTED_CATALOGUE_SUITE(DeviceNested, kNestedRows)
