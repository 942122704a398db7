#pragma once

// Mappers of the registration with a central management server: the two registration records,
// servers, device and camera identifiers, extra configuration, protocol and stream settings. All
// read silently; ports are 16-bit unsigned.

#include "domain/TableMapperClass.h"

class CMSCameraRegisterInfoParam;
class CMSDeviceRegisterInfoParam;
class CMSExternConfigParam;
class CMSExternConfigParamV2;
class CMSProtocolParam;
class CMSRegisterInfoParam;
class CMSRegisterParam;
class CMSRegisterServerParam;
class CMSRegisterServerParamV2;
class CMSStreamParam;

class CMSCameraRegisterInfoParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(CMSCameraRegisterInfoParam)
};

class CMSDeviceRegisterInfoParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(CMSDeviceRegisterInfoParam)
};

class CMSExternConfigParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(CMSExternConfigParam)
};

class CMSExternConfigParamV2Xml : public IDomainXml
{
    VM_TABLE_MAPPER(CMSExternConfigParamV2)
};

class CMSProtocolParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(CMSProtocolParam)
};

class CMSRegisterInfoParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(CMSRegisterInfoParam)
};

class CMSRegisterParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(CMSRegisterParam)
};

class CMSRegisterServerParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(CMSRegisterServerParam)
};

class CMSRegisterServerParamV2Xml : public IDomainXml
{
    VM_TABLE_MAPPER(CMSRegisterServerParamV2)
};

class CMSStreamParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(CMSStreamParam)
};
