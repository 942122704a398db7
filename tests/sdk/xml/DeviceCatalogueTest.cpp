// The device identity, network, user, layout, registration and hardware mappers through the
// generic catalogue suite: one row per mapper, a filled sample and its printed text.
// The rows live in support/DeviceCatalogueRows.cpp; the nested-only rows are here.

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
#include "sdk/xml/CatalogueSuite.h"
#include "support/CatalogueRows.h"
#include "xml/AudioCapabilityXml.h"
#include "xml/HardwareItemXml.h"
#include "xml/PTZParamXml.h"

namespace {
const std::vector<CatalogueRow> &kRows = deviceCatalogueRows();

// Mappers of records that travel only nested.
const NestedCatalogueRow kNestedRows[] = {
    {VM_NESTED_MAPPER(GPIOSignalConfigItemXml, GPIOSignalConfigItem),
     {"GPIOSignalConfigItemXml", 1801, "GPIOSignalConfigItem", "GPIOSignalConfigItem",
      VM_SAMPLE(GPIOSignalConfigItem, r.setId(11 + v); r.setGroup(12); r.setBitPosition(13);
                r.setValidLevel(14); r.setAlarmLevel(15); r.setCurrentLevel(16); r.setSignalSig("Sig17")),
      "<GPIOSignalConfigItem Id=\"11\" Group=\"12\" BitPosition=\"13\" ValidLevel=\"14\" AlarmLevel=\"15\" "
      "CurrentLevel=\"16\" SignalSig=\"Sig17\" />\n",
      "", ""}},
    {VM_NESTED_MAPPER(COMConfigItemXml, COMConfigItem),
     {"COMConfigItemXml", 1802, "COMConfigItem", "COMConfigItem",
      VM_SAMPLE(COMConfigItem, r.setId(11 + v); r.setPath("Pat12"); r.setInternalFlag(true);
                r.setVirtualFlag(true); r.setHalfDuplexFlag(true); r.setGroup(16); r.setBitPosition(17);
                r.setSendLevel(18)),
      "<COMConfigItem Id=\"11\" Path=\"Pat12\" InternalFlag=\"true\" VirtualFlag=\"true\" "
      "HalfDuplexFlag=\"true\" Group=\"16\" BitPosition=\"17\" SendLevel=\"18\" />\n",
      "", ""}},
    {VM_NESTED_MAPPER(VirtualUARTItemXml, VirtualUARTItem),
     {"VirtualUARTItemXml", 1803, "VirtualUARTItem", "VirtualUARTItem",
      VM_SAMPLE(VirtualUARTItem, r.setID(11 + v); r.setRS485Id(12); r.setBaudRate(13); r.setDataBits(14);
                r.setStopBits(15); r.setParity(16); r.setTimeOut(17)),
      "<VirtualUARTItem ID=\"11\" RS485Id=\"12\" BaudRate=\"13\" DataBits=\"14\" StopBits=\"15\" "
      "Parity=\"16\" TimeOut=\"17\" />\n",
      "", ""}},
    {VM_NESTED_MAPPER(InternalPTZParamXml, InternalPTZParam),
     {"InternalPTZParamXml", 1804, "InternalPTZParam", "InternalPTZParam",
      VM_SAMPLE(
          InternalPTZParam, r.setInternalFlag(true); r.setThreeDimensionalPositioningFlag(true);
          r.setOSDSupportFlag(true); r.setCtrlType(14 + v); {
              PTZParam n1;
              n1.setPTZEnableFlag(true);
              n1.setChannelId(22);
              n1.setPTZDeviceId(23);
              n1.setPTZProtocol(24);
              n1.setComId(25);
              n1.setBaudRate(26);
              n1.setDataBits(27);
              n1.setStopBits(28);
              n1.setParity(29);
              r.setPTZParamList({n1});
          }),
      "<InternalPTZParam InternalFlag=\"true\" ThreeDimensionalPositioningFlag=\"true\" "
      "OSDSupportFlag=\"true\" CtrlType=\"14\">\n"
      "\t<PTZParamList>\n"
      "\t\t<PTZParam PTZEnableFlag=\"true\" ChannelId=\"22\" PTZDeviceId=\"23\" PTZProtocol=\"24\" "
      "ComId=\"25\" BaudRate=\"26\" DataBits=\"27\" StopBits=\"28\" Parity=\"29\" />\n"
      "\t</PTZParamList>\n"
      "</InternalPTZParam>\n",
      "", ""}},
    {VM_NESTED_MAPPER(VirtualPTZParamXml, VirtualPTZParam),
     {"VirtualPTZParamXml", 1805, "VirtualPTZParam", "VirtualPTZParam",
      VM_SAMPLE(
          VirtualPTZParam, r.setInternalFlag(true); r.setThreeDimensionalPositioningFlag(true);
          r.setOSDSupportFlag(true); r.setVirtualPTZType(14 + v); {
              VirtualPTZParamItem n1;
              n1.setPTZEnableFlag(true);
              n1.setCameraId(22);
              n1.setPTZDeviceId(23);
              n1.setPTZProtocol(24);
              n1.setVirtualUARTId(25);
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
      VM_SAMPLE(VirtualPTZParamItem, r.setPTZEnableFlag(true); r.setCameraId(12 + v); r.setPTZDeviceId(13);
                r.setPTZProtocol(14); r.setVirtualUARTId(15)),
      "<VirtualPTZParamItem PTZEnableFlag=\"true\" CameraId=\"12\" PTZDeviceId=\"13\" PTZProtocol=\"14\" "
      "VirtualUARTId=\"15\" />\n",
      "", ""}},
    {VM_NESTED_MAPPER(PTZControlDeviceItemXml, PTZControlDeviceItem),
     {"PTZControlDeviceItemXml", 1807, "PTZControlDeviceItem", "PTZControlDeviceItem",
      VM_SAMPLE(PTZControlDeviceItem, r.setID(11 + v); r.setDevicePath("Dev12"); r.setDeviceAddr(13);
                r.setSpeedkbps(14); r.setMaxSpeed(15); r.setHmotoRangeAngle(16); r.setVmotoRangeAngle(17);
                r.setInternalFlag(true)),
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
              n1.setCameraId(22);
              n1.setPTZDeviceId(23);
              n1.setPTZProtocol(24);
              n1.setPTZControlId(25);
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
                r.setPTZDeviceId(13); r.setPTZProtocol(14); r.setPTZControlId(15)),
      "<PTZControlDeviceParamItem PTZEnableFlag=\"true\" CameraId=\"12\" PTZDeviceId=\"13\" "
      "PTZProtocol=\"14\" PTZControlId=\"15\" />\n",
      "", ""}},
    {VM_NESTED_MAPPER(VirtualGPIOSignalItemXml, VirtualGPIOSignalItem),
     {"VirtualGPIOSignalItemXml", 1810, "VirtualGPIOSignalItem", "VirtualGPIOSignalItem",
      VM_SAMPLE(
          VirtualGPIOSignalItem, r.setVirtualUARTId(11 + v); {
              GPIOSignalConfigItem n1;
              n1.setId(21);
              n1.setGroup(22);
              n1.setBitPosition(23);
              n1.setValidLevel(24);
              n1.setAlarmLevel(25);
              n1.setCurrentLevel(26);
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
      VM_SAMPLE(FisheyePTZParamItem, r.setPTZEnableFlag(true); r.setCameraId(12 + v); r.setPTZDeviceId(13)),
      "<FisheyePTZParamItem PTZEnableFlag=\"true\" CameraId=\"12\" PTZDeviceId=\"13\" />\n", "", ""}},
    {VM_NESTED_MAPPER(FisheyePTZParamXml, FisheyePTZParam),
     {"FisheyePTZParamXml", 4512, "FisheyePTZParam", "FisheyePTZParam",
      VM_SAMPLE(
          FisheyePTZParam, r.setInternalFlag(v % 2 == 0); r.setThreeDimensionalPositioningFlag(true);
          r.setOSDSupportFlag(true); {
              FisheyePTZParamItem n1;
              n1.setPTZEnableFlag(true);
              n1.setCameraId(22);
              n1.setPTZDeviceId(23);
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
              n1.setAudioInTypeId(21);
              n1.setAudioInTypeName("Aud22");
              n1.setAudioInVolMax(23);
              n1.setAudioInVolMin(24);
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
              n1.setAudioOutTypeId(21);
              n1.setAudioOutTypeName("Aud22");
              n1.setAudioOutVolMax(23);
              n1.setAudioOutVolMin(24);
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
      VM_SAMPLE(SignalQuality, r.setId(11 + v); r.setMinlevel(12); r.setMaxlevel(13)),
      "<SignalQuality Id=\"11\" Minlevel=\"12\" Maxlevel=\"13\" />\n", "", ""}},
    {VM_NESTED_MAPPER(AudioProcessParamXml, AudioProcessParam),
     {"AudioProcessParamXml", 1890, "AudioProcessParam", "AudioProcessParam",
      VM_SAMPLE(AudioProcessParam, r.setProcessType(11 + v); r.setEnable(true)),
      "<AudioProcessParam ProcessType=\"11\" Enable=\"true\" />\n", "", ""}},
};
} // namespace

VM_CATALOGUE_SUITE(Device, kRows, kDeviceXmlGroup)
VM_NESTED_CATALOGUE_SUITE(DeviceNested, kNestedRows, "Device")
