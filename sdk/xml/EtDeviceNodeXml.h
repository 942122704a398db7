#pragma once

// Mappers of the protocol records of device summaries, device nodes, configuration texts, video
// encode and device time requests, serial port opening and communication modes. All read silently.

#include "domain/TableMapperClass.h"

class EtCOMOpenReq;
class EtCommunicationMode;
class EtConfigureDeviceTimeReq;
class EtConfigureVideoEncodeQualityReq;
class EtDeviceConfigurXmlString;
class EtDeviceNodeFile;
class EtDeviceNodeInfo;
class EtDeviceSummaryInfo;

class EtDeviceSummaryInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtDeviceSummaryInfo)
};

class EtCommunicationModeXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtCommunicationMode)
};

class EtCOMOpenReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtCOMOpenReq)
};

class EtConfigureDeviceTimeReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtConfigureDeviceTimeReq)
};

class EtConfigureVideoEncodeQualityReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtConfigureVideoEncodeQualityReq)
};

class EtDeviceConfigurXmlStringXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtDeviceConfigurXmlString)
};

class EtDeviceNodeFileXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtDeviceNodeFile)
};

class EtDeviceNodeInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtDeviceNodeInfo)
};
