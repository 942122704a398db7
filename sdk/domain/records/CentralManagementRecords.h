#pragma once

// Central management registration, remote management and decoder request records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/DeviceSearchRecords.h"
#include "domain/records/StreamQualitySharedRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class CMSRegisterServerParam : public DomainRecord<76>
{
    VM_RECORD(CMSRegisterServerParam)
    VM_TEXT(RegisterSrvIP1)
    VM_FIELD(uint16_t, RegisterSrvPort1)
    VM_TEXT(RegisterSrvIP2)
    VM_FIELD(uint16_t, RegisterSrvPort2)
    VM_TEXT(RegisterSrvIP3)
    VM_FIELD(uint16_t, RegisterSrvPort3)
    VM_TEXT(RegisterSrvIP4)
    VM_FIELD(uint16_t, RegisterSrvPort4)
};

class CMSExternConfigParam : public DomainRecord<71>
{
    VM_RECORD(CMSExternConfigParam)
    VM_TEXT(ExternConfig1)
    VM_TEXT(ExternConfig2)
    VM_TEXT(ExternConfig3)
};

class CMSRegisterParam : public DomainRecord<75>
{
    VM_RECORD(CMSRegisterParam)
    VM_VALUE(::CMSDeviceRegisterInfoParam, CMSDeviceRegisterInfoParam)
    VM_VALUE(::CMSExternConfigParam, CMSExternConfigParam)
    VM_VALUE(::CMSRegisterServerParam, CMSRegisterServerParam)
    VM_VALUE(RecordList<CMSCameraRegisterInfoParam>, CMSCameraRegisterInfoParamList)
};

class CMSStreamParam : public DomainRecord<78>
{
    VM_RECORD(CMSStreamParam)
    VM_FIELD(int32_t, ChannelId)
    VM_VALUE(RecordList<VideoEncodeQuality>, VideoEncodeQualityList)
};

// The CWMP settings of a device.
class CWMPParam : public DomainRecord<85>
{
    VM_RECORD(CWMPParam)
    VM_TEXT(ACSUrl)
    VM_TEXT(ACSIP)
    VM_FIELD(int32_t, ACSPort)
    VM_TEXT(ACSUserName)
    VM_TEXT(ACSPassword)
    VM_TEXT(CPEUserName)
    VM_TEXT(CPEPassword)
    VM_FIELD(int32_t, CPEListenPort)
    VM_TEXT(CPERegisterID)
    VM_FIELD(int32_t, InformPeriodic)
};

// The registration of the device with an Alcatel SIP platform.
class AlcatelSIPParam : public DomainRecord<28>
{
    VM_RECORD(AlcatelSIPParam)
    VM_TEXT(ServIpAddress)
    VM_FIELD(int32_t, ServPort)
    VM_TEXT(ServDomainName)
    VM_TEXT(PuID)
    VM_TEXT(PuPW)
};

class DecoderRequestInfo : public DomainRecord<93>
{
    VM_RECORD(DecoderRequestInfo)
    VM_FIELD(int32_t, WindowId)
    VM_FIELD(int32_t, DataChannelId)
};

class DataChannelRequesInfo : public DomainRecord<89>
{
    VM_RECORD(DataChannelRequesInfo)
    VM_FIELD(int32_t, TransferProtocol)
    VM_FIELD(int32_t, ChannelType)
};
