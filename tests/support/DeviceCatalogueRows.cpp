// The catalogue rows of the device identity, network, user, layout, registration and hardware mappers: one list for
// their catalogue test (tests/sdk/xml/DeviceCatalogueTest.cpp) and the simulator round trip.

#include "domain/records/AlarmActionRecords.h"
#include "domain/records/AlarmInOutRecords.h"
#include "domain/records/AlarmLogRecords.h"
#include "domain/records/AlarmPolicyRecords.h"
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
#include "domain/records/HardwareInfoRecords.h"
#include "domain/records/IdentityLayoutRecords.h"
#include "domain/records/LogRecordQueryRecords.h"
#include "domain/records/MotionDetectionRecords.h"
#include "domain/records/NetworkMulticastRecords.h"
#include "domain/records/NetworkServerRecords.h"
#include "domain/records/NetworkServiceRecords.h"
#include "domain/records/NetworkSettingRecords.h"
#include "domain/records/PTZSettingAbilityRecords.h"
#include "domain/records/PeripheralProtocolRecords.h"
#include "domain/records/PrivilegeSystemRecords.h"
#include "domain/records/ProtocolRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/QueryResultRecords.h"
#include "domain/records/RecordFileQueryRecords.h"
#include "domain/records/RecorderDisplayRecords.h"
#include "domain/records/ScheduleActionRecords.h"
#include "domain/records/SecurityRegistrationRecords.h"
#include "domain/records/SerialPortRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/StorageRecordingRecords.h"
#include "domain/records/StorageResourceRecords.h"
#include "domain/records/StorageUploadRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/StreamQualityRecords.h"
#include "domain/records/TimeSystemRecords.h"
#include "domain/records/UserPrivilegeRecords.h"
#include "domain/records/VideoDisplayRecords.h"
#include "domain/records/WorkStateRecords.h"
#include "xml/AudioCapabilityXml.h"
#include "xml/HardwareItemXml.h"
#include "xml/PTZParamXml.h"
#include "support/CatalogueRows.h"

#include <string>

