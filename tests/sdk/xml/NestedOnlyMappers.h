#pragma once

// The mappers of records that travel only nested in another record's element: no factory row,
// reached through the enclosing mapper alone. Each names the group test program whose nested
// table runs the generic suite over it (VM_NESTED_CATALOGUE_SUITE checks that the row is there).

struct NestedOnlyMapper
{
    const char *mapper;
    const char *group; // "" when the generic suite cannot reach it (see kSlotlessNestedMapper)
};

// Its two slots answer false and it has item overloads only, so no table row can drive it; its
// rule cases are in RecorderRulesTest.cpp.
inline constexpr const char *kSlotlessNestedMapper = "IntelligentEventXml";

inline constexpr NestedOnlyMapper kNestedOnlyMappers[] = {
    {"ExternComInfoXml", "Alarm"},
    {"IpRangeInfoXml", "Alarm"},
    {"NVRAlarmActionXml", "Alarm"},
    {"PIRAlarmSourceParamXml", "Alarm"},
    {"PartionalDeviceXml", "Alarm"},
    {"RebootWeekTimeXml", "Alarm"},
    {"ZQAttributeListXml", "Alarm"},
    {"AVAbilityXml", "Stream"},
    {"AudioDecodeTypeParamXml", "Stream"},
    {"AudioEncodeTypeParamXml", "Stream"},
    {"DueNorthAbilityParamXml", "Stream"},
    {"GuardPosAbilityParamXml", "Stream"},
    {"InfraredLampAbilityParamXml", "Stream"},
    {"MagnifyPTSpeedParamXml", "Stream"},
    {"PTSpeedTableXml", "Stream"},
    {"PTZOSDParamXml", "Stream"},
    {"PresetPosAbilityParamXml", "Stream"},
    {"SVCStreamAbilityXml", "Stream"},
    {"StreamEncodeAbilityItemXml", "Stream"},
    {"ThreeDimensionalPositionAbilityParamXml", "Stream"},
    {"TiltAngleDisplayParamXml", "Stream"},
    {"TimerAbilityParamXml", "Stream"},
    {"UserVideoParamXml", "Stream"},
    {"VerticalMaxPositionParamXml", "Stream"},
    {"VideoAbilityParamXml", "Stream"},
    {"VideoCaptureParamXml", "Stream"},
    {"VideoEncoderAbilityParamXml", "Stream"},
    {"VideoEncoderParamItemXml", "Stream"},
    {"VideoEncoderParamXml", "Stream"},
    {"VideoResolutionAbilityParamItemXml", "Stream"},
    {"VideoResolutionAbilityParamXml", "Stream"},
    {"AudioInTypeAbilityXml", "Device"},
    {"AudioInterphoneConfigureXml", "Device"},
    {"AudioOutTypeAbilityXml", "Device"},
    {"AudioProcessParamXml", "Device"},
    {"COMConfigItemXml", "Device"},
    {"FisheyePTZParamItemXml", "Device"},
    {"FisheyePTZParamXml", "Device"},
    {"GPIOSignalConfigItemXml", "Device"},
    {"InternalPTZParamXml", "Device"},
    {"PTZControlDeviceItemXml", "Device"},
    {"PTZControlDeviceParamItemXml", "Device"},
    {"PTZControlDeviceParamXml", "Device"},
    {"SignalQualityXml", "Device"},
    {"VirtualGPIOSignalItemXml", "Device"},
    {"VirtualPTZParamItemXml", "Device"},
    {"VirtualPTZParamXml", "Device"},
    {"VirtualUARTItemXml", "Device"},
    {"AbnormalSpeedRegionParamXml", "Recorder"},
    {"ConverseRegionParamXml", "Recorder"},
    {"CycleBufferAbilityXml", "Recorder"},
    {"HCNTItemXml", "Recorder"},
    {"HCNTRegionParamXml", "Recorder"},
    {"LoiterRegionParamXml", "Recorder"},
    {"MonitorTypeAbilityXml", "Recorder"},
    {"MultiLoiterRegionParamXml", "Recorder"},
    {"MultiTripWireRegionParamXml", "Recorder"},
    {"NoParkingRegionParamXml", "Recorder"},
    {"ObjLeftRegionParamXml", "Recorder"},
    {"ObjMovedRegionParamXml", "Recorder"},
    {"POEAbilityXml", "Recorder"},
    {"PerimeterRegionParamXml", "Recorder"},
    {"PixelToRealSizeXml", "Recorder"},
    {"PolygonAreaXml", "Recorder"},
    {"TripWireRegionParamXml", "Recorder"},
    {"WebAbilityXml", "Recorder"},
    {"IntelligentEventXml", ""},
};
