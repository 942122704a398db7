#pragma once

// Mappers of the IP filter with its address ranges ("IPAddrList"), the languages of a device
// ("LanguageTypeList"), the infrared power table ("IrPowerList", items "IRPowerItem"), the
// intercom request and the image format. All read silently; each list child is always
// written, and replaced on reading by the items found (empty when the child is missing),
// whatever the items' element names. An address range names its version "IPProVer".

#include "domain/TableMapperClass.h"

class IPAddrSegment;
class IPFilterParam;
class IRPowerItem;
class IRPowerParamV2;
class ImageFormat;
class InterPhoneRequestInfo;
class LanguageAbility;
class LanguageType;

class ImageFormatXml : public IDomainXml
{
    VM_TABLE_MAPPER(ImageFormat)
};

class InterPhoneRequestInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(InterPhoneRequestInfo)
};

class IPAddrSegmentXml : public IDomainXml
{
    VM_TABLE_MAPPER(IPAddrSegment)
};

class IPFilterParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(IPFilterParam)
};

class IRPowerItemXml : public IDomainXml
{
    VM_TABLE_MAPPER(IRPowerItem)
};

class IRPowerParamV2Xml : public IDomainXml
{
    VM_TABLE_MAPPER(IRPowerParamV2)
};

class LanguageAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(LanguageAbility)
};

class LanguageTypeXml : public IDomainXml
{
    VM_TABLE_MAPPER(LanguageType)
};