namespace {
using namespace catalogue_suite;

// Pairs sample records with the XML text expected of them, one row per mapper, and hands the rows
// out as a single list. A row gives the mapper, a number, the root element and the record type,
// then a sample that fills the record r, and the text that belongs to v equal to 0. Sample numbers
// encode nesting depth and field position, so a swapped or lost value shows in the text. LineCross
// holds fractions such as -11.9f and expects -11, cut toward zero. deviceCatalogueRows() copies
// the array on its first call and returns that same vector from then on.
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
             // The numbers of a nested record start at 21 here: the tens stand for the depth (10
             // for the root record, 20 for a record inside it) and the units for the field's place
             // in its own record. RegisterSrvName is first, so 21; the address is second, 22; the
             // port is third, 23. Keep to this scheme when adding a field, or two fields may end
             // up with equal values and a mix-up between them would not show.
             CMSRegisterServerParamV2 n1;
             n1.setRegisterSrvName("Reg21");
             // Sample strings are the first three letters of the field name followed by the
             // position number. The name and the address both begin with "Reg", so the number
             // alone tells them apart: Reg21 against Reg22 in the expected text.
             n1.setRegisterSrvIP("Reg22");
             // 16-bit fields get 65000 on top of the position, here 65000 + 23. The value lies
             // above 32767, so it checks that the field stays unsigned on its way to text: read as
             // a signed 16-bit number, 65023 would come out as -513.
             n1.setRegisterSrvPort(uint16_t(65023));
             // The braces make a list of one item. In the expected text a list gets a wrapper
             // element named after the setter, CMSRegisterServerParam, and the item inside it is
             // named after its type, CMSRegisterServerParamV2. The two names differ here, so a
             // mapper that mixes them up fails the comparison.
             r.setCMSRegisterServerParam({n1});
         };
         {
             // DeviceRegisterID is the field that changes with v in this type's own row. The
             // root's DeviceProtocolState already carries v in this sample, so the nested one is
             // pinned to 0 and still ends up in the same form: "Dev21" plus "0" gives Dev210,
             // which is the text to expect and not the number 210.
             CMSDeviceRegisterInfoParam n2;
             n2.setDeviceRegisterID("Dev21" + std::to_string(0));
             r.setCMSDeviceRegisterInfoParam({n2});
         };
         {
             // A plain integer field takes the bare position number, so ChannelId is 21 with
             // nothing added. The second field then goes on with 22, although it is a string: one
             // counter runs through the fields of a record whatever their types are.
             CMSCameraRegisterInfoParam n3;
             n3.setChannelId(21);
             n3.setCameraRegisterID("Cam22");
             // Setter and item type share one name here, so the expected text shows
             // CMSCameraRegisterInfoParam directly inside CMSCameraRegisterInfoParam. The outer
             // one is the list wrapper and has no attributes; the inner one is the item with
             // ChannelId 21. Taking one of them out as a seeming duplicate would break the row.
             r.setCMSCameraRegisterInfoParam({n3});
         };
         {
             // The item type ends in V2 while the setter that takes the list does not. The wrapper
             // element is therefore CMSExternConfigParam and the item CMSExternConfigParamV2. The
             // plain CMSExternConfigParam is a separate record type with three numbered fields and
             // a row of its own.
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
             // In this record setCMSExternConfigParam takes one record, not a list, so the
             // expected element has no wrapper and carries its attributes directly.
             // CMSRegisterInfoParam has a setter of the same name that takes a list of the V2
             // type; the two expected texts are not interchangeable.
             CMSExternConfigParam n2;
             n2.setExternConfig1("Ext21" + std::to_string(0));
             n2.setExternConfig2("Ext22");
             n2.setExternConfig3("Ext23");
             r.setCMSExternConfigParam(n2);
         };
         {
             // Four address and port pairs share one counter: the addresses take the odd places
             // 21, 23, 25 and 27, the ports the even ones, 65022 to 65028. If a mapper wrote the
             // second port under the third port's name, the text would show 65024 where 65026 is
             // expected.
             CMSRegisterServerParam n3;
             n3.setRegisterSrvIP1("Reg21");
             n3.setRegisterSrvPort1(uint16_t(65022));
             n3.setRegisterSrvIP2("Reg23");
             n3.setRegisterSrvPort2(uint16_t(65024));
             n3.setRegisterSrvIP3("Reg25");
             n3.setRegisterSrvPort3(uint16_t(65026));
             n3.setRegisterSrvIP4("Reg27");
             n3.setRegisterSrvPort4(uint16_t(65028));
             // The record goes in without braces because the field holds a single record. The
             // expected element CMSRegisterServerParam is self-closing with eight attributes, and
             // it stands one tab deep, directly under the root.
             r.setCMSRegisterServerParam(n3);
         };
         {
             // This field's name ends in List, and the wrapper element keeps that ending:
             // CMSCameraRegisterInfoParamList around CMSCameraRegisterInfoParam. The same item
             // type sits under a wrapper without the ending in CMSRegisterInfoParam, so the
             // wrapper's name has to be taken from the setter of the record at hand.
             CMSCameraRegisterInfoParam n4;
             n4.setChannelId(21);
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
               r.setRegisterSrvPort1(uint16_t(65012 + v)); r.setRegisterSrvIP2("Reg13");
               r.setRegisterSrvPort2(uint16_t(65014)); r.setRegisterSrvIP3("Reg15");
               r.setRegisterSrvPort3(uint16_t(65016)); r.setRegisterSrvIP4("Reg17");
               r.setRegisterSrvPort4(uint16_t(65018))),
     "<CMSRegisterServerParam RegisterSrvIP1=\"Reg11\" RegisterSrvPort1=\"65012\" RegisterSrvIP2=\"Reg13\" "
     "RegisterSrvPort2=\"65014\" RegisterSrvIP3=\"Reg15\" RegisterSrvPort3=\"65016\" "
     "RegisterSrvIP4=\"Reg17\" RegisterSrvPort4=\"65018\" />\n",
     "", ""},
    {"CMSRegisterServerParamV2Xml", 77, "CMSRegisterServerParamV2", "CMSRegisterServerParamV2",
     VM_SAMPLE(CMSRegisterServerParamV2, r.setRegisterSrvName("Reg11"); r.setRegisterSrvIP("Reg12");
               r.setRegisterSrvPort(uint16_t(65013 + v))),
     "<CMSRegisterServerParamV2 RegisterSrvName=\"Reg11\" RegisterSrvIP=\"Reg12\" RegisterSrvPort=\"65013\" "
     "/>\n",
     "", ""},
    {"CMSStreamParamXml", 78, "CMSStreamParam", "CMSStreamParam",
     VM_SAMPLE(
         CMSStreamParam, r.setChannelId(11 + v); {
             // The list is the second field of CMSStreamParam, after ChannelId, which carries v.
             // Everything inside the item is therefore fixed, and a change of v alters one
             // attribute of the root element and nothing below it.
             VideoEncodeQuality n1;
             n1.setVideoSystem(21);
             // Floating-point fields get a half on top of the position number, and the expected
             // text has six decimals: 22.5 becomes 22.500000. A half has an exact binary form, so
             // no rounding digits can creep into the comparison, as they could with a value such
             // as 22.1.
             n1.setFrameRate(22.5);
             n1.setImageFormatId(23);
             n1.setBitRateType(24);
             n1.setBitRate(25);
             n1.setQuant(26);
             n1.setIFrameInterval(27);
             n1.setEncodeType(28);
             n1.setQuality(29);
             // The tenth field of a record at the second level gets 20 + 10 = 30. The number thus
             // reaches into the range where the third level starts, at 31. It is still a value of
             // this level; the number of its tabs in the expected text shows the true depth.
             n1.setCodingFlag(30);
             r.setVideoEncodeQualityList({n1});
         }),
     "<CMSStreamParam ChannelId=\"11\">\n"
     "\t<VideoEncodeQualityList>\n"
     "\t\t<VideoEncodeQuality VideoSystem=\"21\" FrameRate=\"22.500000\" ImageFormatId=\"23\" "
     "BitRateType=\"24\" BitRate=\"25\" Quant=\"26\" IFrameInterval=\"27\" EncodeType=\"28\" Quality=\"29\" "
     "CodingFlag=\"30\" />\n"
     "\t</VideoEncodeQualityList>\n"
     "</CMSStreamParam>\n",
     "", ""},
    {"CommunicationParamXml", 81, "CommunicationParam", "CommunicationParam",
     VM_SAMPLE(CommunicationParam, r.setIPProtoFlag(11 + v)), "<CommunicationParam IPProtoFlag=\"11\" />\n",
     "", ""},
    {"ConfigChangeFlagXml", 83, "ConfigChangeFlag", "ConfigChangeFlag",
     VM_SAMPLE(ConfigChangeFlag, r.setAlarmInputChangeFlag(11 + v); r.setCameraMaskChangeFlag(12);
               r.setMotionDetectChangeFlag(13)),
     "<ConfigChangeFlag AlarmInputChangeFlag=\"11\" CameraMaskChangeFlag=\"12\" "
     "MotionDetectChangeFlag=\"13\" />\n",
     "", ""},
    {"CpuStatisticXml", 84, "CpuStatistic", "CpuStatistic",
     VM_SAMPLE(CpuStatistic, r.setCpuPercent(11.5); r.setCpuStatus(uint8_t(212 + v))),
     "<CpuStatistic CpuPercent=\"11.500000\" CpuStatus=\"212\" />\n", "", ""},
    {"CWMPParamXml", 85, "CWMPParam", "CWMPParam",
     VM_SAMPLE(CWMPParam, r.setACSUrl("ACS11"); r.setACSIP("ACS12"); r.setACSPort(13 + v);
               r.setACSUserName("ACS14"); r.setACSPassword("ACS15"); r.setCPEUserName("CPE16");
               r.setCPEPassword("CPE17"); r.setCPEListenPort(18); r.setCPERegisterID("CPE19");
               r.setInformPeriodic(20)),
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
     VM_SAMPLE(DeviceAccessParam, r.setLocalIp("Loc11"); r.setControlPort(uint16_t(65012 + v));
               r.setVideoTransferPort(uint16_t(65013)); r.setAudioTransferPort(uint16_t(65014));
               r.setHttpPort(uint16_t(65015))),
     "<DeviceAccessParam LocalIp=\"Loc11\" ControlPort=\"65012\" VideoTransferPort=\"65013\" "
     "AudioTransferPort=\"65014\" HttpPort=\"65015\" />\n",
     "", ""},
    {"DeviceAVStreamParamXml", 99, "DeviceAVStreamParam", "DeviceAVStreamParam",
     VM_SAMPLE(
         DeviceAVStreamParam, r.setDeviceId("Dev11" + std::to_string(v)); {
             // Fourteen fields run from 21 to 34 in one item. FrameRate is an integer in this type
             // and prints as 26, whereas VideoEncodeQuality has a FrameRate that prints with six
             // decimals. The same attribute name does not mean the same field type across the
             // records.
             AVStreamParam n1;
             n1.setChannelId(21);
             n1.setStreamId(22);
             n1.setStreamName("Str23");
             n1.setVideoHeight(24);
             n1.setVideoWidth(25);
             n1.setFrameRate(26);
             n1.setBitRateType(27);
             n1.setBitRate(28);
             n1.setQuality(29);
             n1.setIFrameInterval(30);
             n1.setIFrameIntervalUnit(31);
             n1.setVideoEncoderType(32);
             n1.setVideoEncodeLevel(33);
             // Fourteenth field, so 20 + 14 = 34. Positions simply go on past ten, and a field
             // added behind this one would take 35, both here and in the expected attributes.
             n1.setAudioEncoderType(34);
             // DeviceId on the root is a string that carries v as an appended digit, "Dev11" plus
             // "0", because the root has no integer field of its own. The list item can then stay
             // constant.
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
    {"DeviceBaseInfoXml", 100, "DeviceBaseInfo", "DeviceBaseInfo",
     VM_SAMPLE(
         DeviceBaseInfo, r.setDeviceId("Dev11"); r.setUUID("UUI12"); r.setDeviceName("Dev13");
         r.setDeviceType(14 + v); r.setDeviceIP("Dev15"); r.setDevicePort(uint16_t(65016));
         r.setP2PDevicePort(uint16_t(65017)); r.setIsFisheye(true); r.setIPProtoVer(19); r.setUserID("Use20");
         r.setPassword("Pas21"); r.setManufacturerId("Man22"); r.setManufacturerName("Man23");
         r.setProductModel("Pro24"); r.setProductDescription("Pro25"); r.setHardwareModel("Har26");
         r.setHardwareDescription("Har27"); r.setMACAddress("MAC28"); r.setBarCode("Bar29");
         r.setProductionTime("Pro30"); {
             // Version is field 31 of the root, and that number appears nowhere in the text, since
             // a nested record has no value of its own. The gap is visible on either side:
             // ProductionTime before it is Pro30 and CameraNum after it is 32. Flags use up a
             // place in the same way, as IsFisheye does between 65017 and IPProtoVer 19.
             Version n1;
             // The appended zero makes this Har210. The root already has Har26 and Har27 for its
             // own hardware fields, so values from the two levels cannot be confused.
             n1.setHardwareVer("Har21" + std::to_string(0));
             n1.setSoftwareVer("Sof22");
             r.setVersion(n1);
         };
         r.setCameraNum(32); r.setAlarmInNum(33); r.setAlarmOutNum(34); r.setRS485Num(35); {
             // ChannelInfoList is field 36 of the root, between RS485Num with 35 and State with
             // 37. In the expected text both nested elements come after the whole run of root
             // attributes, even though State is set later in the sample than they are.
             ChannelInfo n2;
             n2.setLocalChannelID(21);
             // State exists both here and on the root. The item's State is the plain 22, the
             // root's comes from a far larger number, so the expected text tells which of the two
             // a mapper has written.
             n2.setState(22);
             n2.setChannelName("Cha23");
             n2.setDeviceID("Dev24");
             n2.setDeviceType(25);
             // The State set on the root after this list is 5000000037, that is 37 on top of a
             // number too large for 32 bits. The expected text has 705032741, which is 5000000037
             // - 4294967296: the low 32 bits. The row therefore pins how a 64-bit value appears in
             // this attribute, and a change of the printed width would show up here.
             r.setChannelInfoList({n2});
         };
         r.setState(5000000037LL)),
     "<DeviceBaseInfo DeviceId=\"Dev11\" UUID=\"UUI12\" DeviceName=\"Dev13\" DeviceType=\"14\" "
     "DeviceIP=\"Dev15\" DevicePort=\"65016\" P2PDevicePort=\"65017\" IsFisheye=\"true\" IPProtoVer=\"19\" "
     "UserID=\"Use20\" Password=\"Pas21\" ManufacturerId=\"Man22\" ManufacturerName=\"Man23\" "
     "ProductModel=\"Pro24\" ProductDescription=\"Pro25\" HardwareModel=\"Har26\" "
     "HardwareDescription=\"Har27\" MACAddress=\"MAC28\" BarCode=\"Bar29\" ProductionTime=\"Pro30\" "
     "CameraNum=\"32\" AlarmInNum=\"33\" AlarmOutNum=\"34\" RS485Num=\"35\" State=\"705032741\">\n"
     "\t<Version HardwareVer=\"Har210\" SoftwareVer=\"Sof22\" />\n"
     "\t<ChannelInfoList>\n"
     "\t\t<ChannelInfo LocalChannelID=\"21\" State=\"22\" ChannelName=\"Cha23\" DeviceID=\"Dev24\" "
     "DeviceType=\"25\" />\n"
     "\t</ChannelInfoList>\n"
     "</DeviceBaseInfo>\n",
     "", ""},
    {"DeviceConfigureInfoXml", 101, "DeviceConfigureInfo", "DeviceConfigureInfo",
     VM_SAMPLE(DeviceConfigureInfo, r.setPrimaryCommandID(11 + v); r.setSubCommandID(12)),
     "<DeviceConfigureInfo PrimaryCommandID=\"11\" SubCommandID=\"12\" />\n", "", ""},
    {"DeviceDateTimeXml", 102, "DeviceDateTime", "DeviceDateTime",
     VM_SAMPLE(DeviceDateTime, r.setDeviceId("Dev11"); r.setTimeZone(12 + v); r.setDataFormat(13);
               r.setTimeFormat(14); r.setDTSOpenFlag(uint8_t(215)); r.setBeginXun(16); r.setBeginMonth(17);
               r.setBeginWeekly(18); r.setBeginWeekDays(19); r.setBeginTime("Beg20"); r.setEndXun(21);
               r.setEndMonth(22); r.setEndWeekly(23); r.setEndWeekDays(24); r.setEndTime("End25")),
     "<DeviceDateTime DeviceId=\"Dev11\" TimeZone=\"12\" DataFormat=\"13\" TimeFormat=\"14\" "
     "DTSOpenFlag=\"215\" BeginXun=\"16\" BeginMonth=\"17\" BeginWeekly=\"18\" BeginWeekDays=\"19\" "
     "BeginTime=\"Beg20\" EndXun=\"21\" EndMonth=\"22\" EndWeekly=\"23\" EndWeekDays=\"24\" "
     "EndTime=\"End25\" />\n",
     "", ""},
    {"DeviceImageFormatXml", 104, "DeviceImageFormat", "DeviceImageFormat",
     VM_SAMPLE(DeviceImageFormat, r.setDeviceId("Dev11"); r.setCameraId(12 + v); r.setImageFormatId(13)),
     "<DeviceImageFormat DeviceId=\"Dev11\" CameraId=\"12\" ImageFormatId=\"13\" />\n", "", ""},
    {"DeviceInfoXml", 105, "DeviceInfo", "DeviceInfo",
     VM_SAMPLE(DeviceInfo,
               {
                   InetAddr n1;
                   n1.setIP("IP21");
                   n1.setPORT(uint16_t(65022));
                   n1.setIPProtoVer(23);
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
                   n1.setPORT(uint16_t(65022));
                   n1.setIPProtoVer(23);
                   r.setDeviceAddr(n1);
               };
               r.setUserID("Use12"); r.setPassword("Pas13"); r.setDeviceID("Dev14"); r.setDeviceName("Dev15");
               r.setDeviceType(16 + v); r.setRouterMappingEnableFlag(true); r.setRouterAddr("Rou18");
               r.setRouterMappingControlPort(uint16_t(65019)); r.setRouterMappingTCPAVPort(uint16_t(65020));
               r.setRouterMappingRTSPPort(uint16_t(65021)); r.setRouterMappingRTPPort(uint16_t(65022));
               r.setRouterMappingRTCPPort(uint16_t(65023))),
     "<DeviceInfoEx UserID=\"Use12\" Password=\"Pas13\" DeviceID=\"Dev14\" DeviceName=\"Dev15\" "
     "DeviceType=\"16\" RouterMappingEnableFlag=\"true\" RouterAddr=\"Rou18\" "
     "RouterMappingControlPort=\"65019\" RouterMappingTCPAVPort=\"65020\" RouterMappingRTSPPort=\"65021\" "
     "RouterMappingRTPPort=\"65022\" RouterMappingRTCPPort=\"65023\">\n"
     "\t<DeviceAddr IP=\"IP21\" PORT=\"65022\" IPProtoVer=\"23\" />\n"
     "</DeviceInfoEx>\n",
     "", ""},
    {"DeviceMcuInfoXml", 107, "DeviceMcuInfo", "DeviceMcuInfo",
     VM_SAMPLE(DeviceMcuInfo,
               {
                   McuInfo n1;
                   n1.setArmName("Arm21" + std::to_string(v));
                   n1.setArmAppVer("Arm22");
                   r.setMcuInfoList({n1});
               }),
     "<DeviceMcuInfo>\n"
     "\t<McuInfoList>\n"
     "\t\t<McuInfo ArmName=\"Arm210\" ArmAppVer=\"Arm22\" />\n"
     "\t</McuInfoList>\n"
     "</DeviceMcuInfo>\n",
     "", ""},
    {"CameraVideoSystemXml", 119, "CameraVideoSystem", "CameraVideoSystem",
     VM_SAMPLE(
         CameraVideoSystem, r.setChannelId(11 + v); {
             // A single nested record without a wrapper: its element stands one tab deep with the
             // values 21 and 22. ChannelId on the root carries v, so the nested values are
             // constants.
             VideoSystemParam n1;
             n1.setVideoSystemId(21);
             n1.setFrequency(22);
             r.setVideoSystemParam(n1);
         }),
     "<CameraVideoSystem ChannelId=\"11\">\n"
     "\t<VideoSystemParam VideoSystemId=\"21\" Frequency=\"22\" />\n"
     "</CameraVideoSystem>\n",
     "", ""},
    {"DeviceWorkStateXml", 122, "DeviceWorkState", "DeviceWorkState",
     VM_SAMPLE(
         DeviceWorkState,
         {
             CpuStatistic n1;
             n1.setCpuPercent(21.5);
             n1.setCpuStatus(uint8_t(222 + v));
             r.setCpuStatistic(n1);
         };
         {
             // The root record has no plain fields at all, so v had to go into its first nested
             // record, where CpuStatus is 222 + v. From this block on the values are constants.
             // MemStatistic is a single record like CpuStatistic, while the four blocks after it
             // are lists with wrappers.
             MemStatistic n2;
             n2.setMemTotalSize(21);
             n2.setMemFreeSize(22);
             r.setMemStatistic(n2);
         };
         {
             // The same type has its own row with 11, 12, 13 and 214. One level deeper each number
             // is ten higher: 21, 22, 23 and 224.
             DiskStatistic n3;
             n3.setDiskId(21);
             n3.setDiskTotalSize(22);
             n3.setDiskFreeSize(23);
             // 8-bit fields get 200 on top of the position, 200 + 24. This is above 127, so a
             // signed reading would give -32, and a byte written as a character instead of a
             // number would not produce the three digits 224.
             n3.setDiskStatus(uint8_t(224));
             r.setDiskStatisticList({n3});
         };
         {
             // Four status bytes stand next to each other, 222 to 225, between two wider integers.
             // Since their values are consecutive, a mapper that exchanges two of them, for
             // instance RecordStatus and CaptureStatus, changes the text.
             VideoChannelStatistic n4;
             n4.setCameraId(21);
             n4.setRecordStatus(uint8_t(222));
             n4.setCaptureStatus(uint8_t(223));
             n4.setSignalStatus(uint8_t(224));
             n4.setHardwareStatus(uint8_t(225));
             // BitRate is an ordinary integer again, so it falls back to the bare position, 26,
             // directly after HardwareStatus with 225. The missing 200 reflects the field's type
             // and is not a slip in the numbering.
             n4.setBitRate(26);
             r.setVideoChannelStatisticList({n4});
         };
         {
             // LastAlarmTime is a plain integer in this type and takes 23; no time structure is
             // involved, unlike the time fields of LogInfo or QueryInfo, which nest a TimeStruct.
             AlarmInStatistic n5;
             n5.setAlarmInId(21);
             n5.setAlarmInStatus(uint8_t(222));
             n5.setLastAlarmTime(23);
             r.setAlarmInStatisticList({n5});
         };
         {
             // This block has the same three values as the alarm input block: 21, 222 and 23. What
             // tells the two lists apart in the expected text is their tag and attribute names, so
             // the names need as much care as the numbers when one block is copied from the other.
             AlarmOutStatistic n6;
             n6.setAlarmOutId(21);
             n6.setAlarmOutStatus(uint8_t(222));
             n6.setLastAlarmTime(23);
             r.setAlarmOutStatisticList({n6});
         }),
     "<DeviceWorkState>\n"
     "\t<CpuStatistic CpuPercent=\"21.500000\" CpuStatus=\"222\" />\n"
     "\t<MemStatistic MemTotalSize=\"21\" MemFreeSize=\"22\" />\n"
     "\t<DiskStatisticList>\n"
     "\t\t<DiskStatistic DiskId=\"21\" DiskTotalSize=\"22\" DiskFreeSize=\"23\" DiskStatus=\"224\" />\n"
     "\t</DiskStatisticList>\n"
     "\t<VideoChannelStatisticList>\n"
     "\t\t<VideoChannelStatistic CameraId=\"21\" RecordStatus=\"222\" CaptureStatus=\"223\" "
     "SignalStatus=\"224\" HardwareStatus=\"225\" BitRate=\"26\" />\n"
     "\t</VideoChannelStatisticList>\n"
     "\t<AlarmInStatisticList>\n"
     "\t\t<AlarmInStatistic AlarmInId=\"21\" AlarmInStatus=\"222\" LastAlarmTime=\"23\" />\n"
     "\t</AlarmInStatisticList>\n"
     "\t<AlarmOutStatisticList>\n"
     "\t\t<AlarmOutStatistic AlarmOutId=\"21\" AlarmOutStatus=\"222\" LastAlarmTime=\"23\" />\n"
     "\t</AlarmOutStatisticList>\n"
     "</DeviceWorkState>\n",
     "", ""},
    {"DiskAlarmParamXml", 123, "DiskAlarmParam", "DiskAlarmParam",
     VM_SAMPLE(DiskAlarmParam, r.setDiskFullAlarmCheckFlag(true); r.setMaxDiskPercent(12 + v);
               r.setMinDiskPercent(13); r.setDiskErrorAlarmCheckFlag(true)),
     "<DiskAlarmParam DiskFullAlarmCheckFlag=\"true\" MaxDiskPercent=\"12\" MinDiskPercent=\"13\" "
     "DiskErrorAlarmCheckFlag=\"true\" />\n",
     "", ""},
    {"DiskAlarmParamV2Xml", 124, "DiskAlarmParamV2", "DiskAlarmParamV2",
     VM_SAMPLE(
         DiskAlarmParamV2, r.setInterval(11 + v); r.setAlarmThreshold(12); r.setAlarmEnableFlag(true); {
             // The root's own fields use 11, 12 and a flag, and this list is its fourth field. The
             // item starts again at 21 and has eight fields, up to AlarmTime with 28.
             AlarmOutAction n1;
             n1.setActionType(21);
             n1.setActionID(22);
             n1.setActionName("Act23");
             n1.setDeviceId("Dev24");
             n1.setAlarmOutId(25);
             n1.setAlarmOutFlag(26);
             // EventTypeId is the seventh field here but the first in AlarmPTZAction, so the same
             // attribute name has the value 27 in one list and 21 in the other. Copying the number
             // across would break the position rule.
             n1.setEventTypeId(27);
             n1.setAlarmTime(28);
             r.setAlarmOutActionList({n1});
         };
         {
             // The second action list sits beside the first one, not inside it: both wrappers are
             // one tab deep. Their items also have eight fields each, but in another order, with
             // DeviceId second here and fourth in AlarmOutAction.
             AlarmPTZAction n2;
             n2.setEventTypeId(21);
             n2.setDeviceId("Dev22");
             n2.setCameraId(23);
             n2.setComId(24);
             n2.setPtzId(25);
             n2.setPtzOperationCmd("Ptz26");
             // The length is 27 because it is the seventh field; it has nothing to do with the
             // text "Ptz26", which has five characters. The row expects both values exactly as
             // set, so a mapper that worked out the length from the command would not match it.
             n2.setPtzOperationCmdLen(27);
             n2.setReserve(28);
             r.setAlarmPTZActionList({n2});
         }),
     "<DiskAlarmParamV2 Interval=\"11\" AlarmThreshold=\"12\" AlarmEnableFlag=\"true\">\n"
     "\t<AlarmOutActionList>\n"
     "\t\t<AlarmOutAction ActionType=\"21\" ActionID=\"22\" ActionName=\"Act23\" DeviceId=\"Dev24\" "
     "AlarmOutId=\"25\" AlarmOutFlag=\"26\" EventTypeId=\"27\" AlarmTime=\"28\" />\n"
     "\t</AlarmOutActionList>\n"
     "\t<AlarmPTZActionList>\n"
     "\t\t<AlarmPTZAction EventTypeId=\"21\" DeviceId=\"Dev22\" CameraId=\"23\" ComId=\"24\" PtzId=\"25\" "
     "PtzOperationCmd=\"Ptz26\" PtzOperationCmdLen=\"27\" Reserve=\"28\" />\n"
     "\t</AlarmPTZActionList>\n"
     "</DiskAlarmParamV2>\n",
     "", ""},
    {"DiskAttributeExXml", 125, "DiskAttributeEx", "DiskAttributeEx",
     VM_SAMPLE(DiskAttributeEx, r.setDiskAttribute(11 + v); r.setAttributeName("Att12")),
     "<DiskAttributeEx DiskAttribute=\"11\" AttributeName=\"Att12\" />\n", "", ""},
    {"DiskStatisticXml", 127, "DiskStatistic", "DiskStatistic",
     VM_SAMPLE(DiskStatistic, r.setDiskId(11 + v); r.setDiskTotalSize(12); r.setDiskFreeSize(13);
               r.setDiskStatus(uint8_t(214))),
     "<DiskStatistic DiskId=\"11\" DiskTotalSize=\"12\" DiskFreeSize=\"13\" DiskStatus=\"214\" />\n", "", ""},
    {"FileSystemXml", 132, "FileSystem", "FileSystem",
     VM_SAMPLE(FileSystem, r.setFileSystemType(11 + v); r.setFileSystemName("Fil12")),
     "<FileSystem FileSystemType=\"11\" FileSystemName=\"Fil12\" />\n", "", ""},
    {"FileSystemAbilityXml", 133, "FileSystemAbility", "FileSystemAbility",
     VM_SAMPLE(
         FileSystemAbility, r.setDiskType(11 + v); {
             // The list is the second field of FileSystemAbility, whose DiskType carries v. The
             // item has the same shape as the FileSystem row, ten higher: 21 and Fil22 where that
             // row has 11 and Fil12.
             FileSystem n1;
             n1.setFileSystemType(21);
             n1.setFileSystemName("Fil22");
             r.setFileSystemList({n1});
         };
         {
             // The item type is DiskAttributeEx, but the wrapper in this record is
             // DiskAttributeList. DiskAbility holds the same item type under DiskAttributeExList.
             // The wrapper belongs to the containing record, so the expected text of one cannot be
             // pasted into the other.
             DiskAttributeEx n2;
             n2.setDiskAttribute(21);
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
    {"I3GPolicyParamXml", 140, "I3GPolicyParam", "I3GPolicyParam",
     VM_SAMPLE(
         I3GPolicyParam, r.setEnableFlag(v % 2 == 0); {
             // EnableFlag is the one plain field of the root, so it has to carry v as a flag: v %
             // 2 == 0 is true for 0, which gives the "true" in the text, and false for 1. Its
             // neighbours are both nested records and stay constant.
             I3GMessageConnectPolicyParam n1;
             // Flags have no room for a number, but they still count: this one takes place 21, and
             // the phone number after it therefore starts at Con22.
             n1.setEnableFlag(true);
             // In its own row this type appends v to the same field. Pinned to 0 here, "Con22"
             // plus "0" gives Con220, next to Con23 without an added digit.
             n1.setConnectMessagePhoneNO("Con22" + std::to_string(0));
             n1.setConnectMessageContent("Con23");
             n1.setDisconnectMessagePhoneNO("Dis24");
             n1.setDisconnectMessageContent("Dis25");
             r.setI3GMessageConnectPolicyParam(n1);
         };
         {
             // The second policy also has an EnableFlag in first place. Both flags read "true" in
             // the text, so what separates the two policies is the element they stand in;
             // OnlineMode with 22 is the first value that belongs to this one alone.
             I3GTimeConnectPolicyParam n2;
             n2.setEnableFlag(true);
             n2.setOnlineMode(22);
             {
                 // ScheduleTimeParam has a list as its only content in this sample, so its
                 // expected element has no attributes and opens as a bare tag. It still counts as
                 // a level: the record inside it belongs to the fourth level, not the third.
                 ScheduleTimeParam n3;
                 {
                     // Depth counts records, not list wrappers: root, time policy,
                     // ScheduleTimeParam, ScheduleTime. That makes four, so the values are 41, 42
                     // and 43. Tabs do count the wrapper, which is why the ScheduleTime line has
                     // four tabs although the root record has none.
                     ScheduleTime n4;
                     n4.setWeekDay(41);
                     n4.setStartTime(42);
                     n4.setEndTime(43);
                     // The item must be complete before it goes into the braces. A braced list
                     // holds copies of its items, so a field set on n4 after this line would not
                     // reach the list.
                     n3.setScheduleTimeList({n4});
                 };
                 // The records are built from the inside out: ScheduleTime first, then
                 // ScheduleTimeParam, then the policy, then r. Passing n3 on after its list has
                 // been filled keeps the sample free of any question whether a later change would
                 // still arrive in the parent.
                 n2.setScheduleTimeParam(n3);
             };
             r.setI3GTimeConnectPolicyParam(n2);
         }),
     "<I3GPolicyParam EnableFlag=\"true\">\n"
     "\t<I3GMessageConnectPolicyParam EnableFlag=\"true\" ConnectMessagePhoneNO=\"Con220\" "
     "ConnectMessageContent=\"Con23\" DisconnectMessagePhoneNO=\"Dis24\" DisconnectMessageContent=\"Dis25\" "
     "/>\n"
     "\t<I3GTimeConnectPolicyParam EnableFlag=\"true\" OnlineMode=\"22\">\n"
     "\t\t<ScheduleTimeParam>\n"
     "\t\t\t<ScheduleTimeList>\n"
     "\t\t\t\t<ScheduleTime WeekDay=\"41\" StartTime=\"42\" EndTime=\"43\" />\n"
     "\t\t\t</ScheduleTimeList>\n"
     "\t\t</ScheduleTimeParam>\n"
     "\t</I3GTimeConnectPolicyParam>\n"
     "</I3GPolicyParam>\n",
     "", ""},
    {"I3GStateParamXml", 141, "I3GStateParam", "I3GStateParam",
     VM_SAMPLE(I3GStateParam, r.setConnectState(11 + v); r.setOperator("Ope12"); r.setNetType("Net13");
               r.setSignalQuality(14); r.setSIMState(15)),
     "<I3GStateParam ConnectState=\"11\" Operator=\"Ope12\" NetType=\"Net13\" SignalQuality=\"14\" "
     "SIMState=\"15\" />\n",
     "", ""},
    {"I3GTimeConnectPolicyParamXml", 142, "I3GTimeConnectPolicyParam", "I3GTimeConnectPolicyParam",
     VM_SAMPLE(
         I3GTimeConnectPolicyParam, r.setEnableFlag(true); r.setOnlineMode(12 + v); {
             // The same structure as the time policy inside I3GPolicyParam, but with this type as
             // the root. Each nested record is one level higher, so the times are 31, 32 and 33
             // here and 41, 42 and 43 there.
             ScheduleTimeParam n1;
             {
                 // ScheduleTimeParam uses up the second level without showing a number from the
                 // twenties, since it has no plain field. The jump from OnlineMode 12 to WeekDay
                 // 31 in the expected text comes from that.
                 ScheduleTime n2;
                 n2.setWeekDay(31);
                 n2.setStartTime(32);
                 n2.setEndTime(33);
                 n1.setScheduleTimeList({n2});
             };
             r.setScheduleTimeParam(n1);
         }),
     "<I3GTimeConnectPolicyParam EnableFlag=\"true\" OnlineMode=\"12\">\n"
     "\t<ScheduleTimeParam>\n"
     "\t\t<ScheduleTimeList>\n"
     "\t\t\t<ScheduleTime WeekDay=\"31\" StartTime=\"32\" EndTime=\"33\" />\n"
     "\t\t</ScheduleTimeList>\n"
     "\t</ScheduleTimeParam>\n"
     "</I3GTimeConnectPolicyParam>\n",
     "", ""},
    {"LayoutAbilityXml", 159, "LayoutAbility", "LayoutAbility",
     VM_SAMPLE(LayoutAbility,
               {
                   LayoutModel n1;
                   n1.setModelId(21 + v);
                   n1.setPicNumber(22);
                   r.setLayoutModelList({n1});
               }),
     "<LayoutAbility>\n"
     "\t<LayoutModelList>\n"
     "\t\t<LayoutModel ModelId=\"21\" PicNumber=\"22\" />\n"
     "\t</LayoutModelList>\n"
     "</LayoutAbility>\n",
     "", ""},
    {"LayoutModelXml", 161, "LayoutModel", "LayoutModel",
     VM_SAMPLE(LayoutModel, r.setModelId(11 + v); r.setPicNumber(12)),
     "<LayoutModel ModelId=\"11\" PicNumber=\"12\" />\n", "", ""},
    {"LiveVideoChannelXml", 162, "LiveVideoChannel", "LiveVideoChannel",
     VM_SAMPLE(LiveVideoChannel, r.setDeviceID("Dev11"); r.setChannelID(12 + v)),
     "<LiveVideoChannel DeviceID=\"Dev11\" ChannelID=\"12\" />\n", "", ""},
    {"LayoutWindowXml", 163, "LayoutWindow", "LayoutWindow",
     VM_SAMPLE(
         LayoutWindow, r.setWinId(11 + v); {
             // LiveVideoChannel changes its ChannelID with v in its own row. Here WinId on the
             // root does so, and the channel's values are the constants Dev21 and 22.
             LiveVideoChannel n1;
             n1.setDeviceID("Dev21");
             n1.setChannelID(22);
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
         r.setLayoutMode(14); r.setLayoutWindowNum(15); r.setCycleScanInterval(16); {
             // The window list is the seventh field of the layout, after CycleScanInterval with
             // 16. LayoutWindowNum is 15 although the list holds one window: the count and the
             // list are independent values in this sample, and the expected text repeats both as
             // they are.
             LayoutWindow n1;
             n1.setWinId(21);
             {
                 // Third level, so Dev31 and 32. In the expected text the channel is four tabs
                 // deep, because the two list wrappers between the three records add a tab each.
                 LiveVideoChannel n2;
                 n2.setDeviceID("Dev31");
                 n2.setChannelID(32);
                 // The list is attached to the window before the window goes into the layout's
                 // list. The other way round, the window copied into the braces would still have
                 // no channels, and the inner LiveVideoChannelList would not match the expected
                 // text.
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
     VM_SAMPLE(LoginFailedUser, r.setUserName("Use11"); r.setLoginFailedCount(12 + v); r.setLoginTime(13)),
     "<LoginFailedUser UserName=\"Use11\" LoginFailedCount=\"12\" LoginTime=\"13\" />\n", "", ""},
    {"LogInfoXml", 168, "LogInfo", "LogInfo",
     VM_SAMPLE(
         LogInfo, r.setDeviceId("Dev11"); r.setDeviceIp("Dev12"); r.setCameraId(13 + v);
         r.setUserName("Use14"); r.setMajorType(15); r.setMinorType(16); {
             // TimeStruct is the seventh field of LogInfo, which explains the step from MinorType
             // 16 to Log18. In the expected text it takes its element name from the setter,
             // LogTime; the type name TimeStruct does not appear.
             TimeStruct n1;
             n1.setTimeZone(21);
             n1.setDaylightSavingTime(uint16_t(65022));
             n1.setYear(uint16_t(65023));
             // These are position values and not calendar ones: month 65024, day 65025, hour
             // 65027. The row expects them unchanged in the text, so a mapper that checked or
             // normalised the date on the way out would no longer match.
             n1.setMonth(uint16_t(65024));
             n1.setDay(uint16_t(65025));
             n1.setDayOfWeek(uint16_t(65026));
             n1.setHour(uint16_t(65027));
             n1.setMinute(uint16_t(65028));
             n1.setSecond(uint16_t(65029));
             // Milliseconds is the tenth field, 20 + 10 = 30, and is not one of the 16-bit fields.
             // The eight fields from DaylightSavingTime to Second are, so the text runs from 65022
             // to 65029 and then drops to 30.
             n1.setMilliseconds(30);
             // The log time is set before LogData and the two parameter strings, yet the expected
             // text has it after them. Plain fields become attributes of the opening tag, and
             // nested records can follow only when that tag is finished.
             r.setLogTime(n1);
         };
         r.setLogData("Log18"); r.setOldParamInfo("Old19"); r.setNewParamInfo("New20")),
     "<LogInfo DeviceId=\"Dev11\" DeviceIp=\"Dev12\" CameraId=\"13\" UserName=\"Use14\" MajorType=\"15\" "
     "MinorType=\"16\" LogData=\"Log18\" OldParamInfo=\"Old19\" NewParamInfo=\"New20\">\n"
     "\t<LogTime TimeZone=\"21\" DaylightSavingTime=\"65022\" Year=\"65023\" Month=\"65024\" Day=\"65025\" "
     "DayOfWeek=\"65026\" Hour=\"65027\" Minute=\"65028\" Second=\"65029\" Milliseconds=\"30\" />\n"
     "</LogInfo>\n",
     "", ""},
    {"LoginSessionXml", 170, "LoginSession", "LoginSession",
     VM_SAMPLE(
         LoginSession, r.setSessionId(uint16_t(65011 + v)); r.setPrivilegesList({"a12", "b12"});
         r.setTime(13.5); {
             // Before this block the root sets a list of two strings, a12 and b12, and Time with
             // 13.5. The expected text turns each string into a Privileges element with an
             // attribute also named Privileges: the list's name without its List ending, used
             // twice.
             PrivilegeUser n1;
             n1.setUserName("Use21");
             n1.setPassword("Pas22");
             n1.setGroupName("Gro23");
             n1.setLockFlag(true);
             // LockTime is the field that follows v in this type's own row. In this sample v has
             // gone to SessionId, which is 65011 + v, so LockTime stays at 25.
             n1.setLockTime(25);
             n1.setMultiLoginFlag(true);
             n1.setDesc("Des27");
             {
                 // The privilege list is the eighth field of the user, after Desc with Des27. Its
                 // items are at the third level, so they begin with 31.
                 Privilege n2;
                 // Element and attribute have the same name here: Privilege with an attribute
                 // Privilege, valued Pri310. A search for the bare word in the text finds both,
                 // together with the wrapper PrivilegeList.
                 n2.setPrivilege("Pri31" + std::to_string(0));
                 n2.setDesc("Des32");
                 n2.setHasDeviceFlag(true);
                 n2.setAllDeviceFlag(true);
                 // A list of strings gives its items the letters a and b before the position
                 // number. Two items with different letters check the order as well as the
                 // presence: b35 before a35 would not match. Each item becomes a Device element
                 // with a Device attribute.
                 n2.setDeviceList({"a35", "b35"});
                 n1.setPrivilegeList({n2});
             };
             // The user is passed as one record to setLoginUser, so its element is LoginUser and
             // not PrivilegeUser. FromIP is set afterwards with Fro15; the user is field 14, and
             // FromIP still appears among the root's attributes, ahead of the LoginUser element.
             r.setLoginUser(n1);
         };
         r.setFromIP("Fro15")),
     "<LoginSession SessionId=\"65011\" Time=\"13.500000\" FromIP=\"Fro15\">\n"
     "\t<PrivilegesList>\n"
     "\t\t<Privileges Privileges=\"a12\" />\n"
     "\t\t<Privileges Privileges=\"b12\" />\n"
     "\t</PrivilegesList>\n"
     "\t<LoginUser UserName=\"Use21\" Password=\"Pas22\" GroupName=\"Gro23\" LockFlag=\"true\" "
     "LockTime=\"25\" MultiLoginFlag=\"true\" Desc=\"Des27\">\n"
     "\t\t<PrivilegeList>\n"
     "\t\t\t<Privilege Privilege=\"Pri310\" Desc=\"Des32\" HasDeviceFlag=\"true\" AllDeviceFlag=\"true\">\n"
     "\t\t\t\t<DeviceList>\n"
     "\t\t\t\t\t<Device Device=\"a35\" />\n"
     "\t\t\t\t\t<Device Device=\"b35\" />\n"
     "\t\t\t\t</DeviceList>\n"
     "\t\t\t</Privilege>\n"
     "\t\t</PrivilegeList>\n"
     "\t</LoginUser>\n"
     "</LoginSession>\n",
     "", ""},
    {"LoudhailerParamXml", 173, "LoudhailerParam", "LoudhailerParam",
     VM_SAMPLE(LoudhailerParam, r.setChannelId(11 + v); r.setLoudhailerEnableFlag(true);
               r.setLoudhailerType(13); r.setVolume(14)),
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
               r.setControlPort(uint16_t(65023))),
     "<MulticastInfo DeviceId=\"Dev11\" DeviceType=\"12\" ManufacturerName=\"Man13\" ProductModel=\"Pro14\" "
     "MACAddress=\"MAC15\" BarCode=\"Bar16\" HardwareVer=\"Har17\" SoftwareVer=\"Sof18\" DeviceIP=\"Dev19\" "
     "SubnetMask=\"Sub20\" Gateway=\"Gat21\" PreferredDNSIp=\"Pre22\" ControlPort=\"65023\" />\n",
     "", ""},
    {"MulticastParamXml", 197, "MulticastParam", "MulticastParam",
     VM_SAMPLE(MulticastParam, r.setMulticastEnableFlag(true); r.setMulticastPort(uint16_t(65012 + v));
               r.setMulticastInterval(13); r.setMulticastHostIP("Mul14"); r.setMulticastIPProtoVer(15)),
     "<MulticastParam MulticastEnableFlag=\"true\" MulticastPort=\"65012\" MulticastInterval=\"13\" "
     "MulticastHostIP=\"Mul14\" MulticastIPProtoVer=\"15\" />\n",
     "", ""},
    {"NetworkAbilityXml", 199, "NetworkAbility", "NetworkAbility",
     VM_SAMPLE(
         NetworkAbility, r.setNetworkCardNum(11 + v); {
             // The root writes NetworkCardNum with a small w, the fields of this item
             // NetWorkCardId, NetWorkCardType and NetWorkCardName with a capital one. XML names
             // are case-sensitive, so the two spellings are different attributes and must stay as
             // they are.
             NetworkCardAbility n1;
             n1.setNetWorkCardId(21);
             n1.setNetWorkCardType(22);
             n1.setNetWorkCardName("Net23");
             n1.setDescription("Des24");
             // Six flags in a row have the same value, so the text tells them apart by name and
             // order alone. They take places 25 to 30, and a numeric field added after them would
             // start at 31.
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
     VM_SAMPLE(NetworkCardAbility, r.setNetWorkCardId(11 + v); r.setNetWorkCardType(12);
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
     VM_SAMPLE(NetworkCardStatus, r.setNetworkCardId(11 + v); r.setConnectStatus(12); r.setSpeed(13);
               r.setIPConflictedFlag(true); r.setState(15)),
     "<NetworkCardStatus NetworkCardId=\"11\" ConnectStatus=\"12\" Speed=\"13\" IPConflictedFlag=\"true\" "
     "State=\"15\" />\n",
     "", ""},
    {"NetworkParamXml", 205, "NetworkParam", "NetworkParam",
     VM_SAMPLE(NetworkParam, r.setNetworkCardId(11 + v); r.setWorkingType(12); r.setAutoGetIpFlag(true);
               r.setDhcpIp("Dhc14"); r.setLocalIp("Loc15"); r.setLocalSubnetMask("Loc16");
               r.setGateway("Gat17"); r.setAutoGetDNSFlag(true); r.setPrimaryDNSIp("Pri19");
               r.setSpareDNSIp("Spa20"); r.setIPProtoVer(21)),
     "<NetworkParam NetworkCardId=\"11\" WorkingType=\"12\" AutoGetIpFlag=\"true\" DhcpIp=\"Dhc14\" "
     "LocalIp=\"Loc15\" LocalSubnetMask=\"Loc16\" Gateway=\"Gat17\" AutoGetDNSFlag=\"true\" "
     "PrimaryDNSIp=\"Pri19\" SpareDNSIp=\"Spa20\" IPProtoVer=\"21\" />\n",
     "", ""},
    {"NTPParamXml", 206, "NTPParam", "NTPParam",
     VM_SAMPLE(NTPParam, r.setNTPEnableFlag(true); r.setNTPIp("NTP12"); r.setNTPPort(uint16_t(65013 + v));
               r.setNTPRunTime(14); r.setIPProtoVer(15)),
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
    {"PrivilegeGroupXml", 226, "PrivilegeGroup", "PrivilegeGroup",
     VM_SAMPLE(
         PrivilegeGroup, r.setGroupName("Gro11" + std::to_string(v)); r.setDesc("Des12");
         r.setSupGroupName("Sup13"); {
             // A privilege nested in a group. The root's GroupName ends in the digit from v
             // (Gro110) and the nested Privilege ends in a fixed 0 (Pri210); the two look alike in
             // the text, but only the first changes when v does.
             Privilege n1;
             n1.setPrivilege("Pri21" + std::to_string(0));
             n1.setDesc("Des22");
             n1.setHasDeviceFlag(true);
             n1.setAllDeviceFlag(true);
             // The list is field 25 of the privilege, and both strings carry that number. This
             // differs from lists of integers, where the second item is one higher than the first.
             n1.setDeviceList({"a25", "b25"});
             r.setPrivilegeList({n1});
         }),
     "<PrivilegeGroup GroupName=\"Gro110\" Desc=\"Des12\" SupGroupName=\"Sup13\">\n"
     "\t<PrivilegeList>\n"
     "\t\t<Privilege Privilege=\"Pri210\" Desc=\"Des22\" HasDeviceFlag=\"true\" AllDeviceFlag=\"true\">\n"
     "\t\t\t<DeviceList>\n"
     "\t\t\t\t<Device Device=\"a25\" />\n"
     "\t\t\t\t<Device Device=\"b25\" />\n"
     "\t\t\t</DeviceList>\n"
     "\t\t</Privilege>\n"
     "\t</PrivilegeList>\n"
     "</PrivilegeGroup>\n",
     "GroupName Desc SupGroupName", ""},
    {"PrivilegeModuleXml", 227, "PrivilegeModule", "PrivilegeModule",
     VM_SAMPLE(PrivilegeModule, r.setModuleName("Mod11" + std::to_string(v)); r.setPrivilegeID("Pri12")),
     "<PrivilegeModule ModuleName=\"Mod110\" PrivilegeID=\"Pri12\" />\n", "", ""},
    {"PrivilegeUserXml", 228, "PrivilegeUser", "PrivilegeUser",
     VM_SAMPLE(
         PrivilegeUser, r.setUserName("Use11"); r.setPassword("Pas12"); r.setGroupName("Gro13");
         r.setLockFlag(true); r.setLockTime(15 + v); r.setMultiLoginFlag(true); r.setDesc("Des17"); {
             // PrivilegeUser has LockTime as its one integer field, so v goes there, 15 + v, in
             // the middle of the record. The privilege list follows Desc with Des17 as the eighth
             // field.
             Privilege n1;
             n1.setPrivilege("Pri21" + std::to_string(0));
             n1.setDesc("Des22");
             n1.setHasDeviceFlag(true);
             n1.setAllDeviceFlag(true);
             n1.setDeviceList({"a25", "b25"});
             // Behind the expected XML this row goes on with a string that lists the root's
             // attributes apart from LockTime. LockTime turns up in the row's last string instead,
             // as a name, an equals sign and a message. The blank and the newline at the end of
             // that message belong to the value, so trimming them changes the row.
             r.setPrivilegeList({n1});
         }),
     "<PrivilegeUser UserName=\"Use11\" Password=\"Pas12\" GroupName=\"Gro13\" LockFlag=\"true\" "
     "LockTime=\"15\" MultiLoginFlag=\"true\" Desc=\"Des17\">\n"
     "\t<PrivilegeList>\n"
     "\t\t<Privilege Privilege=\"Pri210\" Desc=\"Des22\" HasDeviceFlag=\"true\" AllDeviceFlag=\"true\">\n"
     "\t\t\t<DeviceList>\n"
     "\t\t\t\t<Device Device=\"a25\" />\n"
     "\t\t\t\t<Device Device=\"b25\" />\n"
     "\t\t\t</DeviceList>\n"
     "\t\t</Privilege>\n"
     "\t</PrivilegeList>\n"
     "</PrivilegeUser>\n",
     "UserName Password GroupName LockFlag MultiLoginFlag Desc", "", "", "", "",
     "LockTime=PrivilegeUserXml::parseDomainXmlNode get LockTime failed \n"},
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
             // The list is the fifth field of ProtocolType. EnableFlag comes first there but is
             // not used for v: a string takes it when a record has no integer, so Protocol becomes
             // "Pro12" plus the digit, and a flag serves only where neither exists.
             ProtocolInfo n1;
             n1.setProtocolFileName("Pro21" + std::to_string(0));
             // Both strings of the item start with "Pro", like Protocol and ProtocolName on the
             // root. The numbers keep the four apart: Pro120 and Pro13 on the root, Pro210 and
             // Pro22 in the item.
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
             // The wrapper is WifiSignalQualityList, the item SignalQuality, again setter against
             // type. The list is field 14 of the root, so the Group set after it has 15, and the
             // text shows 13 followed directly by 15 in the root's attributes.
             SignalQuality n1;
             n1.setId(21);
             // Minlevel and Maxlevel are written with a small l in the setters and in the expected
             // attributes alike. A spelling such as MinLevel would be another attribute name.
             n1.setMinlevel(22);
             n1.setMaxlevel(23);
             r.setWifiSignalQualityList({n1});
         };
         r.setGroup(15); r.setBitPosition(16); r.setWorkValue(17)),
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
     VM_SAMPLE(WifiStateParam, r.setConnectState(11 + v); r.setSignalQuality(12)),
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
     VM_SAMPLE(WritePolicy, r.setStoragePolicy(11 + v); r.setRecordLengthMode(12); r.setRecordFileMaxSize(13);
               r.setRecordFileTime(14); r.setFileNameSuffix("Fil15"); r.setRecordFormatType(16)),
     "<WritePolicy StoragePolicy=\"11\" RecordLengthMode=\"12\" RecordFileMaxSize=\"13\" "
     "RecordFileTime=\"14\" FileNameSuffix=\"Fil15\" RecordFormatType=\"16\" />\n",
     "", ""},
    {"ZMAParamXml", 404, "ZMAParam", "ZMAParam",
     VM_SAMPLE(ZMAParam, r.setZoom(11 + v); r.setMagnify(12); r.setPanAngle(13); r.setTiltAngle(14)),
     "<ZMAParam Zoom=\"11\" Magnify=\"12\" PanAngle=\"13\" TiltAngle=\"14\" />\n", "", ""},
    {"UserDefinedPTZXml", 422, "UserDefinedPTZ", "UserDefinedPTZ",
     VM_SAMPLE(UserDefinedPTZ, r.setOperateType(11 + v); r.setOperateCmdID(12)),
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
     VM_SAMPLE(RaidInfo, r.setRaidID(11 + v); r.setRaidName("Rai12"); r.setLevel(13); r.setChunkSize(14);
               r.setSpareDiskIDList({15, 16}); r.setDiskIDList({16, 17}); r.setEnableFlag(true)),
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
     VM_SAMPLE(EtDeviceSummaryInfo, r.setMaxChannelNumber(11 + v); r.setDiskNumber(12);
               r.setNetworkCardNumber(13); r.setAlarmInDeviceNumber(14); r.setAlarmOutputDeviceNumber(15);
               r.setMaxDispatchNumber(16); r.setMaxPlaybackChannelNumber(17)),
     "<DeviceSummaryInfo MaxChannelNumber=\"11\" DiskNumber=\"12\" NetworkCardNumber=\"13\" "
     "AlarmInDeviceNumber=\"14\" AlarmOutputDeviceNumber=\"15\" MaxDispatchNumber=\"16\" "
     "MaxPlaybackChannelNumber=\"17\" />\n",
     "", ""},
    {"EtRecordPolicyXml", 804, "RecordPolicy", "EtRecordPolicy",
     VM_SAMPLE(
         EtRecordPolicy, r.setScheduleRecordOpenFlag(true); r.setScheduleReocrdType(12 + v);
         r.setChannelId(13); r.setStreamId(14); r.setSaveDays(15); r.setAudioOpenFlag(true);
         r.setCycleWriteFlag(true); r.setDiskGroupId(18); {
             // The root type EtRecordPolicy appears in the text as RecordPolicy, without its first
             // two letters, while this item keeps them: EtScheduleTime. The list takes its item
             // name from the type as it stands, and the shorter root name comes from the row's
             // third column.
             EtScheduleTime n1;
             n1.setWeekDay(21);
             n1.setStartTime(22);
             n1.setEndTime(23);
             // The list is field 19 of the root, behind DiskGroupId with 18. Its wrapper is
             // ScheduleTimeList, the same as in ScheduleTimeParam, but the items there are
             // ScheduleTime elements, so the inner tags of the two must not be exchanged.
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
     VM_SAMPLE(EtRecordQuery, r.setChannelId(11 + v); r.setBeginTime(12); r.setEndTime(13);
               r.setRecordType(14)),
     "<RecordQuery ChannelId=\"11\" BeginTime=\"12\" EndTime=\"13\" RecordType=\"14\" />\n", "", ""},
    {"EtRecordTimeSegmentXml", 811, "RecordTimeSegment", "EtRecordTimeSegment",
     VM_SAMPLE(EtRecordTimeSegment, r.setBeginTime(11 + v); r.setEndTime(12); r.setRecordType(13);
               r.setRecordDataLen(14)),
     "<RecordTimeSegment BeginTime=\"11\" EndTime=\"12\" RecordType=\"13\" RecordDataLen=\"14\" />\n", "",
     ""},
    {"EtHostNetworkXml", 816, "HostNetwork", "EtHostNetwork",
     VM_SAMPLE(EtHostNetwork, r.setNetId(11 + v); r.setDHCP(true); r.setLocalIp("Loc13");
               r.setLocalSubnetMask("Loc14"); r.setGateway("Gat15"); r.setPrimaryDNSIp("Pri16");
               r.setSpareDNSIp("Spa17"); r.setIPProtoVer(18)),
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
                   n1.setAccessControlType(23);
                   n1.setLayoutMode(24);
                   n1.setLayoutWindowNum(25);
                   n1.setCycleScanInterval(26);
                   {
                       LayoutWindow n2;
                       n2.setWinId(31);
                       {
                           LiveVideoChannel n3;
                           n3.setDeviceID("Dev41");
                           n3.setChannelID(42);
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
     VM_SAMPLE(EtPTZChannelReq, r.setCameraId(11 + v); r.setDataChannelId(12)),
     "<PTZChannelReq CameraId=\"11\" DataChannelId=\"12\" />\n", "", ""},
    {"EtPTZOperationXml", 1009, "PTZOperation", "EtPTZOperation",
     VM_SAMPLE(EtPTZOperation, r.setCameraId(11 + v); r.setPTZId(12); r.setPTZOperation("PTZ13");
               r.setName("Nam14")),
     "<PTZOperation CameraId=\"11\" PTZId=\"12\" PTZOperation=\"PTZ13\" Name=\"Nam14\" />\n",
     "CameraId PTZId PTZOperation Name", "", "", "", "CameraId=1|PTZId=1", "",
     "########### nCameraID nPTZId"},
    {"EtRecordOpenXml", 1010, "RecordOpen", "EtRecordOpen",
     VM_SAMPLE(EtRecordOpen,
               {
                   RecordInfo n1;
                   n1.setDeviceId("Dev21");
                   n1.setDeviceIp("Dev22");
                   n1.setChannelId(23);
                   n1.setRecordBeginTime(24);
                   {
                       TimeStruct n2;
                       n2.setTimeZone(31);
                       n2.setDaylightSavingTime(uint16_t(65032));
                       n2.setYear(uint16_t(65033));
                       n2.setMonth(uint16_t(65034));
                       n2.setDay(uint16_t(65035));
                       n2.setDayOfWeek(uint16_t(65036));
                       n2.setHour(uint16_t(65037));
                       n2.setMinute(uint16_t(65038));
                       n2.setSecond(uint16_t(65039));
                       n2.setMilliseconds(40);
                       n1.setRecordBeginTimeStruct(n2);
                   };
                   n1.setRecordEndTime(26);
                   {
                       TimeStruct n3;
                       n3.setTimeZone(31);
                       n3.setDaylightSavingTime(uint16_t(65032));
                       n3.setYear(uint16_t(65033));
                       n3.setMonth(uint16_t(65034));
                       n3.setDay(uint16_t(65035));
                       n3.setDayOfWeek(uint16_t(65036));
                       n3.setHour(uint16_t(65037));
                       n3.setMinute(uint16_t(65038));
                       n3.setSecond(uint16_t(65039));
                       n3.setMilliseconds(40);
                       n1.setRecordEndTimeStruct(n3);
                   };
                   n1.setLockFile(true);
                   n1.setAlarm(true);
                   r.setRecordInfo(n1);
               };
               r.setMode(12 + v)),
     "<RecordOpen Mode=\"12\">\n"
     "\t<RecordInfo DeviceId=\"Dev21\" DeviceIp=\"Dev22\" ChannelId=\"23\" RecordBeginTime=\"24\" "
     "RecordEndTime=\"26\" LockFile=\"true\" Alarm=\"true\">\n"
     "\t\t<RecordBeginTimeStruct TimeZone=\"31\" DaylightSavingTime=\"65032\" Year=\"65033\" Month=\"65034\" "
     "Day=\"65035\" DayOfWeek=\"65036\" Hour=\"65037\" Minute=\"65038\" Second=\"65039\" Milliseconds=\"40\" "
     "/>\n"
     "\t\t<RecordEndTimeStruct TimeZone=\"31\" DaylightSavingTime=\"65032\" Year=\"65033\" Month=\"65034\" "
     "Day=\"65035\" DayOfWeek=\"65036\" Hour=\"65037\" Minute=\"65038\" Second=\"65039\" Milliseconds=\"40\" "
     "/>\n"
     "\t</RecordInfo>\n"
     "</RecordOpen>\n",
     "", ""},
    {"EtRecordSegmentFirstTimeStampRespXml", 1013, "RecordSegmentFirstTimeStampResp",
     "EtRecordSegmentFirstTimeStampResp",
     VM_SAMPLE(EtRecordSegmentFirstTimeStampResp, r.setTimeStampLengthHigh32(11 + v);
               r.setTimeStampLengthLow32(12)),
     "<RecordSegmentFirstTimeStampResp TimeStampLengthHigh32=\"11\" TimeStampLengthLow32=\"12\" />\n", "",
     ""},
    {"EtRecordServiceStateXml", 1014, "RecordServiceState", "EtRecordServiceState",
     VM_SAMPLE(EtRecordServiceState, r.setRecordServiceState(11 + v)),
     "<RecordServiceState RecordServiceState=\"11\" />\n", "", ""},
    {"EtRecordStateXml", 1015, "RecordState", "EtRecordState",
     VM_SAMPLE(
         EtRecordState, r.setDeviceId("Dev11" + std::to_string(v)); {
             // Three nested levels of the text share one stem: root RecordState, wrapper
             // RecordStateList, item RecordState. DeviceId occurs on the root and on the item;
             // Dev110 belongs to the root, where v is appended, and Dev21 to the item.
             RecordState n1;
             n1.setDeviceId("Dev21");
             n1.setChannelId(22);
             // State is the third field of the item, 23. The root has no State of its own, so an
             // attribute of that name on the outer element would mean that the two records with
             // the same tag had been mixed up.
             n1.setState(23);
             r.setRecordStateList({n1});
         }),
     "<RecordState DeviceId=\"Dev110\">\n"
     "\t<RecordStateList>\n"
     "\t\t<RecordState DeviceId=\"Dev21\" ChannelId=\"22\" State=\"23\" />\n"
     "\t</RecordStateList>\n"
     "</RecordState>\n",
     "", ""},
    {"EtRegisterXml", 1016, "Register", "EtRegister",
     VM_SAMPLE(
         EtRegister,
         {
             DeviceSummaryInfo n1;
             n1.setDeviceId("Dev21");
             n1.setDeviceType(22 + v);
             n1.setDeviceName("Dev23");
             n1.setDeviceIP("Dev24");
             n1.setDevicePort(uint16_t(65025));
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
             // The first nested record of this sample, DeviceSummaryInfo, holds v in its
             // DeviceType because the root has no plain fields. This second one is constant and
             // has the same layout as the DeviceAccessParam row, ten higher.
             DeviceAccessParam n2;
             n2.setLocalIp("Loc21");
             // Four ports in a row have consecutive values, 65022 to 65025. DevicePort in the
             // record before is also 65025, as it is the fifth field there just like HttpPort
             // here; the attribute names keep them apart.
             n2.setControlPort(uint16_t(65022));
             n2.setVideoTransferPort(uint16_t(65023));
             n2.setAudioTransferPort(uint16_t(65024));
             n2.setHttpPort(uint16_t(65025));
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
                   n1.setHeartbeatServerPort(uint16_t(65023));
                   n1.setHeartbeatInterval(24);
                   n1.setHeartbeatAckTimeout(25);
                   n1.setHeartbeatTimeoutCount(26);
                   n1.setIPProtoVer(27);
                   r.setHeartbeatParam(n1);
               };
               r.setDeviceId("Dev12"); r.setCommunicationVerifyCode(uint8_t(213 + v))),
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
     VM_SAMPLE(EtCOMOpenReq, r.setComId(11 + v); r.setComType(12); r.setOpenMode(uint8_t(213))),
     "<COMOpenReq ComId=\"11\" ComType=\"12\" OpenMode=\"213\" />\n", "", ""},
    {"DeviceIdXml", 1069, "DeviceId", "DeviceId", VM_SAMPLE(DeviceId, r.setId("Id11" + std::to_string(v))),
     "<DeviceId Id=\"Id110\" />\n", "", ""},
    {"EtConfigureDeviceTimeReqXml", 1070, "ConfigureDeviceTimeReq", "EtConfigureDeviceTimeReq",
     VM_SAMPLE(EtConfigureDeviceTimeReq, r.setHigh32(11 + v); r.setLow32(12)),
     "<ConfigureDeviceTimeReq High32=\"11\" Low32=\"12\" />\n", "", ""},
    {"EtConfigureVideoEncodeQualityReqXml", 1071, "ConfigureVideoEncodeQualityReq",
     "EtConfigureVideoEncodeQualityReq",
     VM_SAMPLE(EtConfigureVideoEncodeQualityReq,
               {
                   VideoEncodeQuality n1;
                   n1.setVideoSystem(21);
                   n1.setFrameRate(22.5);
                   n1.setImageFormatId(23);
                   n1.setBitRateType(24);
                   n1.setBitRate(25);
                   n1.setQuant(26);
                   n1.setIFrameInterval(27);
                   n1.setEncodeType(28);
                   n1.setQuality(29);
                   n1.setCodingFlag(30);
                   r.setVideoEncodeQualityList({n1});
               };
               r.setConsumerId(12 + v)),
     "<ConfigureVideoEncodeQualityReq ConsumerId=\"12\">\n"
     "\t<VideoEncodeQualityList>\n"
     "\t\t<VideoEncodeQuality VideoSystem=\"21\" FrameRate=\"22.500000\" ImageFormatId=\"23\" "
     "BitRateType=\"24\" BitRate=\"25\" Quant=\"26\" IFrameInterval=\"27\" EncodeType=\"28\" Quality=\"29\" "
     "CodingFlag=\"30\" />\n"
     "\t</VideoEncodeQualityList>\n"
     "</ConfigureVideoEncodeQualityReq>\n",
     "", ""},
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
    {"EtHeartbeatReqXml", 1092, "HeartbeatReq", "EtHeartbeatReq",
     VM_SAMPLE(
         EtHeartbeatReq, r.setDeviceId("Dev11"); r.setDeviceType(12 + v);
         r.setCommunicationVerifyCode("Com13"); {
             // The whole of DeviceWorkState nested one level down. Its own row has the same blocks
             // in the same order, so a field added to that record needs a line in both places and
             // an attribute in both expected texts.
             DeviceWorkState n1;
             {
                 // These values are ten above those in the DeviceWorkState row: 31.5 in place of
                 // 21.5 and 232 in place of 222. The status is a constant here, since DeviceType
                 // on the root already varies with v.
                 CpuStatistic n2;
                 n2.setCpuPercent(31.5);
                 n2.setCpuStatus(uint8_t(232));
                 n1.setCpuStatistic(n2);
             };
             {
                 // MemStatistic has two plain integers, so the text shows 31 and 32. They are next
                 // to each other, and total and free size exchanged would read 32 and 31.
                 MemStatistic n3;
                 n3.setMemTotalSize(31);
                 n3.setMemFreeSize(32);
                 n1.setMemStatistic(n3);
             };
             {
                 // Counting records and leaving out the wrapper, the disk entry is at the third
                 // level: request, work state, disk. Hence 31 to 33 and 234 for the status byte,
                 // with three tabs before the element in the text.
                 DiskStatistic n4;
                 n4.setDiskId(31);
                 n4.setDiskTotalSize(32);
                 n4.setDiskFreeSize(33);
                 n4.setDiskStatus(uint8_t(234));
                 n1.setDiskStatisticList({n4});
             };
             {
                 // The four status bytes stand at places 32 to 35, which makes them 232 to 235.
                 // These are still below 255, the largest value of a byte; the scheme has room for
                 // that at this depth.
                 VideoChannelStatistic n5;
                 n5.setCameraId(31);
                 n5.setRecordStatus(uint8_t(232));
                 n5.setCaptureStatus(uint8_t(233));
                 n5.setSignalStatus(uint8_t(234));
                 n5.setHardwareStatus(uint8_t(235));
                 n5.setBitRate(36);
                 n1.setVideoChannelStatisticList({n5});
             };
             {
                 // The alarm entry keeps its byte between two plain integers: 31, 232, 33. Losing
                 // the byte type on the way, for instance by writing a character, would spoil the
                 // middle value alone.
                 AlarmInStatistic n6;
                 n6.setAlarmInId(31);
                 n6.setAlarmInStatus(uint8_t(232));
                 n6.setLastAlarmTime(33);
                 n1.setAlarmInStatisticList({n6});
             };
             {
                 // Same values as the alarm input entry above it, one list later. The order of the
                 // two wrappers in the expected text follows the order of these blocks, input
                 // before output.
                 AlarmOutStatistic n7;
                 n7.setAlarmOutId(31);
                 n7.setAlarmOutStatus(uint8_t(232));
                 n7.setLastAlarmTime(33);
                 n1.setAlarmOutStatisticList({n7});
             };
             // The work state is passed on after its six parts have been set. In the text it
             // closes the request: the three root attributes stand in the opening tag, then comes
             // this single child element.
             r.setDeviceWorkState(n1);
         }),
     "<HeartbeatReq DeviceId=\"Dev11\" DeviceType=\"12\" CommunicationVerifyCode=\"Com13\">\n"
     "\t<DeviceWorkState>\n"
     "\t\t<CpuStatistic CpuPercent=\"31.500000\" CpuStatus=\"232\" />\n"
     "\t\t<MemStatistic MemTotalSize=\"31\" MemFreeSize=\"32\" />\n"
     "\t\t<DiskStatisticList>\n"
     "\t\t\t<DiskStatistic DiskId=\"31\" DiskTotalSize=\"32\" DiskFreeSize=\"33\" DiskStatus=\"234\" />\n"
     "\t\t</DiskStatisticList>\n"
     "\t\t<VideoChannelStatisticList>\n"
     "\t\t\t<VideoChannelStatistic CameraId=\"31\" RecordStatus=\"232\" CaptureStatus=\"233\" "
     "SignalStatus=\"234\" HardwareStatus=\"235\" BitRate=\"36\" />\n"
     "\t\t</VideoChannelStatisticList>\n"
     "\t\t<AlarmInStatisticList>\n"
     "\t\t\t<AlarmInStatistic AlarmInId=\"31\" AlarmInStatus=\"232\" LastAlarmTime=\"33\" />\n"
     "\t\t</AlarmInStatisticList>\n"
     "\t\t<AlarmOutStatisticList>\n"
     "\t\t\t<AlarmOutStatistic AlarmOutId=\"31\" AlarmOutStatus=\"232\" LastAlarmTime=\"33\" />\n"
     "\t\t</AlarmOutStatisticList>\n"
     "\t</DeviceWorkState>\n"
     "</HeartbeatReq>\n",
     "", ""},
    {"EtIPProtoVerXml", 1097, "IPProtoVer", "EtIPProtoVer", VM_SAMPLE(EtIPProtoVer, r.setIPProtoVer(11 + v)),
     "<IPProtoVer IPProtoVer=\"11\" />\n", "", ""},
    {"EtLongDeviceTimeXml", 1098, "LongDeviceTime", "EtLongDeviceTime",
     VM_SAMPLE(EtLongDeviceTime, r.setTime(5000000011LL + v)), "<LongDeviceTime Time=\"705032715\" />\n", "",
     ""},
    {"EtParametersXml", 1100, "Parameters", "EtParameters",
     VM_SAMPLE(EtParameters, r.setParameters("Par11"); r.setChannelId(12 + v)),
     "<Parameters Parameters=\"Par11\" ChannelId=\"12\" />\n", "", ""},
    {"EtParamModeXml", 1101, "ParamMode", "EtParamMode", VM_SAMPLE(EtParamMode, r.setParamMode(11 + v)),
     "<ParamMode ParamMode=\"11\" />\n", "", ""},
    {"EtImageFormatXml", 1107, "ImageFormat", "EtImageFormat",
     VM_SAMPLE(EtImageFormat, r.setCameraId(11 + v); r.setImageFormatId(12)),
     "<ImageFormat CameraId=\"11\" ImageFormatId=\"12\" />\n", "", ""},
    {"LogQueryInfoXml", 1113, "LogQueryInfo", "LogQueryInfo",
     VM_SAMPLE(LogQueryInfo,
               {
                   QueryInfo n1;
                   n1.setRecordMode(21);
                   n1.setDeviceId("Dev22");
                   n1.setChannelId(23);
                   n1.setSelectMode(24);
                   {
                       TimeStruct n2;
                       n2.setTimeZone(31);
                       n2.setDaylightSavingTime(uint16_t(65032));
                       n2.setYear(uint16_t(65033));
                       n2.setMonth(uint16_t(65034));
                       n2.setDay(uint16_t(65035));
                       n2.setDayOfWeek(uint16_t(65036));
                       n2.setHour(uint16_t(65037));
                       n2.setMinute(uint16_t(65038));
                       n2.setSecond(uint16_t(65039));
                       n2.setMilliseconds(40);
                       n1.setBeginTime(n2);
                   };
                   {
                       TimeStruct n3;
                       n3.setTimeZone(31);
                       n3.setDaylightSavingTime(uint16_t(65032));
                       n3.setYear(uint16_t(65033));
                       n3.setMonth(uint16_t(65034));
                       n3.setDay(uint16_t(65035));
                       n3.setDayOfWeek(uint16_t(65036));
                       n3.setHour(uint16_t(65037));
                       n3.setMinute(uint16_t(65038));
                       n3.setSecond(uint16_t(65039));
                       n3.setMilliseconds(40);
                       n1.setEndTime(n3);
                   };
                   n1.setMajorType(27);
                   n1.setMinorType(28);
                   n1.setPrecision(29);
                   n1.setRecordSegmentInterval(30);
                   r.setQueryInfo(n1);
               };
               r.setChannelId(12 + v); r.setUserName("Use13"); r.setSelectMode(14); r.setMajorType(15);
               r.setMinorType(16)),
     "<LogQueryInfo ChannelId=\"12\" UserName=\"Use13\" SelectMode=\"14\" MajorType=\"15\" "
     "MinorType=\"16\">\n"
     "\t<QueryInfo RecordMode=\"21\" DeviceId=\"Dev22\" ChannelId=\"23\" SelectMode=\"24\" MajorType=\"27\" "
     "MinorType=\"28\" Precision=\"29\" RecordSegmentInterval=\"30\">\n"
     "\t\t<BeginTime TimeZone=\"31\" DaylightSavingTime=\"65032\" Year=\"65033\" Month=\"65034\" "
     "Day=\"65035\" DayOfWeek=\"65036\" Hour=\"65037\" Minute=\"65038\" Second=\"65039\" Milliseconds=\"40\" "
     "/>\n"
     "\t\t<EndTime TimeZone=\"31\" DaylightSavingTime=\"65032\" Year=\"65033\" Month=\"65034\" Day=\"65035\" "
     "DayOfWeek=\"65036\" Hour=\"65037\" Minute=\"65038\" Second=\"65039\" Milliseconds=\"40\" />\n"
     "\t</QueryInfo>\n"
     "</LogQueryInfo>\n",
     "", ""},
    {"LogQueryResultXml", 1114, "LogQueryResult", "LogQueryResult",
     VM_SAMPLE(LogQueryResult,
               {
                   LogInfo n1;
                   n1.setDeviceId("Dev21");
                   n1.setDeviceIp("Dev22");
                   n1.setCameraId(23 + v);
                   n1.setUserName("Use24");
                   n1.setMajorType(25);
                   n1.setMinorType(26);
                   {
                       TimeStruct n2;
                       n2.setTimeZone(31);
                       n2.setDaylightSavingTime(uint16_t(65032));
                       n2.setYear(uint16_t(65033));
                       n2.setMonth(uint16_t(65034));
                       n2.setDay(uint16_t(65035));
                       n2.setDayOfWeek(uint16_t(65036));
                       n2.setHour(uint16_t(65037));
                       n2.setMinute(uint16_t(65038));
                       n2.setSecond(uint16_t(65039));
                       n2.setMilliseconds(40);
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
             // The item type has a row of its own, where its root element is DeviceNodeInfo. As a
             // list item it appears as EtDeviceNodeInfo, with the two leading letters. One record
             // type thus has two expected element names, depending on whether it stands alone or
             // in a list.
             EtDeviceNodeInfo n1;
             n1.setDomainName("Dom21");
             n1.setDomainNode("Dom22");
             // DomainVer is the integer that follows v in the type's own row. Path on the root
             // carries v here, as the appended digit in Pat110, so the version stays at 23.
             n1.setDomainVer(23);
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
     VM_SAMPLE(EtInfraredParam, r.setMode(11 + v); r.setNear(12); r.setMiddle(13); r.setFar(14);
               r.setBrightnessMode(15)),
     "<InfraredParam Mode=\"11\" Near=\"12\" Middle=\"13\" Far=\"14\" BrightnessMode=\"15\" />\n", "", ""},
    {"EtModuleInfoXml", 1124, "ModuleInfo", "EtModuleInfo",
     VM_SAMPLE(EtModuleInfo, r.setModuleName("Mod11"); r.setEnable(true); r.setModuleID(13 + v);
               r.setInitID(14)),
     "<ModuleInfo ModuleName=\"Mod11\" Enable=\"true\" ModuleID=\"13\" InitID=\"14\" />\n", "", ""},
    {"TimeOutXml", 1131, "TimeOut", "TimeOut", VM_SAMPLE(TimeOut, r.setValue(11 + v)),
     "<TimeOut Value=\"11\" />\n", "", ""},
    {"HardwareInfoXml", 1800, "HardwareInfo", "HardwareInfo",
     VM_SAMPLE(
         HardwareInfo,
         {
             GPIOSignalConfigItem n1;
             n1.setId(21 + v);
             n1.setGroup(22);
             n1.setBitPosition(23);
             n1.setValidLevel(24);
             n1.setAlarmLevel(25);
             n1.setCurrentLevel(26);
             n1.setSignalSig("Sig27");
             r.setGPIOAlarmInList({n1});
         };
         {
             // The alarm input list before this one holds v in its Id, as HardwareInfo has no
             // plain fields itself. Seven lists directly under the root use this item type, and
             // for v equal to 0 their items read the same, so the wrapper names carry the
             // difference.
             GPIOSignalConfigItem n2;
             n2.setId(21);
             n2.setGroup(22);
             n2.setBitPosition(23);
             n2.setValidLevel(24);
             n2.setAlarmLevel(25);
             n2.setCurrentLevel(26);
             // The seventh field and the only string in the item, so Sig27 follows the six
             // integers 21 to 26.
             n2.setSignalSig("Sig27");
             r.setGPIOAlarmOutList({n2});
         };
         {
             // The third list with the same item. As the contents are equal to those of its
             // neighbours, a mapper that wrote the output list under this wrapper would not be
             // caught by this row's values; what the row fixes is that GPIOLEDList is present, in
             // third place, with one item.
             GPIOSignalConfigItem n3;
             n3.setId(21);
             n3.setGroup(22);
             n3.setBitPosition(23);
             n3.setValidLevel(24);
             n3.setAlarmLevel(25);
             n3.setCurrentLevel(26);
             n3.setSignalSig("Sig27");
             r.setGPIOLEDList({n3});
         };
         {
             // The setter has no GPIO prefix, and neither has the wrapper PIRAlarmList, although
             // the item type is the same as in the lists around it.
             GPIOSignalConfigItem n4;
             n4.setId(21);
             n4.setGroup(22);
             n4.setBitPosition(23);
             n4.setValidLevel(24);
             n4.setAlarmLevel(25);
             n4.setCurrentLevel(26);
             n4.setSignalSig("Sig27");
             r.setPIRAlarmList({n4});
         };
         {
             // Fifth of the signal lists. The expected text follows the order of the blocks in
             // this sample, so GPIOABFList has to come after PIRAlarmList and before RS232List in
             // both.
             GPIOSignalConfigItem n5;
             n5.setId(21);
             n5.setGroup(22);
             n5.setBitPosition(23);
             n5.setValidLevel(24);
             n5.setAlarmLevel(25);
             n5.setCurrentLevel(26);
             n5.setSignalSig("Sig27");
             r.setGPIOABFList({n5});
         };
         {
             // Three flags take places 23 to 25, which is why Group is 26 here and 22 in
             // GPIOSignalConfigItem. BitPosition shifts in the same way, from 23 to 27.
             COMConfigItem n6;
             n6.setId(21);
             n6.setPath("Pat22");
             n6.setInternalFlag(true);
             n6.setVirtualFlag(true);
             n6.setHalfDuplexFlag(true);
             n6.setGroup(26);
             n6.setBitPosition(27);
             n6.setSendLevel(28);
             r.setRS232List({n6});
         };
         {
             // The RS485 entry reuses the item type of the RS232 list with equal values. Both
             // appear as COMConfigItem in the text, and the wrapper says which kind of port is
             // meant.
             COMConfigItem n7;
             n7.setId(21);
             n7.setPath("Pat22");
             n7.setInternalFlag(true);
             n7.setVirtualFlag(true);
             n7.setHalfDuplexFlag(true);
             n7.setGroup(26);
             n7.setBitPosition(27);
             n7.setSendLevel(28);
             r.setRS485List({n7});
         };
         {
             // The variable is of type InternalPTZParam but goes to setPTZParam, and the element
             // is named PTZParam after the setter. The list within it has items of the real type
             // PTZParam. The text therefore has one PTZParam element inside another, with
             // different attributes: CtrlType on the outer, BaudRate and the like on the inner.
             InternalPTZParam n8;
             n8.setInternalFlag(true);
             n8.setThreeDimensionalPositioningFlag(true);
             n8.setOSDSupportFlag(true);
             n8.setCtrlType(24);
             {
                 // Nine fields, from the flag in place 31 to Parity with 39. The next level would
                 // start at 41, so this item just fits its range of ten.
                 PTZParam n9;
                 n9.setPTZEnableFlag(true);
                 n9.setChannelId(32);
                 n9.setPTZDeviceId(33);
                 n9.setPTZProtocol(34);
                 n9.setComId(35);
                 n9.setBaudRate(36);
                 n9.setDataBits(37);
                 n9.setStopBits(38);
                 n9.setParity(39);
                 // Here the list is the fifth field of the outer record, after CtrlType with 24.
                 // The wrapper PTZParamList separates the two elements that share the name
                 // PTZParam.
                 n8.setPTZParamList({n9});
             };
             r.setPTZParam(n8);
         };
         {
             // This record spells its identifier ID in capitals, while the signal and port items
             // use Id. The expected attributes keep both spellings, so a common helper that
             // assumed one of them would break the other.
             VirtualUARTItem n10;
             n10.setID(21);
             // RS485Id is 22 because it is the second field. The RS485 entry of this same sample
             // has Id 21, so the number does not point at it: identifiers in the sample are
             // independent of one another.
             n10.setRS485Id(22);
             n10.setBaudRate(23);
             n10.setDataBits(24);
             n10.setStopBits(25);
             n10.setParity(26);
             n10.setTimeOut(27);
             r.setVirtualUARTList({n10});
         };
         {
             // One type serves for two fields of the root, and since each is a single record, the
             // setter names the element: VirtualAlarmIn here and VirtualAlarmOut further down. The
             // type name VirtualGPIOSignalItem does not occur in the text.
             VirtualGPIOSignalItem n11;
             n11.setVirtualUARTId(21);
             {
                 // The signal item again, now at the third level, so its numbers are ten above
                 // those in the lists directly under the root: 31 to 36 and Sig37.
                 GPIOSignalConfigItem n12;
                 n12.setId(31);
                 n12.setGroup(32);
                 n12.setBitPosition(33);
                 n12.setValidLevel(34);
                 n12.setAlarmLevel(35);
                 n12.setCurrentLevel(36);
                 n12.setSignalSig("Sig37");
                 n11.setGPIOSignalConfigItemList({n12});
             };
             r.setVirtualAlarmIn(n11);
         };
         {
             // The output counterpart repeats the input block value by value. In the text, element
             // names VirtualAlarmIn and VirtualAlarmOut are the sole difference between the two,
             // and input has to come first.
             VirtualGPIOSignalItem n13;
             n13.setVirtualUARTId(21);
             {
                 GPIOSignalConfigItem n14;
                 n14.setId(31);
                 n14.setGroup(32);
                 n14.setBitPosition(33);
                 n14.setValidLevel(34);
                 n14.setAlarmLevel(35);
                 n14.setCurrentLevel(36);
                 n14.setSignalSig("Sig37");
                 // Fields are set on n14 first and the item is then placed in the list of n13. The
                 // wrapper GPIOSignalConfigItemList is the item's type name with List added, so
                 // here the setter and the type agree.
                 n13.setGPIOSignalConfigItemList({n14});
             };
             r.setVirtualAlarmOut(n13);
         };
         {
             // The two virtual and internal control records start with the same three flags and
             // then differ in the fourth field: VirtualPTZType here, CtrlType in InternalPTZParam,
             // both 24. The attribute name decides which record has been written.
             VirtualPTZParam n15;
             n15.setInternalFlag(true);
             n15.setThreeDimensionalPositioningFlag(true);
             n15.setOSDSupportFlag(true);
             n15.setVirtualPTZType(24);
             {
                 // Five fields, the flag and 32 to 35. The wrapper is VirtualPTZParamList and the
                 // item VirtualPTZParamItem, so the item's name cannot be had by dropping List
                 // from the wrapper; that works for lists of plain values alone.
                 VirtualPTZParamItem n16;
                 n16.setPTZEnableFlag(true);
                 n16.setCameraId(32);
                 n16.setPTZDeviceId(33);
                 n16.setPTZProtocol(34);
                 // The fifth field, 35. The virtual UART in this sample has ID 21, and the row
                 // expects both numbers as they are, so no link between the two is followed on the
                 // way to text.
                 n16.setVirtualUARTId(35);
                 n15.setVirtualPTZParamList({n16});
             };
             r.setVirtualPTZ(n15);
         };
         {
             FisheyePTZParam n17;
             // This type has flags and a list but neither an integer nor a string of its own, so
             // its varying field would be this flag. 0 % 2 == 0 is that expression with v fixed at
             // 0, and it gives true.
             n17.setInternalFlag(0 % 2 == 0);
             n17.setThreeDimensionalPositioningFlag(true);
             n17.setOSDSupportFlag(true);
             {
                 // A shorter item than its siblings: it ends after PTZDeviceId with 33 and has
                 // neither a protocol nor a control line identifier. Attributes copied from
                 // VirtualPTZParamItem would be too many.
                 FisheyePTZParamItem n18;
                 n18.setPTZEnableFlag(true);
                 n18.setCameraId(32);
                 n18.setPTZDeviceId(33);
                 n17.setFisheyePTZParamList({n18});
             };
             r.setFisheyePTZ(n17);
         };
         {
             // After the control records the sample returns to plain signal lists. The item goes
             // back to the second level, so the numbers drop from the thirties to 21 to 27.
             GPIOSignalConfigItem n19;
             n19.setId(21);
             n19.setGroup(22);
             n19.setBitPosition(23);
             n19.setValidLevel(24);
             n19.setAlarmLevel(25);
             n19.setCurrentLevel(26);
             n19.setSignalSig("Sig27");
             r.setGPIOHMotorOriginCheckList({n19});
         };
         {
             // H and V are the one letter by which this wrapper differs from the previous one,
             // GPIOHMotorOriginCheckList against GPIOVMotorOriginCheckList, and the contents are
             // equal. Check that letter in both the setter and the expected text when editing.
             GPIOSignalConfigItem n20;
             n20.setId(21);
             n20.setGroup(22);
             n20.setBitPosition(23);
             n20.setValidLevel(24);
             n20.setAlarmLevel(25);
             n20.setCurrentLevel(26);
             n20.setSignalSig("Sig27");
             r.setGPIOVMotorOriginCheckList({n20});
         };
         {
             // DevicePath is a string in second place, Dev22, among integers that run on from 23
             // to 27. InternalFlag comes last in this type, whereas it leads the control records
             // around it.
             PTZControlDeviceItem n21;
             n21.setID(21);
             n21.setDevicePath("Dev22");
             n21.setDeviceAddr(23);
             n21.setSpeedkbps(24);
             n21.setMaxSpeed(25);
             // The setters and the attributes share the spelling HmotoRangeAngle and
             // VmotoRangeAngle. It is part of the expected text, so correcting it in one place
             // would make the row fail.
             n21.setHmotoRangeAngle(26);
             n21.setVmotoRangeAngle(27);
             n21.setInternalFlag(true);
             r.setPTZControlDeviceList({n21});
         };
         {
             // A single record named PTZControlDeviceParam, not to be confused with the list
             // PTZControlDeviceList before it. Its InternalFlag is the fixed form of the v
             // expression again, since its own plain fields are flags without exception.
             PTZControlDeviceParam n22;
             n22.setInternalFlag(0 % 2 == 0);
             n22.setThreeDimensionalPositioningFlag(true);
             n22.setOSDSupportFlag(true);
             {
                 // Same first four fields as VirtualPTZParamItem, with PTZControlId in fifth place
                 // where that one has VirtualUARTId. Both are 35, so the attribute name is what
                 // the comparison relies on.
                 PTZControlDeviceParamItem n23;
                 n23.setPTZEnableFlag(true);
                 n23.setCameraId(32);
                 n23.setPTZDeviceId(33);
                 n23.setPTZProtocol(34);
                 n23.setPTZControlId(35);
                 n22.setPTZControlDeviceParamList({n23});
             };
             r.setPTZControlDeviceParam(n22);
         };
         {
             // A flag on either side of the channel: places 21 and 23 read "true", and 22 between
             // them is the one number in the element.
             AudioInterphoneConfigure n24;
             n24.setSupportFlag(true);
             n24.setChannelId(22);
             n24.setDoubleAudioFlag(true);
             r.setAudioInterphoneConfigure(n24);
         };
         {
             // SupportFlag is the only plain field of this type, so it is the one written as an
             // expression. The list of input types is its second field.
             AudioInTypeAbility n25;
             n25.setSupportFlag(0 % 2 == 0);
             {
                 AudioInType n26;
                 n26.setAudioInTypeId(31);
                 n26.setAudioInTypeName("Aud32");
                 // Maximum 33 and minimum 34 come from the positions, which puts the maximum below
                 // the minimum. The row expects both unchanged, so a mapper that compared or
                 // reordered the two limits would not reproduce the text.
                 n26.setAudioInVolMax(33);
                 n26.setAudioInVolMin(34);
                 n25.setAudioInTypeList({n26});
             };
             r.setAudioInTypeAbility(n25);
         };
         {
             // The output side mirrors the input side with equal numbers. Unlike the signal lists,
             // the strings do not help either: both names begin with "Aud", so both read Aud32,
             // and the tags and attribute names make the distinction.
             AudioOutTypeAbility n27;
             n27.setSupportFlag(0 % 2 == 0);
             {
                 AudioOutType n28;
                 n28.setAudioOutTypeId(31);
                 n28.setAudioOutTypeName("Aud32");
                 n28.setAudioOutVolMax(33);
                 n28.setAudioOutVolMin(34);
                 n27.setAudioOutTypeList({n28});
             };
             r.setAudioOutTypeAbility(n27);
         };
         {
             // DiskAbility has no plain fields, so its element opens without attributes and goes
             // straight to its children: three lists and one single record. Those children stand
             // at the third level of records, with values from 31.
             DiskAbility n29;
             {
                 FileSystem n30;
                 n30.setFileSystemType(31);
                 n30.setFileSystemName("Fil32");
                 n29.setFileSystemList({n30});
             };
             {
                 // The wrapper is DiskAttributeExList here, with the Ex, as opposed to
                 // DiskAttributeList in FileSystemAbility. The item element DiskAttributeEx is the
                 // same in both.
                 DiskAttributeEx n31;
                 n31.setDiskAttribute(31);
                 n31.setAttributeName("Att32");
                 n29.setDiskAttributeExList({n31});
             };
             {
                 DiskSummaryInfo n32;
                 n32.setDiskID(31);
                 n32.setDiskType(32);
                 n32.setPartitionSize(33);
                 // FileSystem is an integer attribute in this record, with the value 34, while the
                 // list at the start of DiskAbility has elements of the same name. They have
                 // nothing in common but the word, and the text holds both within a few lines.
                 n32.setFileSystem(34);
                 n32.setPath("Pat35");
                 n32.setPort("Por36");
                 n32.setUseType(37);
                 n29.setDiskSummaryInfoList({n32});
             };
             {
                 // RaidAbility is a single record, so it follows the three wrappers without one of
                 // its own. Its level list is its second field but appears inside the element,
                 // behind five attributes that include fields set after it.
                 RaidAbility n33;
                 n33.setSupportRaid(true);
                 // A list of integers starts at its position and counts up, so 32 and 33. The next
                 // field also has place 33, but it is a flag and prints "true", so the two do not
                 // clash. Each number becomes a RaidLevel element with a RaidLevel attribute.
                 n33.setRaidLevelList({32, 33});
                 n33.setSupportGlobalDisk(true);
                 n33.setMaxRaidNumber(34);
                 n33.setSupportDiskSleep(true);
                 n33.setAutoRebuild(true);
                 n29.setRaidAbility(n33);
             };
             r.setDiskAbility(n29);
         };
         {
             // The last child of HardwareInfo, and the same type as in the NetworkAbility row.
             // NetworkCardNum is 21 here because it carries no v and stands one level down.
             NetworkAbility n34;
             n34.setNetworkCardNum(21);
             {
                 // The card entry starts at 31, two levels below the root record, and has three
                 // tabs in the text because of the wrapper NetworkCardAbilityList. The six flags
                 // at its end print "true" as they do in the card's own row.
                 NetworkCardAbility n35;
                 n35.setNetWorkCardId(31);
                 n35.setNetWorkCardType(32);
                 n35.setNetWorkCardName("Net33");
                 n35.setDescription("Des34");
                 n35.setSupportAlarm(true);
                 n35.setSupportIPConfigFlag(true);
                 n35.setSupportDHCPServerFlag(true);
                 n35.setSupportDHCPClientFlag(true);
                 n35.setSupportDNSConfigFlag(true);
                 n35.setSupportPOEConfigFlag(true);
                 n34.setNetworkCardAbilityList({n35});
             };
             // With this call the record is complete. The blocks of the sample and the child
             // elements of the text correspond one to one and in the same order, so a new part has
             // to be inserted at the same point in both.
             r.setNetworkAbility(n34);
         }),
     "<HardwareInfo>\n"
     "\t<GPIOAlarmInList>\n"
     "\t\t<GPIOSignalConfigItem Id=\"21\" Group=\"22\" BitPosition=\"23\" ValidLevel=\"24\" "
     "AlarmLevel=\"25\" CurrentLevel=\"26\" SignalSig=\"Sig27\" />\n"
     "\t</GPIOAlarmInList>\n"
     "\t<GPIOAlarmOutList>\n"
     "\t\t<GPIOSignalConfigItem Id=\"21\" Group=\"22\" BitPosition=\"23\" ValidLevel=\"24\" "
     "AlarmLevel=\"25\" CurrentLevel=\"26\" SignalSig=\"Sig27\" />\n"
     "\t</GPIOAlarmOutList>\n"
     "\t<GPIOLEDList>\n"
     "\t\t<GPIOSignalConfigItem Id=\"21\" Group=\"22\" BitPosition=\"23\" ValidLevel=\"24\" "
     "AlarmLevel=\"25\" CurrentLevel=\"26\" SignalSig=\"Sig27\" />\n"
     "\t</GPIOLEDList>\n"
     "\t<PIRAlarmList>\n"
     "\t\t<GPIOSignalConfigItem Id=\"21\" Group=\"22\" BitPosition=\"23\" ValidLevel=\"24\" "
     "AlarmLevel=\"25\" CurrentLevel=\"26\" SignalSig=\"Sig27\" />\n"
     "\t</PIRAlarmList>\n"
     "\t<GPIOABFList>\n"
     "\t\t<GPIOSignalConfigItem Id=\"21\" Group=\"22\" BitPosition=\"23\" ValidLevel=\"24\" "
     "AlarmLevel=\"25\" CurrentLevel=\"26\" SignalSig=\"Sig27\" />\n"
     "\t</GPIOABFList>\n"
     "\t<RS232List>\n"
     "\t\t<COMConfigItem Id=\"21\" Path=\"Pat22\" InternalFlag=\"true\" VirtualFlag=\"true\" "
     "HalfDuplexFlag=\"true\" Group=\"26\" BitPosition=\"27\" SendLevel=\"28\" />\n"
     "\t</RS232List>\n"
     "\t<RS485List>\n"
     "\t\t<COMConfigItem Id=\"21\" Path=\"Pat22\" InternalFlag=\"true\" VirtualFlag=\"true\" "
     "HalfDuplexFlag=\"true\" Group=\"26\" BitPosition=\"27\" SendLevel=\"28\" />\n"
     "\t</RS485List>\n"
     "\t<PTZParam InternalFlag=\"true\" ThreeDimensionalPositioningFlag=\"true\" OSDSupportFlag=\"true\" "
     "CtrlType=\"24\">\n"
     "\t\t<PTZParamList>\n"
     "\t\t\t<PTZParam PTZEnableFlag=\"true\" ChannelId=\"32\" PTZDeviceId=\"33\" PTZProtocol=\"34\" "
     "ComId=\"35\" BaudRate=\"36\" DataBits=\"37\" StopBits=\"38\" Parity=\"39\" />\n"
     "\t\t</PTZParamList>\n"
     "\t</PTZParam>\n"
     "\t<VirtualUARTList>\n"
     "\t\t<VirtualUARTItem ID=\"21\" RS485Id=\"22\" BaudRate=\"23\" DataBits=\"24\" StopBits=\"25\" "
     "Parity=\"26\" TimeOut=\"27\" />\n"
     "\t</VirtualUARTList>\n"
     "\t<VirtualAlarmIn VirtualUARTId=\"21\">\n"
     "\t\t<GPIOSignalConfigItemList>\n"
     "\t\t\t<GPIOSignalConfigItem Id=\"31\" Group=\"32\" BitPosition=\"33\" ValidLevel=\"34\" "
     "AlarmLevel=\"35\" CurrentLevel=\"36\" SignalSig=\"Sig37\" />\n"
     "\t\t</GPIOSignalConfigItemList>\n"
     "\t</VirtualAlarmIn>\n"
     "\t<VirtualAlarmOut VirtualUARTId=\"21\">\n"
     "\t\t<GPIOSignalConfigItemList>\n"
     "\t\t\t<GPIOSignalConfigItem Id=\"31\" Group=\"32\" BitPosition=\"33\" ValidLevel=\"34\" "
     "AlarmLevel=\"35\" CurrentLevel=\"36\" SignalSig=\"Sig37\" />\n"
     "\t\t</GPIOSignalConfigItemList>\n"
     "\t</VirtualAlarmOut>\n"
     "\t<VirtualPTZ InternalFlag=\"true\" ThreeDimensionalPositioningFlag=\"true\" OSDSupportFlag=\"true\" "
     "VirtualPTZType=\"24\">\n"
     "\t\t<VirtualPTZParamList>\n"
     "\t\t\t<VirtualPTZParamItem PTZEnableFlag=\"true\" CameraId=\"32\" PTZDeviceId=\"33\" "
     "PTZProtocol=\"34\" VirtualUARTId=\"35\" />\n"
     "\t\t</VirtualPTZParamList>\n"
     "\t</VirtualPTZ>\n"
     "\t<FisheyePTZ InternalFlag=\"true\" ThreeDimensionalPositioningFlag=\"true\" OSDSupportFlag=\"true\">\n"
     "\t\t<FisheyePTZParamList>\n"
     "\t\t\t<FisheyePTZParamItem PTZEnableFlag=\"true\" CameraId=\"32\" PTZDeviceId=\"33\" />\n"
     "\t\t</FisheyePTZParamList>\n"
     "\t</FisheyePTZ>\n"
     "\t<GPIOHMotorOriginCheckList>\n"
     "\t\t<GPIOSignalConfigItem Id=\"21\" Group=\"22\" BitPosition=\"23\" ValidLevel=\"24\" "
     "AlarmLevel=\"25\" CurrentLevel=\"26\" SignalSig=\"Sig27\" />\n"
     "\t</GPIOHMotorOriginCheckList>\n"
     "\t<GPIOVMotorOriginCheckList>\n"
     "\t\t<GPIOSignalConfigItem Id=\"21\" Group=\"22\" BitPosition=\"23\" ValidLevel=\"24\" "
     "AlarmLevel=\"25\" CurrentLevel=\"26\" SignalSig=\"Sig27\" />\n"
     "\t</GPIOVMotorOriginCheckList>\n"
     "\t<PTZControlDeviceList>\n"
     "\t\t<PTZControlDeviceItem ID=\"21\" DevicePath=\"Dev22\" DeviceAddr=\"23\" Speedkbps=\"24\" "
     "MaxSpeed=\"25\" HmotoRangeAngle=\"26\" VmotoRangeAngle=\"27\" InternalFlag=\"true\" />\n"
     "\t</PTZControlDeviceList>\n"
     "\t<PTZControlDeviceParam InternalFlag=\"true\" ThreeDimensionalPositioningFlag=\"true\" "
     "OSDSupportFlag=\"true\">\n"
     "\t\t<PTZControlDeviceParamList>\n"
     "\t\t\t<PTZControlDeviceParamItem PTZEnableFlag=\"true\" CameraId=\"32\" PTZDeviceId=\"33\" "
     "PTZProtocol=\"34\" PTZControlId=\"35\" />\n"
     "\t\t</PTZControlDeviceParamList>\n"
     "\t</PTZControlDeviceParam>\n"
     "\t<AudioInterphoneConfigure SupportFlag=\"true\" ChannelId=\"22\" DoubleAudioFlag=\"true\" />\n"
     "\t<AudioInTypeAbility SupportFlag=\"true\">\n"
     "\t\t<AudioInTypeList>\n"
     "\t\t\t<AudioInType AudioInTypeId=\"31\" AudioInTypeName=\"Aud32\" AudioInVolMax=\"33\" "
     "AudioInVolMin=\"34\" />\n"
     "\t\t</AudioInTypeList>\n"
     "\t</AudioInTypeAbility>\n"
     "\t<AudioOutTypeAbility SupportFlag=\"true\">\n"
     "\t\t<AudioOutTypeList>\n"
     "\t\t\t<AudioOutType AudioOutTypeId=\"31\" AudioOutTypeName=\"Aud32\" AudioOutVolMax=\"33\" "
     "AudioOutVolMin=\"34\" />\n"
     "\t\t</AudioOutTypeList>\n"
     "\t</AudioOutTypeAbility>\n"
     "\t<DiskAbility>\n"
     "\t\t<FileSystemList>\n"
     "\t\t\t<FileSystem FileSystemType=\"31\" FileSystemName=\"Fil32\" />\n"
     "\t\t</FileSystemList>\n"
     "\t\t<DiskAttributeExList>\n"
     "\t\t\t<DiskAttributeEx DiskAttribute=\"31\" AttributeName=\"Att32\" />\n"
     "\t\t</DiskAttributeExList>\n"
     "\t\t<DiskSummaryInfoList>\n"
     "\t\t\t<DiskSummaryInfo DiskID=\"31\" DiskType=\"32\" PartitionSize=\"33\" FileSystem=\"34\" "
     "Path=\"Pat35\" Port=\"Por36\" UseType=\"37\" />\n"
     "\t\t</DiskSummaryInfoList>\n"
     "\t\t<RaidAbility SupportRaid=\"true\" SupportGlobalDisk=\"true\" MaxRaidNumber=\"34\" "
     "SupportDiskSleep=\"true\" AutoRebuild=\"true\">\n"
     "\t\t\t<RaidLevelList>\n"
     "\t\t\t\t<RaidLevel RaidLevel=\"32\" />\n"
     "\t\t\t\t<RaidLevel RaidLevel=\"33\" />\n"
     "\t\t\t</RaidLevelList>\n"
     "\t\t</RaidAbility>\n"
     "\t</DiskAbility>\n"
     "\t<NetworkAbility NetworkCardNum=\"21\">\n"
     "\t\t<NetworkCardAbilityList>\n"
     "\t\t\t<NetworkCardAbility NetWorkCardId=\"31\" NetWorkCardType=\"32\" NetWorkCardName=\"Net33\" "
     "Description=\"Des34\" SupportAlarm=\"true\" SupportIPConfigFlag=\"true\" "
     "SupportDHCPServerFlag=\"true\" SupportDHCPClientFlag=\"true\" SupportDNSConfigFlag=\"true\" "
     "SupportPOEConfigFlag=\"true\" />\n"
     "\t\t</NetworkCardAbilityList>\n"
     "\t</NetworkAbility>\n"
     "</HardwareInfo>\n",
     "", ""},
    {"AudioProcessInfoXml", 1889, "AudioProcessInfo", "AudioProcessInfo",
     VM_SAMPLE(
         AudioProcessInfo, r.setModuleId(11 + v); r.setEnableFlag(true); {
             // The wrapper ProcessParamList and the item AudioProcessParam differ in their stem,
             // not just in the ending. The list is the third field of the root, after ModuleId,
             // which has v, and a flag.
             AudioProcessParam n1;
             n1.setProcessType(21);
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
    {"NetworkPrivilegeInfoXml", 1913, "NetworkPrivilegeInfo", "NetworkPrivilegeInfo",
     VM_SAMPLE(
         NetworkPrivilegeInfo, r.setEnableFlag(true); r.setWorkMode(12 + v); {
             // The first address gets a fixed zero, "Beg21" plus "0", so the text has Beg210 as
             // the start of the range and End22 as its end. These are marks for comparison and not
             // addresses, so a mapper that parsed them as addresses could not reproduce them.
             IpRangeInfo n1;
             n1.setBeginIpAddr("Beg21" + std::to_string(0));
             n1.setEndIpAddr("End22");
             n1.setIpDescribeInfo("IpD23");
             r.setIPBlackList({n1});
         };
         {
             // The second list has the same item with the same values as the first. The wrapper
             // alone tells them apart, so IPBlackList and IPWhiteList must keep their order in the
             // sample and in the text.
             IpRangeInfo n2;
             n2.setBeginIpAddr("Beg21" + std::to_string(0));
             n2.setEndIpAddr("End22");
             n2.setIpDescribeInfo("IpD23");
             r.setIPWhiteList({n2});
         }),
     "<NetworkPrivilegeInfo EnableFlag=\"true\" WorkMode=\"12\">\n"
     "\t<IPBlackList>\n"
     "\t\t<IpRangeInfo BeginIpAddr=\"Beg210\" EndIpAddr=\"End22\" IpDescribeInfo=\"IpD23\" />\n"
     "\t</IPBlackList>\n"
     "\t<IPWhiteList>\n"
     "\t\t<IpRangeInfo BeginIpAddr=\"Beg210\" EndIpAddr=\"End22\" IpDescribeInfo=\"IpD23\" />\n"
     "\t</IPWhiteList>\n"
     "</NetworkPrivilegeInfo>\n",
     "", "EnableFlag WorkMode"},
    {"NetworkPrivilegeAbilityXml", 1914, "NetworkPrivilegeAbility", "NetworkPrivilegeAbility",
     VM_SAMPLE(NetworkPrivilegeAbility, r.setSupportFlag(v % 2 == 0)),
     "<NetworkPrivilegeAbility SupportFlag=\"true\" />\n", "", "SupportFlag"},
    {"DiskParamXml", 5076, "DiskParam", "DiskParam",
     VM_SAMPLE(DiskParam, r.setEnableFlag(true); r.setDiskId(12 + v); r.setDiskType(13);
               r.setRecordSpaceRate(14); r.setSnapshotSpaceRate(15); r.setAttribute(16); r.setGoupId(17);
               r.setFileSystemFormat(18); r.setUseableSpace(19); r.setAlarmThreshold(20);
               r.setDiskName("Dis21")),
     "<DiskParam EnableFlag=\"true\" DiskId=\"12\" DiskType=\"13\" RecordSpaceRate=\"14\" "
     "SnapshotSpaceRate=\"15\" Attribute=\"16\" GoupId=\"17\" FileSystemFormat=\"18\" UseableSpace=\"19\" "
     "AlarmThreshold=\"20\" DiskName=\"Dis21\" />\n",
     "", ""},
    {"DiskReportXml", 5077, "DiskReport", "DiskReport",
     VM_SAMPLE(DiskReport, r.setDiskId(11 + v); r.setDiskType(12); r.setDiskState(13); r.setUseDays(14);
               r.setDiskSpace(15); r.setDiskFreeSpace(16); r.setBadBlockNumber(17); r.setSMARTInfo(18);
               r.setRecordFlag(true); r.setRecordBitrate(20); r.setRecordFreeSpace(21);
               r.setRecordChannelIdList({22, 23}); r.setSnapshotFlag(true); r.setSnapshotBitrate(24);
               r.setSnapshotFreeSpace(25); r.setSnapshotChannelIdList({26, 27})),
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
     VM_SAMPLE(DiskSummaryInfo, r.setDiskID(11 + v); r.setDiskType(12); r.setPartitionSize(13);
               r.setFileSystem(14); r.setPath("Pat15"); r.setPort("Por16"); r.setUseType(17)),
     "<DiskSummaryInfo DiskID=\"11\" DiskType=\"12\" PartitionSize=\"13\" FileSystem=\"14\" Path=\"Pat15\" "
     "Port=\"Por16\" UseType=\"17\" />\n",
     "", ""},
    {"DiskAbilityXml", 5086, "DiskAbility", "DiskAbility",
     VM_SAMPLE(
         DiskAbility,
         {
             FileSystem n1;
             n1.setFileSystemType(21 + v);
             n1.setFileSystemName("Fil22");
             r.setFileSystemList({n1});
         };
         {
             // The file system entry before this block carries v, 21 + v, because DiskAbility has
             // no plain field. The remaining children are constant. Inside HardwareInfo the same
             // record appears with values ten higher.
             DiskAttributeEx n2;
             n2.setDiskAttribute(21);
             n2.setAttributeName("Att22");
             r.setDiskAttributeExList({n2});
         };
         {
             // Seven fields, four integers, two strings and one more integer: 21 to 24, Pat25,
             // Por26 and 27. The DiskSummaryInfo row shows the same pattern from 11 to 17.
             DiskSummaryInfo n3;
             n3.setDiskID(21);
             n3.setDiskType(22);
             n3.setPartitionSize(23);
             n3.setFileSystem(24);
             n3.setPath("Pat25");
             n3.setPort("Por26");
             n3.setUseType(27);
             r.setDiskSummaryInfoList({n3});
         };
         {
             // In this type's own row the varying number is MaxRaidNumber, 14 + v, and not an
             // entry of the level list that comes earlier. Here it is the constant 24.
             RaidAbility n4;
             n4.setSupportRaid(true);
             // Place 22, so the list holds 22 and 23. Two entries let the row check that the order
             // is kept and that each value gets an element of its own rather than a joined
             // attribute.
             n4.setRaidLevelList({22, 23});
             n4.setSupportGlobalDisk(true);
             n4.setMaxRaidNumber(24);
             n4.setSupportDiskSleep(true);
             n4.setAutoRebuild(true);
             // The ability goes in as one record, after the three lists. Its element is the last
             // child in the expected text, with the level list nested one tab deeper.
             r.setRaidAbility(n4);
         }),
     "<DiskAbility>\n"
     "\t<FileSystemList>\n"
     "\t\t<FileSystem FileSystemType=\"21\" FileSystemName=\"Fil22\" />\n"
     "\t</FileSystemList>\n"
     "\t<DiskAttributeExList>\n"
     "\t\t<DiskAttributeEx DiskAttribute=\"21\" AttributeName=\"Att22\" />\n"
     "\t</DiskAttributeExList>\n"
     "\t<DiskSummaryInfoList>\n"
     "\t\t<DiskSummaryInfo DiskID=\"21\" DiskType=\"22\" PartitionSize=\"23\" FileSystem=\"24\" "
     "Path=\"Pat25\" Port=\"Por26\" UseType=\"27\" />\n"
     "\t</DiskSummaryInfoList>\n"
     "\t<RaidAbility SupportRaid=\"true\" SupportGlobalDisk=\"true\" MaxRaidNumber=\"24\" "
     "SupportDiskSleep=\"true\" AutoRebuild=\"true\">\n"
     "\t\t<RaidLevelList>\n"
     "\t\t\t<RaidLevel RaidLevel=\"22\" />\n"
     "\t\t\t<RaidLevel RaidLevel=\"23\" />\n"
     "\t\t</RaidLevelList>\n"
     "\t</RaidAbility>\n"
     "</DiskAbility>\n",
     "", ""},
    {"StorageInitParamXml", 5087, "StorageInitParam", "StorageInitParam",
     VM_SAMPLE(StorageInitParam, r.setMaxChannelNum(11 + v); r.setMaxBackupNum(12);
               r.setRecordServiceThreadMaxManageNum(13); r.setRecordServiceThreadRunTimeInterval(14);
               r.setRecordFileUsePercent(15); r.setRecordFileUseMode(16); r.setIndexReadTimeout(17);
               r.setRecordReadTimeout(18); r.setTSFrameQueuePrintInterval(19); r.setKeepSceneFlag(true);
               r.setDualDiskStoragePolicy(21); r.setDiskReferenceCountLimit(22);
               r.setDataSourceLongConnectFlag(true); r.setTSFrameQueueSize(24)),
     "<StorageInitParam MaxChannelNum=\"11\" MaxBackupNum=\"12\" RecordServiceThreadMaxManageNum=\"13\" "
     "RecordServiceThreadRunTimeInterval=\"14\" RecordFileUsePercent=\"15\" RecordFileUseMode=\"16\" "
     "IndexReadTimeout=\"17\" RecordReadTimeout=\"18\" TSFrameQueuePrintInterval=\"19\" "
     "KeepSceneFlag=\"true\" DualDiskStoragePolicy=\"21\" DiskReferenceCountLimit=\"22\" "
     "DataSourceLongConnectFlag=\"true\" TSFrameQueueSize=\"24\" />\n",
     "", ""},
    {"RecordAlarmSourceParamXml", 5088, "RecordAlarmSourceParam", "RecordAlarmSourceParam",
     VM_SAMPLE(
         RecordAlarmSourceParam, r.setSourceType(11 + v); r.setSourceID(12); r.setSourceName("Sou13");
         r.setEnableFlag(true); {
             // The type is ScheduleTimeParam, but the element is AlarmTime, after the setter. In
             // I3GPolicyParam the setter is named like the type, so the same record appears there
             // as a ScheduleTimeParam element.
             ScheduleTimeParam n1;
             {
                 // Third level, hence 31, 32 and 33. AlarmTime between this record and the root
                 // has no plain values, so the text goes from numbers in the tens straight to
                 // numbers in the thirties.
                 ScheduleTime n2;
                 n2.setWeekDay(31);
                 n2.setStartTime(32);
                 n2.setEndTime(33);
                 n1.setScheduleTimeList({n2});
             };
             // The schedule is field 15 of the root. AlarmInterval and DiskID come after it with
             // 16 and 17, and the expected text has them in the opening tag, before the AlarmTime
             // element.
             r.setAlarmTime(n1);
         };
         r.setAlarmInterval(16); r.setDiskID(17)),
     "<RecordAlarmSourceParam SourceType=\"11\" SourceID=\"12\" SourceName=\"Sou13\" EnableFlag=\"true\" "
     "AlarmInterval=\"16\" DiskID=\"17\">\n"
     "\t<AlarmTime>\n"
     "\t\t<ScheduleTimeList>\n"
     "\t\t\t<ScheduleTime WeekDay=\"31\" StartTime=\"32\" EndTime=\"33\" />\n"
     "\t\t</ScheduleTimeList>\n"
     "\t</AlarmTime>\n"
     "</RecordAlarmSourceParam>\n",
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
} // namespace

// Gives other files access to the rows, as the array itself sits in an unnamed namespace and
// cannot be named outside this one. The result is a reference to a constant vector, so a caller
// can loop over it or index it but cannot add or alter rows for the tests that run after it.
const std::vector<catalogue_suite::CatalogueRow> &deviceCatalogueRows()
{
    // The static is built on the first call and kept until the program ends; the language makes
    // that first construction safe when threads call at the same time. std::begin and std::end
    // take the length from the array, so a new row needs no count changed here. The copy is made
    // once, so the first call must not run before kRows itself has been initialised, for instance
    // from another file's static initialiser.
    static const std::vector<catalogue_suite::CatalogueRow> rows(std::begin(kRows), std::end(kRows));
    // Returning the static by reference is sound because it outlives the call. Repeated calls
    // yield the same object, so an iterator or a reference to a row taken from one call stays
    // valid next to those from another.
    return rows;
}
