#pragma once

// On-screen display records: the overlay look, text areas and what a device offers for them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

// A colour, one component each.
class RGBColor : public DomainRecord<292>
{
    VM_RECORD(RGBColor)
    VM_FIELD(int32_t, R)
    VM_FIELD(int32_t, G)
    VM_FIELD(int32_t, B)
};

// The overlay look of one channel.
class OSDGlobalParam : public DomainRecord<214>
{
    VM_RECORD(OSDGlobalParam)
    VM_FIELD(int32_t, TimeFormatID)
    VM_VALUE(RGBColor, OSDFontColor)
    VM_VALUE(RGBColor, OSDFontInverseColor)
    VM_FIELD(int32_t, OSDFontAlpha)
    VM_FIELD(bool, InverseFlag)
    VM_FIELD(int32_t, ChannelId)
};

// One overlay text area.
class OSDInfo : public DomainRecord<215>
{
    VM_RECORD(OSDInfo)
    VM_FIELD(int32_t, AreaID)
    VM_FIELD(int32_t, ArrowID)
    VM_FIELD(int32_t, Type)
    VM_FIELD(bool, EnableFlag)
    VM_FIELD(int32_t, ShowMode)
    VM_TEXT(Info)
};

class VideoOSDFontType : public DomainRecord<381>
{
    VM_RECORD(VideoOSDFontType)
    VM_FIELD(int32_t, FontID)
    VM_TEXT(Description)
};

class OSDType : public DomainRecord<1892>
{
    VM_RECORD(OSDType)
    VM_FIELD(int32_t, ID)
    VM_TEXT(Name)
};

class OSDTimeFormatType : public DomainRecord<219>
{
    VM_RECORD(OSDTimeFormatType)
    VM_FIELD(int32_t, FormatId)
    VM_TEXT(Description)
};

// The fonts and colours a device offers.
class OSDFontAbility : public DomainRecord<212>
{
    VM_RECORD(OSDFontAbility)
    VM_VALUE(RecordList<VideoOSDFontType>, VideoOSDFontTypeList)
    VM_VALUE(RecordList<RGBColor>, VideoOSDFontColorList)
    VM_VALUE(std::vector<int32_t>, VideoOSDFontAlphaList)
    VM_VALUE(RecordList<RGBColor>, VideoOSDFontInverseColorList)
    VM_VALUE(std::vector<std::string>, FontSizeAbilityList)
    VM_VALUE(RecordList<OSDType>, OSDTypeList)
};

class OSDFormatAbility : public DomainRecord<213>
{
    VM_RECORD(OSDFormatAbility)
    VM_VALUE(RecordList<OSDTimeFormatType>, OSDFormatTypeList)
};
